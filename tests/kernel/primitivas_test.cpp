/*
 * Checks the plane-geometry primitives on points whose results can be worked out by hand, with
 * many rows placed where a tolerance or a rounding decides the answer. Functions that can fail
 * return 1 or 0 and write through an out parameter, so several tests preload that variable and
 * look at it again after a failed call. The distance tests also read the floating-point flags,
 * which outlive a call, and so clear them before measuring. The arc tests need real elements: a
 * helper builds them and sets the direction, on which fractions, lengths and membership are then
 * checked.
 */
#include "kernel/primitivas.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "figura_prueba.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// The result is the direction of A minus the direction of B, seen from V and brought into 0 to
// 2*pi. With A at pi/2 and B at 0 it is pi/2; swapped, it is -pi/2 and becomes 3*pi/2. The last
// three rows bracket the tolerance: a gap of 5e-9 gives 0 in either order, while 2e-8 is kept as a
// real angle.
TEST(AnguloOrientado, CasosDeTabla) {
  struct caso {
    punto A, V, B;
    int ok;
    double esperado;
  };
  const caso casos[] = {
      {{0, 1}, {0, 0}, {1, 0}, 1, pi / 2},
      {{1, 0}, {0, 0}, {0, 1}, 1, 3 * pi / 2},
      {{0, -1}, {0, 0}, {1, 0}, 1, 3 * pi / 2},  // straight down: dx exactly 0
      {{-1, 0}, {0, 0}, {1, 0}, 1, pi},
      {{3, 4}, {1, 1}, {3, 4}, 1, 0.0},
      // Arms 5e-9 rad apart are the same arm, not a turn of almost 2*pi.
      {{10, 0}, {0, 0}, {10 * std::cos(5e-9), 10 * std::sin(5e-9)}, 1, 0.0},
      {{10 * std::cos(5e-9), 10 * std::sin(5e-9)}, {0, 0}, {10, 0}, 1, 0.0},
      {{10 * std::cos(2e-8), 10 * std::sin(2e-8)}, {0, 0}, {10, 0}, 1, 2e-8},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "A=(" << c.A.x << "," << c.A.y << ")");
    // -7 lies outside the range of valid angles, so a call that returned 1 without writing would
    // fail the comparison below.
    double out = -7.0;
    EXPECT_EQ(angulo_orientado(c.A, c.V, c.B, out), c.ok);
    EXPECT_NEAR(out, c.esperado, 1e-12);
  }
}

// Both failing calls share one variable, so the last check covers A on the vertex as well as B on
// it.
TEST(AnguloOrientado, PuntoIgualAlVerticeFallaSinEscribir) {
  double out = -7.0;
  EXPECT_EQ(angulo_orientado({2, 2}, {2, 2}, {1, 0}, out), 0);
  EXPECT_EQ(angulo_orientado({1, 0}, {2, 2}, {2, 2}, out), 0);
  EXPECT_EQ(out, -7.0);
}

// The arc cosine of a value below -1 is a NaN, so a cosine that rounding has pushed past the end
// must be brought back before the angle is taken.
TEST(Angulo, LlanoAunqueElCosenoPaseDeMenosUno) {
  double out = 0.0;
  ASSERT_EQ(angulo({1, 0}, {0, 0}, {-1, 0}, out), 1);
  EXPECT_DOUBLE_EQ(out, pi);
  // Three collinear points whose rounded cosine is -1.0000000000000002.
  ASSERT_EQ(angulo({8.782983255570212, -2.375915246235751}, {-9.491082780130784, 0.8282494558699316},
                   {-30.71343264734437, 4.549364625718583}, out),
            1);
  EXPECT_DOUBLE_EQ(out, pi);
  double sin_escribir = 5.0;
  EXPECT_EQ(angulo({0, 0}, {0, 0}, {1, 0}, sin_escribir), 0);
  EXPECT_EQ(sin_escribir, 5.0);
}

