// Recomputation of the straight elements: lines, rays, bisectors, segments,
// vectors, and polygons with their sides.
#include "kernel/recalculo_casos.h"

namespace {

// Lines and rays through one point keep their own direction and point
// spacing and follow the point.
void por_un_punto(elem* e) {
  const elem* p = e->padre1;
  if (!definidos(p)) {
    e->definido = 0;
    return;
  }
  punto A = pos_de(e);
  const punto B = pos2_de(e);
  // A direction lost to two equal points is taken straight down.
  if (A.x == B.x && A.y == B.y) A.y += 1.0;
  const punto P = pos_de(p);
  segmento par;
  if (!paralela(P, {A, B}, par)) {
    // Stored points closer than the tolerance but not equal: the direction
    // still exists, so it is carried over as it stands.
    par.p2 = {P.x + (B.x - A.x), P.y + (B.y - A.y)};
  }
  pon_pos(e, P);
  pon_pos2(e, par.p2);
  e->definido = 1;
}

// Through two distinct points: lines, rays, segments and vectors.
void por_dos_puntos(elem* e) {
  const elem* p = e->padre1;
  const elem* q = e->padre2;
  if (!definidos(p, q) || distancia(pos_de(p), pos_de(q)) < distintos) {
    e->definido = 0;
    return;
  }
  pon_pos(e, pos_de(p));
  pon_pos2(e, pos_de(q));
  e->definido = 1;
}

// Parallel (es_paralela) or perpendicular through padre2 to padre1.
void paralela_perpendicular(elem* e, bool es_paralela) {
  const elem* l = e->padre1;
  const elem* p = e->padre2;
  if (!definidos(l, p)) {
    e->definido = 0;
    return;
  }
  segmento r;
  const int ok = es_paralela ? paralela(pos_de(p), tramo_de(l), r)
                             : perpendicular(pos_de(p), tramo_de(l), r);
  if (!ok) {
    e->definido = 0;
    return;
  }
  pon_tramo(e, r);
  e->definido = 1;
}

void bisectriz(elem* e) {
  punto A, V, C;
  if (!brazos_de_angulo(e, A, V, C)) {
    e->definido = 0;
    return;
  }
  segmento r;
  if (!bisectriz_angulo(A, V, C, r)) {
    e->definido = 0;
    return;
  }
  pon_tramo(e, r);
  e->definido = 1;
}

void mediatriz(elem* e) {
  const elem* p = e->padre1;
  const elem* q = e->padre2;
  if (!definidos(p, q)) {
    e->definido = 0;
    return;
  }
  const punto P = pos_de(p);
  const punto Q = pos_de(q);
  segmento r;
  if (distancia(P, Q) < distintos || !perpendicular(punto_medio(P, Q), {P, Q}, r)) {
    e->definido = 0;
    return;
  }
  pon_tramo(e, r);
  e->definido = 1;
}

// The sides first, each defined when its two vertices are apart; then the
// polygon, undefined only when a vertex is.
void poligono_lados(elem* e) {
  poligono* pg = como<poligono>(e);
  e->definido = 1;
  const int n = pg->n_lados;
  const int cabe = static_cast<int>(pg->lados.size());
  for (int i = 0; i < n && i < cabe; ++i) {
    elem& l = pg->lados[static_cast<size_t>(i)];
    if (!l.padre1 || !l.padre2) continue;
    pon_pos(&l, pos_de(l.padre1));
    pon_pos2(&l, pos_de(l.padre2));
    l.definido = distancia(pos_de(&l), pos2_de(&l)) >= distintos ? 1 : 0;
  }
  for (int i = 0; i < n && i < cabe; ++i) {
    const elem& l = pg->lados[static_cast<size_t>(i)];
    if (!definidos(l.padre1, l.padre2)) {
      e->definido = 0;
      return;
    }
  }
}

}  // namespace

void recalcula_recta(elem* e) {
  switch (e->tipo) {
    case k_recta_por_punto:
    case k_semirecta_por_punto:
      por_un_punto(e);
      return;
    case k_recta_por_2_puntos:
    case k_semirecta_por_2_puntos:
    case k_segmento:
    case k_vector:
      por_dos_puntos(e);
      return;
    case k_recta_paralela:
      paralela_perpendicular(e, true);
      return;
    case k_recta_perpendicular:
      paralela_perpendicular(e, false);
      return;
    case k_bisectriz:
      bisectriz(e);
      return;
    case k_mediatriz:
      mediatriz(e);
      return;
    case k_poligono:
      poligono_lados(e);
      return;
    default:
      return;
  }
}
