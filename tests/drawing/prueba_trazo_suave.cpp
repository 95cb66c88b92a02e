// The strokes written in place: where their ink lies against the painter's
// own antialiased strokes, the same picture whatever the number of bands and
// threads (a batch drawn while it still fills included), far-away ends, and
// the order against what the painter draws between them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "platform/lienzo.h"
#include "platform/mapa_bits.h"
#include "platform/trazo_suave.h"

namespace {

using namespace plataforma;

constexpr QRgb blanco = 0xFFFFFFFF;

// Restores the threads the strokes may use after a case that limits them.
struct hilos_limitados {
  explicit hilos_limitados(int n) { limita_hilos_de_dibujo(n); }
  ~hilos_limitados() { limita_hilos_de_dibujo(0); }
};

int oscuridad(QRgb p) { return 765 - qRed(p) - qGreen(p) - qBlue(p); }

// True when some pixel within one of (x, y) has ink.
bool tinta_cerca(const QImage& im, int x, int y) {
  for (int j = y - 1; j <= y + 1; ++j)
    for (int i = x - 1; i <= x + 1; ++i)
      if (i >= 0 && j >= 0 && i < im.width() && j < im.height() && im.pixel(i, j) != blanco) return true;
  return false;
}

struct figura {
  enum { linea, circulo } c;
  int a, b, x, y;  // the ends, or the box
};

TEST(TrazoSuave, LaTintaCaeDondeLaPoneElPintor) {
  const figura casos[] = {
      {figura::linea, 5, 7, 90, 7},     {figura::linea, 90, 60, 5, 60},  {figura::linea, 10, 5, 80, 55},
      {figura::linea, 80, 5, 12, 58},   {figura::linea, 50, 3, 53, 62},  {figura::linea, 30, 60, 31, 2},
      {figura::circulo, 10, 10, 61, 61}, {figura::circulo, 40, 20, 56, 36}, {figura::circulo, 5, 20, 96, 45},
  };
  for (const figura& f : casos) {
    SCOPED_TRACE(testing::Message() << f.a << "," << f.b << " " << f.x << "," << f.y);
    TBitmap nuestro;
    nuestro.SetSize(100, 70);
    TCanvas* c = nuestro.Canvas();
    c->Pen.Color = 0;
    c->Brush.Style = estilo_brocha::nula;
    QImage pintor(100, 70, QImage::Format_RGB32);
    pintor.fill(blanco);
    {
      QPainter p(&pintor);
      p.setRenderHint(QPainter::Antialiasing);
      QPen q(Qt::black, 1);
      q.setCapStyle(Qt::FlatCap);
      p.setPen(q);
      if (f.c == figura::linea) {
        c->MoveTo(f.a, f.b);
        c->LineTo(f.x, f.y);
        p.drawLine(QPointF(f.a + 0.5, f.b + 0.5), QPointF(f.x + 0.5, f.y + 0.5));
      } else {
        c->Ellipse(f.a, f.b, f.x, f.y);
        p.drawEllipse(QRectF(f.a + 0.5, f.b + 0.5, f.x - f.a - 1, f.y - f.b - 1));
      }
    }
    const QImage& im = nuestro.imagen();
    int fuertes = 0, total_nuestro = 0, total_pintor = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) {
        total_nuestro += oscuridad(im.pixel(x, y));
        total_pintor += oscuridad(pintor.pixel(x, y));
        // Half-inked pixels of each stand within a pixel of the other's ink.
        if (oscuridad(im.pixel(x, y)) > 382) {
          ++fuertes;
          EXPECT_TRUE(tinta_cerca(pintor, x, y)) << "ours at " << x << "," << y;
        }
        if (oscuridad(pintor.pixel(x, y)) > 382) {
          EXPECT_TRUE(tinta_cerca(im, x, y)) << "painter's at " << x << "," << y;
        }
      }
    EXPECT_GT(fuertes, 0);
    // As much ink in all, within a fifth.
    EXPECT_NEAR(total_nuestro, total_pintor, total_pintor / 5);
  }
}