TEST(Distancia, DiferenciaQueDesbordaCuentaComoCero) {
  // The difference in x is 2e308, beyond the largest double (about 1.8e308). It counts as 0, which
  // leaves the 3 in y as the whole distance. distancia_2 has to agree, giving 3 as well and not
  // its square.
  const punto P{1e308, 0}, Q{-1e308, 3};
  std::feclearexcept(FE_ALL_EXCEPT);
  const double d = distancia(P, Q);
  const double d2 = distancia_2(P, Q);
  // Read before the first expectation, so that just the two distance calls lie between clearing
  // the flags and testing them.
  const int banderas = std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
  EXPECT_EQ(d, 3.0);
  EXPECT_EQ(d2, 3.0);
  // The swallowed fault must not fail the recomputation that called it.
  EXPECT_EQ(banderas, 0);
  EXPECT_EQ(distancia({inf, 0}, {inf, 4}), 4.0);  // +inf - +inf is invalid: 0
  // Carrying an infinity or a NaN along is no fault: the distance says so.
  EXPECT_EQ(distancia({inf, 0}, {1, 0}), inf);
  EXPECT_TRUE(std::isnan(distancia({std::nan(""), 0}, {1, 0})));
  EXPECT_EQ(distancia({3, 0}, {0, 4}), 5.0);
}

// Each coordinate on its own: a huge one whose difference overflows counts
// as no difference, a NaN is carried along, and a coordinate at the limit of
// the plain path gives the plain result; none of them raises a flag.
TEST(Distancia, CadaCoordenadaEnormeONaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The limite_resta rows repeat the same large coordinate in both points. Its difference is
  // therefore 0, and the other coordinate alone gives 3, 4 or 5.
  struct caso {
    punto P, Q;
    double d;  // NaN: the result must be a NaN
  } casos[] = {
      {{1e308, 0}, {-1e308, 3}, 3.0},   {{0, 1e308}, {4, -1e308}, 4.0},
      {{-1e308, 5}, {1e308, 0}, 5.0},   {{6, -1e308}, {0, 1e308}, 6.0},
      {{nan, 0}, {1, 0}, nan},          {{0, nan}, {1, 0}, nan},
      {{1, 0}, {nan, 0}, nan},          {{1, 0}, {0, nan}, nan},
      {{limite_resta, 0}, {limite_resta, 3}, 3.0},
      {{0, -limite_resta}, {4, -limite_resta}, 4.0},
      {{std::nextafter(limite_resta, 0.0), 5}, {std::nextafter(limite_resta, 0.0), 0}, 5.0},
  };
  // The flags are cleared for each row; otherwise one raised by an earlier row would be blamed on
  // a later one.
  for (const caso& c : casos) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const double d = distancia(c.P, c.Q);
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0) << c.P.x << " " << c.P.y;
    // A NaN is unequal even to itself, so EXPECT_EQ cannot check these rows.
    if (std::isnan(c.d)) EXPECT_TRUE(std::isnan(d)) << c.P.x << " " << c.P.y;
    else EXPECT_EQ(d, c.d) << c.P.x << " " << c.P.y;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

// A flag raised by the caller before the call must survive it, while the overflow met inside must
// not leak out. The x difference counts as 0 and y does not change, hence the distance 0.
TEST(Distancia, ConservaLasBanderasDeFuera) {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_DIVBYZERO);
  EXPECT_EQ(distancia({1e308, 0}, {-1e308, 0}), 0.0);
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW));
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(PuntosDerivados, CasosDeTabla) {
  // A negative distance steps away from the second point. When both points coincide, as in the
  // next call, there is no direction to follow and the first point comes back.
  espera_punto(punto_a_distancia({0, 0}, {10, 0}, -2), -2, 0);
  espera_punto(punto_a_distancia({3, 4}, {3, 4}, 5), 3, 4);
  // The factor multiplies the vector from the centre: 1 + (-0.5) * (3 - 1) = 0.
  espera_punto(punto_homotetico({1, 1}, {3, 1}, -0.5), 0, 1);
  espera_punto(simetrico_central({1, 2}, {3, 3}), 5, 4);
  espera_punto(punto_medio({1, 2}, {3, 6}), 2, 4);
  // The direction (0.03, 0.04) has length 0.05, so the unit vector is (0.6, 0.8) and the far end
  // lands on (1.6, 1.8).
  const segmento u = segmento_unitario({{1, 1}, {1.03, 1.04}});
  espera_punto(u.p1, 1, 1);
  espera_punto(u.p2, 1.6, 1.8);
  espera_punto(gira_punto({0, 0}, {1, 0}, pi / 2), 0, 1, 1e-15);
  espera_punto(gira_punto({1, 1}, {1, 0}, pi / 2), 2, 1, 1e-15);  // P below C
  // Nearer to the centre than 0.0001, the point is returned untouched, hence the exact comparison
  // after a turn of a whole radian.
  const punto cerca{0.00005, 0.00003};
  const punto g = gira_punto({0, 0}, cerca, 1.0);
  EXPECT_EQ(g.x, cerca.x);
  EXPECT_EQ(g.y, cerca.y);
}

