// The quick aliased strokes of a drag: lines that follow the ideal line one
// pixel per step and leave out their last pixel, ellipses whose ink lies on
// the curve, cutting to the image for far-away ends, and the canvas that
// uses them only for what they can draw.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <set>
#include <utility>

#include "platform/lienzo.h"
#include "platform/trazo_rapido.h"

namespace {

using namespace plataforma;

constexpr QRgb fondo = 0xFFFFFFFF, tinta = 0xFF0000FF, relleno = 0xFF00FF00;

struct imagen {
  QImage im{64, 48, QImage::Format_RGB32};
  imagen() { im.fill(fondo); }
  std::set<std::pair<int, int>> con(QRgb c) const {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x)
        if (im.pixel(x, y) == c) s.insert({x, y});
    return s;
  }
};

TEST(TrazoRapido, LaLineaVaPasoAPasoPorLaRectaSinSuUltimoPixel) {
  const int casos[][4] = {{5, 5, 40, 20},  {40, 20, 5, 5},  {10, 40, 12, 2}, {12, 2, 10, 40}, {0, 0, 63, 47},
                          {30, 10, 30, 30}, {30, 30, 30, 10}, {2, 7, 50, 7},  {50, 7, 2, 7},   {3, 44, 60, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c[0] << "," << c[1] << " -> " << c[2] << "," << c[3]);
    imagen i;
    linea_rapida(i.im, c[0], c[1], c[2], c[3], tinta);
    const auto ink = i.con(tinta);
    const int dx = c[2] - c[0], dy = c[3] - c[1];
    const int n = std::max(std::abs(dx), std::abs(dy));
    EXPECT_EQ(static_cast<int>(ink.size()), n);
    EXPECT_TRUE(ink.count({c[0], c[1]}));
    EXPECT_FALSE(ink.count({c[2], c[3]}));
    for (const auto& [x, y] : ink) {
      // Along the longer axis the pixel is a step; across it, the nearest
      // pixel to the ideal line.
      if (std::abs(dx) >= std::abs(dy)) {
        const double k = static_cast<double>(x - c[0]) / dx;
        EXPECT_GE(k, 0.0);
        EXPECT_LE(std::fabs(c[1] + k * dy - y), 0.5 + 1e-9) << x << "," << y;
      } else {
        const double k = static_cast<double>(y - c[1]) / dy;
        EXPECT_GE(k, 0.0);
        EXPECT_LE(std::fabs(c[0] + k * dx - x), 0.5 + 1e-9) << x << "," << y;
      }
    }
  }
  imagen vacia;
  linea_rapida(vacia.im, 20, 20, 20, 20, tinta);
  EXPECT_TRUE(vacia.con(tinta).empty()) << "a line of no length draws nothing";
}

TEST(TrazoRapido, LosExtremosLejanosSeCortanALaImagen) {
  imagen fila;
  linea_rapida(fila.im, -100000, 24, 100000, 24, tinta);
  const auto f = fila.con(tinta);
  EXPECT_EQ(f.size(), 64u);
  for (const auto& p : f) EXPECT_EQ(p.second, 24);

  imagen diagonal;
  linea_rapida(diagonal.im, -1000000000, -1000000000, 1000000000, 1000000000, tinta);
  const auto d = diagonal.con(tinta);
  EXPECT_EQ(d.size(), 48u);
  for (const auto& [x, y] : d) EXPECT_EQ(x, y);

  imagen pendiente, corta;
  linea_rapida(pendiente.im, -3000, -1000, 3000, 1000, tinta);  // through (0, 0), slope 1/3
  linea_rapida(corta.im, 0, 0, 63, 21, tinta);
  auto lejos = pendiente.con(tinta), cerca = corta.con(tinta);
  cerca.insert({63, 21});
  EXPECT_EQ(lejos, cerca) << "the visible part is the same as the short line's";

  imagen fuera;
  linea_rapida(fuera.im, -500, -10, 500, -3, tinta);
  linea_rapida(fuera.im, 70, -20, 90, 60, tinta);
  EXPECT_TRUE(fuera.con(tinta).empty());
}

