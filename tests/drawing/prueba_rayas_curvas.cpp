// The line styles along curves drawn as chains of short links: a function
// graph, a locus, a conic, a circle and a circle too big for the ellipse
// call, each in every line style, antialiased on the view and printed to a
// PDF file rendered back to pixels. Walking along the curve, a place is inked
// when the picture there is at least half as dark as the thin solid pen's
// on the same curve and device; the share of places inked is the style's:
// all of the curve for the solid pens, half for the dotted (3 on, 3 off) and
// dash-dot (9 on, 6 off, 3 on, 6 off) ones. A pattern that started again at
// every link would ink the whole of links shorter than its first dash.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "drawing/dibujo_circulos.h"
#include "drawing/dibujo_curvas.h"
#include "fixture_dibujo.h"

namespace {

// The view of these cases, in pixels and world units alike.
constexpr int ancho_vista = 400;
constexpr int alto_vista = 300;

// The styles, with the share of the curve each inks; the first is the
// thin solid pen the others are measured against.
struct estilo_caso {
  int estilo;
  double parte;
};
const estilo_caso estilos[] = {{1, 1.0}, {2, 1.0}, {-1, 1.0}, {-2, 1.0}, {3, 0.5}, {4, 0.5}};

// How dark a white image drawn in black is at (x, y), between the centres
// of the pixels around it (pixel (i, j) centred on (i, j)).
double oscuro(const QImage& im, double x, double y) {
  const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
  const double fx = x - i, fy = y - j;
  auto d = [&](int a, int b) {
    if (a < 0 || b < 0 || a >= im.width() || b >= im.height()) return 0.0;
    return (255 - qGray(im.pixel(a, b))) / 255.0;
  };
  return (d(i, j) * (1 - fx) + d(i + 1, j) * fx) * (1 - fy) + (d(i, j + 1) * (1 - fx) + d(i + 1, j + 1) * fx) * fy;
}

// A quarter of a pixel apart along the path (pixel coordinates).
std::vector<QPointF> a_lo_largo(const std::vector<QPointF>& camino) {
  std::vector<QPointF> r;
  for (size_t k = 0; k + 1 < camino.size(); ++k) {
    const QPointF a = camino[k], b = camino[k + 1];
    const double l = std::hypot(b.x() - a.x(), b.y() - a.y());
    for (double s = 0; s < l; s += 0.25) r.push_back(a + (b - a) * (s / l));
  }
  return r;
}

// The pixel path of world points, as the drawers place them.
std::vector<QPointF> en_pixeles(const std::vector<punto>& w) {
  std::vector<QPointF> r;
  for (punto p : w) {
    const punto_pantalla s = a_pantalla(p);
    r.emplace_back(s.x, s.y);
  }
  return r;
}

// The drawing world of the other drawing tests, made larger and drawn
// antialiased as the view is.
class RayasEnCurvas : public DibujoFixture {
 protected:
  void SetUp() override {
    DibujoFixture::SetUp();
    doc_->ventana[1] = alto_vista;
    doc_->ventana[2] = ancho_vista;
    dibujo_.SetSize(ancho_vista, alto_vista);
    dibujo_.Canvas()->pon_suavizado(true);
    pon_bordes_plano();
    pon_ventana(doc_.get(), 0);
  }
  // A locus of a point with n samples at lugar(i); its traced point takes
  // its colour from a parameter when coloreado.
  curva* lugar(int n, const std::function<punto(int)>& en, bool coloreado) {
    elem* p = punto_libre(0, 0);
    if (coloreado) p->colorpar = punto_libre(0, 0);
    curva* c = agrega(nuevo_curva(n));
    c->tipo = k_lugar_geometrico;
    c->padre1 = p;
    c->n_calculadas = n;
    for (int i = 0; i < n; ++i) c->muestras[i] = en(i);
    return c;
  }

  // Each style on the view's bitmap, antialiased as on screen.
  std::vector<QImage> en_pantalla(const std::function<void(plataforma::TCanvas*, int)>& dibuja) {
    std::vector<QImage> r;
    for (const estilo_caso& e : estilos) {
      dibujo_.imagen().fill(Qt::white);
      plataforma::TCanvas* l = dibujo_.Canvas();
      dibuja(l, e.estilo);
      l->termina();
      r.push_back(dibujo_.imagen().copy());
    }
    return r;
  }

