// Stand-ins for the drawing layer's operations that the sweep of a locus of
// curves calls: the drawers of the traced curves, their proximity tests and
// colour by parameter. Each keeps the signature of the real one and goes as
// soon as the real one is in the tree.
#pragma once

#include <cstdint>

#include "kernel/elementos.h"

namespace plataforma {
class TCanvas;
}

// Proximity tests at the world point P.
int cerca_lugar(elem* lugar, double& d, int& i1, int& i2, punto P);
int cerca_poligono(const elem* pol, int& lado, punto P);
int cerca_arco(const elem* arco, double& d, punto P);

// Drawers of the traced curves.
void dibuja_traza(plataforma::TCanvas* lienzo, curva* grafica, int32_t color, int estilo);
void dibuja_lugar(plataforma::TCanvas* lienzo, curva* lugar, int32_t color, int estilo);
void dibuja_conica(plataforma::TCanvas* lienzo, conica* c, int32_t color, int estilo);
void dibuja_arco(plataforma::TCanvas* lienzo, int32_t color, int estilo, punto a, punto b, punto c);
void dibuja_poligono(plataforma::TCanvas* lienzo, poligono* pol, int32_t color, int estilo, int32_t relleno);

// Recolours e from its colour source.
void color_por_parametro(elem* e);
