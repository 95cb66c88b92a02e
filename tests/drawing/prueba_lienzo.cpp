// The canvas: device-context footprints without antialiasing, pen styles,
// raster operations, clipping of far-away lines and the device pixel ratio.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <QImage>

#include "platform/lienzo.h"
#include "platform/mapa_bits.h"

using namespace plataforma;

namespace {

// Paints on a small white bitmap through its canvas and reads the pixels back, so drawing rules
// are checked as exact footprints. SetUp gives each test a fresh 60 x 40 bitmap with antialiasing
// off, which makes a pixel either inked or not. The tests set the pen, brush and font on the
// shared canvas, draw, then ask tinta, cuenta or fila what was inked. A test that draws several
// pictures fills the image white between them, since those helpers take anything but white as ink.
struct Lienzo : ::testing::Test {
  void SetUp() override {
    bmp.SetSize(60, 40);
    c = bmp.Canvas();
    c->pon_suavizado(false);
  }
  bool tinta(int x, int y) { return bmp.imagen().pixel(x, y) != 0xFFFFFFFF; }
  int cuenta() {
    int n = 0;
    const QImage& im = bmp.imagen();
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) n += im.pixel(x, y) != 0xFFFFFFFF;
    return n;
  }
  // Both ends are included, so the string has x1 - x0 + 1 characters and can be compared with a
  // drawn pattern.
  std::string fila(int y, int x0, int x1) {
    std::string s;
    for (int x = x0; x <= x1; ++x) s += tinta(x, y) ? '#' : '.';
    return s;
  }
  TBitmap bmp;
  // Handed out by bmp in SetUp and not freed here; it must not be used once bmp is gone.
  TCanvas* c = nullptr;
};

TEST_F(Lienzo, LineToLeavesOutItsLastPixel) {
  c->MoveTo(2, 5);
  c->LineTo(9, 5);
  EXPECT_EQ(fila(5, 0, 10), "..#######..");
  c->MoveTo(2, 10);
  c->LineTo(7, 15);  // diagonal: (2,10)..(6,14)
  EXPECT_TRUE(tinta(2, 10));
  EXPECT_TRUE(tinta(6, 14));
  EXPECT_FALSE(tinta(7, 15));
  // The pen still stops on the end point that was not drawn, so a following LineTo inks it as its
  // own first pixel and a chain has no gap or double pixel.
  EXPECT_EQ(c->PenPos().x, 7);
  EXPECT_EQ(cuenta(), 7 + 5);
  // In every direction the first pixel is drawn and the last is not.
  const int dirs[][2] = {{10, 0}, {-10, 0}, {0, 10}, {0, -10}, {7, 7}, {-7, -7}, {9, -4}, {-4, 9}, {-9, 3}};
  for (const auto& d : dirs) {
    bmp.imagen().fill(Qt::white);
    c->MoveTo(30, 20);
    c->LineTo(30 + d[0], 20 + d[1]);
    EXPECT_TRUE(tinta(30, 20)) << d[0] << "," << d[1];
    EXPECT_FALSE(tinta(30 + d[0], 20 + d[1])) << d[0] << "," << d[1];
    // One pixel per step along the longer axis: (9,-4) gives 9 pixels, (7,7) gives 7.
    EXPECT_EQ(cuenta(), std::max(std::abs(d[0]), std::abs(d[1]))) << d[0] << "," << d[1];
  }
}

