// The preview of the element being built: what the next click would make,
// with the cursor standing in for the missing point. The drawing is not
// recomputed; it is redrawn without the old preview and the new one is drawn
// over it.
#include <algorithm>
#include <utility>

#include "drawing/deteccion.h"
#include "drawing/dibujo_circulos.h"
#include "drawing/dibujo_lineas.h"
#include "drawing/dibujo_previos.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "control/controlador.h"
#include "control/herramientas.h"
#include "kernel/estado.h"

namespace {

punto posicion_de(const elem* e) { return {e->x, e->y}; }

// A preview being drawn: the redraw its first step makes draws no preview
// of its own. And whether that redraw is already made.
bool en_previo = false;
bool sobre_redibujo = false;
// The picture (by the drawing bitmap's clear count) a preview was last
// drawn over; -1 when none stands on the view.
int borrados_con_previo = -1;
struct dibujando_previo {
  dibujando_previo(bool redibujado) {
    en_previo = true;
    sobre_redibujo = redibujado;
  }
  ~dibujando_previo() { en_previo = sobre_redibujo = false; }
  dibujando_previo(const dibujando_previo&) = delete;
  dibujando_previo& operator=(const dibujando_previo&) = delete;
};

// The lines, rays, circles, segments and vectors: the first point picked,
// the cursor stands in for the second.
bool falta_uno(const contexto_previo& c) { return c.patron[0] == 1 && c.plantilla->padre1; }

// Arcs and angles: two of the three points picked.
bool faltan_tres(const contexto_previo& c) {
  return c.num_elegidos == 2 && c.plantilla->padre1 && c.plantilla->padre2;
}

}  // namespace

void controlador::muestra_previo(punto W) {
  plataforma::TCanvas* l = lienzo_dibujo();
  if (!l || !elem_nuevo) return;
  const TForm1_datos& d = *datos_form1;
  const auto previo = herramienta(d.modo).previo;
  if (!previo) return;
  const contexto_previo c{l, W, elem_nuevo, lista_excluidos, num_elegidos, patron_actual, d};
  {
    const dibujando_previo previo_en_curso(false);
    if (!previo(c)) return;
  }
  borrados_con_previo = borrados_dibujo;
  varios_bajo_cursor = 0;
  refresca_bajo_cursor();
  repinta();
}

void controlador::previo_sobre_redibujo() {
  if (en_previo || !elem_nuevo || !ganchos.raton_cliente) return;
  plataforma::TCanvas* l = lienzo_dibujo();
  const TForm1_datos& d = *datos_form1;
  const auto previo = herramienta(d.modo).previo;
  int x = 0, y = 0;
  if (!l || !previo || !ganchos.raton_cliente(x, y)) return;
  int ox = 0, oy = 0;
  origen_vista(ox, oy);
  const contexto_previo c{l, a_mundo(x - ox, y - oy), elem_nuevo, lista_excluidos, num_elegidos, patron_actual, d};
  const dibujando_previo previo_en_curso(true);
  if (previo(c)) borrados_con_previo = borrados_dibujo;
}

void controlador::quita_previo() {
  if (borrados_con_previo < 0 || borrados_con_previo != borrados_dibujo) return;
  borrados_con_previo = -1;
  if (!lienzo_dibujo()) return;
  dibuja_todo(lienzo_dibujo(), nullptr);
  repinta();
}

void contexto_previo::limpia() const {
  if (!sobre_redibujo) dibuja_todo(lienzo, nullptr);
}

namespace {

// The element from its first point to the cursor, drawn by the class's
// drawer in the colour and style a new element of the class takes.
using dibujo_de_dos_puntos = void (*)(plataforma::TCanvas*, int32_t color, int estilo, punto, punto);
bool hasta_el_cursor(const contexto_previo& c, int clase, dibujo_de_dos_puntos dibuja) {
  if (!falta_uno(c)) return false;
  c.limpia();
  dibuja(c.lienzo, c.color(clase), c.datos.estilo_clase[clase], posicion_de(c.plantilla->padre1), c.W);
  return true;
}

void circunferencia_hasta(plataforma::TCanvas* l, int32_t color, int estilo, punto centro, punto p) {
  dibuja_circunferencia(l, color, estilo, centro, p, -1);
}

}  // namespace