TEST(PuntoInverso, CasosDeTabla) {
  punto out{-1, -1};
  EXPECT_EQ(punto_inverso({0, 0}, {0, 0}, 4, out), 0);
  espera_punto(out, -1, -1);
  ASSERT_EQ(punto_inverso({0, 0}, {2, 0}, 4, out), 1);
  espera_punto(out, 2, 0);  // on the circle of radius 2: its own inverse
  // The product of both distances to the centre equals the third argument: 4 * 1 = 4. A point on
  // the centre itself has no inverse, and the first call fails without writing.
  ASSERT_EQ(punto_inverso({0, 0}, {4, 0}, 4, out), 1);
  espera_punto(out, 1, 0);
}

TEST(Circuncentro, CasosDeTabla) {
  punto out{-9, -9};
  ASSERT_EQ(circuncentro({0, 0}, {2, 0}, {0, 2}, out), 1);
  espera_punto(out, 1, 1);
  ASSERT_EQ(circuncentro({5, 0}, {0, 5}, {-5, 0}, out), 1);
  espera_punto(out, 0, 0);
  // Reset after the successes, so that the last check can show that none of the three failures
  // wrote anything.
  out = {-9, -9};
  EXPECT_EQ(circuncentro({0, 0}, {1, 1}, {3, 3}, out), 0);  // collinear
  EXPECT_EQ(circuncentro({0, 0}, {2, 1}, {0, 0}, out), 0);  // A = C
  // These points are not collinear, but A and B are 0.00005 apart and count as one.
  EXPECT_EQ(circuncentro({0, 0}, {0.00005, 0}, {0, 3}, out), 0);
  espera_punto(out, -9, -9);
}

TEST(PuntosAlineados, CasosDeTabla) {
  EXPECT_EQ(puntos_alineados({0, 0}, {5, 5}, {0.00005, 0}), 1);  // A and C 0.00005 apart
  EXPECT_EQ(puntos_alineados({0, 0}, {1, 1}, {2, 2}), 1);
  EXPECT_EQ(puntos_alineados({0, 0}, {2, 2}, {1, 1}), 1);  // middle point last: angle 0
  EXPECT_EQ(puntos_alineados({0, 0}, {1, 1}, {2, 2.1}), 0);
}

TEST(Comparaciones, CasosDeTabla) {
  EXPECT_EQ(mas_horizontal({0, 0}, {2, 2}), 0);  // a tie is not horizontal
  EXPECT_EQ(mas_horizontal({0, 0}, {2, 1.999}), 1);
  // The threshold itself already counts as distinct: 0.0001 passes and 0.00009 does not.
  EXPECT_EQ(puntos_distintos({0, 0}, {0.0001, 0}), 1);
  EXPECT_EQ(puntos_distintos({0, 0}, {0.00009, 0}), 0);
  // The third point fixes the radius, here 5. Points at 7 and at 3 from the centre both give 2, so
  // the result carries no sign for inside or outside.
  EXPECT_DOUBLE_EQ(distancia_a_circunferencia({0, 7}, {0, 0}, {5, 0}), 2.0);
  EXPECT_DOUBLE_EQ(distancia_a_circunferencia({0, 3}, {0, 0}, {5, 0}), 2.0);
}

TEST(PuntoEnCaja, MargenDeUnaUnidadEstricto) {
  const segmento caja{{0, 10}, {20, 0}};  // top-left, bottom-right
  EXPECT_EQ(punto_en_caja({-1.0, 5}, caja), 0);
  EXPECT_EQ(punto_en_caja({-0.999, 5}, caja), 1);
  EXPECT_EQ(punto_en_caja({20.999, 5}, caja), 1);
  EXPECT_EQ(punto_en_caja({10, 11.0}, caja), 0);
  EXPECT_EQ(punto_en_caja({10, -0.5}, caja), 1);
  // The box of a segment does not depend on the order of its ends.
  EXPECT_EQ(punto_en_caja_segmento({-0.5, 5}, {{20, 0}, {0, 10}}), 1);
  EXPECT_EQ(punto_en_caja_segmento({10, 11.5}, {{20, 0}, {0, 10}}), 0);
}

