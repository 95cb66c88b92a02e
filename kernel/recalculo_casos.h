// The cases of recalcula by topic, and the small accessors they share. Only
// the recomputation's own files include this.
#pragma once

#include "kernel/elementos.h"
#include "kernel/evaluacion.h"
#include "kernel/interseccion.h"
#include "kernel/listas.h"
#include "kernel/pendiente.h"
#include "kernel/posiciones.h"
#include "kernel/primitivas.h"
#include "kernel/conicas.h"
#include "kernel/grafica.h"
#include "kernel/interseccion_muestreada.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/unidades.h"

// Points of a parent: its first point (x, y), its second point (x2, y2), and
// the two together as a line, ray or segment.
inline punto pos_de(const elem* e) { return {e->x, e->y}; }
inline punto pos2_de(const elem* e) { return {e->x2, e->y2}; }
inline segmento tramo_de(const elem* e) { return {{e->x, e->y}, {e->x2, e->y2}}; }
inline void pon_pos(elem* e, punto p) {
  e->x = p.x;
  e->y = p.y;
}
inline void pon_pos2(elem* e, punto p) {
  e->x2 = p.x;
  e->y2 = p.y;
}
inline void pon_tramo(elem* e, segmento s) {
  pon_pos(e, s.p1);
  pon_pos2(e, s.p2);
}
// Two points closer than this are one point.
constexpr double distintos = 0.0001;

inline bool definidos(const elem* a) { return a && a->definido; }
inline bool definidos(const elem* a, const elem* b) { return definidos(a) && definidos(b); }
inline bool definidos(const elem* a, const elem* b, const elem* c) {
  return definidos(a, b) && definidos(c);
}
// The arms of an angle: A and C seen from the vertex V (the parents in the
// order padre1, padre2, padre3). False when a parent is undefined or an arm
// is shorter than `distintos`; the caller then makes its element undefined.
inline bool brazos_de_angulo(const elem* e, punto& A, punto& V, punto& C) {
  if (!definidos(e->padre1, e->padre2, e->padre3)) return false;
  A = pos_de(e->padre1);
  V = pos_de(e->padre2);
  C = pos_de(e->padre3);
  return !(distancia(A, V) < distintos || distancia(C, V) < distintos);
}

// A number parent that exists but has no value.
inline bool sin_valor_numero(const elem* n) { return n->subtipo == sin_valor; }

// A value in the document's angle unit, in radians.
double a_radianes(double v);
// Radians in the document's angle unit.
double de_radianes(double v);

// Points (free point kinds excepted), lines and circles, intersection points,
// measures and checks. Each assumes the kind belongs to it.
void recalcula_punto(elem* e);
void recalcula_recta(elem* e);
void recalcula_circulo(elem* e);
void recalcula_interseccion(elem* e);
void recalcula_medida(elem* e);
void recalcula_propiedad(elem* e);
