// The algebra of general conics: the conic through five points, its type,
// its value and gradient, the Newton refinement of a common point of two
// conics and the small tests the intersections and the drawer need.
#include "kernel/conicas.h"

#include <cmath>
#include <utility>

#include "kernel/interseccion.h"
#include "platform/guarda_fp.h"

// The rows cover all ten triples of five points, and each row holds every index once, so its last
// two entries are the points left over for a second line.
const int tabla_triples[10][5] = {{0, 1, 2, 3, 4}, {0, 1, 3, 2, 4}, {0, 1, 4, 2, 3}, {1, 2, 3, 0, 4},
                                  {1, 2, 4, 3, 0}, {2, 3, 0, 1, 4}, {2, 3, 4, 1, 0}, {3, 4, 0, 1, 2},
                                  {3, 1, 4, 0, 2}, {2, 4, 0, 1, 3}};

namespace {

// f() under its own guard: a fault gives 0.0 and leaves the caller's flags as
// they were, so that a value taken for a test never fails a recomputation.
template <class F> double protegido(F&& f) {
  plataforma::guarda_fp_rapida g;
  double r = f();
  plataforma::fp_fija(r);
  if (g.fallo() || !std::isfinite(r)) return 0.0;
  return r;
}

punto posicion(const elem* e) { return {e->x, e->y}; }

}  // namespace

// --- values -------------------------------------------------------------------

double valor_conica(double x, double y, const double* c) {
  return protegido([&] { return c[0] * y * y + c[1] * x * y + c[2] * x * x + c[3] * y + c[4] * x + c[5]; });
}

double deriva_conica_x(double x, double y, const double* c) {
  return protegido([&] { return c[1] * y + 2.0 * c[2] * x + c[4]; });
}

double deriva_conica_y(double x, double y, const double* c) {
  return protegido([&] { return 2.0 * c[0] * y + c[1] * x + c[3]; });
}

// --- the conic through five points ----------------------------------------------

void fila_cinco_puntos(int modo, double x, double y, double* f) {
  // The term whose coefficient is fixed at 1 moves to the right-hand side with its sign changed:
  // mode 1 at (2, 3) gives 6, 4, 3, 2, 1 and -9.
  switch (modo) {
    case 1:  // c0 = 1: unknowns c1, c2, c3, c4, c5
      f[0] = x * y, f[1] = x * x, f[2] = y, f[3] = x, f[4] = 1.0, f[5] = -y * y;
      return;
    case 2:  // c1 = 1: unknowns c0, c2, c3, c4, c5
      f[0] = y * y, f[1] = x * x, f[2] = y, f[3] = x, f[4] = 1.0, f[5] = -x * y;
      return;
    default:  // c2 = 1: unknowns c0, c1, c3, c4, c5
      f[0] = y * y, f[1] = x * y, f[2] = y, f[3] = x, f[4] = 1.0, f[5] = -x * x;
      return;
  }
}

// The elimination overwrites M, so a caller that wants another attempt must build its rows again.
// Column n holds the right-hand sides, and x is written only once all pivots have passed.
int resuelve_gauss(int n, double (*M)[6], double* x) {
  if (n < 1 || n > 5) return 0;
  for (int k = 0; k < n - 1; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(M[i][k]) > std::fabs(M[p][k])) p = i;
    if (std::fabs(M[p][k]) < 1e-10) return 0;
    if (p != k)
      for (int j = 0; j <= n; ++j) std::swap(M[k][j], M[p][j]);
    // j runs downwards because M[i][k] is part of the multiplier: it must keep its value until
    // every other column of the row is done.
    for (int i = k + 1; i < n; ++i)
      for (int j = n; j >= k; --j) M[i][j] -= M[k][j] * M[i][k] / M[k][k];
  }
  // The loop above stops before the last row, so its pivot is tested here, before the back
  // substitution divides by it.
  if (std::fabs(M[n - 1][n - 1]) < 1e-10) return 0;
  for (int i = n - 1; i >= 0; --i) {
    double s = M[i][n];
    for (int j = i + 1; j < n; ++j) s -= M[i][j] * x[j];
    x[i] = s / M[i][i];
  }
  return 1;
}