// Builds a three-point arc without running its recomputation. The centre is taken as given, so the
// caller must pass the true centre of the circle through a, m and c. The direction comes from
// compara_angulos: 1 is counter-clockwise and 0 clockwise.
struct arco_prueba : figura_prueba {
  elem* arco;
  arco_prueba(punto a, punto m, punto c, punto centro) {
    elem* A = punto_libre(a.x, a.y);
    elem* M = punto_libre(m.x, m.y);
    elem* C = punto_libre(c.x, c.y);
    arco = dos_puntos(k_arco_3_puntos, centro, a, A, M);
    arco->padre3 = C;
    // Orientation as the arc's recomputation sets it.
    arco->subtipo = compara_angulos(a, m, c, centro);
  }
};

TEST(Arco, SentidoFraccionYLongitud) {
  arco_prueba f({1, 0}, {0, 1}, {-1, 0}, {0, 0});
  // Lengths are reported in units and not in pixels: the half circle of radius 1 measures pi
  // pixels, hence pi / 40 below.
  doc_actual->pixeles_unidad = 40;
  EXPECT_EQ(f.arco->subtipo, 1);  // counter-clockwise
  espera_punto(punto_en_arco_fraccion(f.arco, 0.0), 1, 0, 1e-15);
  espera_punto(punto_en_arco_fraccion(f.arco, 0.5), 0, 1, 1e-15);
  espera_punto(punto_en_arco_fraccion(f.arco, 1.0), -1, 0, 1e-15);
  EXPECT_NEAR(angulos_arco(f.arco, {0, 1}), 0.5, 1e-15);
  // The fraction is not clamped to the arc. (0, -1) is 270 degrees on from the start, and 270 /
  // 180 = 1.5.
  EXPECT_NEAR(angulos_arco(f.arco, {0, -1}), 1.5, 1e-15);
  double l = 0.0;
  EXPECT_EQ(longitud_arco_elemento(f.arco, l), 1);
  EXPECT_NEAR(l, pi / 40, 1e-15);
  EXPECT_EQ(esta_en_arco(f.arco, {0.6, 0.8}), 1);
  EXPECT_EQ(esta_en_arco(f.arco, {0.6, -0.8}), 0);
  EXPECT_EQ(esta_en_arco(f.arco, {-1, 0.00005}), 1);  // an end, within 0.0001
}

TEST(Arco, SentidoHorarioIdaYVuelta) {
  arco_prueba f({-1, 0}, {0, 1}, {1, 0}, {0, 0});
  EXPECT_EQ(f.arco->subtipo, 0);  // clockwise
  espera_punto(punto_en_arco_fraccion(f.arco, 0.5), 0, 1, 1e-15);
  // Goes from fraction to point and back, so an error of direction in just one of the two
  // functions would show.
  for (double t : {0.1, 0.25, 0.8, 0.999}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(angulos_arco(f.arco, punto_en_arco_fraccion(f.arco, t)), t, 1e-12);
  }
}

TEST(Medidas, PoligonoCirculoYEjes) {
  figura_prueba f;
  const poligono* directo = f.poligono_por({{0, 0}, {4, 0}, {0, 3}});
  // Same triangle with its vertices in the opposite order: the area must stay positive.
  const poligono* inverso = f.poligono_por({{0, 0}, {0, 3}, {4, 0}});
  EXPECT_DOUBLE_EQ(area_poligono(directo), 6.0);
  EXPECT_DOUBLE_EQ(area_poligono(inverso), 6.0);
  EXPECT_DOUBLE_EQ(perimetro_poligono(directo), 12.0);
  EXPECT_DOUBLE_EQ(area_circulo({1, 1}, {1, 3}), 4 * pi);

  ejes* a = f.anade(nuevo_ejes());
  a->tipo = k_ejes_coordenadas;
  a->padre1 = f.punto_libre(100, 50);
  a->unidad_x = 40;
  a->unidad_y = 20;
  // x is (180 - 100) / 40 = 2 and y is (10 - 50) / 20 = -2, so each axis uses its own unit and y
  // keeps its sign.
  espera_punto(coordenadas_en_ejes(a, {180, 10}), 2, -2);
}

// The size is the distance from (0, 0) to the last point, 5 in both cases. The sign is positive
// when that point falls on the same side as (10, 0).
TEST(Abscisa, SignoSegunElLadoDelOrigen) {
  EXPECT_DOUBLE_EQ(abscisa({10, 0}, {0, 0}, {3, 4}), 5.0);
  EXPECT_DOUBLE_EQ(abscisa({10, 0}, {0, 0}, {-3, 4}), -5.0);
}

}  // namespace
