// Recomputation of the property checks: parallel, perpendicular, belongs to,
// equidistant, aligned. The result is the check's subtipo, 1 or 0.
#include <cmath>

#include "kernel/recalculo_casos.h"

namespace {

// Tests a geometric relation between two or three elements and stores the answer in the check. The
// entry point first makes sure that the parents it needs are defined, then picks one helper by the
// check's type. The helpers only read their arguments and work on world positions, mostly with the
// tolerance distintos, so that rounding does not break a relation.
int paralelos(const elem* a, const elem* b) {
  punto x;
  return corta_rectas(tramo_de(a), tramo_de(b), x) ? 0 : 1;
}

int perpendiculares(const elem* a, const elem* b) {
  segmento normal;
  punto x;
  // The normal to a is built at its first point; b is perpendicular to a when it never cuts that
  // normal. Without a direction in a the answer is 0.
  if (!perpendicular(pos_de(a), tramo_de(a), normal)) return 0;
  return corta_rectas(normal, tramo_de(b), x) ? 0 : 1;
}

// The result of a membership check, or -1 for an object class that has none.
int pertenece(const elem* p, const elem* obj) {
  const punto P = pos_de(p);
  const punto A = pos_de(obj);
  const punto B = pos2_de(obj);
  const int32_t clase = clase_de(obj);
  if (clase < 0) return -1;
  switch (static_cast<clase_elemento>(clase)) {
    case clase_recta:
    case clase_semirecta: {
      double d = 0.0;
      // Written as a negated less-than so that a NaN distance also counts as not belonging.
      if (!distancia_punto_recta({A, B}, P, d) || !(d < distintos)) return 0;
      return (clase == clase_recta || !detras_del_origen(P, A, B)) ? 1 : 0;
    }
    case clase_segmento:
    case clase_vector:
      // On the segment the two distances add up to its length. For A = (0, 0) and B = (10, 0), P =
      // (12, 0) gives 12 + 2 - 10 = 4, so 0.
      return std::fabs(distancia(P, A) + distancia(P, B) - distancia(A, B)) < distintos ? 1 : 0;
    case clase_circunferencia:
      return distancia_a_circunferencia(P, A, B) < distintos ? 1 : 0;
    case clase_arco:
      // Being on the full circle comes first; the three parent points then decide whether P is
      // within the arc.
      if (!(distancia_a_circunferencia(P, A, B) < distintos)) return 0;
      if (!obj->padre1 || !obj->padre2 || !obj->padre3) return 0;
      return esta_en_arco_puntos(P, pos_de(obj->padre1), pos_de(obj->padre2), pos_de(obj->padre3))
                 ? 1
                 : 0;
    case clase_conica:
      // This is the value of the conic's equation at P, not a distance, hence the separate
      // tolerance.
      return std::fabs(valor_conica(P.x, P.y, como<conica>(obj)->coeficientes)) < 0.001 ? 1 : 0;
    case clase_punto:
    case clase_poligono:
    case clase_angulo:
    case clase_lugar_geometrico:
    case clase_texto:
    case clase_nombre:
    case clase_numero:
    case clase_funcion:
    case clase_ejes:
    case clase_tabla:
    case clase_ecuacion:
    case clase_coordenadas:
    case clase_propiedad:
    case clase_interseccion:
    case clase_cuadricula:
    case clase_boton:
    case clase_bitmap:
      return -1;
  }
  return -1;
}

int equidistan(const elem* a, const elem* b, const elem* c) {
  const punto A = pos_de(a);
  return std::fabs(distancia(A, pos_de(b)) - distancia(A, pos_de(c))) <= distintos ? 1 : 0;
}

int alineados(const elem* a, const elem* b, const elem* c) {
  const punto A = pos_de(a);
  const punto B = pos_de(b);
  const punto C = pos_de(c);
  // Two coinciding points leave at most two distinct ones, which always share a line.
  if (distancia(A, B) < distintos || distancia(A, C) < distintos || distancia(B, C) < distintos)
    return 1;
  return puntos_alineados(A, B, C) ? 1 : 0;
}

}  // namespace

void recalcula_propiedad(elem* e) {
  const elem* a = e->padre1;
  const elem* b = e->padre2;
  const elem* c = e->padre3;
  // Only these two checks use the third parent, so the others must not become undefined because of
  // it.
  const bool tres = e->tipo == k_comprobador_equidistancia || e->tipo == k_comprobador_alineacion;
  if (!definidos(a, b) || (tres && !definidos(c))) {
    e->definido = 0;
    return;
  }
  e->definido = 1;
  switch (e->tipo) {
    case k_comprobador_paralelismo:
      e->subtipo = paralelos(a, b);
      return;
    case k_comprobador_perpendicularidad:
      e->subtipo = perpendiculares(a, b);
      return;
    case k_comprobador_pertenencia: {
      // A check against an object it cannot test keeps its last result.
      const int r = pertenece(a, b);
      if (r >= 0) e->subtipo = r;
      return;
    }
    case k_comprobador_equidistancia:
      e->subtipo = equidistan(a, b, c);
      return;
    case k_comprobador_alineacion:
      e->subtipo = alineados(a, b, c);
      return;
    default:
      return;
  }
}
