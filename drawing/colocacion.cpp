/*
 * Places the text of a measurement beside the object it measures and follows the mouse when that
 * text is dragged. The position is kept as a parameter along the object, not as a fixed point, so
 * the text follows when the object moves. arrastra_medida turns a mouse point into that parameter
 * and decides whether the text stays attached; posicion_medida turns the parameter back into x2,
 * y2. Both switch on the element kind and must agree on what the parameter means for each, so a
 * change to one needs its match in the other.
 */
#include "drawing/colocacion.h"

#include <cmath>

#include "kernel/interseccion.h"
#include "kernel/posiciones.h"

namespace {

// Beyond these distances (world units) a dragged text lets go of its object,
// within them a free one is caught again; the coordinates of a point use a
// single radius around the point.
constexpr double suelta = 60.0;
// Kept well below suelta so that a text near the edge does not flicker between attached and free.
constexpr double atrapa = 15.0;
constexpr double radio_coordenadas = 80.0;
// The farthest an attached coordinates text sits from its point.
constexpr double max_dist_coordenadas = 30.0;

punto punto_de(const elem* e) {
  punto p;
  return e ? primer_punto(e, p) : punto{};
}

// The two ends of a measured segment: its defining points, or its own
// stored points when it lacks them.
void extremos_segmento(const elem* s, punto& P, punto& Q) {
  // The defining points are preferred because they give the current ends even if the segment's
  // stored ones lag behind.
  if (s->padre1 && s->padre2) {
    P = punto_de(s->padre1);
    Q = punto_de(s->padre2);
  } else {
    P = {s->x, s->y};
    Q = {s->x2, s->y2};
  }
}

// The foot of the perpendicular from P on the line of l; P itself when l
// has no direction.
punto pie_en_recta(punto P, const elem* l) {
  const segmento L{{l->x, l->y}, {l->x2, l->y2}};
  segmento N;
  punto F = P;
  // F keeps its starting value P when no perpendicular can be built or the lines do not cross.
  if (perpendicular(P, L, N)) corta_rectas(L, N, F);
  return F;
}

bool es_lineal(const elem* e) {
  const int32_t c = clase_de(e);
  return c == clase_recta || c == clase_semirecta || c == clase_segmento || c == clase_vector;
}
bool es_circular(const elem* e) { return clase_de(e) == clase_circunferencia; }

// The parameter slot of an element with automatic placement.
double* parametro_de(elem* e) {
  // Equations keep their parameter in their own record, other measurements in y. Null means an
  // equation-class element without that record, so callers handling equations test for it.
  if (clase_de(e) == clase_ecuacion) return e->registro == reg_ecuacion ? &como<ecuacion>(e)->posicion : nullptr;
  return &e->y;
}

}  // namespace

// The text goes on the bisector, a fifth of the shorter side away from the vertex: sides of 10 and
// 5 put it at distance 1. With a defining point missing it stays where it is.
punto posicion_medida_angulo(const elem* e) {
  if (!e->padre1 || !e->padre2 || !e->padre3) return {e->x2, e->y2};
  const punto A = punto_de(e->padre1), V = punto_de(e->padre2), C = punto_de(e->padre3);
  segmento B;
  bisectriz_angulo(C, V, A, B);
  double d = 0.2 * std::fmin(distancia(V, A), distancia(V, C));
  double a = 0.0;
  // A negative distance puts the text on the opposite side of the vertex, inside an angle of more
  // than half a turn. This applies only while y is undefined.
  if (e->y == valor_indefinido && angulo_orientado(C, V, A, a) && a > pi) d = -d;
  return punto_a_distancia(V, B.p2, d);
}

// Pushes the middle of the chord PQ out from the centre C to the radius CQ.
punto punto_medio_arco(punto P, punto Q, punto C) {
  return punto_a_distancia(C, punto_medio(P, Q), distancia(C, Q));
}