TEST(TrazoSuave, UnaLineaDejaFueraSuUltimoPixelYUnaHorizontalCubreSuFila) {
  TBitmap b;
  b.SetSize(40, 20);
  TCanvas* c = b.Canvas();
  c->Pen.Color = 0x0000FF;
  c->MoveTo(3, 9);
  c->LineTo(30, 9);
  const QImage& im = b.imagen();
  for (int x = 0; x < 40; ++x) {
    const QRgb esperado = x >= 3 && x < 30 ? qRgb(255, 0, 0) : blanco;
    EXPECT_EQ(im.pixel(x, 9), esperado) << x;
    EXPECT_EQ(im.pixel(x, 8), blanco) << x;
    EXPECT_EQ(im.pixel(x, 10), blanco) << x;
  }
}

// Enough strokes over the whole image that the batch goes to the bands.
void dibuja_muchas(TCanvas* c) {
  c->Brush.Color = 0xFFFFFF;
  c->PatBlt(0, 0, 400, 300);
  c->Brush.Style = estilo_brocha::nula;
  for (int i = 0; i < 150; ++i) {
    c->Pen.Color = (i * 0x1F3D5B) & 0xFFFFFF;
    c->MoveTo(-50 + i * 3, -20);
    c->LineTo(450 - i * 2, 330 - i);
    c->MoveTo(-30, i * 2);
    c->LineTo(430, 300 - i * 2);
    c->Ellipse(200 - i, 150 - i / 2, 200 + i, 150 + i / 2);
  }
  c->Brush.Style = estilo_brocha::solida;
  for (int i = 0; i < 60; ++i) {
    c->Brush.Color = (i * 0x2A1B0C) & 0xFFFFFF;
    c->Ellipse(i * 6, i * 5, i * 6 + 40, i * 5 + 40);
    c->SetPixel(i * 6, 299 - i, 0x00FF00);
  }
}

// More strokes than the batch hands to the other threads at a time, so the
// bands are drawn while the batch still fills; the painter's fills and a
// dotted line in the middle of them must still come in their order.
void dibuja_lote_grande(TCanvas* c) {
  c->Brush.Color = 0xFFFFFF;
  c->PatBlt(0, 0, 400, 300);
  for (int i = 0; i < 12000; ++i) {
    c->Brush.Style = estilo_brocha::nula;
    c->Pen.Color = static_cast<int32_t>((static_cast<uint32_t>(i) * 0x1F3D5Bu) & 0xFFFFFFu);
    c->MoveTo(-50 + i % 500, -20 + i % 37);
    c->LineTo(450 - i % 300, 330 - i % 350);
    c->MoveTo(i % 400, 0);
    c->LineTo(399 - i % 400, 299);
    c->Ellipse(200 - 6 - i % 150, 150 - 6 - i % 90, 200 + 6 + i % 150, 150 + 6 + i % 90);
    if (i % 6000 == 5999) {
      c->Brush.Style = estilo_brocha::solida;
      c->Brush.Color = static_cast<int32_t>((static_cast<uint32_t>(i) * 0x2A1B0Cu) & 0xFFFFFFu);
      c->PatBlt(i / 40, 40, 60, 200);
      c->Pen.Style = estilo_pluma::punteada;
      c->MoveTo(0, i / 50);
      c->LineTo(400, 300 - i / 50);
      c->Pen.Style = estilo_pluma::solida;
    }
  }
}

TEST(TrazoSuave, LasBandasDanLaMismaImagenQueUnSoloHilo) {
  struct caso {
    const char* nombre;
    bool rapido;
    void (*dibuja)(TCanvas*);
  };
  const caso casos[] = {
      {"antialiased, small batch", false, dibuja_muchas},
      {"quick, small batch", true, dibuja_muchas},
      {"antialiased, drawn while it fills", false, dibuja_lote_grande},
      {"quick, drawn while it fills", true, dibuja_lote_grande},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    QImage imagenes[3];
    const int hilos[3] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
      hilos_limitados h(hilos[i]);
      TBitmap b;
      b.SetSize(400, 300);
      b.Canvas()->pon_rapido(k.rapido);
      k.dibuja(b.Canvas());
      imagenes[i] = b.imagen().copy();
    }
    EXPECT_EQ(imagenes[0], imagenes[1]);
    EXPECT_EQ(imagenes[0], imagenes[2]);
  }
}

