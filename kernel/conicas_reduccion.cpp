// Reduction of a conic to its canonical frame (rotation, translation to the
// centre or vertex, normalisation), the sampling of the canonical curve in
// the fixed order the curve users rely on, and the two lines of a line pair.
#include <cmath>

#include "kernel/conicas.h"

namespace {

// Matrix form [A, B, C, D, E, F] to the symmetric 3x3 matrix and back.
void a_matriz(const double* f, double* m) {
  m[0] = f[0], m[1] = f[1], m[2] = f[3];
  m[3] = f[1], m[4] = f[2], m[5] = f[4];
  m[6] = f[3], m[7] = f[4], m[8] = f[5];
}
void de_matriz(const double* m, double* f) {
  // Only the upper triangle is read, which is enough because a congruent product of a symmetric
  // matrix stays symmetric.
  f[0] = m[0], f[1] = m[1], f[2] = m[4], f[3] = m[2], f[4] = m[5], f[5] = m[8];
}
void traspuesta(const double* m, double* t) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[j * 3 + i] = m[i * 3 + j];
}
// M' = R * M * R^T.
void congruente(const double* R, const double* f, double* salida) {
  double M[9], Rt[9], RM[9], P[9];
  a_matriz(f, M);
  traspuesta(R, Rt);
  producto_matrices(R, M, RM);
  producto_matrices(RM, Rt, P);
  de_matriz(P, salida);
}

// A square root that rounding cannot push below zero at the ends of a range.
double raiz(double v) { return std::sqrt(v > 0.0 ? v : 0.0); }

punto posicion(const elem* e) { return {e->x, e->y}; }

}  // namespace

// Turns v by -a: with a = pi/2, (1, 0) becomes (0, -1).
punto gira_vector(double a, punto v) {
  const double c = std::cos(a), s = std::sin(a);
  return {v.x * c + v.y * s, v.y * c - v.x * s};
}

// P is the origin of the new frame and O the point expressed in it, since the difference is taken
// as O - P.
punto traslada_y_gira(punto P, double a, punto O) { return gira_vector(a, diferencia_puntos(P, O)); }

punto diferencia_puntos(punto P, punto Q) { return {Q.x - P.x, Q.y - P.y}; }

double angulo_ejes_conica(const double* c) {
  if (c[1] == 0.0 && c[0] == c[2]) return 0.0;
  if (c[0] == c[2]) return c[1] > 0.0 ? pi / 4.0 : -pi / 4.0;
  // The rotated cross term vanishes when tan(2t) = c1 / (c2 - c0). Equal squares would divide by
  // zero, so they are handled above: x*y = 1 gives pi/4.
  return 0.5 * std::atan(c[1] / (c[2] - c[0]));
}

void gira_conica(double t, const double* c, double* f) {
  coeficientes_a_matriz(c, f);
  if (c[1] == 0.0) return;
  const double co = std::cos(t), s = std::sin(t);
  const double R[9] = {co, s, 0.0, -s, co, 0.0, 0.0, 0.0, 1.0};
  double r[6];
  congruente(R, f, r);
  // The cross term and a vanished square must be exactly 0.0, because the next steps choose their
  // case by comparing with zero.
  for (int i = 0; i < 6; ++i) f[i] = std::fabs(r[i]) < 1e-8 ? 0.0 : r[i];
}

void traslacion_al_centro(const double* f, double& h, double& k) {
  const double A = f[0], C = f[2], D = f[3], E = f[4], F = f[5];
  // With both squares present this is the centre. With one missing it is the vertex of a parabola:
  // y^2 - 4x + 8 = 0 has C = 1, D = -2, F = 8 and gives (2, 0). If the linear term is missing too,
  // the curve is the same at every offset along that axis, and 1.0 is as good as any.
  if (A != 0.0 && C != 0.0) {
    h = -D / A;
    k = -E / C;
  } else if (A == 0.0) {
    k = -E / C;
    h = D == 0.0 ? 1.0 : (F - E * E / C) * (-1.0 / (2.0 * D));
  } else {
    h = -D / A;
    k = E == 0.0 ? 1.0 : (F - D * D / A) * (-1.0 / (2.0 * E));
  }
}