void posicion_medida(elem* e) {
  if (!e) return;
  const elem* o = e->padre1;
  // Starts from the stored position; a case that cannot place the text leaves hecho false and
  // nothing is written.
  punto X{e->x2, e->y2};
  bool hecho = false;
  switch (e->tipo) {
    case k_distancia_puntos:
      if (o && e->padre2) {
        const punto P = punto_de(o), Q = punto_de(e->padre2);
        X = punto_a_distancia(P, Q, distancia(P, Q) * e->y);
        // y is a fraction of the way from P to Q: with the points 10 apart, 0.25 puts the text 2.5
        // from P.
        hecho = true;
      }
      break;
    case k_distancia_punto_recta:
      if (o && e->padre2) {
        const punto P = punto_de(o), F = pie_en_recta(P, e->padre2);
        X = punto_a_distancia(P, F, distancia(P, F) * e->y);
        hecho = true;
      }
      break;
    case k_longitud_segmento:
      if (o) {
        punto P, Q;
        extremos_segmento(o, P, Q);
        // Same fraction as for two points, taken from the first end; swapping the ends would
        // mirror the text.
        X = punto_a_distancia(P, Q, distancia(P, Q) * e->y);
        hecho = true;
      }
      break;
    case k_longitud_circunferencia:
    case k_area_circunferencia:
      if (o) hecho = punto_de_parametro_circunferencia(o, X, e->y);
      break;
    case k_longitud_arco:
      if (o && o->padre1 && o->padre3) {
        X = punto_en_arco_fraccion(o, e->y);
        hecho = true;
      }
      break;
    case k_perimetro_poligono:
    case k_area_poligono:
      if (o && o->registro == reg_poligono) hecho = punto_de_parametro_poligono(o, X, e->y);
      break;
    case k_valor_angulo:
      X = posicion_medida_angulo(e);
      hecho = true;
      break;
    case k_pendiente:
      if (o && es_lineal(o)) {
        const int32_t c = clase_de(o);
        // Lines and half-lines share one parameter form; segments and vectors use the other.
        hecho = (c == clase_recta || c == clase_semirecta) ? punto_de_parametro_recta(o, X, e->y)
                                                           : punto_de_parametro_segmento(o, X, e->y);
      }
      break;
    case k_ecuacion_recta:
      if (o && e->registro == reg_ecuacion) hecho = punto_de_parametro_recta(o, X, como<ecuacion>(e)->posicion);
      break;
    case k_ecuacion_circunferencia:
      if (o && e->registro == reg_ecuacion) hecho = punto_de_parametro_circunferencia(o, X, como<ecuacion>(e)->posicion);
      break;
    case k_ecuacion_conica:
      if (o && e->registro == reg_ecuacion && o->registro == reg_conica)
        hecho = punto_de_parametro_conica(o, X, como<ecuacion>(e)->posicion);
      break;
    case k_coordenadas_punto:
      if (o) {
        const punto P = punto_de(o);
        // For coordinates x is the distance and y the direction angle. The distance is capped only
        // here: a stored 50 is shown at 30, and x keeps the 50.
        X = gira_punto(P, {P.x + std::fmin(e->x, max_dist_coordenadas), P.y}, e->y);
        hecho = true;
      }
      break;
    default:
      break;
  }
  if (!hecho) return;
  e->x2 = X.x;
  e->y2 = X.y;
}

// Writes only the parameter and the attachment state, plus the distance in x for coordinates. x2
// and y2 are untouched, so the text moves to its new place only through posicion_medida.
void arrastra_medida(elem* e, punto M) {
  if (!e) return;
  const elem* o = e->padre1;
  double* t = parametro_de(e);
  double delta = 0.0;
  bool medido = false;
  switch (e->tipo) {
    case k_distancia_puntos:
      if (o && e->padre2) {
        *t = proyecta_en_segmento(delta, punto_de(o), punto_de(e->padre2), M);
        medido = true;
      }
      break;
    case k_distancia_punto_recta:
      if (o && e->padre2) {
        const punto P = punto_de(o);
        *t = proyecta_en_segmento(delta, P, pie_en_recta(P, e->padre2), M);
        medido = true;
      }
      break;
    case k_longitud_segmento:
      if (o) {
        punto P, Q;
        extremos_segmento(o, P, Q);
        *t = proyecta_en_segmento(delta, P, Q, M);
        medido = true;
      }
      break;
    case k_longitud_circunferencia:
    case k_area_circunferencia:
      if (o) {
        *t = parametro_en_circunferencia(o, delta, M);
        medido = true;
      }
      break;
    case k_longitud_arco:
      if (o) {
        *t = parametro_en_arco(o, delta, M);
        medido = true;
      }
      break;
    case k_perimetro_poligono:
    case k_area_poligono:
      if (o && o->registro == reg_poligono) {
        *t = parametro_en_poligono(o, delta, M);
        medido = true;
      }
      break;
    case k_valor_angulo:
      // An angle's text has no parameter to slide along; only its distance from the computed place
      // counts, and y must stay as it is because that place depends on it.
      delta = distancia(M, posicion_medida_angulo(e));
      medido = true;
      break;
    case k_pendiente:
      if (o && es_lineal(o)) {
        const int32_t c = clase_de(o);
        if (c == clase_recta)
          *t = parametro_en_recta(o, delta, M);
        else if (c == clase_semirecta)
          *t = parametro_en_semirrecta(o, delta, M);
        else
          *t = parametro_en_segmento(o, delta, M);
        medido = true;
      }
      break;
    case k_ecuacion_recta:
      // t is null when the element lacks the equation record, and the text is then set free below.
      if (o && t) {
        *t = parametro_en_recta(o, delta, M);
        medido = true;
      }
      break;
    case k_ecuacion_circunferencia:
      if (o && t && es_circular(o)) {
        *t = parametro_en_circunferencia(o, delta, M);
        medido = true;
      }
      break;
    case k_ecuacion_conica:
      if (o && t && o->registro == reg_conica) {
        *t = parametro_en_conica(o, delta, M);
        medido = true;
      }
      break;
    case k_coordenadas_punto:
      if (o) {
        const punto P = punto_de(o);
        // The direction angle of M seen from P (counter-clockwise from +x), so
        // that posicion_medida turns the text towards the mouse, not away.
        angulo_orientado(M, P, {P.x + 10.0, P.y}, e->y);
        e->x = distancia(M, P);
        e->subtipo2 = e->x < radio_coordenadas ? texto_sujeto : texto_libre;
      }
      // Coordinates have decided their state already with a single radius, so the two-distance
      // rule below must not run.
      return;
    default:
      break;
  }
  // Without a usable object there is nothing to hold on to, so the text becomes free whatever its
  // state was.
  if (!medido) {
    e->subtipo2 = texto_libre;
    return;
  }
  // Between the two distances the state stays as it was: at 40 a free text remains free and an
  // attached one attached, while at 10 a free one is caught and at 70 an attached one let go.
  if (e->subtipo2 == texto_libre) {
    if (delta < atrapa) e->subtipo2 = texto_sujeto;
  } else if (delta > suelta) {
    e->subtipo2 = texto_libre;
  }
}
