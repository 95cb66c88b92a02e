// Drawers of points, segments, vectors, polygons, lines and rays, and the
// pens of the line style codes that every drawer shares.
#pragma once

#include <cstdint>

#include "drawing/vista.h"

// Line style codes: -2 solid 5, -1 solid 3, 1 solid 1, 2 solid 3, 3 dotted,
// 4 dash-dot; 0 and any other code draw nothing.
// Point shape codes: -2/-1 highlight disc, 1 square, 2 disc, 3 ring, 4 cross.

// Sets the canvas pen for a line style and puts the previous pen back when
// it goes out of scope if the style's pen is a wide one (made for one call).
class pluma_estilo {
 public:
  pluma_estilo(plataforma::TCanvas* lienzo, int32_t color, int estilo);
  ~pluma_estilo();
  pluma_estilo(const pluma_estilo&) = delete;
  pluma_estilo& operator=(const pluma_estilo&) = delete;
  // False for a style that draws nothing.
  explicit operator bool() const { return valida_; }

 private:
  plataforma::TCanvas* lienzo_;
  plataforma::TPen anterior_;
  bool valida_ = false;
  bool ancha_ = false;
};

// The background colour of the current document (white without one).
int32_t color_fondo_actual();

void dibuja_punto(plataforma::TCanvas* lienzo, int32_t color, int forma, punto p);
void imprime_punto(int32_t color, int forma, punto p);
void dibuja_segmento(plataforma::TCanvas* lienzo, int32_t color, int estilo, punto a, punto b);
// One link of a chain of segments (a curve drawn through its samples): as
// dibuja_segmento, but without the pixel at its end, and when en_cadena says
// the link before was drawn and ended where this one starts it carries on
// that line, so that a dotted or dash-dot pattern runs on along the chain.
// en_cadena comes back true when the link was drawn.
void dibuja_tramo(plataforma::TCanvas* lienzo, int32_t color, int estilo, punto a, punto b, bool& en_cadena);
void dibuja_vector(plataforma::TCanvas* lienzo, int32_t color, int estilo, punto o, punto t);
void dibuja_punta_vector(plataforma::TCanvas* lienzo, int32_t color, punto t, punto o);
void dibuja_poligono(plataforma::TCanvas* lienzo, poligono* pol, int32_t color, int estilo, int32_t relleno);
void dibuja_recta(plataforma::TCanvas* lienzo, int32_t color, int estilo, punto a, punto b);
void dibuja_semirrecta(plataforma::TCanvas* lienzo, int32_t color, int estilo, punto o, punto p);
void recorta_segmento(punto& a, punto& b);
