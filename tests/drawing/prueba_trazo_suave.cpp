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
  int ancho = 1;
  estilo_pluma estilo = estilo_pluma::solida;
};

// The painter's pen for a canvas pen, as the canvas set it before the batch
// drew these strokes: flat ends when thin, round ends and joins when wide,
// the dash patterns in pen widths.
QPen pluma_del_pintor(int ancho, estilo_pluma estilo) {
  QPen q(Qt::black, ancho);
  q.setCapStyle(ancho > 1 ? Qt::RoundCap : Qt::FlatCap);
  q.setJoinStyle(ancho > 1 ? Qt::RoundJoin : Qt::MiterJoin);
  if (estilo == estilo_pluma::punteada) q.setDashPattern({3, 3});
  if (estilo == estilo_pluma::raya_punto) q.setDashPattern({9, 6, 3, 6});
  return q;
}

// Half-inked pixels of each picture stand within a pixel of the other's
// ink, and both hold as much ink in all, within a fifth.
void misma_tinta(const QImage& nuestra, const QImage& pintor) {
  int fuertes = 0, total_nuestro = 0, total_pintor = 0;
  for (int y = 0; y < nuestra.height(); ++y)
    for (int x = 0; x < nuestra.width(); ++x) {
      total_nuestro += oscuridad(nuestra.pixel(x, y));
      total_pintor += oscuridad(pintor.pixel(x, y));
      if (oscuridad(nuestra.pixel(x, y)) > 382) {
        ++fuertes;
        EXPECT_TRUE(tinta_cerca(pintor, x, y)) << "ours at " << x << "," << y;
      }
      if (oscuridad(pintor.pixel(x, y)) > 382) {
        EXPECT_TRUE(tinta_cerca(nuestra, x, y)) << "painter's at " << x << "," << y;
      }
    }
  EXPECT_GT(fuertes, 0);
  EXPECT_NEAR(total_nuestro, total_pintor, total_pintor / 5);
}

TEST(TrazoSuave, LaTintaCaeDondeLaPoneElPintor) {
  constexpr auto punteada = estilo_pluma::punteada, raya_punto = estilo_pluma::raya_punto,
                 solida = estilo_pluma::solida;
  const figura casos[] = {
      {figura::linea, 5, 7, 90, 7},     {figura::linea, 90, 60, 5, 60},  {figura::linea, 10, 5, 80, 55},
      {figura::linea, 80, 5, 12, 58},   {figura::linea, 50, 3, 53, 62},  {figura::linea, 30, 60, 31, 2},
      {figura::circulo, 10, 10, 61, 61}, {figura::circulo, 40, 20, 56, 36}, {figura::circulo, 5, 20, 96, 45},
      // The selection's wide pens.
      {figura::linea, 5, 30, 90, 30, 3},  {figura::linea, 10, 5, 80, 55, 3}, {figura::linea, 50, 62, 53, 3, 3},
      {figura::linea, 80, 5, 12, 58, 5},  {figura::circulo, 10, 10, 61, 61, 3},
      {figura::circulo, 30, 15, 71, 56, 5}, {figura::circulo, 5, 20, 96, 45, 3},
      // The highlights of small circles.
      {figura::circulo, 20, 20, 31, 31, 3}, {figura::circulo, 40, 30, 49, 39, 3}, {figura::circulo, 60, 10, 67, 17, 3},
      {figura::circulo, 70, 40, 76, 46, 3}, {figura::circulo, 10, 40, 21, 51, 5},
      // Dotted and dash-dot thin lines, level, steep and slanting.
      {figura::linea, 3, 30, 97, 30, 1, punteada}, {figura::linea, 10, 5, 80, 55, 1, punteada},
      {figura::linea, 50, 62, 53, 3, 1, punteada}, {figura::linea, 97, 10, 3, 12, 1, raya_punto},
      {figura::linea, 80, 5, 12, 58, 1, raya_punto}, {figura::linea, 20, 2, 24, 66, 1, raya_punto},
      {figura::linea, 5, 60, 95, 8, 1, solida},
  };
  for (const figura& f : casos) {
    SCOPED_TRACE(testing::Message() << f.a << "," << f.b << " " << f.x << "," << f.y << " width " << f.ancho
                                    << " style " << static_cast<int>(f.estilo));
    TBitmap nuestro;
    nuestro.SetSize(100, 70);
    TCanvas* c = nuestro.Canvas();
    c->Pen.Color = 0;
    c->Pen.Width = f.ancho;
    c->Pen.Style = f.estilo;
    c->Brush.Style = estilo_brocha::nula;
    QImage pintor(100, 70, QImage::Format_RGB32);
    pintor.fill(blanco);
    {
      QPainter p(&pintor);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(pluma_del_pintor(f.ancho, f.estilo));
      if (f.c == figura::linea) {
        c->MoveTo(f.a, f.b);
        c->LineTo(f.x, f.y);
        p.drawLine(QPointF(f.a + 0.5, f.b + 0.5), QPointF(f.x + 0.5, f.y + 0.5));
      } else {
        c->Ellipse(f.a, f.b, f.x, f.y);
        p.drawEllipse(QRectF(f.a + 0.5, f.b + 0.5, f.x - f.a - 1, f.y - f.b - 1));
      }
    }
    misma_tinta(nuestro.imagen(), pintor);
  }
}

