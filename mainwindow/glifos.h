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
