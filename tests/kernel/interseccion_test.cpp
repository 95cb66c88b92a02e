/*
 * Runs tables of hand-worked cases through the intersection routines: the quadratic solver first,
 * then lines, segments and rays, then circles and conics, and last the overlap of two rectangles.
 * The crossing routines return the number of solutions and hand the points back through reference
 * arguments, which several tests preload with marker values to see what was left untouched. Which
 * solution lands in p1 and which in p2 is checked as strictly as the coordinates. Some slacks grow
 * with the global pixeles_por_unidad, so the tests that probe them set it through the zoom guard.
 */
#include "kernel/interseccion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "figura_prueba.h"
#include "kernel/estado.h"

namespace {

// Sets pixeles_por_unidad for one test and puts it back.
struct zoom {
  // Read before the constructor body overwrites the global, because member initialisers run first.
  double antes = pixeles_por_unidad;
  explicit zoom(double z) { pixeles_por_unidad = z; }
  // Runs also when a failed ASSERT returns from the test early, so a changed zoom cannot leak into
  // later tests.
  ~zoom() { pixeles_por_unidad = antes; }
};

TEST(ResuelveCuadratica, CasosDeTabla) {
  struct caso {
    double a, b, c;
    int n;
    double r1, r2;
  };
  // With a positive, the larger root comes first: 2, -10, 12 has discriminant 4 and roots (10 + 2)
  // / 4 = 3 and (10 - 2) / 4 = 2. A slightly negative discriminant is used by its absolute value,
  // so -0.0008 still gives two roots while -0.0012 gives none.
  const caso casos[] = {
      {1, 0, -4, 2, 2, -2},
      {1, 2, 1, 1, -1, 0},
      {0, 2, -4, 1, 2, 0},
      {1e-9, 2, -4, 1, 2, 0},  // |a| below 1e-8 is linear
      {0, 0, 5, 0, 0, 0},
      {1, 0, 0.0002, 2, std::sqrt(0.0008) / 2, -std::sqrt(0.0008) / 2},  // disc -0.0008 counts
      {1, 0, 0.0003, 0, 0, 0},
      {2, -10, 12, 2, 3, 2},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
    // 99 is no root in the table, so finding it afterwards proves that the solver did not write
    // there.
    double r1 = 99, r2 = 99;
    ASSERT_EQ(resuelve_cuadratica(c.a, c.b, c.c, r1, r2), c.n);
    if (c.n >= 1) {
      EXPECT_NEAR(r1, c.r1, 1e-12);
    }
    if (c.n == 2) {
      EXPECT_NEAR(r2, c.r2, 1e-12);
    } else {
      EXPECT_EQ(r2, 99);  // written only with two roots
    }
  }
}

TEST(CortaRectas, CrucesParalelasYTolerancia) {
  punto X{7, 7};
  EXPECT_EQ(corta_rectas({{0, 0}, {1, 0}}, {{0, 1}, {5, 1}}, X), 0);  // parallel
  EXPECT_EQ(corta_rectas({{0, 0}, {1, 1}}, {{2, 2}, {3, 3}}, X), 0);  // the same line
  // Neither refusal above may touch X, which still holds its starting value.
  espera_punto(X, 7, 7);
  ASSERT_EQ(corta_rectas({{0, 0}, {1, 0}}, {{0, 0}, {1, 1}}, X), 1);
  espera_punto(X, 0, 0);
  // Closer to parallel than the singular tolerance: no crossing.
  EXPECT_EQ(corta_rectas({{0, 0}, {1, 0}}, {{0, 1}, {1, 1 + 5e-6}}, X), 0);
  // The second line is y = 1 + 0.00002x, which reaches y = 0 at x = -1 / 0.00002 = -50000; a
  // quarter of that slope was refused just above.
  ASSERT_EQ(corta_rectas({{0, 0}, {1, 0}}, {{0, 1}, {1, 1 + 2e-5}}, X), 1);
  espera_punto(X, -50000, 0, 1e-6);
  // Two very short lines at right angles are stretched before solving: their
  // raw determinant 4e-6 would have read as parallel.
  ASSERT_EQ(corta_rectas({{0, 0}, {0.002, 0}}, {{1, -1}, {1, -0.998}}, X), 1);
  espera_punto(X, 1, 0, 1e-12);
}

TEST(CortaSegmentos, HolguraSegunElZoom) {
  struct caso {
    double z, x;
    int n;
  };
  // The vertical line crosses the x axis at x, beyond the segment's end at 1. At zoom 1 an
  // overshoot of 0.00005 is accepted and 0.00015 is not; at zoom 2 0.00015 is accepted and 0.00025
  // is not.
  const caso casos[] = {
      {1.0, 1.0, 1},      {1.0, 1.00005, 1}, {1.0, 1.00015, 0}, {1.0, 1.001, 0},
      {2.0, 1.00015, 1},  {2.0, 1.00025, 0},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.z << " x " << c.x);
    zoom z(c.z);
    punto X;
    ASSERT_EQ(corta_segmentos({{0, 0}, {1, 0}}, {{c.x, 0}, {c.x, 1}}, X), c.n);
    if (c.n) espera_punto(X, c.x, 0);
    // Here the segment is the second argument, and the same slack applies to it.
    EXPECT_EQ(corta_recta_segmento({{c.x, 0}, {c.x, 1}}, {{0, 0}, {1, 0}}, X), c.n);
  }
}

