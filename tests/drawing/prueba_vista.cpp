// The world/screen transform, its rounding and the visibility test.
#include <gtest/gtest.h>

#include <cmath>

#include "fixture_dibujo.h"

namespace {

TEST(Redondeo, HalvesAwayFromZero) {
  struct caso {
    double v;
    int32_t r;
  } casos[] = {{2.5, 3}, {2.49, 2}, {-2.5, -3}, {-2.3, -2}, {-2.0, -2}, {0.5, 1},
               {-0.5, -1}, {-3.0, -3}, {1e-12, 0}, {0.0, 0}, {7.0, 7}, {-7.5000001, -8}};
  for (const caso& c : casos) EXPECT_EQ(redondea(c.v), c.r) << c.v;
  // The largest doubles below a half and their mirrors: a fraction taken as
  // v - floor(v) rounds up to 0.5 for the negative ones.
  const double casi_medio = std::nextafter(0.5, 0.0);
  for (double base : {0.0, 1.0, 2.0, 1000.0}) {
    const double v = base + casi_medio;
    EXPECT_EQ(redondea(v), -redondea(-v)) << v;
    EXPECT_EQ(redondea(-v), -static_cast<int32_t>(std::round(v))) << -v;
  }
  EXPECT_EQ(redondea(-casi_medio), 0);
  EXPECT_EQ(redondea(casi_medio), 0);
  EXPECT_EQ(redondea_tamano(10.5), 10);
  EXPECT_EQ(redondea_tamano(10.51), 11);
  EXPECT_EQ(redondea_tamano(-2.7), -2);
}

using Vista = DibujoFixture;

TEST_F(Vista, TransformAndItsInverse) {
  doc_->ventana[0] = -400;
  doc_->ventana[1] = 300;
  punto_pantalla p = a_pantalla({-400, 300});
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  p = a_pantalla({0, 0});
  EXPECT_EQ(p.x, 400);
  EXPECT_EQ(p.y, 300);
  const punto w = a_mundo(400, 300);
  EXPECT_DOUBLE_EQ(w.x, 0.0);
  EXPECT_DOUBLE_EQ(w.y, 0.0);
  for (double escala : {1.0, 2.5, 0.3}) {
    pixeles_por_unidad = escala;
    for (int px = -50; px <= 50; px += 7)
      for (int py = -30; py <= 30; py += 11) {
        const punto_pantalla q = a_pantalla(a_mundo(px, py));
        EXPECT_EQ(q.x, px) << escala;
        EXPECT_EQ(q.y, py) << escala;
      }
  }
}

TEST_F(Vista, FarPointsGiveTheOffScreenSentinel) {
  doc_->ventana[0] = 0;
  doc_->ventana[1] = 0;
  const punto_pantalla a = a_pantalla({1e10, 5});
  EXPECT_NE(a.x, fuera_de_pantalla);
  for (punto p : {punto{1e10 + 1, 5}, punto{5, -1e10 - 1}}) {
    const punto_pantalla s = a_pantalla(p);
    EXPECT_EQ(s.x, fuera_de_pantalla);
    EXPECT_EQ(s.y, fuera_de_pantalla);
  }
}

TEST_F(Vista, SegmentVisibility) {
  plataforma::TCanvas* vista = lienzo();
  EXPECT_TRUE(segmento_visible(vista, {-50, 75}, {250, 80}));    // crosses the window
  EXPECT_TRUE(segmento_visible(vista, {-0.5, 75}, {-40, 80}));   // an end within 1 unit outside
  EXPECT_FALSE(segmento_visible(vista, {-1.5, 75}, {-40, 80}));
  EXPECT_FALSE(segmento_visible(vista, {-90, -75}, {-20, 300}));  // wholly left
  // On another canvas the plane's edges count instead of the window's.
  plataforma::TBitmap otro;
  otro.SetSize(10, 10);
  EXPECT_TRUE(segmento_visible(otro.Canvas(), {1000, 1000}, {2000, 1000}));
  EXPECT_FALSE(segmento_visible(otro.Canvas(), {1000, 1000}, {1200, 1000}));
  EXPECT_FALSE(segmento_visible(vista, {1000, 1000}, {2000, 1000}));
  EXPECT_TRUE(es_lienzo_pantalla(bitmap_traza->Canvas()));
  EXPECT_FALSE(es_lienzo_pantalla(otro.Canvas()));
}

TEST_F(Vista, ScrollBarPositions) {
  doc_->ventana[0] = -1500;  // the plane's left edge
  doc_->ventana[1] = 1500;
  int llamadas = 0;
  ganchos.pon_barras = [&] { ++llamadas; };
  pon_ventana(doc_.get(), 1);
  EXPECT_EQ(datos_.pos_sb_h, 0);
  EXPECT_EQ(datos_.pos_sb_v, 0);
  doc_->ventana[0] = 0;
  pon_ventana(doc_.get(), 1);
  EXPECT_EQ(datos_.pos_sb_h, static_cast<int>(10000 * 1500.0 / (3000 - 800)));
  // A plane no wider than the window leaves the bars at their start.
  datos_.ancho_cliente = 3000;
  pon_ventana(doc_.get(), 1);
  EXPECT_EQ(datos_.pos_sb_h, 0);
  EXPECT_EQ(llamadas, 3);
  ganchos.pon_barras = nullptr;
  EXPECT_EQ(bordes_ventana[borde_superior].p1.y, 1500);
}

}  // namespace
