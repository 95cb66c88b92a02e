// What the next click of the polygon and regular-polygon tools would make,
// and the rubber band of the rectangle selection.
#pragma once

#include <array>
#include <cstdint>

#include "drawing/vista.h"

struct par_estrella {
  int32_t n;
  int32_t k;
};
constexpr int num_estrellas = 110;
// Every star polygon {n/k}, 5 <= n <= 30, 2 <= k < n/2, n and k coprime,
// by n and then by k.
extern const std::array<par_estrella, num_estrellas> tabla_estrellas;

void dibuja_poligono_previo(plataforma::TCanvas* lienzo, elem* const* vertices, int32_t color, int estilo, punto m);
int elige_poligono_regular(int& n, int& k, punto c, punto v1, punto m);
void dibuja_poligono_regular_previo(plataforma::TCanvas* lienzo, int n, int k, punto c, punto v1, int32_t color,
                                    int estilo);
void dibuja_rect_seleccion();