TEST(TrazoRapido, LaElipseTieneSuTintaSobreLaCurvaYDentroDeSuCaja) {
  struct caso {
    int l, t, r, b;
  } casos[] = {{10, 5, 51, 46}, {10, 4, 50, 44}, {2, 10, 62, 30}, {30, 20, 35, 25}};
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.l << "," << c.t << "," << c.r << "," << c.b);
    imagen i;
    elipse_rapida(i.im, c.l, c.t, c.r, c.b, tinta, false, relleno);
    const auto ink = i.con(tinta);
    const double cx = (c.l + c.r - 1) / 2.0, cy = (c.t + c.b - 1) / 2.0;
    const double rx = (c.r - c.l - 1) / 2.0, ry = (c.b - c.t - 1) / 2.0;
    for (const auto& [x, y] : ink) {
      EXPECT_TRUE(x >= c.l && x < c.r && y >= c.t && y < c.b) << x << "," << y;
      // The normalised radius of an ink pixel is about one.
      const double u = (x - cx) / rx, v = (y - cy) / ry;
      EXPECT_NEAR(std::hypot(u, v), 1.0, 1.0 / std::min(rx, ry) + 1e-9) << x << "," << y;
    }
    // No gap: every point of the curve has ink within a pixel.
    for (int g = 0; g < 360; ++g) {
      const double a = g * M_PI / 180.0, px = cx + rx * std::cos(a), py = cy + ry * std::sin(a);
      bool cerca = false;
      for (const auto& [x, y] : ink) cerca = cerca || (std::fabs(x - px) <= 1.0 && std::fabs(y - py) <= 1.0);
      EXPECT_TRUE(cerca) << g << " degrees";
    }
    EXPECT_TRUE(i.con(relleno).empty());
    // Filled, the inside takes the brush and the outline stays the same.
    imagen llena;
    elipse_rapida(llena.im, c.l, c.t, c.r, c.b, tinta, true, relleno);
    EXPECT_EQ(llena.con(tinta), ink);
    EXPECT_EQ(llena.im.pixel(static_cast<int>(cx), static_cast<int>(cy)), relleno);
  }
}

TEST(TrazoRapido, UnaCircunferenciaEnormeSoloPintaLoQueSeVe) {
  // Radius one million, the centre far below the image: its top crosses
  // row 20 nearly flat.
  imagen i;
  const int cy = 1000020;
  elipse_rapida(i.im, 32 - 1000000, cy - 1000000, 32 + 1000001, cy + 1000001, tinta, false, relleno);
  const auto ink = i.con(tinta);
  ASSERT_FALSE(ink.empty());
  for (const auto& p : ink) EXPECT_EQ(p.second, 20);
  imagen fuera;
  elipse_rapida(fuera.im, -2000000, -2000000, -1000000, -1000000, tinta, true, relleno);
  EXPECT_TRUE(fuera.con(tinta).empty());
  imagen fila;
  elipse_rapida(fila.im, 5, 9, 25, 10, tinta, false, relleno);  // one pixel high
  EXPECT_EQ(fila.con(tinta).size(), 20u);
}

TEST(TrazoRapido, ElLienzoSoloLoUsaParaLoQueSabeDibujar) {
  imagen rapida, normal;
  TCanvas a(&rapida.im), b(&normal.im);
  a.pon_suavizado(false);
  b.pon_suavizado(false);
  a.pon_rapido(true);
  for (TCanvas* c : {&a, &b}) {
    c->Pen.Color = 0xFF0000;  // blue as 0x00BBGGRR
    c->Brush.Style = estilo_brocha::nula;
    c->MoveTo(3, 3);
    c->LineTo(60, 3);
    c->Rectangle(10, 10, 20, 20);
    c->termina();
  }
  EXPECT_EQ(rapida.con(tinta), normal.con(tinta)) << "a level line and a rectangle are the same either way";

  // A dotted pen and an XOR pen are not for the quick strokes: they draw as
  // the painter does, and an XOR line drawn twice leaves nothing.
  imagen raya_r, raya_n;
  TCanvas c(&raya_r.im), d(&raya_n.im);
  c.pon_suavizado(false);
  d.pon_suavizado(false);
  c.pon_rapido(true);
  for (TCanvas* l : {&c, &d}) {
    l->Pen.Color = 0xFF0000;
    l->Pen.Style = estilo_pluma::punteada;
    l->MoveTo(0, 30);
    l->LineTo(63, 30);
    l->termina();
  }
  EXPECT_EQ(raya_r.im, raya_n.im);
  c.Pen.Style = estilo_pluma::solida;
  c.Pen.Mode = modo_pluma::xor_;
  const QImage antes = raya_r.im.copy();
  for (int k = 0; k < 2; ++k) {
    c.MoveTo(5, 40);
    c.LineTo(50, 12);
  }
  c.termina();
  EXPECT_EQ(raya_r.im, antes);
}

// A filled rectangle's rows are filled several pixels to a store once a row
// reaches a 16-byte boundary: every start column against that boundary and
// every width, from none to past two such runs, give exactly the box.
TEST(TrazoRapido, ElRectanguloRellenoCubreSuCajaEnteraYNadaMas) {
  for (int l = 0; l < 8; ++l)
    for (int ancho = 0; ancho <= 40; ++ancho) {
      SCOPED_TRACE(testing::Message() << "left " << l << ", width " << ancho);
      imagen i;
      const int t = 3, b = 9, r = l + ancho;
      rectangulo_rapido(i.im, l, t, r, b, tinta, true, relleno);
      int errores = 0;
      for (int y = 0; y < i.im.height(); ++y)
        for (int x = 0; x < i.im.width(); ++x) {
          const bool dentro = x >= l && x < r && y >= t && y < b;
          const bool borde = dentro && (x == l || x == r - 1 || y == t || y == b - 1);
          const QRgb esperado = !dentro ? fondo : borde ? tinta : relleno;
          errores += i.im.pixel(x, y) != esperado;
        }
      EXPECT_EQ(errores, 0);
    }
}

}  // namespace