TEST(Semirrectas, DetrasDelOrigen) {
  punto X{9, 9};
  // The ray is the first argument, whatever the order in the name suggests: it starts at (0, 0)
  // towards +x, and the crossing at (-1, 0) lies behind it. Swapped, the same figures would meet.
  EXPECT_EQ(corta_recta_semirrecta({{0, 0}, {1, 0}}, {{-1, -1}, {-1, 1}}, X), 0);
  // A crossing exactly at the ray's origin counts.
  ASSERT_EQ(corta_recta_semirrecta({{0, 0}, {1, 0}}, {{0, -1}, {0, 1}}, X), 1);
  espera_punto(X, 0, 0);
  EXPECT_EQ(detras_del_origen({-0.00005, 0}, {0, 0}, {1, 0}), 0);  // within the slack
  EXPECT_EQ(detras_del_origen({-1, 3}, {0, 0}, {1, 0}), 1);
  EXPECT_EQ(detras_del_origen({5, 3}, {0, 0}, {1, 0}), 0);  // beyond D
  // Both rays go on past their second stored points to meet at (2, 2). Turning the second one
  // round puts that crossing behind its origin.
  EXPECT_EQ(corta_semirrectas({{0, 0}, {1, 1}}, {{4, 0}, {3, 1}}, X), 1);
  espera_punto(X, 2, 2);
  EXPECT_EQ(corta_semirrectas({{0, 0}, {1, 1}}, {{4, 0}, {5, -1}}, X), 0);
  // Again the ray comes first and the segment second: (4, 0)-(3, 1) stops short of (2, 2), while
  // (4, 0)-(1, 3) on the next line reaches it.
  EXPECT_EQ(corta_segmento_semirrecta({{0, 0}, {1, 1}}, {{4, 0}, {3, 1}}, X), 0);
  EXPECT_EQ(corta_segmento_semirrecta({{0, 0}, {1, 1}}, {{4, 0}, {1, 3}}, X), 1);
}

TEST(Construcciones, PerpendicularParalelaBisectriz) {
  const punto P{2, 3};
  struct caso {
    segmento L;
    punto perp, par;
  };
  // The second point is P plus the direction of L, kept at full length. The perpendicular turns
  // (dx, dy) into (dy, -dx), so (0, 5) becomes (5, 0) and gives (7, 3); the parallel adds (0, 5)
  // as it is and gives (2, 8).
  const caso casos[] = {
      {{{0, 0}, {0, 5}}, {7, 3}, {2, 8}},
      {{{0, 0}, {5, 0}}, {2, -2}, {7, 3}},
      {{{0, 0}, {1, 1}}, {3, 2}, {3, 4}},
  };
  for (const caso& c : casos) {
    segmento out;
    ASSERT_EQ(perpendicular(P, c.L, out), 1);
    espera_punto(out.p1, 2, 3);
    espera_punto(out.p2, c.perp.x, c.perp.y);
    ASSERT_EQ(paralela(P, c.L, out), 1);
    espera_punto(out.p2, c.par.x, c.par.y);
  }
  // Points 0.00005 apart give no direction: both constructions refuse and leave out as it was.
  segmento out{{9, 9}, {9, 9}};
  EXPECT_EQ(perpendicular(P, {{1, 1}, {1.00005, 1}}, out), 0);
  EXPECT_EQ(paralela(P, {{1, 1}, {1.00005, 1}}, out), 0);
  espera_punto(out.p1, 9, 9);

  ASSERT_EQ(bisectriz_angulo({10, 0}, {0, 0}, {0, 10}, out), 1);
  espera_punto(out.p1, 0, 0);
  espera_punto(out.p2, 5, 5);
  // In a straight angle the midpoint of the arm ends is the vertex itself and gives no direction,
  // so the result is perpendicular to the arms, on the side of (0, -1).
  ASSERT_EQ(bisectriz_angulo({1, 0}, {0, 0}, {-1, 0}, out), 1);
  espera_punto(out.p2, 0, -1);
}

