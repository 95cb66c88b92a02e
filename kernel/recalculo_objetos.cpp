// Recomputation of the elements with larger records that describe other
// elements: axes and their grid, coordinates of a point, equations, name
// labels and pictures.
#include <cmath>

#include "kernel/conicas.h"
#include "kernel/documento.h"
#include "kernel/grafica.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/ecuaciones.h"
#include "kernel/recalculo.h"
#include "kernel/recalculo_casos.h"
#include "platform/mapa_bits.h"

namespace {

// Brings axes, coordinates, equations, labels and pictures into line with the parents they hang
// on. The functions take positions and defined flags from the parents as they stand, so parents
// must be recomputed first. World positions are turned into axis units through the axes record,
// whose origin point is its first parent. A parent that is undefined or of the wrong kind usually
// leaves the element undefined, with its old values untouched.
bool polar() { return doc_actual && doc_actual->sistema_coord == 1; }

// Makes an element and its two sub-elements defined or undefined together.
void define_con(elem* e, elem* s1, elem* s2, int32_t v) {
  // The sub-elements are optional; a null one is skipped.
  e->definido = v;
  if (s1) s1->definido = v;
  if (s2) s2->definido = v;
}

// Null covers both a missing element and one with another record, so one test in the caller guards
// the cast.
const ejes* ejes_de(const elem* e) {
  return e && e->registro == reg_ejes ? como<ejes>(e) : nullptr;
}

}  // namespace

void recalcula_ejes(elem* e) {
  ejes* a = como<ejes>(e);
  if (!definidos(e->padre1)) {
    define_con(e, a->eje_x, a->eje_y, 0);
    return;
  }
  define_con(e, a->eje_x, a->eje_y, 1);
  const punto O = pos_de(e->padre1);
  // The second point gives only the direction of the axis; the 10 is not the unit.
  if (a->eje_x) pon_tramo(a->eje_x, {O, {O.x + 10.0, O.y}});
  if (a->eje_y) pon_tramo(a->eje_y, {O, {O.x, O.y + 10.0}});
  // Polar coordinates need one scale for both axes, or a radius would change length with its
  // direction. This overwrites the stored y unit.
  if (polar()) a->unidad_y = a->unidad_x;
}

void recalcula_cuadricula(elem* e) { e->definido = definidos(e->padre1) ? 1 : 0; }

void recalcula_coordenadas(elem* e) {
  coordenadas* k = como<coordenadas>(e);
  if (!definidos(e->padre1, e->padre2) || !ejes_de(e->padre2) || !e->padre2->padre1) {
    define_con(e, k->coord_x, k->coord_y, 0);
    return;
  }
  define_con(e, k->coord_x, k->coord_y, 1);
  const punto c = coordenadas_en_ejes(e->padre2, pos_de(e->padre1));
  double v1 = c.x, v2 = c.y;
  // Subtipo -100 forces polar and 100 forces cartesian; other values follow the document's system.
  if (e->subtipo == -100 || (polar() && e->subtipo != 100)) {
    v1 = distancia({0.0, 0.0}, c);
    double t = 0.0;
    // At the origin there is no angle, so 0 is used.
    if (!angulo(c, {0.0, 0.0}, {1.0, 0.0}, t)) t = 0.0;
    // The angle comes without a sign, so points below the x axis get a negative one: c = (0, -2)
    // gives radius 2 and -pi/2 before conversion.
    if (c.y < 0.0) t = -t;
    v2 = de_radianes(t);
  }
  if (k->coord_x) k->coord_x->x = v1;
  if (k->coord_y) k->coord_y->x = v2;
}

void recalcula_ecuacion_recta(elem* e) {
  const ejes* a = ejes_de(e->padre2);
  if (!definidos(e->padre1, e->padre2) || !a || !a->eje_x || !a->eje_y) {
    e->definido = 0;
    return;
  }
  e->definido = 1;
  const punto A = pos_de(e->padre1), B = pos2_de(e->padre1);
  const segmento L{A, B};
  const double ux = a->unidad_x, uy = a->unidad_y;
  punto F;
  // A line that cuts the y axis is not vertical, so the division by B.x - A.x has a meaning.
  if (corta_rectas(L, tramo_de(a->eje_y), F)) {
    e->subtipo = 1;
    // Each difference is first put in its own axis' units: with ux = 40 and uy = 20, the step (40,
    // 20) gives slope 1, not 0.5.
    e->x = ((B.y - A.y) / uy) / ((B.x - A.x) / ux);
    e->y = abscisa(pos2_de(a->eje_y), pos_de(a->eje_y), F) / uy;
  } else {
    // Subtipo 0 marks a line parallel to the y axis: x keeps its old value and y takes the
    // crossing with the x axis.
    e->subtipo = 0;
    if (corta_rectas(L, tramo_de(a->eje_x), F)) e->y = abscisa(pos2_de(a->eje_x), pos_de(a->eje_x), F) / ux;
  }
  como<ecuacion>(e)->texto_ecuacion = ecuacion_recta(e);
}

void recalcula_ecuacion_circunferencia(elem* e) {
  const ejes* a = ejes_de(e->padre2);
  if (!definidos(e->padre1, e->padre2) || !a) {
    e->definido = 0;
    return;
  }
  e->definido = 1;
  const double r = distancia(pos_de(e->padre1), pos2_de(e->padre1));
  e->x = r / a->unidad_x;
  e->y = r / a->unidad_y;
  // Different axis units turn the circle into an ellipse in axis coordinates: r = 40 with units 20
  // and 10 gives 2 and 4, so subtipo 0.
  e->subtipo = e->x == e->y ? 1 : 0;
  como<ecuacion>(e)->texto_ecuacion = ecuacion_circunferencia(e);
}