// A point's mark is the painter's own ellipse, fill and outline, to the
// rounding of the blend.
TEST(TrazoSuave, LasMarcasDeLosPuntosSonLasDelPintor) {
  struct caso {
    int w, h;
    bool relleno;
  };
  const caso casos[] = {{7, 7, true}, {5, 5, true}, {5, 5, false}, {3, 3, true}, {2, 2, true},
                        {11, 11, true}, {11, 11, false}, {9, 4, true}, {4, 10, false}, {1, 6, true}};
  const QRgb fondo = qRgb(200, 180, 40), pluma = qRgb(0, 0, 255), brocha = qRgb(250, 250, 250);
  for (const caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.w << " x " << k.h << (k.relleno ? " filled" : ""));
    TBitmap nuestro;
    nuestro.SetSize(40, 30);
    TCanvas* c = nuestro.Canvas();
    c->Brush.Color = 0x28B4C8;  // the background, as 0xBBGGRR
    c->PatBlt(0, 0, 40, 30);
    c->Pen.Color = 0xFF0000;
    c->Brush.Color = 0xFAFAFA;
    c->Brush.Style = k.relleno ? estilo_brocha::solida : estilo_brocha::nula;
    QImage pintor(40, 30, QImage::Format_RGB32);
    pintor.fill(fondo);
    QPainter p(&pintor);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pluma_del_pintor(1, estilo_pluma::solida));
    QPen q = p.pen();
    q.setColor(pluma);
    p.setPen(q);
    if (k.relleno)
      p.setBrush(QColor(brocha));
    else
      p.setBrush(Qt::NoBrush);
    // Whole positions, the image's edges included.
    const int sitios[][2] = {{10, 10}, {0, 0}, {40 - k.w, 30 - k.h}, {-2, 20}};
    for (const auto& s : sitios) {
      c->Ellipse(s[0], s[1], s[0] + k.w, s[1] + k.h);
      p.drawEllipse(QRectF(s[0] + 0.5, s[1] + 0.5, k.w - 1, k.h - 1));
    }
    p.end();
    const QImage& im = nuestro.imagen();
    int con_tinta = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const QRgb a = im.pixel(x, y), b = pintor.pixel(x, y);
        con_tinta += b != fondo;
        // Where a mark crosses the image's left edge the painter's clip
        // shifts the edge column's coverage a few levels.
        const int tolerancia = x == 0 ? 6 : 2;
        EXPECT_LE(std::abs(qRed(a) - qRed(b)), tolerancia) << x << "," << y;
        EXPECT_LE(std::abs(qGreen(a) - qGreen(b)), tolerancia) << x << "," << y;
        EXPECT_LE(std::abs(qBlue(a) - qBlue(b)), tolerancia) << x << "," << y;
      }
    EXPECT_GT(con_tinta, 0);
  }
}

