// The equations the equation elements show: of a line, of a circle or an
// axis-parallel ellipse, and of a conic from its six coefficients. Texts are
// Windows-1252 ("\xB2" is "²"); numbers come from the formatter of numeros.h.
#pragma once

#include <string>

#include "kernel/elementos.h"

std::string ecuacion_recta(const elem* e);
std::string ecuacion_circunferencia(const elem* e);
// c0 y² + c1 xy + c2 x² + c3 y + c4 x + c5 = 0.
std::string ecuacion_conica(const double c[6], int d);
