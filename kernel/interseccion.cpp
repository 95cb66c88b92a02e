// Straight constructions and the crossings of lines, segments and rays; the
// hottest ones are inline in interseccion_enlinea.h and the curve
// intersections are in interseccion_curvas.cpp.
#include "kernel/interseccion.h"

#include <cmath>

#include "kernel/estado.h"

// --- straight constructions -----------------------------------------------------

int paralela(punto P, segmento L, segmento& out) {
  const punto A = L.p1, B = L.p2;
  if (distancia(A, B) < 0.0001) return 0;
  out.p1 = P;
  if (A.x == B.x) {
    out.p2 = {P.x, P.y + (B.y - A.y)};
  } else {
    const double m = (B.y - A.y) / (B.x - A.x);
    out.p2 = {P.x + (B.x - A.x), P.y + (B.x - A.x) * m};
  }
  return 1;
}

int bisectriz_angulo(punto A, punto V, punto B, segmento& out) {
  double t = 0.0;
  angulo(A, V, B, t);
  if (std::fabs(t - pi) < 0.001) {
    // A straight angle: the bisector is the perpendicular at the vertex.
    out = {V, V};
    perpendicular(V, {V, A}, out);
  } else {
    const punto P1 = punto_a_distancia(V, A, 10.0);
    const punto P2 = punto_a_distancia(V, B, 10.0);
    out = {V, punto_medio(P1, P2)};
  }
  return 1;
}

int distancia_punto_segmento(segmento S, punto P, double& out) {
  punto F;
  if (!pie_perpendicular(S, P, F)) return 0;
  const double l = distancia(S.p1, S.p2);
  if (!(distancia(S.p1, F) <= l && distancia(S.p2, F) <= l)) return 0;
  out = distancia(F, P);
  return 1;
}

int mas_cerca(punto P1, punto P2, punto P3) {
  // A quiet comparison: a distance that is not a number gives 0 without
  // raising a fault in the caller's guard.
  return std::islessequal(distancia(P1, P2), distancia(P2, P3)) ? 1 : 0;
}

int segmento_toca_rectangulo(segmento R, segmento B) {
  const double rx1 = R.p1.x, ry1 = R.p1.y, rx2 = R.p2.x, ry2 = R.p2.y;
  const double bx1 = B.p1.x, by1 = B.p1.y, bx2 = B.p2.x, by2 = B.p2.y;
  const punto esquinas[4] = {{rx2, ry2}, {rx1, ry2}, {rx2, ry1}, {rx1, ry1}};
  for (const punto& q : esquinas)
    if (punto_en_caja_segmento(q, B)) return 1;
  // The cross-shaped overlap, where no corner of either lies in the other.
  punto X;
  if (corta_segmentos({{bx2, by2}, {bx1, by2}}, {{rx2, ry2}, {rx2, ry1}}, X)) return 1;
  if (corta_segmentos({{bx2, by2}, {bx2, by1}}, {{rx2, ry2}, {rx1, ry2}}, X)) return 1;
  if (punto_en_caja_segmento({bx2, by2}, R) || punto_en_caja_segmento({bx1, by1}, R)) return 1;
  return 0;
}

// --- crossings of straight elements ------------------------------------------------

int dentro_de_segmento(punto X, segmento S, double holgura) {
  const double h = holgura * pixeles_por_unidad;
  const double l = distancia(S.p1, S.p2);
  if (l == 0.0) return distancia(S.p1, X) <= h ? 1 : 0;
  // How far X lies beyond each end, along the segment, each measured from
  // its own end: beside a far end, the segment's length would swallow the
  // slack and the distance from the other end's side with it.
  const punto u{(S.p2.x - S.p1.x) / l, (S.p2.y - S.p1.y) / l};
  const double antes = -((X.x - S.p1.x) * u.x + (X.y - S.p1.y) * u.y);
  const double despues = (X.x - S.p2.x) * u.x + (X.y - S.p2.y) * u.y;
  return antes <= h && despues <= h ? 1 : 0;
}

int corta_segmentos(segmento S1, segmento S2, punto& out) {
  punto X;
  if (!corta_rectas(S1, S2, X)) return 0;
  if (!dentro_de_segmento(X, S1, 0.0001) || !dentro_de_segmento(X, S2, 0.0001)) return 0;
  out = X;
  return 1;
}

int corta_recta_segmento(segmento L, segmento S, punto& out) {
  punto X;
  if (!corta_rectas(L, S, X)) return 0;
  if (!dentro_de_segmento(X, S, 0.0001)) return 0;
  out = X;
  return 1;
}

int corta_semirrectas(segmento R1, segmento R2, punto& out) {
  punto X;
  if (!corta_rectas(R1, R2, X)) return 0;
  if (detras_del_origen(X, R1.p1, R1.p2)) return 0;
  if (detras_del_origen(X, R2.p1, R2.p2)) return 0;
  out = X;
  return 1;
}

int corta_recta_semirrecta(segmento R, segmento L, punto& out) {
  punto X;
  if (!corta_rectas(R, L, X)) return 0;
  if (detras_del_origen(X, R.p1, R.p2)) return 0;
  out = X;
  return 1;
}

int corta_segmento_semirrecta(segmento R, segmento S, punto& out) {
  punto X;
  if (!corta_recta_segmento(R, S, X)) return 0;
  if (detras_del_origen(X, R.p1, R.p2)) return 0;
  out = X;
  return 1;
}

int detras_del_origen(punto X, punto O, punto D) {
  // A ray without a direction has nothing behind it.
  const double l = distancia(O, D);
  if (l < 0.0001) return 0;
  // X is behind when its projection on the ray's line falls before O by more
  // than the slack of the crossings, measured from O itself: a far second
  // point would swallow that slack in the rounding of its own distance.
  const double a = ((X.x - O.x) * (D.x - O.x) + (X.y - O.y) * (D.y - O.y)) / l;
  return a < -0.0001 * pixeles_por_unidad ? 1 : 0;
}
