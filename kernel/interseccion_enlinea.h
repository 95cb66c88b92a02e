// The straight constructions and crossings that every recomputation pass runs
// many times per element: the perpendicular, the 2x2 solver, the line-line
// crossing, the point-line distance, the quadratic and the line-circle
// crossing. They are defined here so that they inline into their callers: out
// of line, each call passed its segments through the stack and recomputed in
// its callee what the caller had just computed, which cost more than the
// arithmetic itself. The crossings are always inlined, as the compiler
// judged them too large: out of line, their points were packed through the
// stack in a way that stalled the load of every argument. Only
// interseccion.h includes this file.
#pragma once

#include <cmath>
#include <utility>

#include "kernel/primitivas.h"

inline int perpendicular(punto P, segmento L, segmento& out) {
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

inline int resuelve_sistema(double a1, double b1, double a2, double b2, double c1, double c2,
                            double& x, double& y) {
  const double det = a1 * b2 - b1 * a2;
  if (std::fabs(det) < 1e-5) return 0;
  x = (c1 * b2 - b1 * c2) / det;
  y = (a1 * c2 - a2 * c1) / det;
  return 1;
}

[[gnu::always_inline]] inline int corta_rectas(segmento L1, segmento L2, punto& out) {
  // Very short defining vectors would make the determinant fall below the
  // singular tolerance for lines that plainly cross.
  if (distancia(L1.p1, L1.p2) < 0.1) L1 = segmento_unitario(L1);
  if (distancia(L2.p1, L2.p2) < 0.1) L2 = segmento_unitario(L2);
  // Solved in the frame of L2's first point, each right-hand side taken at
  // the end of its line nearer that point: a line given by a far point and a
  // near one (a ray from far away, a segment to a far end) is known well
  // where it passes, but its right-hand side taken at the far point is the
  // difference of two huge products, and the crossing is lost with it.
  const punto O = L2.p1;
  const double a1 = L1.p1.y - L1.p2.y, b1 = L1.p2.x - L1.p1.x;
  const punto u1{L1.p1.x - O.x, L1.p1.y - O.y}, v1{L1.p2.x - O.x, L1.p2.y - O.y};
  const punto w1 = std::fabs(v1.x) + std::fabs(v1.y) < std::fabs(u1.x) + std::fabs(u1.y) ? v1 : u1;
  const double c1 = b1 * w1.y + a1 * w1.x;
  const double a2 = L2.p1.y - L2.p2.y, b2 = L2.p2.x - L2.p1.x;
  double x, y;
  if (!resuelve_sistema(a1, b1, a2, b2, c1, 0.0, x, y)) return 0;
  out = {x + O.x, y + O.y};
  return 1;
}

// The foot F of the perpendicular from P on the line L. Always inlined: the
// line-circle crossing's tangency test calls it on every pass, and out of line
// its segment went through the stack in two halves that were read back whole,
// which stalled the callee on every call.
[[gnu::always_inline]] inline int pie_perpendicular(segmento L, punto P, punto& F) {
  segmento N;
  if (!perpendicular(P, L, N)) return 0;
  return corta_rectas(L, N, F);
}

inline int distancia_punto_recta(segmento L, punto P, double& out) {
  punto F;
  if (!pie_perpendicular(L, P, F)) return 0;
  out = distancia(F, P);
  return 1;
}

inline int resuelve_cuadratica(double a, double b, double c, double& r1, double& r2) {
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
  r1 = (raiz_cuadrada(disc) - b) / (2.0 * a);
  r2 = -(b / a + r1);
  return 2;
}

inline int mismo_sentido(punto W1, punto W2, punto W3, punto W4) {
  if (std::fabs(W1.x - W2.x) < 0.001)
    return ((W1.y > W2.y && W3.y > W4.y) || (W1.y < W2.y && W3.y < W4.y)) ? 1 : 0;
  return ((W1.x > W2.x && W3.x > W4.x) || (W1.x < W2.x && W3.x < W4.x)) ? 1 : 0;
}

// The line a·x + b·y + c = 0 (b not 0) with the circle, solved for x.
[[gnu::always_inline]] inline int corta_despejando_x(double D, double E, double F, double a, double b,
                                                     double c, punto& p1, punto& p2) {
  const double A = 1.0 + a * a / (b * b);
  const double B = 2.0 * a * c / (b * b) + D - E * a / b;
  const double K = c * c / (b * b) - E * c / b + F;
  const int n = resuelve_cuadratica(A, B, K, p1.x, p2.x);
  if (n >= 1) p1.y = -(a * p1.x + c) / b;
  if (n == 2) p2.y = -(a * p2.x + c) / b;
  return n;
}

// The points with x and y exchanged: a steep line is solved as the flat line
// it is in the mirrored plane.
inline void cambia_ejes(punto& p) { std::swap(p.x, p.y); }

// The line is solved for the coordinate it runs along most: x when it is
// nearer horizontal, y when nearer vertical. Dividing by the smaller
// coefficient instead, or calling a steep line vertical because its stored
// points are close in x, puts the crossings off the line.
[[gnu::always_inline]] inline int corta_recta_circunferencia_coef(double D, double E, double F,
                                                                  double a, double b, double c,
                                                                  punto& p1, punto& p2) {
  if (std::fabs(a) < 1e-8 && std::fabs(b) < 1e-8) return 0;  // no direction
  if (std::fabs(b) >= std::fabs(a)) return corta_despejando_x(D, E, F, a, b, c, p1, p2);
  const int n = corta_despejando_x(E, D, F, b, a, c, p1, p2);
  if (n >= 1) cambia_ejes(p1);
  if (n == 2) cambia_ejes(p2);
  return n;
}

// a*x + b*y + c = 0 through the two points of L.
struct coef_recta {
  double a, b, c;
};

inline coef_recta coeficientes_recta(segmento L) {
  const double x1 = L.p1.x, y1 = L.p1.y, x2 = L.p2.x, y2 = L.p2.y;
  return {y1 - y2, x2 - x1, (y2 - y1) * x1 - (x2 - x1) * y1};
}

// Puts two results in line order: p1 is met first walking from L.p2 to L.p1.
inline void ordena_en_recta(segmento L, punto& p1, punto& p2) {
  if (mismo_sentido(p2, p1, L.p2, L.p1)) std::swap(p1, p2);
}

[[gnu::always_inline]] inline int corta_recta_circunferencia(segmento L, punto C, punto Q, punto& p1,
                                                             punto& p2) {
  p1 = p2 = punto{0.0, 0.0};
  const double r = distancia(C, Q);
  // Everything is solved about the centre: far from the origin, C.x² + C.y²
  // would swallow r² and the crossings with it.
  const segmento Lc{{L.p1.x - C.x, L.p1.y - C.y}, {L.p2.x - C.x, L.p2.y - C.y}};
  // Tangency first: the discriminant alone would report two nearly equal
  // points or none for a line that just touches. The foot of the
  // perpendicular is the tangency point itself.
  punto F;
  if (pie_perpendicular(Lc, {0.0, 0.0}, F) && std::fabs(distancia(F, {0.0, 0.0}) - r) < 1e-8) {
    p1 = {F.x + C.x, F.y + C.y};
    return 1;
  }
  if (!puntos_distintos(L.p1, L.p2)) return 0;
  const coef_recta k = coeficientes_recta(Lc);
  const int n = corta_recta_circunferencia_coef(0.0, 0.0, -r * r, k.a, k.b, k.c, p1, p2);
  if (n == 2) ordena_en_recta(Lc, p1, p2);
  if (n >= 1) p1 = {p1.x + C.x, p1.y + C.y};
  if (n == 2) p2 = {p2.x + C.x, p2.y + C.y};
  return n;
}
