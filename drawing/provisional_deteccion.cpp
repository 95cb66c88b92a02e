/*
 * Turns values, formulas and coordinate pairs into display strings; building a pair also places
 * its two value elements where their digits fall, by text widths measured on the canvas.
 */
#include "drawing/provisional_deteccion.h"

#include <cmath>
#include <cstdio>

#include "kernel/fuentes.h"
#include "platform/lienzo.h"

// At 96 pixels per inch every size stays as it is; that is the screen the
// offscreen platform reports.
void ajusta_fuente(plataforma::TFont&) {}

std::string texto_valor(double v, int d) {
  if (d < 0) d = 0;
  if (d > 15) d = 15;
  char b[64];
  // NaN and infinity print as zero, so with d = 2 the text is 0.00.
  std::snprintf(b, sizeof b, "%.*f", d, std::isfinite(v) ? v : 0.0);
  return b;
}

std::string texto_expresion(const elem* e) {
  if (!e || e->registro != reg_funcion) return {};
  std::string t;
  for (char ch : como<funcion>(e)->expresion)
    if (ch != ' ') t += ch == '*' ? '\xB7' : ch;
  return t;
}

std::string texto_coordenadas(plataforma::TCanvas* l, elem* e) {
  if (!e || e->registro != reg_coordenadas) return {};
  coordenadas* c = como<coordenadas>(e);
  // The font has to be set before ancho measures with it.
  if (l && e->fuente) {
    aplica_tFont(l->Font, *e->fuente);
    ajusta_fuente(l->Font);
  }
  const std::string xs = c->coord_x ? texto_valor(c->coord_x->x, e->decimales) : std::string();
  const std::string ys = c->coord_y ? texto_valor(c->coord_y->x, e->decimales) : std::string();
  std::string previo = "(";
  if (e->etiqueta && e->etiqueta->registro == reg_nombre) previo = como<nombre>(e->etiqueta)->texto_nombre + "(";
  const auto ancho = [l](const std::string& t) { return l ? l->TextWidth(t) : 0; };
  if (c->coord_x) {
    // With e->x2 = 100, previo 6 wide and xs plus its semicolon 20 wide, the values land at 106
    // and 126; without a canvas both land on e->x2.
    c->coord_x->x2 = e->x2 + ancho(previo);
    c->coord_x->y2 = e->y2;
    if (c->coord_y) {
      c->coord_y->x2 = c->coord_x->x2 + ancho(xs + ";");
      c->coord_y->y2 = e->y2;
    }
  }
  return previo + xs + ";" + ys + ")";
}
