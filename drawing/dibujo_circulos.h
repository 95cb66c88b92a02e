// Drawers of circles, arcs through three points and angle marks. Large
// circles and arcs are drawn only where they can be seen, as chords.
#pragma once

#include <cstdint>

#include "drawing/vista.h"
#include "kernel/primitivas.h"

void dibuja_circunferencia(plataforma::TCanvas* lienzo, int32_t color, int estilo, punto c, punto p,
                           int32_t relleno);
void dibuja_circunferencia_grande(plataforma::TCanvas* lienzo, int32_t color, punto c, punto p);
void dibuja_arco(plataforma::TCanvas* lienzo, int32_t color, int estilo, punto a, punto b, punto c);
void dibuja_arco_grande(plataforma::TCanvas* lienzo, int32_t color, punto a, punto b, punto c, punto o);
void dibuja_arco_poligonal(plataforma::TCanvas* lienzo, int32_t color, punto o, punto s, punto m, punto e);
void dibuja_angulo(plataforma::TCanvas* lienzo, int32_t color, int estilo, int32_t relleno, double r, punto a,
                   punto v, punto b);