// A thin aliased line takes, at each step along its longer axis, the pixel
// nearest the ideal line, in copy and in XOR mode, as the quick strokes do.
TEST_F(Lienzo, ThinAliasedLinesStayWithinHalfAPixelOfTheIdealLine) {
  // Most lines come in both directions, because rounding at each step could otherwise favour one
  // of them.
  const int casos[][4] = {{5, 5, 40, 20},  {40, 20, 5, 5},   {10, 38, 12, 2}, {12, 2, 10, 38},
                          {0, 0, 59, 39},  {3, 36, 57, 1},   {57, 1, 3, 36},  {1, 2, 58, 3},
                          {58, 3, 1, 2},   {20, 1, 23, 38},  {2, 30, 50, 11}, {50, 11, 2, 30}};
  for (bool en_xor : {false, true}) {
    for (const auto& k : casos) {
      SCOPED_TRACE(testing::Message() << (en_xor ? "xor " : "copy ") << k[0] << "," << k[1] << " -> " << k[2]
                                      << "," << k[3]);
      bmp.imagen().fill(Qt::white);
      // XOR with white inks a white image black.
      c->Pen.Color = en_xor ? 0xFFFFFF : 0x000000;
      c->Pen.Mode = en_xor ? modo_pluma::xor_ : modo_pluma::copia;
      c->MoveTo(k[0], k[1]);
      c->LineTo(k[2], k[3]);
      const int dx = k[2] - k[0], dy = k[3] - k[1];
      // In XOR mode this also catches a pixel visited twice, which would turn white again and be
      // missing from the count.
      EXPECT_EQ(cuenta(), std::max(std::abs(dx), std::abs(dy)));
      double peor = 0.0;
      for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x) {
          if (!tinta(x, y)) continue;
          const bool en_x = std::abs(dx) >= std::abs(dy);
          // Dividing by the signed length makes t run from 0 to 1 in either direction. For (5,5)
          // to (40,20) the pixel at x = 12 has t = 7 / 35 = 0.2, so the ideal y is 5 + 0.2 * 15 =
          // 8.
          const double t = en_x ? static_cast<double>(x - k[0]) / dx : static_cast<double>(y - k[1]) / dy;
          const double ideal = en_x ? k[1] + t * dy : k[0] + t * dx;
          peor = std::max(peor, std::fabs(ideal - (en_x ? y : x)));
        }
      // Exact ties occur: from (10,38) to (12,2), nine rows up, the ideal x is 10.5 and either
      // neighbour is half a pixel off. The small margin absorbs floating-point rounding there.
      EXPECT_LE(peor, 0.5 + 1e-9);
    }
  }
}

TEST_F(Lienzo, BoxesLeaveOutTheirRightAndBottomEdge) {
  c->Pen.Color = 0;
  c->Brush.Color = 0;
  c->Rectangle(10, 10, 13, 13);  // 3 x 3
  EXPECT_EQ(cuenta(), 9);
  EXPECT_TRUE(tinta(12, 12));
  EXPECT_FALSE(tinta(13, 12));
  bmp.imagen().fill(Qt::white);
  c->Ellipse(20, 20, 25, 25);  // a disc of 5 pixels
  // A 5 x 5 box loses just its four corner pixels, which leaves the 21 counted below.
  for (int y = 20; y < 25; ++y)
    for (int x = 20; x < 25; ++x) EXPECT_EQ(tinta(x, y), !((x == 20 || x == 24) && (y == 20 || y == 24))) << x << "," << y;
  EXPECT_EQ(cuenta(), 21);
}

TEST_F(Lienzo, PenStylesAndWidths) {
  struct caso {
    estilo_pluma estilo;
    const char* patron;
  } casos[] = {
      {estilo_pluma::solida, "####################"},
      {estilo_pluma::punteada, "###...###...###...##"},
      {estilo_pluma::raya_punto, "#########......###.."},
      {estilo_pluma::nula, "...................."},
  };
  for (const caso& k : casos) {
    bmp.imagen().fill(Qt::white);
    c->Pen.Style = k.estilo;
    c->MoveTo(0, 3);
    c->LineTo(20, 3);
    EXPECT_EQ(fila(3, 0, 19), k.patron);
  }
  c->Pen.Style = estilo_pluma::solida;
  for (int w : {1, 3, 5}) {
    bmp.imagen().fill(Qt::white);
    c->Pen.Width = w;
    c->MoveTo(20, 20);
    c->LineTo(40, 20);
    int filas = 0;
    // Column 30 is the middle of the line, away from its ends, so their shape cannot change the
    // number of rows counted.
    for (int y = 10; y < 30; ++y) filas += tinta(30, y);
    EXPECT_EQ(filas, w);
  }
}

