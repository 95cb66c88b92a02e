// Intersections of sampled curves: the search resolution and its undoing,
// one point per crossing, no point across a break, and curve against curve.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ayuda_expresiones.h"
#include "figura_prueba.h"
#include "kernel/interseccion_muestreada.h"
#include "kernel/lugar_geometrico.h"
#include "recalculo_fixture.h"

namespace {

// The locus of the midpoint of (0, 0) and a point on the circle of centre
// (100, 0) and radius 80: the circle of centre (50, 0) and radius 40.
struct lugar_circular {
  doc_recalculo d;
  elem* motor;
  curva* l;
  explicit lugar_circular(int n, double cx = 100.0) {
    elem* circ = d.nuevo(k_circunferencia_centro_punto, d.libre(cx, 0), d.libre(cx + 80, 0));
    motor = d.nuevo(k_punto_en_elemento, circ);
    motor->y2 = 0.5;
    elem* medio = d.nuevo(k_punto_medio, d.libre(0, 0), motor);
    l = como<curva>(d.nuevo(k_lugar_geometrico, medio, motor));
    l->dimensiona(n);
    l->n_muestras = n;
  }
};

int cortes(curva* c, elem* E, std::unique_ptr<punto[]>& p) {
  punto* bruto = nullptr;
  const int n = interseca_curva(c, E, bruto);
  p.reset(bruto);
  return n;
}

TEST(InterseccionMuestreada, RectaConUnLugarYVuelveASusMuestras) {
  lugar_circular f(80);
  elem* recta = f.d.nuevo(k_recta_por_2_puntos, f.d.libre(50, -100), f.d.libre(50, 100));
  elem* c0 = f.d.corte(f.l, recta, 0);
  elem* c1 = f.d.corte(f.l, recta, 1);
  c1->subtipo2 = 1;  // the solution index, as the factory keeps it
  f.d.pasa();
  ASSERT_EQ(f.l->n_calculadas, 80);
  std::unique_ptr<punto[]> p;
  ASSERT_EQ(cortes(f.l, recta, p), 2);
  EXPECT_EQ(f.l->n_muestras, 80);
  EXPECT_EQ(f.l->n_calculadas, 80);
  EXPECT_EQ(f.l->muestras.size(), 80u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(p[i].x, 50.0, 1e-9);
    EXPECT_NEAR(std::fabs(p[i].y), 40.0, 0.01);
  }
  EXPECT_EQ(c0->definido, 1);
  EXPECT_EQ(c1->definido, 1);
  EXPECT_NEAR(std::fabs(c0->y - c1->y), 80.0, 0.02);
  EXPECT_EQ(f.motor->y2, 0.5);
}

TEST(InterseccionMuestreada, UnaVezPorPasoYLongitudEfectiva) {
  lugar_circular f(500);
  f.d.pasa();
  // 500 samples on a circle of radius 40: chords of about 0.5, each counted 1.
  EXPECT_NEAR(longitud_curva(f.l), 499.0, 1e-9);
  // The horizontal line through the centre passes exactly through the
  // samples at angle 0 and pi (samples 0 and 250): reported once each.
  elem* recta = f.d.nuevo(k_recta_por_2_puntos, f.d.libre(0, 0), f.d.libre(10, 0));
  f.d.pasa();
  std::unique_ptr<punto[]> p;
  EXPECT_EQ(cortes(f.l, recta, p), 2);
  // Against a circle crossing it twice: two points, on both circles.
  elem* circ = f.d.nuevo(k_circunferencia_centro_punto, f.d.libre(90, 0), f.d.libre(90, 40));
  f.d.pasa();
  const int n = cortes(f.l, circ, p);
  ASSERT_EQ(n, 2);
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(distancia(p[i], {50, 0}), 40.0, 0.01);
    EXPECT_NEAR(distancia(p[i], {90, 0}), 40.0, 1e-6);
  }
}

TEST(InterseccionMuestreada, LugarContraLugar) {
  lugar_circular f(100);
  // A second locus, the same circle moved 40 to the right.
  elem* circ = f.d.nuevo(k_circunferencia_centro_punto, f.d.libre(180, 0), f.d.libre(260, 0));
  elem* m2 = f.d.nuevo(k_punto_en_elemento, circ);
  m2->y2 = 0.25;
  elem* medio = f.d.nuevo(k_punto_medio, f.d.libre(0, 0), m2);
  curva* l2 = como<curva>(f.d.nuevo(k_lugar_geometrico, medio, m2));
  l2->dimensiona(60);
  l2->n_muestras = 60;
  f.d.pasa();
  std::unique_ptr<punto[]> p;
  const int n = cortes(f.l, l2, p);
  ASSERT_EQ(n, 2);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(p[i].x, 70.0, 0.05);
  EXPECT_EQ(l2->n_muestras, 60);
  EXPECT_EQ(l2->n_calculadas, 60);
  EXPECT_EQ(m2->y2, 0.25);
}

TEST(InterseccionMuestreada, NadaEnElHuecoDeUnaGrafica) {
  doc_recalculo d;
  ejes* a = d.ejes_en(d.libre(0, 0), 40, 40);
  funcion* f = d.anade(prueba::crea_funcion(k_funcion, "1/X", 1, {}, {}));
  ASSERT_NE(f, nullptr);
  curva* g = como<curva>(d.nuevo(k_representacion_funcion, f, a));
  g->dimensiona(101);
  g->n_muestras = 101;
  g->y = -5, g->x2 = 5;
  // The y axis runs through the pole: the graph never meets it.
  elem* eje_y = d.nuevo(k_recta_por_2_puntos, d.libre(0, -1), d.libre(0, 1));
  // y = 2 meets the branch at X = 0.5 only, not the jump.
  elem* horizontal = d.nuevo(k_recta_por_2_puntos, d.libre(-1, 80), d.libre(1, 80));
  d.pasa();
  std::unique_ptr<punto[]> p;
  EXPECT_EQ(cortes(g, eje_y, p), 0);
  EXPECT_EQ(p, nullptr);
  ASSERT_EQ(cortes(g, horizontal, p), 1);
  EXPECT_NEAR(p[0].x, 20.0, 0.5);
  EXPECT_EQ(g->n_muestras, 101);
  EXPECT_EQ(g->n_calculadas, 101);
}

}  // namespace
