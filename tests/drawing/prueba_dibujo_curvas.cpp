// Conics, loci and function graphs drawn from their samples.
// World (x, y) is pixel (x, 150 - y).
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/dibujo_curvas.h"
#include "fixture_dibujo.h"

namespace {

struct Curvas : DibujoFixture {
  // The upper half of the ellipse of centre (100, 75) and semi-axes 60, 30,
  // as 120 samples from its right end to its left end.
  conica* media_elipse(int tipo) {
    conica* c = agrega(nuevo_conica());
    c->tipo = k_conica_5_puntos;
    c->tipo_conica = tipo;
    c->coeficientes[0] = 4;  // not a circle
    c->coeficientes[2] = 1;
    for (int i = 0; i < muestras_por_conica; ++i) {
      const double t = M_PI * i / (muestras_por_conica - 1);
      c->muestras_conica[i] = {100 + 60 * std::cos(t), 75 + 30 * std::sin(t)};
    }
    return c;
  }
  curva* lugar(int n, elem* trazado) {
    curva* l = agrega(nuevo_curva(n));
    l->tipo = k_lugar_geometrico;
    l->padre1 = trazado;
    l->n_calculadas = n;
    return l;
  }
  static bool cerca_elipse(int x, int y) {
    const double dx = (x - 100) / 60.0, dy = (75 - y) / 30.0;
    return std::fabs(std::hypot(dx, dy) - 1) * 30 <= 1.5;
  }
};

TEST_F(Curvas, ClosingChordJoinsAnEllipseButNotAHyperbola) {
  dibuja_conica(lienzo(), media_elipse(1), 0, 1);
  EXPECT_TRUE(tinta(100, 75));  // the chord from the last sample to the first
  EXPECT_TRUE(tinta(100, 45));
  EXPECT_TRUE(toda_tinta([](int x, int y) { return cerca_elipse(x, y) || y == 75; }));
  limpia();
  dibuja_conica(lienzo(), media_elipse(2), 0, 1);
  EXPECT_FALSE(tinta(100, 75));
  EXPECT_TRUE(tinta(100, 45));
  EXPECT_TRUE(toda_tinta([](int x, int y) { return cerca_elipse(x, y); }));
}

TEST_F(Curvas, JumpsBetweenBranchesAreNotDrawn) {
  conica* c = media_elipse(3);
  for (int i = 60; i < muestras_por_conica; ++i) c->muestras_conica[i].x += 4000;  // far away
  dibuja_conica(lienzo(), c, 0, 1);
  EXPECT_TRUE(tinta(160, 75) || tinta(160, 74));
  EXPECT_FALSE(tinta(100, 45));
  EXPECT_TRUE(toda_tinta([](int x, int y) { return cerca_elipse(x, y); }));
  c->muestras_conica[10] = {8000, 75};  // beyond 7999: its two chords go
  limpia();
  dibuja_conica(lienzo(), c, 0, 1);
  EXPECT_TRUE(toda_tinta([](int x, int y) { return cerca_elipse(x, y); }));
}

TEST_F(Curvas, CircleShapedConicIsDrawnAsItsCircle) {
  conica* c = agrega(nuevo_conica());
  c->tipo_conica = 1;
  const double co[6] = {1, 0, 1, -150, -200, 100 * 100 + 75 * 75 - 30 * 30};
  for (int i = 0; i < 6; ++i) c->coeficientes[i] = co[i];
  c->puntos5[0] = punto_libre(130, 75);
  dibuja_conica(lienzo(), c, 0, 1);  // the samples are all (0, 0): never used
  EXPECT_TRUE(tinta(130, 75) && tinta(70, 75) && tinta(100, 45));
  EXPECT_TRUE(toda_tinta([](int x, int y) { return std::fabs(std::hypot(x - 100.0, y - 75.0) - 30) <= 1.25; }));
}

TEST_F(Curvas, LinePairCrossesTheView) {
  conica* c = agrega(nuevo_conica());
  c->tipo_conica = 4;
  c->muestras_conica[0] = {0, 40};
  c->muestras_conica[1] = {10, 40};
  c->muestras_conica[2] = {60, 0};
  c->muestras_conica[3] = {60, 10};
  dibuja_conica(lienzo(), c, 0, 1);
  EXPECT_EQ(cuenta_tinta(), ancho + alto - 1);
}

TEST_F(Curvas, LocusGapsAndClosure) {
  elem* p = punto_libre(0, 0);
  const int n = 36;
  curva* l = lugar(n, p);
  for (int i = 0; i < n; ++i) {
    const double t = 2 * M_PI * i / n;
    l->muestras[i] = {100 + 50 * std::cos(t), 75 + 50 * std::sin(t)};
  }
  auto en = [&](double grados) {  // ink within a pixel of the circle's point
    const double t = grados * M_PI / 180;
    const int x = static_cast<int>(std::lround(100 + 50 * std::cos(t)));
    const int y = static_cast<int>(std::lround(75 - 50 * std::sin(t)));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (tinta(x + dx, y + dy)) return true;
    return false;
  };
  dibuja_lugar(lienzo(), l, 0, 1);
  EXPECT_TRUE(en(95));
  EXPECT_FALSE(en(355));  // open: the last sample is not joined to the first
  limpia();
  l->subtipo = 1;
  l->estados[9] = muestra_indefinida;  // at 90 degrees
  l->muestras[18] = {100 - 50 + 300, 75};  // a jump of 200 or more at 180 degrees
  dibuja_lugar(lienzo(), l, 0, 1);
  EXPECT_TRUE(en(355));
  EXPECT_FALSE(en(85));
  EXPECT_FALSE(en(95));
  EXPECT_FALSE(en(175));
  EXPECT_TRUE(en(135));
  EXPECT_TRUE(toda_tinta([](int x, int y) { return std::fabs(std::hypot(x - 100.0, y - 75.0) - 50) <= 1.5; }));
  limpia();
  dibuja_lugar(lienzo(), l, 0, 0);  // style 0
  EXPECT_EQ(cuenta_tinta(), 0);
}

TEST_F(Curvas, LocusColoursAndTracedKinds) {
  elem* fuente = punto_libre(0, 0);
  elem* p = punto_libre(0, 0);
  p->colorpar = fuente;
  curva* l = lugar(3, p);
  l->muestras[0] = {20, 75};
  l->muestras[1] = {60, 75};
  l->muestras[2] = {100, 75};
  l->estados[0] = 0x00FF00;
  l->estados[1] = 0xFF0000;
  dibuja_lugar(lienzo(), l, 0, 1);
  EXPECT_EQ(imagen().pixel(40, 75), qRgb(0, 0xFF, 0));
  EXPECT_EQ(imagen().pixel(80, 75), qRgb(0, 0, 0xFF));
  limpia();
  dibuja_lugar(lienzo(), l, 0x0000FF, -1);  // the highlight keeps its colour
  EXPECT_EQ(imagen().pixel(80, 75), qRgb(0xFF, 0, 0));
  // A point driven over a grid: one point per sample.
  limpia();
  p->colorpar = nullptr;
  elem* driver = punto_libre(0, 0);
  driver->tipo = k_punto_en_cuadricula;
  l->padre2 = driver;
  dibuja_lugar(lienzo(), l, 0, 1);
  EXPECT_EQ(cuenta_tinta(), 3 * 9);
  // A traced segment: the segment at every sample, an envelope.
  limpia();
  elem* s = linea(k_segmento, 0, 0, 1, 1);
  curva* e = lugar(3, s);
  for (int i = 0; i < 3; ++i) {
    e->muestras[i] = {20.0 + 40 * i, 20};
    e->muestras2[i] = {20.0 + 40 * i, 120};
  }
  dibuja_lugar(lienzo(), e, 0, 1);
  for (int x : {20, 60, 100}) EXPECT_TRUE(tinta(x, 80)) << x;
  EXPECT_EQ(cuenta_tinta(), 3 * 101);
}

TEST_F(Curvas, GraphBreaksAtUnusableSamples) {
  curva* g = agrega(nuevo_curva(11));
  g->tipo = k_representacion_funcion;
  g->n_calculadas = 11;
  for (int i = 0; i < 11; ++i) g->muestras[i] = {10.0 + 18 * i, 75};
  g->muestras[3].y = alto - 10000;  // pixel y = 10000
  g->muestras[7].y = 99999999.0;    // a failed evaluation
  dibuja_traza(lienzo(), g, 0, 1);
  auto enlace = [&](int i) { return tinta(10 + 18 * i + 9, 75); };  // middle of link i -> i+1
  const bool esperado[10] = {true, true, false, false, true, true, false, false, true, true};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(enlace(i), esperado[i]) << i;
  EXPECT_TRUE(toda_tinta([](int, int y) { return y == 75; }));
  limpia();
  dibuja_traza(lienzo(), g, 0, 0);
  EXPECT_EQ(cuenta_tinta(), 0);
}

}  // namespace
