// The tool-button glyphs: resources "BP1" to "BP107" and, for large buttons,
// "BP1_23" to "BP107_23", drawn at start-up from vector pictures.
#pragma once

#include <QPixmap>
#include <QString>

constexpr int alto_glifo_pequeno = 18;
constexpr int alto_glifo_grande = 23;

// The glyph of a resource name; a null pixmap for a name that is no glyph.
QPixmap glifo_recurso(const QString& nombre);
// The resource name of glyph n in the small or the large size.
QString nombre_glifo(int n, bool grande);

// The pictures of the styles, by style value, shown by every window that
// chooses a point, line or angle-mark style: points 1 normal, 2 large,
// 3 larger, 4 cross; lines 1 normal, 2 thick, 3 dotted, 4 dash-dot; the
// three angle marks.
enum familia_estilo { estilos_punto, estilos_linea, estilos_angulo };
constexpr int glifo_estilo(familia_estilo familia, int estilo) {
  constexpr int puntos[] = {98, 97, 96, 95}, lineas[] = {90, 89, 91, 92}, marcas[] = {3, 4, 5};
  switch (familia) {
    case estilos_punto: return estilo >= 1 && estilo <= 4 ? puntos[estilo - 1] : 0;
    case estilos_linea: return estilo >= 1 && estilo <= 4 ? lineas[estilo - 1] : 0;
    case estilos_angulo: return estilo >= 1 && estilo <= 3 ? marcas[estilo - 1] : 0;
  }
  return 0;
}
