// Recomputation of circles, arcs through three points and angle marks.
#include <algorithm>

#include "kernel/recalculo_casos.h"

namespace {

// The radius carries over from the stored points; the point on the circle is
// put straight above the centre.
void centro_y_radio_propio(elem* e) {
  const elem* c = e->padre1;
  if (!definidos(c)) {
    e->definido = 0;
    return;
  }
  const double r = distancia(pos_de(e), pos2_de(e));
  const punto C = pos_de(c);
  double y = C.y + r;
  // A radius lost beside the centre's y would make a circle without a point.
  if (y == C.y) y += 0.0001;
  pon_pos(e, C);
  pon_pos2(e, {C.x, y});
  e->definido = 1;
}

void centro_y_punto(elem* e) {
  const elem* c = e->padre1;
  const elem* q = e->padre2;
  if (!definidos(c, q)) {
    e->definido = 0;
    return;
  }
  const punto C = pos_de(c);
  const punto Q = pos_de(q);
  pon_pos(e, C);
  pon_pos2(e, Q);
  // A tiny circle is still a circle; only equal points have none.
  e->definido = (C.x == Q.x && C.y == Q.y) ? 0 : 1;
}

void radio_y_centro(elem* e) {
  const elem* c = e->padre1;
  const elem* a = e->padre2;
  const elem* b = e->padre3;
  if (!definidos(c, a, b)) {
    e->definido = 0;
    return;
  }
  const punto C = pos_de(c);
  const punto A = pos_de(a);
  const punto B = pos_de(b);
  pon_pos(e, C);
  pon_pos2(e, {C.x + distancia(A, B), C.y});
  e->definido = (A.x == B.x && A.y == B.y) ? 0 : 1;
}

void arco(elem* e) {
  const elem* a = e->padre1;
  const elem* b = e->padre2;
  const elem* c = e->padre3;
  if (!definidos(a, b, c)) {
    e->definido = 0;
    return;
  }
  const punto A = pos_de(a);
  const punto B = pos_de(b);
  const punto C = pos_de(c);
  punto O;
  if (distancia(A, B) < distintos || distancia(A, C) < distintos || distancia(B, C) < distintos ||
      !circuncentro(A, B, C, O)) {
    e->definido = 0;
    return;
  }
  pon_pos(e, O);
  pon_pos2(e, B);
  e->subtipo = compara_angulos(A, B, C, O);
  e->definido = 1;
}

void marca_angulo(elem* e) {
  punto A, V, C;
  if (!brazos_de_angulo(e, A, V, C)) {
    e->definido = 0;
    return;
  }
  const double dA = distancia(A, V);
  const double dC = distancia(C, V);
  double t = 0.0;
  angulo_orientado(C, V, A, t);
  e->x = t;
  // The mark follows the shorter arm, never below 8 world units.
  e->x2 = std::max(8.0, std::min(dA, dC) * e->y);
  e->definido = 1;
}

}  // namespace

void recalcula_circulo(elem* e) {
  switch (e->tipo) {
    case k_circunferencia_centro:
      centro_y_radio_propio(e);
      return;
    case k_circunferencia_centro_punto:
      centro_y_punto(e);
      return;
    case k_circunferencia_radio_centro:
      radio_y_centro(e);
      return;
    case k_arco_3_puntos:
      arco(e);
      return;
    case k_angulo:
      marca_angulo(e);
      return;
    default:
      return;
  }
}
