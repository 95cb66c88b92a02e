// Straight constructions, the two solvers and the crossings of lines,
// segments and rays. The curve intersections are in interseccion_curvas.cpp.
#include "kernel/interseccion.h"

#include <cmath>

#include "drawing/vista.h"

// --- straight constructions -----------------------------------------------------

int perpendicular(punto P, segmento L, segmento& out) {
  const punto A = L.p1, B = L.p2;
  if (distancia(A, B) < 0.0001) return 0;
  out.p1 = P;
  if (A.x == B.x) {
    out.p2 = {P.x + (B.y - A.y), P.y};
  } else if (A.y == B.y) {
    out.p2 = {P.x, P.y + (A.x - B.x)};
  } else {
    const double m = (B.y - A.y) / (B.x - A.x);
    const double mp = -1.0 / m;
    out.p2 = {P.x + (B.y - A.y), P.y + (B.y - A.y) * mp};
  }
  return 1;
}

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

namespace {

// The foot of the perpendicular from P on the line L.
int pie_perpendicular(segmento L, punto P, punto& F) {
  segmento N;
  if (!perpendicular(P, L, N)) return 0;
  return corta_rectas(L, N, F);
}

}  // namespace

int distancia_punto_recta(segmento L, punto P, double& out) {
  punto F;
  if (!pie_perpendicular(L, P, F)) return 0;
  out = distancia(F, P);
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

// --- solvers -------------------------------------------------------------------------

int resuelve_cuadratica(double a, double b, double c, double& r1, double& r2) {
  if (std::fabs(a) < 1e-8) {
    if (b == 0.0) return 0;
    r1 = -c / b;
    return 1;
  }
  double disc = b * b - 4.0 * a * c;
  if (disc <= -0.001) return 0;
  // A slightly negative discriminant still counts: a line just missing a
  // circle by rounding reports two close points rather than none.
  disc = std::fabs(disc);
  if (disc < 1e-8) {
    r1 = -b / (2.0 * a);
    return 1;
  }
  r1 = (std::sqrt(disc) - b) / (2.0 * a);
  r2 = -(b / a + r1);
  return 2;
}

int resuelve_sistema(double a1, double b1, double a2, double b2, double c1, double c2, double& x,
                     double& y) {
  const double det = a1 * b2 - b1 * a2;
  if (std::fabs(det) < 1e-5) return 0;
  x = (c1 * b2 - b1 * c2) / det;
  y = (a1 * c2 - a2 * c1) / det;
  return 1;
}

// --- crossings of straight elements ------------------------------------------------

int corta_rectas(segmento L1, segmento L2, punto& out) {
  // Very short defining vectors would make the determinant fall below the
  // singular tolerance for lines that plainly cross.
  if (distancia(L1.p1, L1.p2) < 0.1) L1 = segmento_unitario(L1);
  if (distancia(L2.p1, L2.p2) < 0.1) L2 = segmento_unitario(L2);
  const double a1 = L1.p1.y - L1.p2.y, b1 = L1.p2.x - L1.p1.x;
  const double c1 = b1 * L1.p1.y + a1 * L1.p1.x;
  const double a2 = L2.p1.y - L2.p2.y, b2 = L2.p2.x - L2.p1.x;
  const double c2 = b2 * L2.p1.y + a2 * L2.p1.x;
  double x, y;
  if (!resuelve_sistema(a1, b1, a2, b2, c1, c2, x, y)) return 0;
  out = {x, y};
  return 1;
}

namespace {

// The crossing X lies on S, within the zoom-proportional slack.
bool dentro_de_segmento(punto X, segmento S, double holgura) {
  const double lim = distancia(S.p1, S.p2) + holgura * pixeles_por_unidad;
  return distancia(S.p1, X) <= lim && distancia(S.p2, X) <= lim;
}

}  // namespace

int corta_segmentos(segmento S1, segmento S2, punto& out) {
  punto X;
  if (!corta_rectas(S1, S2, X)) return 0;
  const double lim1 = distancia(S1.p1, S1.p2) + 0.0001 * pixeles_por_unidad;
  const double lim2 = distancia(S2.p1, S2.p2) + 0.0001 * pixeles_por_unidad;
  if (distancia(S1.p1, X) > lim1 || distancia(S1.p2, X) > lim1 || distancia(S2.p1, X) > lim2 ||
      distancia(S2.p2, X) > lim2)
    return 0;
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
  if (distancia(D, X) < distancia(O, X)) return 0;
  segmento N;
  // A ray without a direction has nothing behind it.
  if (!perpendicular(X, {O, D}, N)) return 0;
  punto F;
  return corta_recta_segmento(N, {O, D}, F) ? 0 : 1;
}

int mismo_sentido(punto W1, punto W2, punto W3, punto W4) {
  if (std::fabs(W1.x - W2.x) < 0.001)
    return ((W1.y > W2.y && W3.y > W4.y) || (W1.y < W2.y && W3.y < W4.y)) ? 1 : 0;
  return ((W1.x > W2.x && W3.x > W4.x) || (W1.x < W2.x && W3.x < W4.x)) ? 1 : 0;
}