TEST(Distancias, PuntoARectaYASegmento) {
  double d = -1;
  // The foot (20, 0) lies outside the two stored points, which matters for a segment but not for a
  // line.
  ASSERT_EQ(distancia_punto_recta({{0, 0}, {10, 0}}, {20, -3}, d), 1);
  EXPECT_DOUBLE_EQ(d, 3.0);
  EXPECT_EQ(distancia_punto_recta({{0, 0}, {0.00005, 0}}, {20, -3}, d), 0);
  ASSERT_EQ(distancia_punto_segmento({{0, 0}, {10, 0}}, {4, 5}, d), 1);
  EXPECT_DOUBLE_EQ(d, 5.0);
  d = -1;
  EXPECT_EQ(distancia_punto_segmento({{0, 0}, {10, 0}}, {20, -3}, d), 0);  // foot outside
  EXPECT_EQ(d, -1);
  EXPECT_EQ(mas_cerca({0, 0}, {1, 0}, {2, 0}), 1);  // a tie is nearer
  EXPECT_EQ(mas_cerca({0, 0}, {1, 0}, {1.5, 0}), 0);
  // A NaN distance compares false, so a point without valid coordinates is not reported as nearer.
  EXPECT_EQ(mas_cerca({std::numeric_limits<double>::quiet_NaN(), 0}, {1, 0}, {2, 0}), 0);
}

TEST(MismoSentido, CasosDeTabla) {
  // An x difference of 0.0005 is too small to give a direction, so y decides: 5 to 0 and 2 to 1
  // both fall. In the next case the second pair rises.
  EXPECT_EQ(mismo_sentido({1, 5}, {1.0005, 0}, {7, 2}, {8, 1}), 1);  // compares y
  EXPECT_EQ(mismo_sentido({1, 5}, {1.0005, 0}, {7, 1}, {8, 2}), 0);
  // Here x decides, falling in both pairs, although y rises in the first.
  EXPECT_EQ(mismo_sentido({3, 0}, {1, 9}, {5, 0}, {4, 0}), 1);
  EXPECT_EQ(mismo_sentido({3, 0}, {1, 9}, {4, 0}, {4, 5}), 0);  // zero x difference
}

// --- curves: the orders below are stored in documents ----------------------------

struct caso_recta_circ {
  segmento L;
  // The circle is given by its centre C and a point Q on it, so the radius is their distance.
  punto C, Q;
  int n;
  punto p1, p2;
};

TEST(RectaCircunferencia, OrdenTangenciaYVertical) {
  // The crossing further along L comes first: from (0, 0) to (10, 0) that is x = 7 and then 3, and
  // reversing the line swaps them. The steep line runs downwards, so its lower crossing leads.
  const caso_recta_circ casos[] = {
      {{{0, 0}, {10, 0}}, {5, 0}, {7, 0}, 2, {7, 0}, {3, 0}},
      {{{10, 0}, {0, 0}}, {5, 0}, {7, 0}, 2, {3, 0}, {7, 0}},
      {{{0, 2}, {10, 2}}, {5, 0}, {7, 0}, 1, {5, 2}, {}},          // tangent
      {{{0, 2 + 5e-9}, {10, 2 + 5e-9}}, {5, 0}, {7, 0}, 1, {5, 2 + 5e-9}, {}},  // within 1e-8
      {{{0, 2.1}, {10, 2.1}}, {5, 0}, {7, 0}, 0, {}, {}},
      {{{5, -10}, {5, 10}}, {5, 0}, {5, 2}, 2, {5, 2}, {5, -2}},    // vertical branch
      // Steep but not vertical: solved along y, the crossings stay on the line.
      {{{5.0005, 10}, {5, -10}}, {5, 0}, {5, 2}, 2, {5.0002, -2}, {5.0003, 2}},
      {{{1, 1}, {1.00005, 1}}, {0, 0}, {3, 0}, 0, {}, {}},          // a line without direction
  };
  for (const caso_recta_circ& c : casos) {
    SCOPED_TRACE(testing::Message() << "L (" << c.L.p1.x << "," << c.L.p1.y << ")-(" << c.L.p2.x
                                    << "," << c.L.p2.y << ")");
    punto p1, p2;
    ASSERT_EQ(corta_recta_circunferencia(c.L, c.C, c.Q, p1, p2), c.n);
    if (c.n >= 1) espera_punto(p1, c.p1.x, c.p1.y, 1e-6);
    if (c.n == 2) espera_punto(p2, c.p2.x, c.p2.y, 1e-6);
  }
}