int conica_por_cinco_puntos(const punto* p, double* c) {
  // Which coefficient each normalisation fixes at 1, and where the five
  // unknowns go.
  static const int fijo[3] = {0, 1, 2};
  static const int incognitas[3][5] = {{1, 2, 3, 4, 5}, {0, 2, 3, 4, 5}, {0, 1, 3, 4, 5}};
  // A normalisation works only if the coefficient it fixes is not zero in the conic sought. For y
  // = x^2 both c0 and c1 are zero, so modes 1 and 2 have singular systems and mode 3 gives c2 = 1.
  // The order matters too: a circle is solved with c0 = 1, the form centro_circunferencia expects.
  for (int modo = 1; modo <= 3; ++modo) {
    double M[5][6];
    for (int i = 0; i < 5; ++i) fila_cinco_puntos(modo, p[i].x, p[i].y, M[i]);
    double s[5];
    if (!resuelve_gauss(5, M, s)) continue;
    c[fijo[modo - 1]] = 1.0;
    for (int i = 0; i < 5; ++i) c[incognitas[modo - 1][i]] = s[i];
    // Rounding residue becomes an exact zero, because the reduction compares coefficients such as
    // c1 with 0.0. The constant term c5 is left as solved.
    for (int i = 0; i < 5; ++i)
      if (std::fabs(c[i]) < 1e-10) c[i] = 0.0;
    // Without an element only the two determinants decide the type; the test for collinear triples
    // is skipped.
    return clasifica_conica(nullptr, c);
  }
  return 0;
}

// --- classification -------------------------------------------------------------

void coeficientes_a_matriz(const double* c, double* f) {
  f[0] = c[2];
  f[1] = c[1] / 2.0;
  f[2] = c[0];
  f[3] = c[4] / 2.0;
  f[4] = c[3] / 2.0;
  f[5] = c[5];
}

double determinante3(const double* m) {
  return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
         m[2] * (m[3] * m[7] - m[4] * m[6]);
}

// The symmetric 3x3 matrix of the conic is singular when the curve falls apart into lines, which
// is how clasifica_conica uses this value.
double determinante_conica(const double* f) {
  const double m[9] = {f[0], f[1], f[3], f[1], f[2], f[4], f[3], f[4], f[5]};
  return determinante3(m);
}

// r must not overlap a or b, since it is filled while both are still being read.
void producto_matrices(const double* a, const double* b, double* r) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k) s += a[i * 3 + k] * b[k * 3 + j];
      r[i * 3 + j] = s;
    }
}

int tres_alineados(punto P, punto Q, punto R) {
  if (distancia(P, Q) < 1e-8 || distancia(Q, R) < 1e-8 || distancia(P, R) < 1e-8) return 1;
  double a = 0.0;
  if (!angulo(P, Q, R, a)) return 1;
  // The angle at Q is pi when Q lies between the other two points, and 0 when both lie on the same
  // side of it.
  return std::fabs(a - pi) < 1e-7 || std::fabs(a) < 1e-7 ? 1 : 0;
}

int hay_tres_alineados(const elem* e) {
  if (!e || e->registro != reg_conica) return 0;
  const conica* k = como<conica>(e);
  for (const elem* p : k->puntos5)
    if (!p) return 0;
  for (const auto& t : tabla_triples)
    if (tres_alineados(posicion(k->puntos5[t[0]]), posicion(k->puntos5[t[1]]), posicion(k->puntos5[t[2]])))
      return 1;
  return 0;
}

