// Small vector pictures for glyphs and cursors, drawn at start-up in one
// style. A picture is a text of commands on a square design grid:
//   k<c> pen colour, f<c> fill colour (c one of the letters of the palette),
//   w n pen width, d dotted, j dash-dot, s solid lines, c outline on/off
//   (every stroke first drawn in white and wider, for cursors),
//   l x1 y1 x2 y2 line, y x y ... polyline, Y x y ... filled polygon,
//   o cx cy r circle, O cx cy r filled circle, e cx cy rx ry ellipse,
//   a cx cy r from span arc (degrees, counter-clockwise), A ... filled pie,
//   h x1 y1 x2 y2 arrow, H cx cy r from span arc ending in an arrow,
//   r x y w h rectangle, R x y w h filled rectangle,
//   p x y point, P x y large point, q x y hollow point,
//   t x y size text (the text is one word).
#pragma once

#include <QPixmap>

// Draws the picture scaled so that the grid of `rejilla` units spans
// `alto` pixels; `ancho_rejilla` units give the pixmap's width.
QPixmap dibuja_vectorial(const char* descripcion, int alto, double rejilla = 20.0,
                         double ancho_rejilla = 0.0);
