// Coordinate axes with their ticks and numbers, the grid, and the scale step
// that ticks, grid nodes, grid snapping and tick hit tests share.
#pragma once

#include <cstdint>

#include "drawing/vista.h"

double paso_escala(double unidad);
int primera_cifra(double x);
void dibuja_ejes(plataforma::TCanvas* lienzo, ejes* a, int32_t color, int estilo);
void marca_eje_x(plataforma::TCanvas* lienzo, int32_t color, punto p);
void marca_eje_y(plataforma::TCanvas* lienzo, int32_t color, punto p);
void dibuja_numero_eje(plataforma::TCanvas* lienzo, double valor, punto p);
void dibuja_malla(plataforma::TCanvas* lienzo, elem* malla, int32_t color, int estilo);