void traslada_conica(double h, double k, const double* f, double* salida) {
  // With h and k in the last row, the product substitutes x + h and y + k, so the linear terms
  // cancel at a centre and the constant becomes the value of the form there.
  const double T[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, h, k, 1.0};
  double r[6];
  congruente(T, f, r);
  for (int i = 0; i < 6; ++i) salida[i] = std::fabs(r[i]) < 1e-10 ? 0.0 : r[i];
}

int tipo_reducida(const double* r) {
  // A parabola moved to its vertex passes through the origin, so its constant vanishes. Line pairs
  // can share that property, and reduce_conica returns before asking for them.
  if (std::fabs(r[5]) < 0.0001) return 3;
  if ((r[0] > 0.0 && r[2] > 0.0) || (r[0] < 0.0 && r[2] < 0.0)) return 1;
  return 2;
}

int reduce_conica(int tipo, const double* c, double* r, punto& desplazamiento, double& angulo) {
  angulo = angulo_ejes_conica(c);
  double girada[6];
  gira_conica(angulo, c, girada);
  double h = 0.0, k = 0.0;
  traslacion_al_centro(girada, h, k);
  desplazamiento = {h, k};
  traslada_conica(h, k, girada, r);
  double &A = r[0], &C = r[2], &D = r[3], &E = r[4], &F = r[5];
  if (tipo == 4) {
    C = C / A;
    A = 1.0;
    return tipo;
  }
  if (tipo == 5) {
    if (A == 0.0) {
      F = F / C;
      C = 1.0;
    } else {
      F = F / A;
      A = 1.0;
    }
    return tipo;
  }
  const int t = tipo_reducida(r);
  if (t == 1 || t == 2) {
    // F is changed last because A and C are divided by it. 4x^2 + 9y^2 - 36 = 0 becomes A = 1/9, C
    // = 1/4, F = -1, so the semi-axes are 3 and 2.
    A = -A / F;
    C = -C / F;
    F = -1.0;
  } else if (C == 0.0) {
    E = E / A;
    A = 1.0;
  } else {
    D = D / C;
    C = 1.0;
  }
  return t;
}

int eje_principal(int tipo, const double* r) {
  switch (tipo) {
    // The smaller coefficient belongs to the longer axis: 1/9 along x against 1/4 along y gives 0,
    // the x axis.
    case 1: return r[0] > r[2] ? 1 : 0;
    case 2: return r[0] < 0.0 ? 1 : 0;
    case 3:
    // A remaining x^2 means a parabola that opens along y, or parallel lines that run along y.
    case 5: return r[0] != 0.0 ? 1 : 0;
    default: return 0;
  }
}

