// Boxes of the elements shown as text, and the tests that put the cursor in
// them. A box is measured with the font its drawer uses, on the canvas of
// the drawing bitmap; its pixel sizes are added to the world anchor one for
// one, the scale of the main view.
#include <algorithm>
#include <string>

#include "drawing/deteccion.h"
#include "kernel/mensajes.h"
#include "kernel/numeros.h"
#include "drawing/textos.h"
#include "drawing/textos_formulas.h"
#include "drawing/vista.h"
#include "kernel/estado.h"
#include "kernel/fuentes.h"
#include "kernel/primitivas.h"
#include "kernel/unidades.h"
#include "platform/lienzo.h"

namespace {

using plataforma::TCanvas;

struct medida {
  int ancho = 0;
  int alto = 0;
};

// Applies the record font (the drawers' default when the element has none)
// to the measuring canvas and measures t in it; the height is the font's
// character height.
medida mide(const tFont* fuente, const std::string& t) {
  TCanvas* l = lienzo_dibujo();
  if (!l) return {};
  pon_fuente(l, fuente_o_defecto(fuente));
  return {l->TextWidth(t), altura_caracter(l)};
}

// The box of a value text: anchor (x2, y2), 4 units of margin below.
void caja_valor(const elem* e, const tFont* fuente, const std::string& t, punto& a, punto& b) {
  const medida m = mide(fuente, t);
  a = {e->x2, e->y2};
  b = {a.x + m.ancho, a.y - m.alto - 4.0};
}

const std::string* texto_etiqueta(const elem* e) {
  if (e && e->etiqueta && e->etiqueta->registro == reg_nombre) return &como<nombre>(e->etiqueta)->texto_nombre;
  return nullptr;
}

// A number or function whose expression depends on the one the calculator
// re-edits must not be picked into it.
bool bloqueado_por_calculadora(const elem* e) {
  return ventanas.calculadora_visible && elemento_editado && e->marca;
}

// Leading and trailing blanks (and control bytes) removed.
std::string recorta(const std::string& s) {
  size_t i = 0, j = s.size();
  while (i < j && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  while (j > i && static_cast<unsigned char>(s[j - 1]) <= ' ') --j;
  return s.substr(i, j - i);
}

int en_caja(void (*caja)(const elem*, punto&, punto&), const elem* e, punto P) {
  punto a, b;
  caja(e, a, b);
  return punto_en_caja(P, {a, b});
}

}  // namespace

void rect_texto(const elem* e, punto& a, punto& b) {
  // The text drawer keeps the corners as it draws; only the font is applied,
  // so that the canvas is left as after any other box.
  TCanvas* l = lienzo_dibujo();
  if (l && e->registro == reg_texto) pon_fuente(l, fuente_o_defecto(como<texto>(e)->fuente_base));
  a = {e->x, e->y};
  b = {e->x2, e->y2};
}

void rect_nombre(const elem* e, punto& a, punto& b) {
  const nombre* n = como<nombre>(e);
  const medida m = mide(e->fuente, n->texto_nombre);
  a = {n->ancla_x, n->ancla_y};
  b = {a.x + m.ancho, a.y - m.alto};
}

void rect_numero(const elem* e, punto& a, punto& b) {
  // The two values of a coordinates element are shown in their owner's font
  // and decimals.
  const elem* estilo = e;
  if ((e->tipo == k_coordenada_x || e->tipo == k_coordenada_y) && e->padre2) estilo = e->padre2;
  std::string t;
  if (e->subtipo == sin_valor) {
    t = datos_form1->mensaje(msj_no_existente);
  } else {
    t = texto_valor(e->x, estilo->decimales);
    t += ' ';
    t += texto_unidad(e);
  }
  if (const std::string* et = texto_etiqueta(e)) t = *et + t;
  caja_valor(e, estilo->fuente, t, a, b);
}

void rect_funcion(const elem* e, punto& a, punto& b) {
  const std::string* et = texto_etiqueta(e);
  caja_valor(e, e->fuente, et ? *et : texto_expresion(e), a, b);
}

void rect_tabla(const elem* e, punto& a, punto& b) {
  const tabla* t = como<tabla>(e);
  // The table drawer keeps the cell width in x and the row height in y.
  const bool transpuesta = e->subtipo == sin_valor;
  const double columnas = transpuesta ? t->n_filas : t->n_columnas;
  const double filas = transpuesta ? t->n_columnas : t->n_filas;
  a = {e->x2, e->y2};
  b = {a.x + columnas * e->x, a.y - filas * e->y};
}

void rect_ecuacion(const elem* e, punto& a, punto& b) {
  caja_valor(e, e->fuente, como<ecuacion>(e)->texto_ecuacion, a, b);
}

void rect_coordenadas(elem* e, punto& a, punto& b) {
  TCanvas* l = lienzo_dibujo();
  const std::string t = texto_coordenadas(l, e);
  caja_valor(e, e->fuente, t, a, b);
}

void rect_propiedad(const elem* e, punto& a, punto& b) {
  const comprop* c = como<comprop>(e);
  caja_valor(e, e->fuente, e->subtipo == 1 ? c->texto_si : c->texto_no, a, b);
}

void rect_boton(const elem* e, punto& a, punto& b) {
  caja_valor(e, e->fuente, " " + recorta(como<boton>(e)->rotulo) + " ", a, b);
}

int en_texto(const elem* e, punto P) { return en_caja(rect_texto, e, P); }
int en_nombre(const elem* e, punto P) { return en_caja(rect_nombre, e, P); }

int en_numero(const elem* e, punto P) {
  if (bloqueado_por_calculadora(e)) return 0;
  return en_caja(rect_numero, e, P);
}

int en_funcion(const elem* e, punto P) {
  if (bloqueado_por_calculadora(e)) return 0;
  return en_caja(rect_funcion, e, P);
}

int en_tabla(const elem* e, punto P) { return en_caja(rect_tabla, e, P); }
int en_ecuacion(const elem* e, punto P) { return en_caja(rect_ecuacion, e, P); }

int en_coordenadas(elem* e, punto P) {
  punto a, b;
  rect_coordenadas(e, a, b);
  return punto_en_caja(P, {a, b});
}

int en_propiedad(const elem* e, punto P) { return en_caja(rect_propiedad, e, P); }

int en_boton(elem* e, punto P) {
  punto a, b;
  rect_boton(e, a, b);
  // On the button proper the cursor becomes a hand and a click presses it;
  // the margin around it only picks it.
  e->subtipo = punto_en_caja(P, {a, b});
  return punto_en_caja(P, {{a.x - 3.0, a.y + 3.0}, {b.x + 3.0, b.y - 3.0}});
}

int en_bitmap(const elem* e, punto P) { return punto_en_caja_segmento(P, {{e->x, e->y}, {e->x2, e->y2}}); }
