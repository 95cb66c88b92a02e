// Intersections of lines, segments and rays with circles and conics, and of
// two circles. The result orders are stored in documents (the solution index
// of an intersection point): with two results p1 is the one further along
// the line's direction p1->p2.
#include <cmath>
#include <utility>

#include "kernel/interseccion.h"
#include "kernel/estado.h"

namespace {

// Keeps the results of the carrier line that satisfy `sobrevive`.
template <class F> int filtra(int n, punto& p1, punto& p2, int& flag, F sobrevive) {
  if (n == 0) return 0;
  if (n == 1) {
    if (!sobrevive(p1)) return 0;
    flag = 0;
    return 1;
  }
  const bool s1 = sobrevive(p1), s2 = sobrevive(p2);
  if (s1 && s2) return 2;
  if (s1) {
    flag = 0;
    return 1;
  }
  if (s2) {
    flag = 1;
    return 1;
  }
  return 0;
}

auto en_segmento(segmento S) {
  const double lim = distancia(S.p1, S.p2) + 0.001 * pixeles_por_unidad;
  return [S, lim](punto X) { return distancia(S.p1, X) <= lim && distancia(S.p2, X) <= lim; };
}

auto en_semirrecta(segmento R) {
  return [R](punto X) { return !detras_del_origen(X, R.p1, R.p2); };
}

}  // namespace

int corta_recta_conica_coef(double c0, double c1, double c2, double c3, double c4, double c5,
                            double a, double b, double c, punto& p1, punto& p2) {
  if (std::fabs(b) > 0.001) {
    const double A = c0 * a * a / (b * b) - c1 * a / b + c2;
    const double B = 2.0 * c0 * a * c / (b * b) - c1 * c / b - c3 * a / b + c4;
    const double K = c0 * c * c / (b * b) - c3 * c / b + c5;
    const int n = resuelve_cuadratica(A, B, K, p1.x, p2.x);
    if (n >= 1) p1.y = -(a * p1.x + c) / b;
    if (n == 2) p2.y = -(a * p2.x + c) / b;
    return n;
  }
  if (a == 0.0) return 0;
  p1.x = p2.x = -c / a;
  return resuelve_cuadratica(c0, c3 - c1 * c / a, c2 * c * c / (a * a) - c4 * c / a + c5, p1.y,
                             p2.y);
}

int corta_recta_conica(const double* q, segmento L, punto& p1, punto& p2) {
  const coef_recta k = coeficientes_recta(L);
  const int n = corta_recta_conica_coef(q[0], q[1], q[2], q[3], q[4], q[5], k.a, k.b, k.c, p1, p2);
  if (n == 2) ordena_en_recta(L, p1, p2);
  return n;
}

int corta_segmento_circunferencia(segmento S, punto C, punto Q, punto& p1, punto& p2, int& flag) {
  const int n = corta_recta_circunferencia(S, C, Q, p1, p2);
  return filtra(n, p1, p2, flag, en_segmento(S));
}

int corta_segmento_conica(const double* coefs, segmento S, punto& p1, punto& p2, int& flag) {
  const int n = corta_recta_conica(coefs, S, p1, p2);
  return filtra(n, p1, p2, flag, en_segmento(S));
}

int corta_semirrecta_circunferencia(segmento R, punto C, punto Q, punto& p1, punto& p2, int& flag) {
  const int n = corta_recta_circunferencia(R, C, Q, p1, p2);
  return filtra(n, p1, p2, flag, en_semirrecta(R));
}

int corta_semirrecta_conica(const double* coefs, segmento R, punto& p1, punto& p2, int& flag) {
  const int n = corta_recta_conica(coefs, R, p1, p2);
  return filtra(n, p1, p2, flag, en_semirrecta(R));
}

int corta_circunferencias(punto C1, punto Q1, punto C2, punto Q2, punto& p1, punto& p2) {
  const double r1 = distancia(C1, Q1), r2 = distancia(C2, Q2), d = distancia(C1, C2);
  if (d < 0.0001) return 0;  // concentric, equal ones included
  if (std::fabs(d - (r1 + r2)) < 1e-8) {
    p1 = punto_a_distancia(C1, C2, r1);
    return 1;
  }
  if (std::fabs(std::fmin(r1, r2) + d - std::fmax(r1, r2)) < 1e-8) {
    p1 = r1 <= r2 ? punto_a_distancia(C2, C1, r2) : punto_a_distancia(C1, C2, r1);
    return 1;
  }
  if (r1 + r2 < d || std::fabs(r1 - r2) > d) return 0;
  // The radical line, directed C1->C2 turned clockwise, gives the order: p1 on
  // the right of C1->C2, p2 on its left.
  const double a = r1 * (r1 * r1 + d * d - r2 * r2) / (2.0 * r1 * d);
  const punto M{C1.x + (C2.x - C1.x) * a / d, C1.y + (C2.y - C1.y) * a / d};
  segmento N;
  if (!perpendicular(M, {C1, C2}, N)) return 0;
  return corta_recta_circunferencia(N, C2, Q2, p1, p2);
}