int clasifica_conica(const elem* e, const double* c) {
  // The sign of d separates the families: a circle with c0 = c2 = 1 and c1 = 0 gives -4, x*y = 1
  // gives 1 and y = x^2 gives 0. Within the last two, a vanishing delta means lines: x*y = 0 is
  // type 4 and x^2 = 1 is type 5.
  const double d = c[1] * c[1] - 4.0 * c[0] * c[2];
  double f[6];
  coeficientes_a_matriz(c, f);
  const double delta = determinante_conica(f);
  if (std::fabs(d) < 1e-6) {
    if (std::fabs(delta) < 0.0001) return 5;
    if (e && hay_tres_alineados(e)) return 5;
    return 3;
  }
  if (d < 0.0) return 1;
  if (std::fabs(delta) < 1e-8) return 4;
  if (e && hay_tres_alineados(e)) return 4;
  return 2;
}

// --- circles, refinement, equality, centres ---------------------------------------

int conica_de_circunferencia(const elem* circ, double* c) {
  const punto C = posicion(circ);
  const double r = distancia(C, {circ->x2, circ->y2});
  punto cinco[5];
  // Angles of 0 to 4 radians stay within one turn, so the five points are distinct for any radius
  // that is not negligible.
  for (int i = 0; i < 5; ++i) cinco[i] = {C.x + r * std::cos(double(i)), C.y + r * std::sin(double(i))};
  return conica_por_cinco_puntos(cinco, c);
}

int refina_corte_conicas(const double* A, const double* B, punto& P) {
  try {
    for (int paso = 0; paso < max_pasos_newton; ++paso) {
      const double ax = deriva_conica_x(P.x, P.y, A), ay = deriva_conica_y(P.x, P.y, A);
      const double bx = deriva_conica_x(P.x, P.y, B), by = deriva_conica_y(P.x, P.y, B);
      double dx = 0.0, dy = 0.0;
      // Each step solves the two conics linearised at P: gradient times step equals minus the
      // value. When the system has no solution, P stays where the last accepted step left it.
      if (!resuelve_sistema(ax, ay, bx, by, -valor_conica(P.x, P.y, A), -valor_conica(P.x, P.y, B), dx, dy))
        return 1;
      const punto Q{P.x + dx, P.y + dy};
      const double s = distancia(Q, P);
      // Written as a negation so that a NaN step also stops the loop. The step is dropped, not
      // applied, both when it is too small to matter and when it jumps 100 units or more.
      if (!(s > 1e-8 && s < 100.0)) return 1;
      P = Q;
    }
  } catch (...) {
  }
  return 1;
}

int conicas_iguales(const double* a, const double* b) {
  // Coefficients are compared one by one, so multiples of the same equation count as different;
  // both sides need the same normalisation. NaN makes them unequal.
  for (int i = 0; i < 6; ++i)
    if (!(std::fabs(a[i] - b[i]) <= 0.0001)) return 0;
  return 1;
}

int centro_de_conica(const double* c, punto& centro) {
  double M[5][6] = {};
  // Both partial derivatives vanish at the centre. For x^2 + y^2 - 4x - 6y = 0 the rows are 2, 0,
  // 4 and 0, 2, 6, giving (2, 3). A parabola leaves the system singular and returns 0.
  M[0][0] = 2.0 * c[2], M[0][1] = c[1], M[0][2] = -c[4];
  M[1][0] = c[1], M[1][1] = 2.0 * c[0], M[1][2] = -c[3];
  double s[2];
  if (!resuelve_gauss(2, M, s)) return 0;
  centro = {s[0], s[1]};
  return 1;
}

int centro_circunferencia(const double* c, punto& centro) {
  if (!(std::fabs(c[0] - 1.0) < 0.0001) || !(std::fabs(c[1]) < 0.0001) || !(std::fabs(c[2] - 1.0) < 0.0001))
    return 0;
  // The result needs no check: the test above leaves a matrix close to twice the identity, whose
  // pivots cannot vanish.
  centro_de_conica(c, centro);
  return 1;
}
