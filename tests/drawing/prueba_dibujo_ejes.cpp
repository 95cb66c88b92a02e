// The scale step, axis ticks and numbers, and the two grids.
// World (x, y) is pixel (x, 150 - y).
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/dibujo_ejes.h"
#include "fixture_dibujo.h"

namespace {

TEST(PasoEscala, RoundStepsForAboutSixtyUnits) {
  struct caso {
    double unidad, paso;
  } casos[] = {{40, 1}, {600, 0.1}, {20, 2}, {10, 5}, {100, 0.5}, {60, 1}, {3, 20}, {0.06, 1000}, {7, 5}, {25, 2}};
  for (const caso& c : casos) EXPECT_NEAR(paso_escala(c.unidad), c.paso, c.paso * 1e-12) << c.unidad;
  EXPECT_EQ(primera_cifra(0), 0);
  EXPECT_EQ(primera_cifra(-345), 3);
  EXPECT_EQ(primera_cifra(0.0072), 7);
  // A unit a file may hold but no construction makes still gives a step.
  EXPECT_EQ(paso_escala(0), 1.0);
  EXPECT_EQ(paso_escala(-5), 1.0);
}

struct Ejes : DibujoFixture {
  ejes* haz_ejes(double ox, double oy, double ux = 40, double uy = 40) {
    elem* o = punto_libre(ox, oy);
    o->visible = 0;
    ejes* a = agrega(nuevo_ejes());
    a->tipo = k_ejes_coordenadas;
    a->padre1 = o;
    a->unidad_x = ux;
    a->unidad_y = uy;
    a->estilo = 1;
    inicia_ejes(a);
    a->eje_x->x2 = ox + 40;
    a->eje_x->y2 = oy;
    a->eje_y->x2 = ox;
    a->eje_y->y2 = oy + 40;
    return a;
  }
  static constexpr QRgb rojo = qRgb(0xFF, 0, 0);
  static constexpr QRgb negro = qRgb(0, 0, 0);
};

TEST_F(Ejes, TicksEveryStepButNotAtTheOrigin) {
  datos_.color_clase[clase_segmento] = 0x0000FF;
  doc_->color_fondo = 0xF0F0F0;  // not white: the numbers take the numbers font's colour
  datos_.fuente_numeros.Color = 0x00FF00;
  ejes* a = haz_ejes(100, 75);
  dibuja_ejes(lienzo(), a, 0, 1);
  for (int x : {20, 60, 140, 180})
    for (int y : {74, 76}) EXPECT_EQ(imagen().pixel(x, y), rojo) << x << "," << y;
  EXPECT_EQ(imagen().pixel(40, 74), blanco);
  EXPECT_EQ(imagen().pixel(100, 74), negro);  // the y axis, no tick at the origin
  for (int y : {35, 115})
    for (int x : {99, 101}) EXPECT_EQ(imagen().pixel(x, y), rojo) << x << "," << y;
  EXPECT_EQ(imagen().pixel(50, 75), negro);  // the x axis itself
  int verdes = 0;  // the step number "1" beside the first x tick
  for (int y = 79; y < 100; ++y)
    for (int x = 138; x < 150; ++x) verdes += imagen().pixel(x, y) == qRgb(0, 0xFF, 0);
  EXPECT_GT(verdes, 3);
}

TEST_F(Ejes, NumbersAreRedOnWhite) {
  ejes* a = haz_ejes(100, 75, 600, 20);  // steps 0.1 and 2
  dibuja_numero_eje(lienzo(), paso_escala(a->unidad_x), {10, 140});
  int rojos = 0;
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 40; ++x) rojos += imagen().pixel(x, y) == rojo;
  EXPECT_GT(rojos, 5);
}

TEST_F(Ejes, TicksOnlyWhereTheAxisCrossesTheView) {
  datos_.color_clase[clase_segmento] = 0x0000FF;
  ejes* a = haz_ejes(100, 300);  // origin above the view: the x axis misses it
  dibuja_ejes(lienzo(), a, 0, 1);
  int rojos_fila = 0, rojos_col = 0;
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x)
      if (imagen().pixel(x, y) == rojo) {
        (x >= 99 && x <= 101 ? rojos_col : rojos_fila)++;
      }
  EXPECT_EQ(rojos_fila, 0);
  EXPECT_GT(rojos_col, 6);
  EXPECT_EQ(imagen().pixel(99, 150 - 140), rojo);  // the tick at y = 300 - 4 x 40
}

TEST_F(Ejes, RectangularGridOnTheLattice) {
  ejes* a = haz_ejes(100, 75, 40, 20);  // dots 40 apart both ways
  elem* m = agrega(nuevo_elem());
  m->tipo = k_cuadricula;
  m->padre1 = a;
  dibuja_malla(lienzo(), m, 0x00FF00, 1);
  int puntos = 0;
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) {
      const bool nodo = (x - 100) % 40 == 0 && (y - 75) % 40 == 0;
      if (nodo) puntos += tinta(x, y);
      if (nodo) {
        EXPECT_TRUE(tinta(x, y)) << x << "," << y;
      }
    }
  EXPECT_EQ(puntos, 5 * 3);  // x = 20..180, y = 35..115
  EXPECT_TRUE(toda_tinta([](int x, int y) {
    auto cerca = [](int v, int o) { const int r = ((v - o) % 40 + 40) % 40; return r <= 1 || r >= 39; };
    return cerca(x, 100) && cerca(y, 75);
  }));
}

TEST_F(Ejes, PolarGridHalvesItsAngleStepOnWideRings) {
  doc_->sistema_coord = 1;
  ejes* a = haz_ejes(40, 30);
  elem* m = agrega(nuevo_elem());
  m->tipo = k_cuadricula;
  m->padre1 = a;
  dibuja_malla(lienzo(), m, 0, 4);  // crosses
  auto en = [&](double r, double grados) {
    const double t = grados * M_PI / 180;
    return tinta(static_cast<int>(std::lround(40 + r * std::cos(t))),
                 static_cast<int>(std::lround(120 - r * std::sin(t))));
  };
  EXPECT_TRUE(en(0, 0));
  EXPECT_TRUE(en(40, 90));
  EXPECT_TRUE(en(80, 30));
  EXPECT_FALSE(en(80, 15));  // 80 x pi/6 < 60: thirty-degree steps
  EXPECT_TRUE(en(120, 15));  // 120 x pi/6 > 60: the step halves
}

}  // namespace
