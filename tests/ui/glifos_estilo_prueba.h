// The pictures of the point, line and angle-mark styles as the user knows
// them from the edit bar's palettes: a line's style 3 is dotted (glyph 91)
// and its style 4 dash-dot (92); the point styles 1 to 4 are the normal,
// large, larger and cross pictures. Every window that chooses a style must
// show these.
#pragma once

#include <QImage>
#include <QPixmap>

#include "mainwindow/glifos.h"

enum class familia_prueba { punto, linea, angulo };

struct glifo_de_estilo {
  familia_prueba familia;
  int estilo;
  int glifo;
};

inline const glifo_de_estilo glifos_de_estilos[] = {
    {familia_prueba::punto, 1, 98},  {familia_prueba::punto, 2, 97},  {familia_prueba::punto, 3, 96},
    {familia_prueba::punto, 4, 95},  {familia_prueba::linea, 1, 90},  {familia_prueba::linea, 2, 89},
    {familia_prueba::linea, 3, 91},  {familia_prueba::linea, 4, 92},  {familia_prueba::angulo, 1, 3},
    {familia_prueba::angulo, 2, 4},  {familia_prueba::angulo, 3, 5},
};

// The glyph of a style; -1 for a style the family has not.
inline int glifo_esperado(familia_prueba f, int estilo) {
  for (const glifo_de_estilo& g : glifos_de_estilos)
    if (g.familia == f && g.estilo == estilo) return g.glifo;
  return -1;
}

// Whether a button's picture is glyph n, pixel for pixel.
inline bool es_el_glifo(const QPixmap& dibujo, int n) {
  if (dibujo.isNull() || n < 0) return false;
  const QImage esperado = glifo_recurso(nombre_glifo(n, false)).toImage().convertToFormat(QImage::Format_ARGB32);
  return dibujo.toImage().convertToFormat(QImage::Format_ARGB32) == esperado;
}