// A small box with a thin pen (a square point's mark), antialiased, is the
// painter's own box, fill and outline, to the rounding of the blend, between
// the batch's strokes and at the image's edges too.
TEST(TrazoSuave, LasMarcasCuadradasSonLasDelPintor) {
  struct caso {
    int w, h;
    bool relleno;
  };
  const caso casos[] = {{3, 3, true}, {3, 3, false}, {2, 2, true}, {2, 5, true}, {8, 3, false},
                        {1, 4, true}, {4, 1, false}, {12, 9, true}, {-5, -4, true}, {0, 3, true}};
  const QRgb fondo = qRgb(200, 180, 40), pluma = qRgb(0, 0, 255), brocha = qRgb(250, 250, 250);
  for (const caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.w << " x " << k.h << (k.relleno ? " filled" : ""));
    TBitmap nuestro;
    nuestro.SetSize(40, 30);
    TCanvas* c = nuestro.Canvas();
    c->Brush.Color = 0x28B4C8;
    c->PatBlt(0, 0, 40, 30);
    c->Pen.Color = 0xFF0000;
    c->Brush.Color = 0xFAFAFA;
    c->Brush.Style = k.relleno ? estilo_brocha::solida : estilo_brocha::nula;
    QImage pintor(40, 30, QImage::Format_RGB32);
    pintor.fill(fondo);
    QPainter p(&pintor);
    p.setRenderHint(QPainter::Antialiasing);
    QPen q = pluma_del_pintor(1, estilo_pluma::solida);
    q.setColor(pluma);
    p.setPen(q);
    if (k.relleno)
      p.setBrush(QColor(brocha));
    else
      p.setBrush(Qt::NoBrush);
    const int sitios[][2] = {{10, 10}, {0, 0}, {40 - std::abs(k.w), 30 - std::abs(k.h)}, {-1, 20}, {38, 28}};
    for (const auto& s : sitios) {
      // Between two of the batch's strokes, as a point's mark comes
      // between the highlights of the elements around it.
      c->Ellipse(s[0] + 1, s[1] + 1, s[0] + 6, s[1] + 6);
      p.drawEllipse(QRectF(s[0] + 1.5, s[1] + 1.5, 4, 4));
      c->Rectangle(s[0], s[1], s[0] + k.w, s[1] + k.h);
      int l = s[0], t = s[1], r = s[0] + k.w, b = s[1] + k.h;
      if (r < l) std::swap(l, r);
      if (b < t) std::swap(t, b);
      p.drawRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1));
    }
    p.end();
    const QImage& im = nuestro.imagen();
    int con_tinta = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const QRgb a = im.pixel(x, y), b = pintor.pixel(x, y);
        con_tinta += b != fondo;
        const int tolerancia = x == 0 ? 6 : 2;
        EXPECT_LE(std::abs(qRed(a) - qRed(b)), tolerancia) << x << "," << y;
        EXPECT_LE(std::abs(qGreen(a) - qGreen(b)), tolerancia) << x << "," << y;
        EXPECT_LE(std::abs(qBlue(a) - qBlue(b)), tolerancia) << x << "," << y;
      }
    EXPECT_GT(con_tinta, 0);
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

// Strokes over the whole image, too little work to be shared out: the
// thread that empties the batch draws it alone, however many may draw.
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

// Fewer strokes than a hand-over, but enough work that the batch, known
// whole when it is emptied, is shared out among threads: filled discs over
// lines and rings.
void dibuja_pocas_grandes(TCanvas* c) {
  c->Brush.Color = 0xFFFFFF;
  c->PatBlt(0, 0, 400, 300);
  for (int i = 0; i < 500; ++i) {
    c->Pen.Color = static_cast<int32_t>((static_cast<uint32_t>(i) * 0x1F3D5Bu) & 0xFFFFFFu);
    c->Brush.Style = estilo_brocha::nula;
    c->MoveTo(-40 + i % 480, -10);
    c->LineTo(440 - i % 420, 310);
    c->Brush.Style = estilo_brocha::solida;
    c->Brush.Color = static_cast<int32_t>((static_cast<uint32_t>(i) * 0x2A1B0Cu) & 0xFFFFFFu);
    const int x = (i * 37) % 400, y = (i * 53) % 300, r = 30 + i % 50;
    c->Ellipse(x - r, y - r, x + r, y + r);
  }
}