TEST_F(Lienzo, ArcRunsCounterClockwiseFromStartToEnd) {
  // Upper half: from the radial to the right to the radial to the left.
  c->Arc(10, 10, 31, 31, 40, 20, 0, 20);
  // The box from 10 to 31 leaves out its far edges, so the ellipse touches rows 10 and 30. Ink on
  // row 10 alone tells that the upper half was drawn and not the lower.
  bool arriba = false, abajo = false;
  for (int x = 10; x <= 30; ++x) {
    arriba |= tinta(x, 10);
    abajo |= tinta(x, 30);
  }
  EXPECT_TRUE(arriba);
  EXPECT_FALSE(abajo);
  // Equal radials give the whole ellipse.
  bmp.imagen().fill(Qt::white);
  c->Arc(10, 10, 31, 31, 40, 20, 40, 20);
  EXPECT_TRUE(tinta(20, 10));
  EXPECT_TRUE(tinta(20, 30));
}

TEST_F(Lienzo, XorPenDrawnTwiceRestoresEvenWithAntialiasingOn) {
  c->pon_suavizado(true);
  // Half of the bitmap becomes green, so the strokes cross two background colours and must restore
  // both.
  c->Brush.Color = 0x00FF00;
  c->PatBlt(0, 0, 30, 40);
  const QImage antes = bmp.imagen().copy();
  c->Pen.Mode = modo_pluma::xor_;
  c->Pen.Color = 0xFFFFFF;
  // Without a brush the ellipse is an outline only, and the test concerns the pen alone.
  c->Brush.Style = estilo_brocha::nula;
  for (int vez = 0; vez < 2; ++vez) {
    c->MoveTo(3, 2);
    c->LineTo(55, 37);
    c->Ellipse(5, 5, 40, 30);
    const TPoint p[] = {{1, 1}, {50, 8}, {20, 35}};
    c->Polyline(p, 3);
    // After the first round the picture must differ; otherwise strokes that drew nothing would
    // pass the final comparison. An edge blended by partial coverage could not be undone by a
    // second XOR, so these strokes have to be all or nothing.
    if (vez == 0) {
      EXPECT_NE(bmp.imagen(), antes);
    }
  }
  EXPECT_EQ(bmp.imagen(), antes);
}

TEST_F(Lienzo, BlitRasterOperationsAreBitwise) {
  TBitmap otro;
  otro.SetSize(60, 40);
  otro.imagen().fill(QColor(0x0F, 0xF0, 0x55));
  struct caso {
    operacion_raster op;
    QRgb esperado;
  } casos[] = {
      {operacion_raster::copia, qRgb(0x0F, 0xF0, 0x55)},
      {operacion_raster::o, qRgb(0x3F, 0xF0, 0xD5)},
      {operacion_raster::y, qRgb(0x0C, 0x30, 0x44)},
      {operacion_raster::xor_, qRgb(0x33, 0xC0, 0x91)},
  };
  for (const caso& k : casos) {
    bmp.imagen().fill(QColor(0x3C, 0x30, 0xC4));
    c->BitBlt(0, 0, 60, 40, otro, 0, 0, k.op);
    EXPECT_EQ(bmp.imagen().pixel(17, 9), k.esperado) << static_cast<int>(k.op);
    // The operation must leave alpha alone: XOR of two opaque alphas would give 0.
    EXPECT_EQ(qAlpha(bmp.imagen().pixel(17, 9)), 0xFF);
  }
}