void recalcula_ecuacion_conica(elem* e) {
  if (!definidos(e->padre1, e->padre2) || !ejes_de(e->padre2) || e->padre1->registro != reg_conica ||
      !e->padre2->padre1) {
    e->definido = 0;
    return;
  }
  const conica* k = como<conica>(e->padre1);
  punto cinco[5];
  for (int i = 0; i < 5; ++i) {
    if (!k->puntos5[i]) {
      e->definido = 0;
      return;
    }
    // The conic is fitted again from its five points in axis coordinates, because its own
    // coefficients belong to world coordinates.
    cinco[i] = coordenadas_en_ejes(e->padre2, pos_de(k->puntos5[i]));
  }
  double c[6];
  if (!conica_por_cinco_puntos(cinco, c)) {
    e->definido = 0;
    return;
  }
  e->definido = 1;
  como<ecuacion>(e)->texto_ecuacion = ecuacion_conica(c, e->decimales);
}

void recalcula_nombre(elem* e) {
  elem* o = e->padre1;
  if (!definidos(o)) {
    e->definido = 0;
    return;
  }
  e->definido = 1;
  nombre* n = como<nombre>(e);
  // The meaning of p depends on the class of the labelled object: a fraction on a segment, a
  // distance on a line.
  const double p = e->y2;
  punto Q;
  bool hay = true;
  switch (clase_de(o)) {
    case clase_punto:
      Q = pos_de(o);
      break;
    case clase_segmento:
    case clase_vector: {
      const punto A = o->padre1 ? pos_de(o->padre1) : pos_de(o);
      const punto B = o->padre2 ? pos_de(o->padre2) : pos2_de(o);
      // With A = (0, 0), B = (10, 4) and p = 0.25 the label sits at (2.5, 1).
      Q = {A.x + (B.x - A.x) * p, A.y + (B.y - A.y) * p};
      break;
    }
    case clase_recta:
    case clase_semirecta:
      Q = punto_a_distancia(pos_de(o), pos2_de(o), p);
      break;
    case clase_poligono:
      hay = o->registro == reg_poligono && punto_de_parametro_poligono(o, Q, p);
      break;
    case clase_circunferencia:
      Q = punto_en_circunferencia(o, p);
      break;
    case clase_arco:
      Q = punto_en_arco_fraccion(o, p);
      break;
    case clase_conica:
      hay = o->registro == reg_conica && punto_de_parametro_conica(o, Q, p);
      break;
    case clase_lugar_geometrico:
      // A graph has no driver to sweep: its label sits on the graph's own
      // point at the fraction p of the range, as a point on a graph does.
      if (e->subtipo == 0 || o->registro != reg_curva) hay = false;
      else if (o->tipo == k_representacion_funcion) {
        punto f;
        hay = evalua_muestra(como<curva>(o), Q, f, p) != 0;
      } else {
        hay = posicion_en_lugar(como<curva>(o), Q, p) != 0;
      }
      break;
    case clase_angulo: {
      if (!o->padre1 || !o->padre2 || !o->padre3) {
        hay = false;
        break;
      }
      const punto A = pos_de(o->padre1), V = pos_de(o->padre2), C = pos_de(o->padre3);
      segmento b;
      bisectriz_angulo(C, V, A, b);
      double r = o->x2, giro = 0.0;
      // The bisector lies inside the smaller angle. When the full turn is asked for and exceeds
      // pi, the negative distance puts the label on the opposite side of the vertex.
      if (angulo_orientado(C, V, A, giro) && giro > pi && o->y2 == valor_indefinido) r = -r;
      Q = punto_a_distancia(V, b.p2, r);
      pon_pos(e, Q);
      break;
    }
    case clase_texto: case clase_nombre: case clase_numero: case clase_funcion: case clase_ejes:
    case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
    case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap:
      // Labels of other classes keep the anchor they have.
      hay = false;
      break;
  }
  // The label stays defined and keeps its previous anchor.
  if (!hay) return;
  n->ancla_x = Q.x + n->dx;
  // World y grows upwards, while dy counts downwards: Q.y = 20 and dy = 5 give 15.
  n->ancla_y = Q.y - n->dy;
}

void recalcula_bitmap(elem* e) {
  const plataforma::TBitmap* b = como<imagen>(e)->bitmap;
  // Without a bitmap the size is 0 and both corners coincide.
  const double W = b ? b->Width() : 0, H = b ? b->Height() : 0;
  elem* a = e->padre1;
  const int32_t clase = a ? clase_de(a) : -1;
  if (a && clase == clase_punto) {
    e->definido = a->definido;
    const punto P = pos_de(a);
    // P is, by mode 1..9, the top-left, top-centre, top-right, middle-left,
    // centre, middle-right, bottom-left, bottom-centre or bottom-right point.
    const int m = e->subtipo;
    if (m >= 1 && m <= 9) {
      const double fx[3] = {0.0, -W / 2.0, -W};
      const double fy[3] = {0.0, H / 2.0, H};
      // Column is (m - 1) % 3 and row (m - 1) / 3. Mode 6 with W = 100 and H = 40 gives column 2,
      // row 1: the top-left corner goes to (P.x - 100, P.y + 20).
      pon_pos(e, {P.x + fx[(m - 1) % 3], P.y + fy[(m - 1) / 3]});
    }
  } else if (a && (clase == clase_segmento || clase == clase_vector)) {
    e->definido = a->definido;
    // The segment supplies both corners, so the return must skip the corner computed from the
    // bitmap's size.
    pon_tramo(e, tramo_de(a));
    return;
  } else {
    e->definido = 1;
  }
  // Must follow pon_pos, since it starts from the corner just placed.
  pon_pos2(e, {e->x + W, e->y - H});
}
