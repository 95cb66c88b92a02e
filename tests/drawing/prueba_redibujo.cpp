// The redraw drivers: the three passes, what is drawn and in which colour,
// highlights, the printer's colours, traces and the rubber band.
// World (x, y) is pixel (x, 150 - y).
#include <gtest/gtest.h>

#include <vector>

#include "drawing/dibujo_lineas.h"
#include "drawing/dibujo_previos.h"
#include "kernel/fuentes.h"
#include "fixture_dibujo.h"

namespace {

using Redibujo = DibujoFixture;

constexpr QRgb rgb_de(int32_t c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

TEST_F(Redibujo, EmptyListOrStopAtTheHeadShowsOnlyTheBackground) {
  doc_->color_fondo = 0x00FFFF;
  dibuja_todo(lienzo(), nullptr);
  for (int y = 0; y < alto; y += 7)
    for (int x = 0; x < ancho; x += 7) EXPECT_EQ(imagen().pixel(x, y), rgb_de(0x00FFFF));
  elem* p = punto_libre(50, 50);
  elem* q = punto_libre(0, 10);
  elem* r = punto_libre(200, 10);
  q->estilo = r->estilo = 0;
  elem* s = linea(k_segmento, 0, 0, 0, 0);
  s->padre1 = q;
  s->padre2 = r;
  recalcula_y_dibuja(lienzo(), p, 0);
  EXPECT_EQ(imagen().pixel(50, 100), rgb_de(0x00FFFF));
  EXPECT_EQ(imagen().pixel(100, 140), rgb_de(0x00FFFF));
  recalcula_y_dibuja(lienzo(), nullptr, 0);
  EXPECT_EQ(imagen().pixel(50, 100), rgb_de(0x0000FF));
  EXPECT_EQ(imagen().pixel(100, 140), rgb_de(0));
}

TEST_F(Redibujo, FillsFirstThenLinesThenPoints) {
  elem* s = linea(k_segmento, 0, 75, 200, 75, 0x000000, 1);  // before the polygon
  elem* v[3] = {punto_libre(20, 20, 0xFF0000), punto_libre(180, 20, 0xFF0000), punto_libre(100, 140, 0xFF0000)};
  poligono* p = agrega(nuevo_poligono(3));
  p->tipo = k_poligono;
  p->n_lados = 3;
  p->subtipo = 0x00FF00;  // green fill
  p->estilo = 0;
  for (int i = 0; i < 3; ++i) {
    p->lados[i].padre1 = v[i];
    p->lados[i].x = v[i]->x;
    p->lados[i].y = v[i]->y;
    p->lados[i].x2 = v[(i + 1) % 3]->x;
    p->lados[i].y2 = v[(i + 1) % 3]->y;
  }
  elem* punto_bajo = punto_libre(60, 75, 0x0000FF);  // a point, drawn over the segment
  (void)s;
  dibuja_todo(lienzo(), nullptr);
  EXPECT_EQ(imagen().pixel(100, 100), rgb_de(0x00FF00));  // the fill
  EXPECT_EQ(imagen().pixel(100, 75), rgb_de(0));          // the earlier segment over it
  EXPECT_EQ(imagen().pixel(60, 75), rgb_de(0x0000FF));    // the point over the segment
  EXPECT_EQ(imagen().pixel(20, 130), rgb_de(0xFF0000));
  EXPECT_EQ(p->subtipo, 0x00FF00);  // the fill is put back after the line pass
  (void)punto_bajo;
}

TEST_F(Redibujo, HiddenUndefinedAndInternalElements) {
  elem* oculto = punto_libre(20, 20, 0x0000FF);
  oculto->visible = 0;
  elem* indefinido = punto_libre(60, 20);
  indefinido->definido = 0;
  elem* interno = punto_libre(100, 20);
  interno->visible = visible_interno;
  dibuja_todo(lienzo(), nullptr);
  EXPECT_EQ(cuenta_tinta(), 0);
  datos_.ver_ocultos = 1;
  dibuja_todo(lienzo(), nullptr);
  EXPECT_EQ(imagen().pixel(20, 130), rgb_de(datos_.color_ocultos));
  EXPECT_EQ(imagen().pixel(60, 130), blanco);
  EXPECT_EQ(imagen().pixel(100, 130), blanco);
}

TEST_F(Redibujo, SelectionHighlightOnlyOnTheDrawingBitmapAndNotWhileDragging) {
  elem* p = punto_libre(50, 75, 0x0000FF, 2);
  p->seleccionado = 1;
  elem* s = linea(k_segmento, 100, 20, 100, 130, 0, 1);
  s->seleccionado = 1;
  dibuja_todo(lienzo(), nullptr);
  const QRgb resalte = rgb_de(datos_.color_seleccion);
  EXPECT_EQ(imagen().pixel(53, 75), resalte);  // the disc of 7 under the point's disc of 5
  EXPECT_EQ(imagen().pixel(50, 75), rgb_de(0x0000FF));
  EXPECT_EQ(imagen().pixel(101, 75), resalte);  // the 3-pixel highlight around the segment
  EXPECT_EQ(imagen().pixel(100, 75), rgb_de(0));
  arrastrando = 1;
  dibuja_todo(lienzo(), nullptr);
  EXPECT_EQ(imagen().pixel(53, 75), blanco);
  EXPECT_EQ(imagen().pixel(101, 75), blanco);
  arrastrando = 0;
  datos_.rectangulo_activo = 1;
  dibuja_todo(lienzo(), nullptr);
  EXPECT_EQ(imagen().pixel(53, 75), blanco);
  datos_.rectangulo_activo = 0;
}

// A selected text reads as a selected measure does: its letters in the
// background colour on a box of the highlight colour, whatever colours its
// runs have; unselected it keeps them.
TEST_F(Redibujo, SelectedTextShowsInTheBackgroundColourOnTheHighlight) {
  const tFont gris{"Arial", 0x808080, 12, 0, 0, 0, 0}, rojo{"Arial", 0x0000FF, 12, 1, 0, 0, 0};
  const int32_t fondo = 0x000000, resalte = datos_.color_seleccion;
  struct caso {
    const char* nombre;
    int32_t fondo_texto;  // the text's own background, below 0 none
    std::vector<FWordTxt> tramos;
  };
  const caso casos[] = {
      {"two runs, transparent", -1, {{3, gris}, {10, rojo}}},
      {"one run on its own background", 0x00FFFF, {{20, rojo}}},
      {"no runs: the base font", -1, {}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    libera_lista_elementos(doc_->primero());
    doc_->primero() = doc_->ultimo() = nullptr;
    doc_->color_fondo = fondo;
    texto* t = agrega(nuevo_texto(1, static_cast<int>(c.tramos.size())));
    t->tipo = k_texto;
    t->subtipo = 1;
    t->lineas[0] = "Wg Mq";
    t->n_tramos = static_cast<int32_t>(c.tramos.size());
    for (size_t i = 0; i < c.tramos.size(); ++i) t->tramos[i] = c.tramos[i];
    *t->fuente_base = gris;
    t->x = 20;
    t->y = 120;
    t->estilo = c.fondo_texto;
    t->seleccionado = 1;
    dibuja_todo(lienzo(), nullptr);
    const int x0 = 20, y0 = 150 - 120, x1 = static_cast<int>(t->x2), y1 = 150 - static_cast<int>(t->y2);
    ASSERT_GT(x1 - x0, 10);
    ASSERT_GT(y1 - y0, 5);
    // Every pixel of the box lies between the two colours (antialiased
    // edges blend them); the letters are there in the background colour.
    const QRgb a = rgb_de(fondo), b = rgb_de(resalte);
    int letras = 0, caja = 0, otros = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const QRgb p = imagen().pixel(x, y);
        letras += p == a;
        caja += p == b;
        const double u = (qBlue(p) - qBlue(a)) / double(qBlue(b) - qBlue(a));
        const bool entre = std::abs(qRed(p) - (qRed(a) + u * (qRed(b) - qRed(a)))) < 6 &&
                           std::abs(qGreen(p) - (qGreen(a) + u * (qGreen(b) - qGreen(a)))) < 6;
        otros += !entre;
      }
    EXPECT_GT(letras, 20) << "letters in the background colour";
    EXPECT_GT(caja, letras) << "on the highlight box";
    EXPECT_EQ(otros, 0) << "no letter in a run's own colour";
    // Unselected, the runs keep their colours.
    t->seleccionado = 0;
    dibuja_todo(lienzo(), nullptr);
    int propios = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const QRgb p = imagen().pixel(x, y);
        propios += p == rgb_de(gris.color) || p == rgb_de(rojo.color);
      }
    EXPECT_GT(propios, 20);
  }
}

int oscuridad(QRgb p) { return 765 - qRed(p) - qGreen(p) - qBlue(p); }
bool tinta_cerca(const QImage& im, int x, int y) {
  for (int j = y - 1; j <= y + 1; ++j)
    for (int i = x - 1; i <= x + 1; ++i)
      if (i >= 0 && j >= 0 && i < im.width() && j < im.height() && im.pixel(i, j) != 0xFFFFFFFFu) return true;
  return false;
}

// A selected figure, antialiased, as the painter drew it when the wide
// pens, the dashes and the points' marks went through it: half-inked pixels
// of each picture within a pixel of the other's ink, as much ink in all
// within a fifth, and each point's mark the painter's to the rounding.
TEST_F(Redibujo, SelectedFigureLooksAsThePainterDrewIt) {
  lienzo()->pon_suavizado(true);
  linea(k_segmento, 10, 20, 190, 130, 0x000080, 1);
  linea(k_segmento, 20, 140, 180, 60, 0x008000, 3);  // dotted
  linea(k_segmento, 15, 75, 185, 70, 0x800000, 4);   // dash-dot
  linea(k_segmento, 100, 10, 103, 140, 0x404040, 2);  // thick: a 5-pixel highlight
  linea(k_circunferencia_centro_punto, 100, 75, 140, 75, 0x0000FF, 1);
  linea(k_circunferencia_centro_punto, 60, 100, 70, 110, 0x00FFFF, 1);
  punto_libre(40, 40, 0x0000FF, 2);
  punto_libre(160, 30, 0x00FF00, 3);
  punto_libre(130, 20, 0xFF0000, 1);
  for (elem* e = doc_->primero(); e; e = e->sig) e->seleccionado = 1;
  dibuja_todo(lienzo(), nullptr);

  // The painter's picture: a canvas over a device that is not an image
  // draws everything through the painter, in the redraw's order.
  QImage pintor(ancho, alto, QImage::Format_RGB32);
  pintor.fill(Qt::white);
  {
    plataforma::TCanvas l(static_cast<QPaintDevice*>(&pintor));
    const int32_t seleccion = datos_.color_seleccion;
    for (int pasada = 0; pasada < 2; ++pasada)
      for (elem* e = doc_->primero(); e; e = e->sig) {
        if ((e->tipo == k_punto_libre) != (pasada == 1)) continue;
        dibuja_elemento(&l, e, seleccion, e->estilo == 2 && e->tipo != k_punto_libre ? -2 : -1);
        dibuja_elemento(&l, e, e->color, e->estilo);
      }
  }
  const QImage& im = imagen();
  int total_nuestro = 0, total_pintor = 0;
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) {
      total_nuestro += oscuridad(im.pixel(x, y));
      total_pintor += oscuridad(pintor.pixel(x, y));
      if (oscuridad(im.pixel(x, y)) > 382) {
        EXPECT_TRUE(tinta_cerca(pintor, x, y)) << "ours at " << x << "," << y;
      }
      if (oscuridad(pintor.pixel(x, y)) > 382) {
        EXPECT_TRUE(tinta_cerca(im, x, y)) << "painter's at " << x << "," << y;
      }
    }
  EXPECT_NEAR(total_nuestro, total_pintor, total_pintor / 5);
  // The points' marks, highlight and all.
  const int marcas[][2] = {{40, 150 - 40}, {160, 150 - 30}, {130, 150 - 20}};
  for (const auto& m : marcas)
    for (int y = m[1] - 4; y <= m[1] + 4; ++y)
      for (int x = m[0] - 4; x <= m[0] + 4; ++x) {
        const QRgb a = im.pixel(x, y), b = pintor.pixel(x, y);
        EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 6)
            << x << "," << y;
      }
}