TEST(CircunferenciaCircunferencia, OrdenYTangencias) {
  struct caso {
    punto C1, Q1, C2, Q2;
    int n;
    punto p1, p2;
  };
  // In the first row the common chord lies at x = 3, with half length sqrt(25 - 9) = 4. Looking
  // from C1 to C2 the right side is -y, so (3, -4) leads; exchanging the circles reverses the view
  // and the order.
  const caso casos[] = {
      {{0, 0}, {5, 0}, {6, 0}, {11, 0}, 2, {3, -4}, {3, 4}},
      {{6, 0}, {11, 0}, {0, 0}, {5, 0}, 2, {3, 4}, {3, -4}},  // centres exchanged
      {{0, 0}, {0, 5}, {0, 6}, {0, 11}, 2, {4, 3}, {-4, 3}},  // right of C1->C2 first
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, 1, {1, 0}, {}},         // external tangency
      {{0, 0}, {2, 0}, {1, 0}, {2, 0}, 1, {2, 0}, {}},         // internal, r1 larger
      {{1, 0}, {2, 0}, {0, 0}, {2, 0}, 1, {2, 0}, {}},         // internal, r1 smaller
      {{0, 0}, {5, 0}, {0, 0}, {5, 0}, 0, {}, {}},             // equal circles
      {{0, 0}, {5, 0}, {0, 0.00005}, {3, 0}, 0, {}, {}},       // concentric
      {{0, 0}, {1, 0}, {5, 0}, {6, 0}, 0, {}, {}},             // apart
      {{0, 0}, {5, 0}, {1, 0}, {2, 0}, 0, {}, {}},             // one inside the other
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "C1 (" << c.C1.x << "," << c.C1.y << ") C2 (" << c.C2.x
                                    << "," << c.C2.y << ")");
    punto p1, p2;
    ASSERT_EQ(corta_circunferencias(c.C1, c.Q1, c.C2, c.Q2, p1, p2), c.n);
    if (c.n >= 1) espera_punto(p1, c.p1.x, c.p1.y, 1e-9);
    if (c.n == 2) espera_punto(p2, c.p2.x, c.p2.y, 1e-9);
  }
}

TEST(SegmentoYSemirrectaConCircunferencia, SupervivientesYBandera) {
  const punto C{5, 0}, Q{7, 0};  // meets the x axis at 3 and 7
  struct caso {
    double z;
    segmento S;
    int n, flag;
  };
  // A lone survivor stays in its own slot and flag names it, 0 for p1 and 1 for p2. With two or no
  // survivors flag is not written and keeps its -1. In the last row the segment lies inside the
  // circle and reaches neither crossing.
  const caso casos[] = {
      {1.0, {{0, 0}, {10, 0}}, 2, -1},
      {1.0, {{5, 0}, {10, 0}}, 1, 0},     // p1 = (7, 0) survives
      {1.0, {{0, 0}, {5, 0}}, 1, 1},      // p2 = (3, 0) survives
      {1.0, {{0, 0}, {2.9995, 0}}, 1, 1},  // 0.0005 short: inside the slack 0.001
      {1.0, {{0, 0}, {2.9985, 0}}, 0, -1},
      {2.0, {{0, 0}, {2.9985, 0}}, 1, 1},  // slack 0.002 at twice the zoom
      {1.0, {{4, 0}, {6, 0}}, 0, -1},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.z << " to x " << c.S.p2.x);
    zoom z(c.z);
    punto p1, p2;
    int flag = -1;
    ASSERT_EQ(corta_segmento_circunferencia(c.S, C, Q, p1, p2, flag), c.n);
    EXPECT_EQ(flag, c.flag);
    if (c.n == 2) {
      espera_punto(p1, 7, 0);
      espera_punto(p2, 3, 0);
    }
    // The other slot is not checked, since only the one named by flag holds a valid point.
    if (c.n == 1) espera_punto(c.flag == 0 ? p1 : p2, c.flag == 0 ? 7 : 3, 0, 1e-9);
  }
  punto p1, p2;
  int flag = -1;
  ASSERT_EQ(corta_semirrecta_circunferencia({{5, 0}, {6, 0}}, C, Q, p1, p2, flag), 1);
  EXPECT_EQ(flag, 0);
  espera_punto(p1, 7, 0);
  // The ray runs on past (1, 0) and meets both crossings, while the next one starts at x = 8 with
  // both behind it.
  EXPECT_EQ(corta_semirrecta_circunferencia({{0, 0}, {1, 0}}, C, Q, p1, p2, flag), 2);
  EXPECT_EQ(corta_semirrecta_circunferencia({{8, 0}, {9, 0}}, C, Q, p1, p2, flag), 0);
}