bool pasos::previa_recta(const contexto_previo& c) {
  return hasta_el_cursor(c, clase_recta, dibuja_recta);
}

bool pasos::previa_semirecta(const contexto_previo& c) {
  return hasta_el_cursor(c, clase_semirecta, dibuja_semirrecta);
}

bool pasos::previa_circunferencia(const contexto_previo& c) {
  return hasta_el_cursor(c, clase_circunferencia, circunferencia_hasta);
}

bool pasos::previa_segmento(const contexto_previo& c) {
  return hasta_el_cursor(c, clase_segmento, dibuja_segmento);
}

// A vector previews in the colour and style of a segment.
bool pasos::previa_vector(const contexto_previo& c) {
  return hasta_el_cursor(c, clase_segmento, dibuja_vector);
}

// Two vertices or more picked: the polygon closed through the cursor.
bool pasos::previa_poligono(const contexto_previo& c) {
  if (!(c.num_elegidos > 1 && c.elegidos[0])) return false;
  c.limpia();
  dibuja_poligono_previo(c.lienzo, c.elegidos, c.color(clase_poligono), 1, c.W);
  return true;
}

// The centre picked: the circle through the cursor; then the centre and a
// vertex: the polygon whose number of sides the cursor chooses.
bool pasos::previa_poligono_regular(const contexto_previo& c) {
  elem* T = c.plantilla;
  elem* P1 = T->padre1;
  elem* P2 = T->padre2;
  if (!((c.num_elegidos == 1 && P1) || (c.num_elegidos == 2 && P1 && P2))) return false;
  c.limpia();
  if (c.num_elegidos == 1) {
    dibuja_circunferencia(c.lienzo, c.color(clase_circunferencia), 3, posicion_de(P1), c.W, -1);
    return true;
  }
  int n = 0, k = 0;
  if (elige_poligono_regular(n, k, posicion_de(P1), posicion_de(P2), c.W)) {
    T->subtipo = n;
    T->tipo = static_cast<tipo_elemento>(k);
    dibuja_poligono_regular_previo(c.lienzo, n, k, posicion_de(P1), posicion_de(P2), c.color(clase_poligono), 1);
  }
  return true;
}

bool pasos::previa_arco(const contexto_previo& c) {
  if (!faltan_tres(c)) return false;
  c.limpia();
  dibuja_arco(c.lienzo, c.color(clase_arco), c.datos.estilo_clase[clase_arco], posicion_de(c.plantilla->padre1),
              posicion_de(c.plantilla->padre2), c.W);
  return true;
}

bool pasos::previa_angulo(const contexto_previo& c) {
  if (!faltan_tres(c)) return false;
  c.limpia();
  const punto P1 = posicion_de(c.plantilla->padre1);
  punto A = P1, V = posicion_de(c.plantilla->padre2), B = c.W;
  double a = 0.0;
  angulo_orientado(A, V, B, a);
  c.plantilla->x = a;
  // The mark turns counter-clockwise from its first arm point to its
  // second: from A to W that is the rest of the turn, 2*pi - a. Past a
  // straight angle the arms change roles, so the mark always spans the
  // turn of at most a straight angle, the side the click's angle marks.
  if (a < pi) std::swap(A, B);
  const double r = std::max(8.0, std::min(distancia(P1, V), distancia(V, c.W)) * c.datos.proporcion_marca_angulo);
  dibuja_angulo(c.lienzo, c.color(clase_angulo), c.datos.estilo_clase[clase_angulo], -1, r, A, V, B);
  return true;
}
