// Stand-ins for the equation texts of the drawing layer that the
// recomputation of equations stores. Each keeps the signature of the real one
// and goes as soon as the real one is in the tree.
#pragma once

#include <string>

#include "kernel/elementos.h"

std::string ecuacion_recta(const elem* e);
std::string ecuacion_circunferencia(const elem* e);
std::string ecuacion_conica(const double* c, int d);