TEST_F(Redibujo, PrinterTurnsLightGreysBlackAndSizesPointsByItsResolution) {
  plataforma::TBitmap papel;
  papel.SetSize(ancho, alto);
  plataforma::TCanvas* l = papel.Canvas();
  l->pon_suavizado(false);
  lienzo_impresora = l;
  elem* s = linea(k_segmento, 0, 75, 200, 75, 0xC0C0C0, 1);
  elem* r = linea(k_segmento, 0, 50, 200, 50, 0x0000FF, 1);
  elem* p = punto_libre(50, 120, 0xFFFFFF, 2);
  for (elem* e : {s, r, p}) dibuja_elemento(l, e, e->color, e->estilo);
  lienzo_impresora = nullptr;
  const QImage& im = papel.imagen();
  EXPECT_EQ(im.pixel(10, 75), qRgb(0, 0, 0));
  EXPECT_EQ(im.pixel(10, 100), qRgb(0xFF, 0, 0));
  // 96 dots per inch: one dot per point, a disc of 3.
  EXPECT_EQ(im.pixel(51, 30), qRgb(0, 0, 0));
  EXPECT_EQ(im.pixel(52, 30), blanco);
  // 600 dots per inch: 8 dots per point, a square of 15.
  QImage fino(ancho, alto, QImage::Format_RGB32);
  fino.fill(Qt::white);
  fino.setDotsPerMeterX(23622);
  fino.setDotsPerMeterY(23622);
  plataforma::TCanvas impresora(&fino);
  impresora.pon_suavizado(false);
  lienzo_impresora = &impresora;
  imprime_punto(0, 1, {50, 75});
  impresora.termina();
  lienzo_impresora = nullptr;
  EXPECT_EQ(impresora.ppp_x(), 600);
  int n = 0;
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) n += fino.pixel(x, y) != blanco;
  EXPECT_EQ(n, 15 * 15);
  EXPECT_NE(fino.pixel(43, 68), blanco);
  EXPECT_NE(fino.pixel(57, 82), blanco);
}

