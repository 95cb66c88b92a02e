// Intersections of lines, segments and rays with circles and conics, and of
// two circles. The result orders are stored in documents (the solution index
// of an intersection point): with two results p1 is the one further along
// the line's direction p1->p2.
#include <cmath>
#include <utility>

#include "kernel/interseccion.h"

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
  return [S](punto X) { return dentro_de_segmento(X, S, 0.001) != 0; };
}

auto en_semirrecta(segmento R) {
  return [R](punto X) { return !detras_del_origen(X, R.p1, R.p2); };
}

}  // namespace

namespace {

// The line a·x + b·y + c = 0 (b not 0) with the conic, solved for x.
int conica_despejando_x(double c0, double c1, double c2, double c3, double c4, double c5, double a,
                        double b, double c, punto& p1, punto& p2) {
  const double A = c0 * a * a / (b * b) - c1 * a / b + c2;
  const double B = 2.0 * c0 * a * c / (b * b) - c1 * c / b - c3 * a / b + c4;
  const double K = c0 * c * c / (b * b) - c3 * c / b + c5;
  const int n = resuelve_cuadratica(A, B, K, p1.x, p2.x);
  if (n >= 1) p1.y = -(a * p1.x + c) / b;
  if (n == 2) p2.y = -(a * p2.x + c) / b;
  return n;
}

}  // namespace

int corta_recta_conica_coef(double c0, double c1, double c2, double c3, double c4, double c5,
                            double a, double b, double c, punto& p1, punto& p2) {
  // Solved for the coordinate the line runs along most, as for the circle: a
  // steep line in the plane with x and y exchanged, where the conic's
  // coefficients of y² and x², and of y and x, trade places.
  if (std::fabs(b) >= std::fabs(a)) {
    if (b == 0.0) return 0;  // no line
    return conica_despejando_x(c0, c1, c2, c3, c4, c5, a, b, c, p1, p2);
  }
  const int n = conica_despejando_x(c2, c1, c0, c4, c3, c5, b, a, c, p1, p2);
  if (n >= 1) cambia_ejes(p1);
  if (n == 2) cambia_ejes(p2);
  return n;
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
  // d² − r1² and d² − r2² as differences of squares: where a huge circle
  // passes near the other one's centre, d and its radius agree far beyond
  // the rounding of either, and their difference is what decides.
  const double dc1 = diferencia_cuadrados(C1, C2, Q1), dc2 = diferencia_cuadrados(C2, C1, Q2);
  const double e1 = diferencia_distancias(C1, C2, Q1), e2 = diferencia_distancias(C2, C1, Q2);  // d − r1, d − r2
  if (std::fabs(e2 - r1) < 1e-8) {
    p1 = punto_a_distancia(C1, C2, r1);
    return 1;
  }
  if (std::fabs(r1 <= r2 ? r1 + e2 : r2 + e1) < 1e-8) {
    p1 = r1 <= r2 ? punto_a_distancia(C2, C1, r2) : punto_a_distancia(C1, C2, r1);
    return 1;
  }
  if (e2 > r1 || e1 < -r2 || e2 < -r1) return 0;
  // The radical line, directed C1->C2 turned clockwise, gives the order: p1 on
  // the right of C1->C2, p2 on its left. It is cut with the smaller circle,
  // in the frame of that circle's centre S: the larger one may be huge and
  // far away.
  const bool primera = r1 <= r2;
  const punto S = primera ? C1 : C2, G = primera ? C2 : C1, QS = primera ? Q1 : Q2;
  // The distance from S to the radical line along S->G.
  const double a = primera ? (r1 * r1 + dc2) / (2.0 * d) : (r2 * r2 + dc1) / (2.0 * d);
  const punto M{(G.x - S.x) * a / d, (G.y - S.y) * a / d};
  segmento N;
  if (!perpendicular(M, {{C1.x - S.x, C1.y - S.y}, {C2.x - S.x, C2.y - S.y}}, N)) return 0;
  const int n = corta_recta_circunferencia(N, {0.0, 0.0}, {QS.x - S.x, QS.y - S.y}, p1, p2);
  if (n >= 1) p1 = {p1.x + S.x, p1.y + S.y};
  if (n == 2) p2 = {p2.x + S.x, p2.y + S.y};
  return n;
}