  // Each style printed, one page each, to a PDF file of the view's size at
  // 96 dots per inch, rendered back at that resolution.
  std::vector<QImage> impreso(const std::function<void(plataforma::TCanvas*, int)>& dibuja) {
    QTemporaryDir dir;
    const QString pdf = dir.path() + QStringLiteral("/rayas.pdf");
    {
      QPrinter impr(QPrinter::ScreenResolution);
      impr.setOutputFormat(QPrinter::PdfFormat);
      impr.setOutputFileName(pdf);
      impr.setResolution(96);
      impr.setFullPage(true);
      impr.setPageSize(QPageSize(QSizeF(ancho_vista * 25.4 / 96, alto_vista * 25.4 / 96), QPageSize::Millimeter));
      impr.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
      plataforma::TCanvas l(&impr);
      EXPECT_TRUE(l.empieza());
      lienzo_impresora = &l;
      bool primera = true;
      for (const estilo_caso& e : estilos) {
        if (!primera) l.nueva_pagina();
        primera = false;
        dibuja(&l, e.estilo);
      }
      lienzo_impresora = nullptr;
      l.termina();
    }
    QProcess pr;
    pr.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), pdf,
                                          dir.path() + QStringLiteral("/p")});
    EXPECT_TRUE(pr.waitForFinished(60000));
    std::vector<QImage> r;
    for (size_t i = 1; i <= std::size(estilos); ++i) {
      r.emplace_back(dir.path() + QStringLiteral("/p-%1.png").arg(i));
      EXPECT_FALSE(r.back().isNull()) << "page " << i;
    }
    return r;
  }

  void espera_partes(const std::vector<QImage>& im, const std::vector<QPointF>& camino, const char* donde) {
    ASSERT_EQ(im.size(), std::size(estilos));
    // The places the thin solid pen inks: where the curve is drawn at all.
    std::vector<QPointF> sitios;
    for (QPointF q : a_lo_largo(camino))
      if (oscuro(im[0], q.x(), q.y()) >= 0.25) sitios.push_back(q);
    ASSERT_GT(sitios.size(), 400u) << donde << ": the solid pen draws the curve";
    for (size_t i = 0; i < im.size(); ++i) {
      int entintados = 0;
      for (QPointF q : sitios) entintados += oscuro(im[i], q.x(), q.y()) >= 0.5 * oscuro(im[0], q.x(), q.y());
      EXPECT_NEAR(static_cast<double>(entintados) / sitios.size(), estilos[i].parte, 0.05)
          << donde << ", style " << estilos[i].estilo;
    }
  }

  // camino: the curve as the drawer lays it, in pixels.
  void comprueba(const std::function<void(plataforma::TCanvas*, int)>& dibuja, const std::vector<QPointF>& camino) {
    espera_partes(en_pantalla(dibuja), camino, "on the view");
    espera_partes(impreso(dibuja), camino, "printed");
  }

};

TEST_F(RayasEnCurvas, GraficaDeUnaFuncion) {
  // Samples 3 units apart along a wave: links of 3 to 5 pixels.
  const int n = 121;
  curva* g = agrega(nuevo_curva(n));
  g->tipo = k_representacion_funcion;
  g->n_calculadas = n;
  for (int i = 0; i < n; ++i) g->muestras[i] = {20.0 + 3 * i, 150 + 80 * std::sin(i / 12.0)};
  comprueba([&](plataforma::TCanvas* l, int estilo) { dibuja_traza(l, g, 0, estilo); },
            en_pixeles({g->muestras.begin(), g->muestras.end()}));
}

TEST_F(RayasEnCurvas, LugarCerrado) {
  const int n = 300;
  curva* c = lugar(
      n, [](int i) { return punto{200 + 150 * std::cos(2 * M_PI * i / n), 150 + 100 * std::sin(2 * M_PI * i / n)}; },
      false);
  c->subtipo = 1;
  std::vector<punto> camino(c->muestras.begin(), c->muestras.end());
  camino.push_back(camino.front());
  comprueba([&](plataforma::TCanvas* l, int estilo) { dibuja_lugar(l, c, 0, estilo); }, en_pixeles(camino));
}

TEST_F(RayasEnCurvas, LugarColoreadoPorUnParametro) {
  // Each link in its sample's colour, two near blacks in turn.
  curva* c = lugar(250, [](int i) { return punto{30.0 + 1.4 * i, 150 + 100 * std::cos(i / 30.0)}; }, true);
  for (int i = 0; i < c->n_calculadas; ++i) c->estados[i] = i % 2 ? 0x000000 : 0x010101;
  comprueba([&](plataforma::TCanvas* l, int estilo) { dibuja_lugar(l, c, 0, estilo); },
            en_pixeles({c->muestras.begin(), c->muestras.end()}));
}

TEST_F(RayasEnCurvas, Elipse) {
  // An ellipse sampled as the conic's 120 samples are, clockwise from the top.
  conica* c = agrega(nuevo_conica());
  c->tipo = k_conica_5_puntos;
  c->tipo_conica = 1;
  c->coeficientes[0] = 1.0 / (150 * 150);
  c->coeficientes[2] = 1.0 / (90 * 90);
  for (int i = 0; i < muestras_por_conica; ++i) {
    const double t = M_PI / 2 - 2 * M_PI * i / muestras_por_conica;
    c->muestras_conica[i] = {200 + 150 * std::cos(t), 150 + 90 * std::sin(t)};
  }
  std::vector<punto> camino(c->muestras_conica, c->muestras_conica + muestras_por_conica);
  camino.push_back(camino.front());
  comprueba([&](plataforma::TCanvas* l, int estilo) { dibuja_conica(l, c, 0, estilo); }, en_pixeles(camino));
}

TEST_F(RayasEnCurvas, Circunferencias) {
  // One the ellipse call draws, and one so big that it is drawn as a chain
  // of chords where it crosses the view.
  struct caso {
    punto centro;
    double radio;
  };
  for (const caso& k : {caso{{200, 150}, 120}, caso{{200, -4850}, 5000}}) {
    SCOPED_TRACE(k.radio);
    const punto_pantalla c = a_pantalla(k.centro);
    const double R = k.radio * pixeles_por_unidad;
    std::vector<QPointF> camino;
    for (int i = 0; i <= 20000; ++i) {
      const double t = 2 * M_PI * i / 20000;
      const QPointF q(c.x + R * std::cos(t), c.y - R * std::sin(t));
      if (q.x() >= -2 && q.y() >= -2 && q.x() <= ancho_vista + 2 && q.y() <= alto_vista + 2) camino.push_back(q);
    }
    comprueba(
        [&](plataforma::TCanvas* l, int estilo) {
          dibuja_circunferencia(l, 0, estilo, k.centro, {k.centro.x + k.radio, k.centro.y}, -1);
        },
        camino);
  }
}

}  // namespace