TEST_F(Redibujo, AnglesTooSmallOrWithShortArmsDrawNoMark) {
  elem* a = punto_libre(150, 75);
  elem* v = punto_libre(100, 75);
  elem* b = punto_libre(100, 125);
  for (elem* e : {a, v, b}) e->estilo = 0;
  elem* ang = agrega(nuevo_elem());
  ang->tipo = k_angulo;
  ang->padre1 = a;
  ang->padre2 = v;
  ang->padre3 = b;
  ang->x = M_PI / 2;
  ang->x2 = 20;
  ang->subtipo = -1;
  ang->estilo = 1;
  dibuja_todo(lienzo(), nullptr);
  EXPECT_GT(cuenta_tinta(), 30);
  ang->x = 0.005;
  dibuja_todo(lienzo(), nullptr);
  EXPECT_EQ(cuenta_tinta(), 0);
  ang->x = M_PI / 2;
  b->y = 75 + 2.9;
  dibuja_todo(lienzo(), nullptr);
  EXPECT_EQ(cuenta_tinta(), 0);
}

struct Trazas : DibujoFixture {
  elem* p = nullptr;
  void prepara(int32_t fondo, int32_t color) {
    doc_->color_fondo = fondo;
    p = punto_libre(30, 75, color, 2);
    p->visible = 0;  // the trace shows even where the point itself is not drawn
    doc_->lista_trazas[0] = p;
    borra_fondo(bitmap_traza->Canvas());
  }
};