TEST(RectaConica, ElipseParabolaYCasosDegenerados) {
  // x^2/4 + y^2 = 1 as c0*y^2 + c1*x*y + c2*x^2 + c3*y + c4*x + c5.
  const double elipse[6] = {1, 0, 0.25, 0, 0, -1};
  punto p1, p2;
  ASSERT_EQ(corta_recta_conica(elipse, {{0, 0}, {1, 0}}, p1, p2), 2);
  espera_punto(p1, 2, 0);
  espera_punto(p2, -2, 0);
  // At x = 1, y squared is 0.75; the line runs downwards, so the negative root is first.
  ASSERT_EQ(corta_recta_conica(elipse, {{1, 5}, {1, -5}}, p1, p2), 2);  // vertical
  espera_punto(p1, 1, -std::sqrt(0.75));
  espera_punto(p2, 1, std::sqrt(0.75));
  EXPECT_EQ(corta_recta_conica(elipse, {{3, 3}, {3, 3}}, p1, p2), 0);  // no line
  // y = x^2 with a line parallel to its axis: a single root.
  const double parabola[6] = {0, 0, 1, -1, 0, 0};
  // On x = 1 the equation has no squared term left, only 1 - y = 0.
  ASSERT_EQ(corta_recta_conica(parabola, {{1, -5}, {1, 5}}, p1, p2), 1);
  espera_punto(p1, 1, 1);
  ASSERT_EQ(corta_recta_conica(parabola, {{-3, 4}, {3, 4}}, p1, p2), 2);
  espera_punto(p1, 2, 4);
  espera_punto(p2, -2, 4);
  int flag = -1;
  ASSERT_EQ(corta_segmento_conica(elipse, {{0, 0}, {3, 0}}, p1, p2, flag), 1);
  EXPECT_EQ(flag, 0);
  espera_punto(p1, 2, 0);
  // Towards -x the solution further along is (-2, 0), so it takes p1; (2, 0) is behind the origin.
  ASSERT_EQ(corta_semirrecta_conica(elipse, {{0, 0}, {-1, 0}}, p1, p2, flag), 1);
  EXPECT_EQ(flag, 0);
  espera_punto(p1, -2, 0);
}

TEST(SegmentoTocaRectangulo, CasosDeTabla) {
  // Crossing like a plus sign: no corner of either lies inside the other.
  EXPECT_EQ(segmento_toca_rectangulo({{0, 4}, {10, 6}}, {{4, 0}, {6, 10}}), 1);
  // The same pair exchanged, since the answer must not depend on which one comes first.
  EXPECT_EQ(segmento_toca_rectangulo({{4, 0}, {6, 10}}, {{0, 4}, {10, 6}}), 1);
  EXPECT_EQ(segmento_toca_rectangulo({{0, 0}, {5, 5}}, {{4, 4}, {8, 8}}), 1);  // corner inside
  EXPECT_EQ(segmento_toca_rectangulo({{0, 0}, {10, 10}}, {{4, 4}, {5, 5}}), 1);  // B inside R
  EXPECT_EQ(segmento_toca_rectangulo({{0, 0}, {2, 2}}, {{5, 5}, {8, 8}}), 0);
}

}  // namespace
