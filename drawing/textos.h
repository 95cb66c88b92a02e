// Drawers of the text-like elements and pictures: the one-line text box
// every value, name, equation and table cell goes through (dibuja_rotulo),
// the multi-line text element with its font runs, push buttons, pictures and
// name labels, and the screen scaling of element fonts they all share.
//
// A view canvas (the drawing bitmap, the trace bitmap, the printer) gets the
// real text; any other canvas (a dialog's reduced preview) an outline of the
// same size. Texts are Windows-1252; the canvas turns them into Unicode only
// when it draws them.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/elementos.h"
#include "platform/fuente.h"
#include "platform/lienzo.h"

// Rescales a font given in points so that it has the pixel size it has at
// 96 pixels per inch, on a screen of `ppp` pixels per inch: the whole part of
// Size x 96 / ppp, plus one when the fraction is greater than one half.
void ajusta_fuente(plataforma::TFont& f, int ppp);
// The same on this program's canvases.
void ajusta_fuente(plataforma::TFont& f);
// The character height of the canvas font in pixels (its point size at the
// canvas's resolution).
int altura_caracter(plataforma::TCanvas* lienzo);
// The record font to draw with: f, or the program's default when an element
// has none.
const tFont& fuente_o_defecto(const tFont* f);
// aplica_tFont then ajusta_fuente on the canvas font.
void pon_fuente(plataforma::TCanvas* lienzo, const tFont& f);

// One line of text with its top-left corner at the screen pixel (sx, sy),
// in the font f, for the element e (whose estilo, tipo and visible it reads).
void dibuja_rotulo(plataforma::TCanvas* lienzo, const tFont& f, const elem* e, int32_t color,
                   const std::string& texto, int sx, int sy);
// The whole text element; fondo is its background (below 0 none). Its
// letters take the colours of its runs, or with en_color all of them color
// (the selection shows a text so). On a view canvas it also stores the
// element's box in (x2, y2).
void dibuja_texto(plataforma::TCanvas* lienzo, elem* e, int32_t color, int32_t fondo, bool en_color = false);
void dibuja_boton(plataforma::TCanvas* lienzo, elem* e, int32_t color);
// estilo -1 draws the picture, -2 its selection frame.
void dibuja_imagen(plataforma::TCanvas* lienzo, elem* e, int32_t estilo);
void dibuja_nombre(plataforma::TCanvas* lienzo, elem* e, int32_t color);