// More strokes than the batch hands to the other threads at a time, so the
// bands are drawn while the batch still fills; background fills, the
// painter's polygons and a dotted line in the middle of them must still come
// in their order.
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
      const TPoint cuna[3] = {{i / 50, 250}, {i / 50 + 80, 260}, {i / 50 + 20, 290}};
      c->Polygon(cuna, 3);
      c->Pen.Style = estilo_pluma::punteada;
      c->MoveTo(0, i / 50);
      c->LineTo(400, 300 - i / 50);
      c->Pen.Style = estilo_pluma::solida;
    }
  }
}

// The selection's wide pens, dotted and dash-dot lines and points' marks
// among thin strokes, enough that the bands draw while the batch fills.
void dibuja_anchos_y_rayas(TCanvas* c) {
  c->Brush.Color = 0xFFFFFF;
  c->PatBlt(0, 0, 400, 300);
  const estilo_pluma estilos[] = {estilo_pluma::solida, estilo_pluma::punteada, estilo_pluma::raya_punto};
  for (int i = 0; i < 9000; ++i) {
    c->Pen.Color = static_cast<int32_t>((static_cast<uint32_t>(i) * 0x1F3D5Bu) & 0xFFFFFFu);
    c->Pen.Width = i % 4 == 0 ? 3 : (i % 7 == 0 ? 5 : 1);
    c->Pen.Style = c->Pen.Width > 1 ? estilo_pluma::solida : estilos[i % 3];
    c->Brush.Style = estilo_brocha::nula;
    c->MoveTo(-50 + i % 500, -20 + i % 37);
    c->LineTo(450 - i % 300, 330 - i % 350);
    c->MoveTo(i % 400, 0);
    c->LineTo(399 - i % 400, 299);
    c->Ellipse(200 - 6 - i % 150, 150 - 6 - i % 90, 200 + 6 + i % 150, 150 + 6 + i % 90);
    c->Pen.Width = 1;
    c->Pen.Style = estilo_pluma::solida;
    c->Brush.Style = estilo_brocha::solida;
    c->Brush.Color = static_cast<int32_t>((static_cast<uint32_t>(i) * 0x2A1B0Cu) & 0xFFFFFFu);
    const int x = (i * 37) % 410 - 5, y = (i * 53) % 310 - 5, lado = 2 + i % 10;
    c->Ellipse(x, y, x + lado, y + lado);
  }
}

// Selected elements as the redraw draws them: each segment's highlight, the
// pixel at its end, then its own thin stroke, solid, dotted or dash-dot;
// each circle's highlight, then its own. With apartados, a pixel off the
// image comes between the highlight and the stroke over it.
void dibuja_resaltados(TCanvas* c, bool apartados) {
  c->Brush.Color = 0xFFFFFF;
  c->PatBlt(0, 0, 400, 300);
  c->Brush.Style = estilo_brocha::nula;
  const estilo_pluma estilos[] = {estilo_pluma::solida, estilo_pluma::punteada, estilo_pluma::raya_punto};
  auto aparta = [&] {
    if (apartados) c->SetPixel(-1, -1, 0);
  };
  for (int i = 0; i < 6000; ++i) {
    const int32_t color = static_cast<int32_t>((static_cast<uint32_t>(i) * 0x1F3D5Bu) & 0xFFFFFFu);
    const int32_t resalte = static_cast<int32_t>((static_cast<uint32_t>(i) * 0x2A1B0Cu) & 0xFFFFFFu);
    const int ancho = i % 5 == 0 ? 5 : 3;
    // Level, steep and slanting, both ways, some crossing the image's edges.
    const int ax = (i * 37) % 460 - 30, ay = (i * 53) % 360 - 30;
    const int bx = i % 3 == 0 ? ax + 1 + i % 9 : (i * 71) % 460 - 30, by = i % 3 == 1 ? ay - i % 7 : (i * 29) % 360 - 30;
    c->Pen.Color = resalte;
    c->Pen.Width = ancho;
    c->Pen.Style = estilo_pluma::solida;
    c->MoveTo(ax, ay);
    c->LineTo(bx, by);
    c->SetPixel(bx, by, resalte);
    aparta();
    c->Pen.Color = color;
    c->Pen.Width = 1;
    c->Pen.Style = estilos[i % 3];
    c->MoveTo(ax, ay);
    c->LineTo(bx, by);
    c->SetPixel(bx, by, color);
    const int r = 2 + i % 140, x = (i * 41) % 440 - 20, y = (i * 47) % 340 - 20;
    c->Pen.Color = resalte;
    c->Pen.Width = ancho;
    c->Pen.Style = estilo_pluma::solida;
    c->Ellipse(x - r, y - r, x + r + 1, y + r + 1);
    aparta();
    c->Pen.Color = color;
    c->Pen.Width = 1;
    c->Ellipse(x - r, y - r, x + r + 1, y + r + 1);
  }
}
void dibuja_resaltados_juntos(TCanvas* c) { dibuja_resaltados(c, false); }

