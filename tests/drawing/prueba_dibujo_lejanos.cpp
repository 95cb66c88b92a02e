// Huge circles and segments or rays whose far end lies far beyond the view:
// what shows must be where the true curve passes, as a reference drawn from
// the geometry itself says. World (x, y) is pixel (x, 150 - y).
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/dibujo_circulos.h"
#include "drawing/dibujo_lineas.h"
#include "fixture_dibujo.h"

namespace {

// The cut of huge circles is centred on the window's drawing area, which is
// the whole view here.
class Lejanos : public DibujoFixture {
 protected:
  void SetUp() override {
    DibujoFixture::SetUp();
    datos_.ancho_cliente = ancho;
    datos_.alto_cliente = alto;
  }

  // The reference: a curve given by its signed distance (in pixels) from a
  // world point, and a walk along it. Every inked pixel lies within 1.5 of the
  // curve, and the curve is inked all the way across the view.
  template <class Distancia, class Punto>
  void espera_dibujo(Distancia distancia, Punto punto_en, double t0, double t1) {
    EXPECT_GT(cuenta_tinta(), 50);
    EXPECT_TRUE(toda_tinta([&](int x, int y) { return distancia(punto{double(x), double(alto - y)}) <= 1.5; }));
    int vistos = 0;
    for (double t = t0; t <= t1; t += 4) {
      const punto q = punto_en(t);
      if (q.x < 3 || q.x > ancho - 3 || q.y < 3 || q.y > alto - 3) continue;
      const int x = static_cast<int>(std::lround(q.x)), y = static_cast<int>(std::lround(alto - q.y));
      bool hay = false;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) hay = hay || tinta(x + dx, y + dy);
      EXPECT_TRUE(hay) << "no ink at (" << q.x << ", " << q.y << ")";
      ++vistos;
    }
    EXPECT_GT(vistos, 10);
  }
};

constexpr punto X0{100, 75};  // the middle of the view

punto direccion(double grados) { return {std::cos(grados * M_PI / 180), std::sin(grados * M_PI / 180)}; }

// Circles through the middle of the view, their centre at a distance R in
// several directions: the visible part is an arc (nearly a straight line)
// through X0.
TEST_F(Lejanos, CircunferenciasEnormesSeDibujanDondePasan) {
  for (double R : {1e4, 1e8, 1e11, 1e13, 1e15}) {
    for (double grados : {10.0, 55.0, 100.0, 235.0, 300.0}) {
      SCOPED_TRACE(testing::Message() << "radius " << R << " centre towards " << grados << "°");
      const punto u = direccion(grados);
      const punto C{X0.x - R * u.x, X0.y - R * u.y};
      limpia();
      dibuja_circunferencia(lienzo(), 0, 1, C, X0, -1);
      // Distance from the circle, written about X0 so that it is exact for a
      // far centre: (|w + R·u|² − R²) / (|P − C| + R) with w = P − X0.
      auto distancia = [&](punto p) {
        const double wx = p.x - X0.x, wy = p.y - X0.y;
        return std::fabs((wx * wx + wy * wy + 2 * R * (wx * u.x + wy * u.y)) /
                         (std::hypot(wx + R * u.x, wy + R * u.y) + R));
      };
      auto punto_en = [&](double s) {  // the circle by arc length from X0
        const double a = s / R;
        return punto{X0.x + R * (std::cos(a) - 1) * u.x - R * std::sin(a) * u.y,
                     X0.y + R * (std::cos(a) - 1) * u.y + R * std::sin(a) * u.x};
      };
      espera_dibujo(distancia, punto_en, -250, 250);
    }
  }
}

// Segments and rays from a point A of the view whose other point lies F away
// along a direction, the segment given either way round, and a ray from F
// behind the view through its middle: what shows is the ray from A, or the
// whole line. (A segment with both ends far would not be known to a pixel
// where it passes the view: its ends are rounded to thousands of units.)
TEST_F(Lejanos, SegmentosYSemirrectasConUnExtremoLejano) {
  enum que { segmento_desde_a, segmento_hacia_a, semirrecta_desde_a, semirrecta_lejana };
  for (double F : {1e3, 1e12, 1e16, 1e19, 1e21, 1e24}) {
    for (double grados : {0.0, 20.0, 70.0, 90.0, 135.0, 160.0, 200.0, 290.0}) {
      for (que q : {segmento_desde_a, segmento_hacia_a, semirrecta_desde_a, semirrecta_lejana}) {
        SCOPED_TRACE(testing::Message() << "far end at " << F << " towards " << grados << "°, case " << q);
        const punto u = direccion(grados);
        const punto A{X0.x - 40 * u.x, X0.y - 40 * u.y};
        const punto lejos{X0.x + F * u.x, X0.y + F * u.y};
        const punto detras{X0.x - F * u.x, X0.y - F * u.y};
        limpia();
        switch (q) {
          case segmento_desde_a: dibuja_segmento(lienzo(), 0, 1, A, lejos); break;
          case segmento_hacia_a: dibuja_segmento(lienzo(), 0, 1, lejos, A); break;
          case semirrecta_desde_a: dibuja_semirrecta(lienzo(), 0, 1, A, lejos); break;
          case semirrecta_lejana: dibuja_semirrecta(lienzo(), 0, 1, detras, X0); break;
        }
        const bool desde_a = q != semirrecta_lejana;
        auto distancia = [&](punto p) {
          const double wx = p.x - A.x, wy = p.y - A.y;
          double t = wx * u.x + wy * u.y;
          if (desde_a && t < 0) t = 0;  // nothing behind A
          return std::hypot(wx - t * u.x, wy - t * u.y);
        };
        auto punto_en = [&](double t) { return punto{A.x + t * u.x, A.y + t * u.y}; };
        espera_dibujo(distancia, punto_en, desde_a ? 0 : -300, 300);
      }
    }
  }
}

}  // namespace