TEST_F(Trazas, GrowOnlyWhileSomethingMovesAndClearOnPan) {
  prepara(0xFFFFFF, 0x0000FF);
  const QRgb rojo = rgb_de(0x0000FF);
  arrastrando = 1;
  for (double x : {30.0, 60.0, 90.0}) {
    p->x = x;
    recalcula_marcados_y_dibuja(lienzo(), 0);
  }
  arrastrando = 0;
  p->x = 120;
  dibuja_todo(lienzo(), nullptr);  // a plain redraw shows the gathered trace only
  for (int x : {30, 60, 90}) EXPECT_EQ(imagen().pixel(x, 75), rojo) << x;
  EXPECT_EQ(imagen().pixel(120, 75), blanco);
  EXPECT_EQ(doc_->hay_trazas, 1);
  ventanas.animacion_visible = 1;  // the animation bar makes it grow too
  dibuja_todo(lienzo(), nullptr);
  EXPECT_EQ(imagen().pixel(120, 75), rojo);
  ventanas.animacion_visible = 0;
  desplazando_vista = 1;
  dibuja_todo(lienzo(), nullptr);
  EXPECT_EQ(cuenta_tinta(), 0);
  EXPECT_EQ(doc_->hay_trazas, 0);
}

TEST_F(Trazas, OrOnBlackAndOnWhite) {
  prepara(0x000000, 0xFFFFFF);
  arrastrando = 1;
  dibuja_todo(lienzo(), nullptr);
  EXPECT_EQ(imagen().pixel(30, 75), qRgb(0xFF, 0xFF, 0xFF));  // white trace on black
  EXPECT_EQ(imagen().pixel(100, 75), qRgb(0, 0, 0));
  EXPECT_EQ(bitmap_traza->imagen().pixel(100, 75), qRgb(0, 0, 0));
}