// Two bitmaps filled in turn: while the first one's batch has the threads,
// the second draws on its own, and neither waits for the other.
TEST(TrazoSuave, DosLotesGrandesALaVezNoSeEsperan) {
  auto dibuja_en_turnos = [](std::initializer_list<TCanvas*> lienzos) {
    for (TCanvas* c : lienzos) {
      c->Brush.Color = 0xFFFFFF;
      c->PatBlt(0, 0, 400, 300);
      c->Brush.Style = estilo_brocha::nula;
    }
    for (int i = 0; i < 12000; ++i)
      for (TCanvas* c : lienzos) {
        c->Pen.Color = static_cast<int32_t>((static_cast<uint32_t>(i) * 0x1F3D5Bu) & 0xFFFFFFu);
        c->MoveTo(i % 400, 0);
        c->LineTo(399 - i % 400, 299);
        c->Ellipse(200 - 6 - i % 150, 150 - 6 - i % 90, 200 + 6 + i % 150, 150 + 6 + i % 90);
      }
  };
  QImage esperada;
  {
    hilos_limitados h(1);
    TBitmap c;
    c.SetSize(400, 300);
    dibuja_en_turnos({c.Canvas()});
    esperada = c.imagen().copy();
  }
  TBitmap a, b;
  a.SetSize(400, 300);
  b.SetSize(400, 300);
  dibuja_en_turnos({a.Canvas(), b.Canvas()});
  EXPECT_EQ(a.imagen(), esperada);
  EXPECT_EQ(b.imagen(), esperada);
}

TEST(TrazoSuave, LoQuePintaElPintorEntreTrazosQuedaEnSuOrden) {
  TBitmap b;
  b.SetSize(60, 40);
  TCanvas* c = b.Canvas();
  c->Pen.Color = 0x0000FF;
  c->MoveTo(0, 10);
  c->LineTo(60, 10);
  // The painter's fill covers the stroke drawn before it...
  c->Brush.Color = 0x00FF00;
  c->PatBlt(20, 0, 20, 40);
  // ...and a stroke after it lies over the fill.
  c->MoveTo(0, 20);
  c->LineTo(60, 20);
  c->Pen.Style = estilo_pluma::punteada;  // the painter's pen
  c->Pen.Color = 0x000000;
  c->MoveTo(0, 30);
  c->LineTo(60, 30);
  const QImage& im = b.imagen();
  EXPECT_EQ(im.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(im.pixel(30, 10), qRgb(0, 255, 0));
  EXPECT_EQ(im.pixel(30, 20), qRgb(255, 0, 0));
  EXPECT_NE(im.pixel(1, 30), blanco);
  EXPECT_EQ(im.pixel(30, 20), qRgb(255, 0, 0)) << "the painter's line came first";
}

TEST(TrazoSuave, LosExtremosLejanosNoSeRecorrenNiSeSalen) {
  TBitmap b;
  b.SetSize(64, 48);
  TCanvas* c = b.Canvas();
  c->Pen.Color = 0;
  c->Brush.Style = estilo_brocha::nula;
  c->MoveTo(-2000000000, 20);
  c->LineTo(2000000000, 20);
  c->MoveTo(30, -2000000000);
  c->LineTo(31, 2000000000);
  // Nearly level over four thousand million pixels: a row's worth of ink.
  c->MoveTo(-2000000000, 40);
  c->LineTo(2000000000, 41);
  // A circle of radius a million whose left edge crosses the image.
  c->Ellipse(10, 24 - 1000000, 10 + 2000001, 24 + 1000001);
  c->Brush.Style = estilo_brocha::solida;
  c->Brush.Color = 0x00FF00;
  c->Ellipse(-2000000, -2000000, -1000000, -1000000);  // wholly off the image
  const QImage& im = b.imagen();
  for (int x = 0; x < 64; ++x) EXPECT_EQ(im.pixel(x, 20), qRgb(0, 0, 0)) << x;
  EXPECT_NE(im.pixel(30, 0), blanco);
  EXPECT_NE(im.pixel(30, 47), blanco);
  EXPECT_NE(im.pixel(10, 24), blanco);
  EXPECT_EQ(im.pixel(5, 24), blanco);
  EXPECT_EQ(im.pixel(0, 0), blanco);
  for (int x = 0; x < 64; ++x) EXPECT_NE(im.pixel(x, 40), blanco) << x;
  EXPECT_EQ(im.pixel(5, 42), blanco);
}

}  // namespace