// A thin stroke straight over its highlight is drawn with it in one pass:
// the picture is the one the two give drawn one after the other.
TEST(TrazoSuave, UnTrazoSobreSuResalteEsElDeLosDosUnoTrasOtro) {
  QImage imagenes[2];
  for (int i = 0; i < 2; ++i) {
    TBitmap b;
    b.SetSize(400, 300);
    dibuja_resaltados(b.Canvas(), i == 1);
    imagenes[i] = b.imagen().copy();
  }
  EXPECT_EQ(imagenes[0], imagenes[1]);
}

// Each kind of batch is a case of its own: together, under the sanitizers
// and beside the rest of the suite, they would outlast one case's time.
struct caso_bandas {
  const char* nombre;
  bool rapido;
  void (*dibuja)(TCanvas*);
};

class LasBandas : public ::testing::TestWithParam<caso_bandas> {};

TEST_P(LasBandas, DanLaMismaImagenQueUnSoloHilo) {
  const caso_bandas& k = GetParam();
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

INSTANTIATE_TEST_SUITE_P(
    TrazoSuave, LasBandas,
    ::testing::Values(caso_bandas{"antialiased, small batch", false, dibuja_muchas},
                      caso_bandas{"quick, small batch", true, dibuja_muchas},
                      caso_bandas{"antialiased, a few large strokes shared out when emptied", false,
                                  dibuja_pocas_grandes},
                      caso_bandas{"antialiased, drawn while it fills", false, dibuja_lote_grande},
                      caso_bandas{"quick, drawn while it fills", true, dibuja_lote_grande},
                      caso_bandas{"wide, dashed and points' marks, drawn while it fills", false,
                                  dibuja_anchos_y_rayas},
                      caso_bandas{"the same among quick strokes", true, dibuja_anchos_y_rayas},
                      caso_bandas{"thin strokes over their highlights", false, dibuja_resaltados_juntos}));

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
  c->Pen.Style = estilo_pluma::nula;
  const TPoint caja[4] = {{20, 0}, {40, 0}, {40, 40}, {20, 40}};
  c->Polygon(caja, 4);
  c->Pen.Style = estilo_pluma::solida;
  // ...and a stroke after it lies over the fill, as over a background fill.
  c->MoveTo(0, 20);
  c->LineTo(60, 20);
  c->Brush.Color = 0xFF0000;
  c->PatBlt(45, 0, 10, 40);
  c->MoveTo(0, 25);
  c->LineTo(60, 25);
  c->Pen.Style = estilo_pluma::punteada;
  c->Pen.Color = 0x000000;
  c->MoveTo(0, 30);
  c->LineTo(60, 30);
  const QImage& im = b.imagen();
  EXPECT_EQ(im.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(im.pixel(30, 10), qRgb(0, 255, 0));
  EXPECT_EQ(im.pixel(30, 20), qRgb(255, 0, 0));
  EXPECT_EQ(im.pixel(50, 10), qRgb(0, 0, 255)) << "the fill came after the line";
  EXPECT_EQ(im.pixel(50, 25), qRgb(255, 0, 0)) << "the line came after the fill";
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