TEST_F(Lienzo, FarAwayDottedLineIsCutAndKeepsItsVisiblePart) {
  c->Pen.Style = estilo_pluma::punteada;
  c->MoveTo(0, 20);
  c->LineTo(59, 20);
  // The short line is the reference for the far one. It leaves out x = 59, which is why the
  // comparison stops at 58.
  const QImage cerca = bmp.imagen().copy();
  bmp.imagen().fill(Qt::white);
  QElapsedTimer t;
  t.start();
  c->MoveTo(0, 20);
  c->LineTo(600000000, 20);
  // At 6 pixels a period the whole line would hold 100 million dashes; the time limit holds only
  // if the part outside is cut before the pattern is laid.
  EXPECT_LT(t.elapsed(), 500);
  for (int x = 0; x < 59; ++x) EXPECT_EQ(bmp.imagen().pixel(x, 20), cerca.pixel(x, 20)) << x;
  // A line wholly outside moves the pen and draws nothing.
  bmp.imagen().fill(Qt::white);
  c->MoveTo(-1000000, -5);
  c->LineTo(1000000, -5);
  EXPECT_EQ(cuenta(), 0);
  EXPECT_EQ(c->PenPos().x, 1000000);
}

// A dotted or dash-dot line drawn as a chain of short links, each LineTo
// from where the last one ended, lays the same pattern as one line over the
// whole length, antialiased or not; a MoveTo starts the pattern again.
TEST_F(Lienzo, DashPatternRunsOnAlongAChainOfLines) {
  struct recta {
    int dx, dy;
  };
  for (const bool suave : {true, false}) {
    for (const estilo_pluma estilo : {estilo_pluma::punteada, estilo_pluma::raya_punto}) {
      for (const recta d : {recta{1, 0}, recta{0, 1}, recta{1, 1}}) {
        SCOPED_TRACE(testing::Message() << (suave ? "antialiased" : "aliased") << " style "
                                        << static_cast<int>(estilo) << " along (" << d.dx << "," << d.dy << ")");
        c->pon_suavizado(suave);
        c->Pen.Color = 0;
        c->Pen.Width = 1;
        c->Pen.Style = estilo;
        // Draws the links one after another. With cortada a MoveTo to the pen's own place comes
        // before each link: no point changes, only the pattern restarts.
        auto dibuja = [&](bool cortada) {
          bmp.imagen().fill(Qt::white);
          int x = 2, y = 2;
          c->MoveTo(x, y);
          for (const int l : {1, 2, 3, 4, 5, 2, 3, 1, 4, 5, 3}) {
            x += l * d.dx;
            y += l * d.dy;
            if (cortada) c->MoveTo(c->PenPos().x, c->PenPos().y);
            c->LineTo(x, y);
          }
          c->termina();
          return bmp.imagen().copy();
        };
        const QImage cadena = dibuja(false);
        bmp.imagen().fill(Qt::white);
        c->MoveTo(2, 2);
        // The links add up to 33 steps, so this single line covers the same pixels as the chain.
        c->LineTo(2 + 33 * d.dx, 2 + 33 * d.dy);
        c->termina();
        const QImage una = bmp.imagen().copy();
        EXPECT_TRUE(cadena == una);
        // This also proves that the comparison can fail. Links of at most 5 steps are shorter than
        // the first dash of 9, so a dash-dot pattern restarted at each link comes out without
        // gaps.
        EXPECT_FALSE(dibuja(true) == una) << "a MoveTo starts the pattern again";
      }
    }
  }
}