TEST_F(Redibujo, RubberBandIsDottedAndGoesAtThePan) {
  datos_.rectangulo_valido = 1;
  datos_.rectangulo_sel[0] = 20;
  datos_.rectangulo_sel[1] = 130;
  datos_.rectangulo_sel[2] = 180;
  datos_.rectangulo_sel[3] = 20;
  dibuja_todo(lienzo(), nullptr);
  const QRgb resalte = rgb_de(datos_.color_seleccion);
  int en_borde = 0, huecos = 0;
  for (int x = 20; x <= 180; ++x) {
    en_borde += imagen().pixel(x, 20) == resalte;
    huecos += imagen().pixel(x, 20) == blanco;
  }
  EXPECT_GT(en_borde, 50);
  EXPECT_GT(huecos, 50);
  EXPECT_TRUE(toda_tinta([](int x, int y) { return x == 20 || x == 180 || y == 20 || y == 130; }));
  desplazando_vista = 1;
  dibuja_todo(lienzo(), nullptr);
  EXPECT_EQ(cuenta_tinta(), 0);
  EXPECT_EQ(datos_.rectangulo_valido, 0);
}

TEST(PoligonoRegular, ChoiceByTheAngleAtTheCentre) {
  auto elige = [](double alfa, int& n, int& k) {
    const punto c = {0, 0}, v1 = {10, 0};
    // M at the angle alfa clockwise from V1 seen from the centre.
    const punto m = {10 * std::cos(-alfa), 10 * std::sin(-alfa)};
    return elige_poligono_regular(n, k, c, v1, m);
  };
  struct caso {
    double alfa;
    int n, k;
  } casos[] = {{M_PI / 2, 4, 1}, {0.5, 12, 1}, {0.1, 30, 1}, {M_PI - 1e-6, 3, 1}, {6 * M_PI / 5, 5, 2}};
  for (const caso& c : casos) {
    int n = 0, k = 0;
    EXPECT_EQ(elige(c.alfa, n, k), c.n) << c.alfa;
    EXPECT_EQ(n, c.n) << c.alfa;
    EXPECT_EQ(k, c.k) << c.alfa;
  }
  EXPECT_EQ(tabla_estrellas.front().n, 5);
  EXPECT_EQ(tabla_estrellas[6].n, 10);
  EXPECT_EQ(tabla_estrellas[6].k, 3);
  EXPECT_EQ(tabla_estrellas.back().n, 30);
  EXPECT_EQ(tabla_estrellas.back().k, 13);
}

TEST_F(Redibujo, PolygonPreviewWithOneVertex) {
  elem* v = punto_libre(20, 75);
  elem* vertices[2] = {v, nullptr};
  dibuja_poligono_previo(lienzo(), vertices, 0, 1, {180, 75});
  // Two sides from the vertex to the mouse, one dotted, one solid: the
  // solid one fills the row.
  for (int x = 20; x <= 180; ++x) EXPECT_TRUE(tinta(x, 75)) << x;
  EXPECT_TRUE(toda_tinta([](int, int y) { return y == 75; }));
}

}  // namespace
