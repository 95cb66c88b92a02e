// Drawers of the sampled curves: conics through five points, loci and
// function graphs.
#pragma once

#include <cstdint>

#include "drawing/vista.h"

void dibuja_conica(plataforma::TCanvas* lienzo, conica* c, int32_t color, int estilo);
void dibuja_lugar(plataforma::TCanvas* lienzo, curva* lugar, int32_t color, int estilo);
void dibuja_traza(plataforma::TCanvas* lienzo, curva* grafica, int32_t color, int estilo);
