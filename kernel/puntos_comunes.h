// The points that two elements share by construction, as inline code: the
// intersection cases ask for them on every pass, and out of line the call
// cost more than the lookups themselves. Only the recomputation's own files
// include this; the rest of the program calls puntos_comunes and esta_en
// (kernel/recalculo.h).
#pragma once

#include <algorithm>

#include "kernel/recalculo_casos.h"

namespace comunes {

// The parents of an element that lie on it by its construction, in the slots
// the rules fill: a line through one point has it in the first, a line
// through two points has both, a parallel or a circle by its centre and a
// point has its point in the second, and an arc's third point takes the first
// slot left empty. Null where a kind has none. Every intersection case asks
// for these on each pass, so they are looked up once per element rather than
// once per point tested.
struct puntos_propios {
  const elem* p1 = nullptr;
  const elem* p2 = nullptr;
  const elem* p3 = nullptr;
};

[[gnu::always_inline]] inline puntos_propios propios(const elem* obj) {
  switch (obj->tipo) {
    case k_recta_por_punto:
    case k_semirecta_por_punto:
    case k_eje_x:
    case k_eje_y:
      return {obj->padre1, nullptr, nullptr};
    case k_recta_por_2_puntos:
    case k_semirecta_por_2_puntos:
    case k_segmento:
    case k_lado_poligono:
    case k_vector:
      return {obj->padre1, obj->padre2, nullptr};
    case k_recta_paralela:
    case k_recta_perpendicular:
    case k_bisectriz:
    case k_circunferencia_centro_punto:
      return {nullptr, obj->padre2, nullptr};
    case k_arco_3_puntos:
      return {obj->padre1, obj->padre2, obj->padre3};
    default:
      break;
  }
  return {};
}

// esta_en, with obj's own points already looked up. p is not null.
[[gnu::always_inline]] inline bool esta_en_con(const elem* p, const elem* obj,
                                               const puntos_propios& suyos) {
  if (p->tipo == k_punto_en_elemento && p->padre1 == obj) return true;
  if (p->tipo == k_punto_interseccion && (p->padre1 == obj || p->padre2 == obj)) return true;
  if (obj->tipo == k_conica_5_puntos) {
    for (const elem* q : como<conica>(obj)->puntos5)
      if (q == p) return true;
    return false;
  }
  return p == suyos.p1 || p == suyos.p2 || p == suyos.p3;
}

// puntos_definidos_en, with the own points of both elements looked up.
[[gnu::always_inline]] inline int definidos_en(const puntos_propios& de_obj, const elem* otro,
                                               const puntos_propios& de_otro, punto& q1, punto& q2) {
  bool en1 = false;
  bool en2 = false;
  punto s1;
  punto s2;
  auto prueba = [&](const elem* p, bool& en, punto& s) {
    if (p && esta_en_con(p, otro, de_otro)) {
      en = true;
      s = pos_de(p);
    }
  };
  prueba(de_obj.p1, en1, s1);
  prueba(de_obj.p2, en2, s2);
  if (de_obj.p3) {
    if (!en1) prueba(de_obj.p3, en1, s1);
    else if (!en2) prueba(de_obj.p3, en2, s2);
  }
  if (en1 && en2) {
    q1 = s1;
    q2 = s2;
    return 2;
  }
  if (en1 || en2) {
    q1 = en1 ? s1 : s2;
    return 1;
  }
  return 0;
}

// Whether any of the own points de_obj lies on otro.
[[gnu::always_inline]] inline bool alguno_en(const puntos_propios& de_obj, const elem* otro,
                                             const puntos_propios& de_otro) {
  for (const elem* p : {de_obj.p1, de_obj.p2, de_obj.p3})
    if (p && esta_en_con(p, otro, de_otro)) return true;
  return false;
}

}  // namespace comunes

// What puntos_comunes (kernel/recalculo.h) gives, for the intersection cases.
[[gnu::always_inline]] inline int comunes_por_construccion(const elem* a, const elem* b, punto& q1,
                                                          punto& q2) {
  if (!a || !b) return 0;
  const comunes::puntos_propios de_a = comunes::propios(a);
  const comunes::puntos_propios de_b = comunes::propios(b);
  // Most pairs share no point: they are told apart without gathering any.
  if (!comunes::alguno_en(de_a, b, de_b) && !comunes::alguno_en(de_b, a, de_a)) return 0;
  int c1 = comunes::definidos_en(de_a, b, de_b, q1, q2);
  if (c1 == 2) return 2;
  punto t1;
  punto t2;
  const int c2 = comunes::definidos_en(de_b, a, de_a, t1, t2);
  if (c1 == 0 && c2 > 0) {
    q1 = t1;
    q2 = t2;
  }
  if (c1 == 1 && c2 == 1 && t1.x != q1.x) {
    // Points with equal x count as one: the two lists named the same point.
    q2 = t1;
    c1 = 2;
  }
  if (c1 == 1 && c2 == 2) {
    q1 = t1;
    q2 = t2;
  }
  return std::max(c1, c2);
}