TEST_F(Lienzo, LogicalPixelsOnAHighDensityBitmap) {
  TBitmap doble;
  doble.SetSize(30, 20, 2.0);
  TCanvas* d = doble.Canvas();
  d->pon_suavizado(false);
  EXPECT_EQ(d->ancho(), 30);
  EXPECT_EQ(d->alto(), 20);
  // With a ratio of 2, logical pixel (5,7) covers device pixels (10,14) to (11,15), four in all.
  d->SetPixel(5, 7, 0);
  const QImage& im = doble.imagen();
  ASSERT_EQ(im.width(), 60);
  int n = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) n += im.pixel(x, y) != 0xFFFFFFFF;
  EXPECT_EQ(n, 4);
  EXPECT_NE(im.pixel(10, 14), 0xFFFFFFFFu);
  EXPECT_NE(im.pixel(11, 15), 0xFFFFFFFFu);
}

TEST_F(Lienzo, TextMeasuresAndOpaqueBackground) {
  c->Font.Name = "Arial";
  c->Font.Size = 12;
  // An exact width, so it depends on the font the system supplies under this name.
  EXPECT_EQ(c->TextWidth("Hello, World 123"), 118);
  // The face's ascent and descent (14 + 3) widened by the caron of \x8A and
  // the cedilla of \xB8, which reach a row beyond them.
  EXPECT_EQ(c->TextHeight("Wg"), 19);
  c->SetBkMode(fondo_opaco);
  c->SetBkColor(0x00FF00);
  c->TextOut(2, 2, "ab");
  EXPECT_EQ(bmp.imagen().pixel(2, 2), qRgb(0, 0xFF, 0));  // top-left corner of the box
  c->SetBkMode(fondo_transparente);
  bmp.imagen().fill(Qt::white);
  c->TextOut(2, 2, "ab");
  EXPECT_EQ(bmp.imagen().pixel(2, 2), 0xFFFFFFFFu);
  // The text itself must still be drawn; a white corner alone would also fit an empty picture.
  EXPECT_GT(cuenta(), 10);
}

// Accents and cedillas that reach beyond the font's ascent and descent stay
// inside the measured box, with and without antialiasing (which hints the
// glyphs differently).
TEST_F(Lienzo, InkOfTheTallestAndDeepestGlyphsStaysInTheTextBox) {
  for (const char* cara : {"Arial", "Times New Roman", "Courier New"})
    for (int puntos : {8, 12, 14})
      for (bool suave : {false, true}) {
        bmp.imagen().fill(Qt::white);
        c->pon_suavizado(suave);
        c->Font.Name = cara;
        c->Font.Size = puntos;
        c->SetBkMode(fondo_transparente);
        c->TextOut(2, 2, "\x8A\xC1\xB8\xE7g");
        // The height is asked for a string without accents, so it has to come from the face and
        // not from the letters measured.
        const int h = c->TextHeight("Wg");
        const QImage& im = bmp.imagen();
        // Both start past the opposite edge, so the first inked row sets them.
        int arriba = im.height(), abajo = -1;
        for (int y = 0; y < im.height(); ++y)
          for (int x = 0; x < im.width(); ++x)
            if (tinta(x, y)) arriba = std::min(arriba, y), abajo = std::max(abajo, y);
        EXPECT_GE(arriba, 2) << cara << " " << puntos << (suave ? " smooth" : "");
        EXPECT_LT(abajo, 2 + h) << cara << " " << puntos << (suave ? " smooth" : "");
      }
}

TEST_F(Lienzo, CopiesOfTheBitmapDoNotSeeLaterPainting) {
  c->SetPixel(1, 1, 0);
  // Copied between two paintings: it must hold the first pixel and not the second.
  TBitmap copia(bmp);
  c->SetPixel(2, 2, 0);
  EXPECT_NE(copia.imagen().pixel(1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(copia.imagen().pixel(2, 2), 0xFFFFFFFFu);
  EXPECT_NE(bmp.imagen().pixel(2, 2), 0xFFFFFFFFu);
  bmp.SetSize(10, 10);  // resizing while painting is safe
  // The canvas obtained before the resize must paint on the new image.
  c->SetPixel(3, 3, 0);
  EXPECT_NE(bmp.imagen().pixel(3, 3), 0xFFFFFFFFu);
}

}  // namespace