void puntos_conica(const elem* e, const double* r, int n, punto* s) {
  // The type comes from the element, not from r, so r must have been reduced as that type.
  const int tipo = como<conica>(e)->tipo_conica;
  const int mitad = n / 2, q = n / 4;
  if (n < 4 || tipo < 1 || tipo > 3) {
    for (int i = 0; i < n; ++i) s[i] = {lejos_conica, lejos_conica};
    return;
  }
  const int eje = eje_principal(tipo, r);
  if (tipo == 1 || tipo == 2) {
    // a always lies along the main axis; the curve is built as if that were x and turned at the
    // end if it is y.
    const double a = eje == 0 ? std::sqrt(std::fabs(1.0 / r[0])) : std::sqrt(std::fabs(1.0 / r[2]));
    const double b = eje == 0 ? std::sqrt(std::fabs(1.0 / r[2])) : std::sqrt(std::fabs(1.0 / r[0]));
    if (tipo == 1 && a < 4999.0) {
      for (int i = 0; i <= q; ++i) {
        // With n = 120, q is 30 and the step 3 degrees: sample 0 is (0, b) and sample 30 is (a,
        // 0).
        const double t = (q - i) * (pi / 2.0) / q;
        s[i] = {a * std::cos(t), b * std::sin(t)};
      }
      // Sample 31 mirrors 29, and below, 61 mirrors 59. The mirroring needs n divisible by 4, so
      // that 2 * q equals mitad.
      for (int i = q; i <= mitad; ++i) s[i] = {s[2 * q - i].x, -s[2 * q - i].y};
      for (int i = mitad; i < n; ++i) s[i] = {-s[2 * mitad - i].x, s[2 * mitad - i].y};
    } else if (tipo == 1) {
      // A very long ellipse: quadratic steps across its short axis keep the
      // samples dense near the ends of the long one.
      const double Y = b < 2000.0 ? b : 2000.0;
      for (int i = 0; i <= q; ++i) {
        const double y = double(i) * i * Y / (double(q) * q);
        s[i] = {raiz(a * a * (1.0 - y * y / (b * b))), y};
      }
      for (int i = q; i <= mitad; ++i) s[i] = {-s[2 * q - i].x, s[2 * q - i].y};
      for (int i = mitad; i < n; ++i) s[i] = {s[2 * mitad - i].x, -s[2 * mitad - i].y};
    } else {
      for (int i = 0; i <= q; ++i) {
        // Cubic steps crowd the samples at the vertex, which lands on s[q]: i = 3 is 9 units out,
        // i = 30 is 9000.
        const double x = double(i) * i * i / 3.0 + a;
        s[q - i] = {x, raiz((x * x / (a * a) - 1.0) * b * b)};
      }
      for (int i = q; i <= mitad; ++i) s[i] = {s[2 * q - i].x, -s[2 * q - i].y};
      // Sample mitad, written by the loop before as the end of the first branch, is its own source
      // here and flips to the other branch. The first loop must therefore include it.
      for (int i = mitad; i < n; ++i) s[i] = {-s[2 * mitad - i].x, s[2 * mitad - i].y};
    }
  } else {
    const double p = eje == 0 ? r[3] : r[4];
    for (int i = 0; i <= mitad; ++i) {
      double x = 2.5 * i * i;
      // The reduced equation is y^2 = -2px, so x takes the sign opposite to p: p = -2 and i = 2
      // give x = 10 and y = sqrt(40).
      if (p > 0.0) x = -x;
      s[i] = {x, std::sqrt(std::fabs(2.0 * p * x))};
    }
    for (int i = mitad; i < n; ++i) s[i] = {s[2 * mitad - i].x, -s[2 * mitad - i].y};
  }
  // A quarter turn, written out so that no rounding of cos(pi/2) enters.
  if (eje == 1)
    for (int i = 0; i < n; ++i) s[i] = {-s[i].y, s[i].x};
}

punto punto_desde_reducida(punto P, double angulo, punto d) {
  // Undoes the reduction in reverse order: the offset is added first, in the turned frame, and the
  // sum is then turned back by the angle.
  return traslada_y_gira({-d.x, -d.y}, -angulo, P);
}

int rectas_degeneradas(const elem* e, punto* s) {
  const conica* k = como<conica>(e);
  for (const elem* p : k->puntos5)
    if (!p) return 0;
  for (const auto& t : tabla_triples) {
    const punto Pi = posicion(k->puntos5[t[0]]), Pj = posicion(k->puntos5[t[1]]);
    if (!tres_alineados(Pi, Pj, posicion(k->puntos5[t[2]]))) continue;
    const punto Pl = posicion(k->puntos5[t[3]]), Pm = posicion(k->puntos5[t[4]]);
    // The first aligned triple decides: one line runs through its first two points, the other
    // through the two points outside it. Each is stored as two far points 10000 units either way.
    s[0] = punto_a_distancia(Pi, Pj, -10000.0);
    s[1] = punto_a_distancia(Pi, Pj, 10000.0);
    s[2] = punto_a_distancia(Pl, Pm, -10000.0);
    s[3] = punto_a_distancia(Pl, Pm, 10000.0);
    return 1;
  }
  return 0;
}
