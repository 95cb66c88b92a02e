// Circles, arcs and angle marks: ink near the true curve and nowhere else,
// the huge-circle path, and the mark styles. World (x, y) is pixel (x, 150 - y).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/dibujo_circulos.h"
#include "fixture_dibujo.h"

namespace {

// The window's drawing area is the whole view: the cut of huge circles is
// centred on it.
class Circulos : public DibujoFixture {
 protected:
  void SetUp() override {
    DibujoFixture::SetUp();
    datos_.ancho_cliente = ancho;
    datos_.alto_cliente = alto;
  }
};

// Distance of pixel (x, y) from the circle of centre (cx, cy) in pixels.
double fuera(int x, int y, double cx, double cy, double r) { return std::fabs(std::hypot(x - cx, y - cy) - r); }

TEST_F(Circulos, InkFollowsTheCircleInEveryStyle) {
  for (int estilo : {1, 2, 3, 4, -1, -2}) {
    limpia();
    dibuja_circunferencia(lienzo(), 0, estilo, {100, 75}, {140, 75}, -1);
    // Half the pen width plus the reach of a pixel on a slanted edge.
    const double margen = (estilo == -2 ? 5 : (estilo == 2 || estilo == -1 ? 3 : 1)) / 2.0 + 0.75;
    EXPECT_TRUE(toda_tinta([&](int x, int y) { return fuera(x, y, 100, 75, 40) <= margen; })) << estilo;
    int tocados = 0;  // ink near every one of 72 directions
    for (int i = 0; i < 72; ++i) {
      const double a = i * M_PI / 36;
      const int x = static_cast<int>(std::lround(100 + 40 * std::cos(a)));
      const int y = static_cast<int>(std::lround(75 + 40 * std::sin(a)));
      tocados += tinta(x, y) || tinta(x + 1, y) || tinta(x, y + 1) || tinta(x - 1, y) || tinta(x, y - 1);
    }
    EXPECT_EQ(tocados, estilo == 3 || estilo == 4 ? tocados : 72) << estilo;
    if (estilo == 3 || estilo == 4) {
      EXPECT_GT(tocados, 30);
      EXPECT_LT(tocados, 72);
    }
  }
}

TEST_F(Circulos, TinyFilledAndEnclosingCircles) {
  dibuja_circunferencia(lienzo(), 0, 1, {50, 50}, {50.3, 50}, -1);
  EXPECT_EQ(cuenta_tinta(), 1);
  EXPECT_TRUE(tinta(50, 100));
  limpia();
  dibuja_circunferencia(lienzo(), 0x000000, 3, {100, 75}, {120, 75}, 0x00FF00);  // dotted + fill
  EXPECT_EQ(imagen().pixel(100, 75), qRgb(0, 0xFF, 0));
  int negros = 0, huecos = 0;
  for (int i = 0; i < 360; ++i) {
    const int x = static_cast<int>(std::lround(100 + 20 * std::cos(i * M_PI / 180)));
    const int y = static_cast<int>(std::lround(75 + 20 * std::sin(i * M_PI / 180)));
    negros += imagen().pixel(x, y) == qRgb(0, 0, 0);
    huecos += imagen().pixel(x, y) == blanco;
  }
  EXPECT_GT(negros, 300);  // the outline is solid
  limpia();
  dibuja_circunferencia(lienzo(), 0, 1, {100, 75}, {100, 2075}, -1);  // encloses the view circle
  EXPECT_EQ(cuenta_tinta(), 0);
}

// A circle far too big for the platform's ellipse: only its visible part, as
// chords that stay close to the true curve.
TEST_F(Circulos, HugeCircleIsDrawnWhereItShowsAndStaysOnTheCurve) {
  struct caso {
    double radio;
  } casos[] = {{5000}, {1e6}};
  for (const caso& c : casos) {
    limpia();
    // Centre below the view so that the top of the circle crosses it.
    const double cy = 75 - c.radio;
    dibuja_circunferencia(lienzo(), 0, 1, {100, cy}, {100, 75}, -1);
    const double pcy = alto - cy;  // centre's pixel row
    EXPECT_TRUE(toda_tinta([&](int x, int y) { return fuera(x, y, 100, pcy, c.radio) <= 1.5; })) << c.radio;
    for (int x = 0; x < ancho; x += 10) {
      const double y = pcy - std::sqrt(c.radio * c.radio - (x - 100.0) * (x - 100.0));
      const int fila = static_cast<int>(std::lround(y));
      EXPECT_TRUE(tinta(x, fila) || tinta(x, fila - 1) || tinta(x, fila + 1)) << c.radio << " x " << x;
    }
  }
}

TEST_F(Circulos, ArcsSmallAndLarge) {
  // Radius 10 through (90,75), (100,85), (110,75): the upper half, by chords
  // (links up to 5 units are merged, hence the wider margin).
  dibuja_arco(lienzo(), 0, 1, {90, 75}, {100, 85}, {110, 75});
  EXPECT_TRUE(toda_tinta([&](int x, int y) { return fuera(x, y, 100, 75, 10) <= 1.5 && y <= 76; }));
  EXPECT_TRUE(tinta(100, 65));
  EXPECT_FALSE(tinta(100, 85));
  // Radius 5, same orientation: the platform's arc.
  limpia();
  dibuja_arco(lienzo(), 0, 1, {95, 75}, {100, 80}, {105, 75});
  EXPECT_TRUE(toda_tinta([&](int x, int y) { return fuera(x, y, 100, 75, 5) <= 1.0 && y <= 76; }));
  EXPECT_TRUE(tinta(100, 70));
  // The lower half when the middle point is below.
  limpia();
  dibuja_arco(lienzo(), 0, 1, {90, 75}, {100, 65}, {110, 75});
  EXPECT_TRUE(toda_tinta([&](int x, int y) { return fuera(x, y, 100, 75, 10) <= 1.5 && y >= 74; }));
  // Collinear points have no circle: nothing.
  limpia();
  dibuja_arco(lienzo(), 0, 1, {90, 75}, {100, 75}, {110, 75});
  EXPECT_EQ(cuenta_tinta(), 0);
  double l = 0;
  doc_->pixeles_unidad = 40;
  longitud_arco(0, l, {10, 0}, {0, 0}, {0, 10});
  EXPECT_NEAR(l, 3 * M_PI / 2 * 10 / 40, 1e-12);
  longitud_arco(1, l, {10, 0}, {0, 0}, {0, 10});
  EXPECT_NEAR(l, M_PI / 2 * 10 / 40, 1e-12);
}

TEST_F(Circulos, AngleMarkStyles) {
  // Arms to the right and up from the vertex (100, 75): the quarter in between.
  const punto a = {150, 75}, v = {100, 75}, b = {100, 125};
  dibuja_angulo(lienzo(), 0, 2, -1, 20, a, v, b);
  // Off the two arms, every inked pixel lies on the arc of 22 or on the
  // sector's arc of 19, and both are there.
  int en19 = 0, en22 = 0;
  EXPECT_TRUE(toda_tinta([&](int x, int y) {
    if (x <= 100 || y >= 75) return true;
    const double d = std::hypot(x - 100.0, y - 75.0);
    en19 += std::fabs(d - 19) <= 1.0;
    en22 += std::fabs(d - 22) <= 1.0;
    return std::fabs(d - 19) <= 1.0 || std::fabs(d - 22) <= 1.0;
  }));
  EXPECT_GT(en19, 20);
  EXPECT_GT(en22, 20);
  // Style 3: arcs at 20 and 23 and a sector of 17; the highlight: arcs at
  // 19 and 21.
  struct caso {
    int estilo;
    std::vector<double> radios;
  } casos[] = {{3, {17, 20, 23}}, {-1, {19, 21}}};
  for (const caso& c : casos) {
    limpia();
    dibuja_angulo(lienzo(), 0, c.estilo, -1, 20, a, v, b);
    std::vector<int> cuenta(c.radios.size(), 0);
    EXPECT_TRUE(toda_tinta([&](int x, int y) {
      if (x < 99 || y > 76) return false;  // the quarter between the arms only
      const double d = std::hypot(x - 100.0, y - 75.0);
      if ((x <= 100 || y >= 75) && c.estilo == 3) return true;  // the sector's radii
      bool en_alguno = false;
      for (size_t i = 0; i < c.radios.size(); ++i)
        if (std::fabs(d - c.radios[i]) <= 1.0) {
          ++cuenta[i];
          en_alguno = true;
        }
      return en_alguno;
    })) << c.estilo;
    for (int n : cuenta) EXPECT_GT(n, 15) << c.estilo;
  }
  // Only the quarter between the arms is marked.
  EXPECT_TRUE(toda_tinta([](int x, int y) { return x >= 99 && y <= 76; }));
  limpia();
  dibuja_angulo(lienzo(), 0, 1, 0x00FF00, 20, a, v, b);  // filled sector
  EXPECT_EQ(imagen().pixel(107, 68), qRgb(0, 0xFF, 0));
  limpia();
  dibuja_angulo(lienzo(), 0, 4, -1, 20, a, v, b);
  EXPECT_EQ(cuenta_tinta(), 0);
}

}  // namespace
