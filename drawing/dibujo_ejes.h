// Coordinate axes with their ticks and numbers, and the grid. The scale step
// they share with grid snapping and the tick hit tests is the kernel's
// (paso_escala, kernel/primitivas.h).
#pragma once

#include <cstdint>

#include "drawing/vista.h"
#include "kernel/primitivas.h"

void dibuja_ejes(plataforma::TCanvas* lienzo, ejes* a, int32_t color, int estilo);
void marca_eje_x(plataforma::TCanvas* lienzo, int32_t color, punto p);
void marca_eje_y(plataforma::TCanvas* lienzo, int32_t color, punto p);
void dibuja_numero_eje(plataforma::TCanvas* lienzo, double valor, punto p);
void dibuja_malla(plataforma::TCanvas* lienzo, elem* malla, int32_t color, int estilo);
