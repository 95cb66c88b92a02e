// Paper and screen: a figure with an element of every class, each printed
// alone to a PDF file at the print's scale and rendered back at the
// resolution where a plane unit is one pixel, as the screen shows it; the
// ink of each lies where the screen's does, within 2 pixels. Whatever the
// drawers size in pixels of the screen is covered: a picture's own pixels,
// the letters of texts, labels, values, equations, checks, tables and
// buttons, a button's bevel, the dots of a grid. The pictures, free and
// stretched over a segment, are placed with the picture tool from a BMP
// file chosen in the open dialog, and the figure is saved and opened again
// before it is printed; each print goes through Ctrl+P, the print window's
// Print button and the file dialog, on a system with no print queue. What
// the print draws otherwise than the screen does not move a box: light
// colours print black, point marks and pens are sized for the printer.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "construccion_prueba.h"
#include "dialogo_fichero_real.h"
#include "dialogs/v_imp.h"
#include "eventos_usuario.h"
#include "fabrica_prueba.h"
#include "kernel/expresiones.h"
#include "kernel/listas.h"
#include "menus_usuario.h"
#include "modales.h"
#include "pagina_pdf.h"
#include "platform/colores.h"
#include "platform/impresoras.h"
#include "platform/mapa_bits.h"

namespace {

// A box on the plane, in plane units (y upwards).
struct caja {
  double izq = 0, arriba = 0, der = 0, abajo = 0;
  bool vacia = true;
  std::string texto() const {
    if (vacia) return "(empty)";
    char b[96];
    std::snprintf(b, sizeof b, "(%.1f, %.1f)-(%.1f, %.1f), %.1f x %.1f", izq, arriba, der, abajo, der - izq,
                  arriba - abajo);
    return b;
  }
};

// Whether a pixel is ink on a ground: a quarter of the scale apart in some
// channel, so that the faint rims of smoothed edges do not count.
bool es_tinta(QRgb p, QRgb fondo) {
  return std::abs(qRed(p) - qRed(fondo)) >= 64 || std::abs(qGreen(p) - qGreen(fondo)) >= 64 ||
         std::abs(qBlue(p) - qBlue(fondo)) >= 64;
}

// The box of the ink of `img`, whose pixel (i, j) covers the plane's unit
// square right of and below (o.x + i, o.y - j); only the pixels whose
// centre lies inside `dentro` count.
caja caja_tinta(const QImage& img, QRgb fondo, punto o, const caja& dentro) {
  caja c;
  for (int j = 0; j < img.height(); ++j) {
    const double y = o.y - j - 0.5;
    if (y > dentro.arriba || y < dentro.abajo) continue;
    const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(j));
    for (int i = 0; i < img.width(); ++i) {
      const double x = o.x + i + 0.5;
      if (x < dentro.izq || x > dentro.der || !es_tinta(fila[i], fondo)) continue;
      if (c.vacia) {
        c = {x - 0.5, y + 0.5, x + 0.5, y - 0.5, false};
      } else {
        c.izq = std::min(c.izq, x - 0.5);
        c.der = std::max(c.der, x + 0.5);
        c.arriba = std::max(c.arriba, y + 0.5);
        c.abajo = std::min(c.abajo, y - 0.5);
      }
    }
  }
  return c;
}

constexpr int32_t tinta_figura = 0x3020B0;  // a dark red, as 0x00BBGGRR
constexpr int32_t cara_boton = 0x80FF80;
constexpr QRgb color_foto = qRgb(40, 90, 200);

struct papel_y_pantalla : construccion_prueba {
  respuestas_modales modales;
  QString pdf;
  int ventanas = 0;
  // What the print window showed: the page's top-left corner on the plane,
  // its size in plane units and millimetres a unit, and its preview of the
  // whole plane with the plane units a preview pixel.
  punto esquina_hoja{};
  int ancho_hoja = 0, alto_hoja = 0;
  double escala = 0;
  QImage plano;
  double ppu_plano = 0;
  punto esquina_plano{};

  papel_y_pantalla() {
    plataforma::colas_del_sistema = [] { return QStringList(); };
    plataforma::cola_por_defecto = [] { return QString(); };
    reinicia_impresora();
    QPrinter& p = impresora();
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    p.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf = carpetas.dir.path() + QStringLiteral("/hoja.pdf");
    modales.otra = [this](QWidget* w) {
      auto* d = qobject_cast<TV_imp*>(w);
      if (!d) return;
      ++ventanas;
      QTimer::singleShot(0, d, [this, d] {
        esquina_hoja = a_mundo(d->rect_vista[0], d->rect_vista[1]);
        ancho_hoja = d->ancho_pagina;
        alto_hoja = d->alto_pagina;
        escala = d->escala_impresion;
        plano = d->bitmap_plano.imagen().copy();
        ppu_plano = pixeles_por_unidad;
        esquina_plano = {doc_actual->ventana[0], doc_actual->ventana[1]};
        elige_en_dialogo(pdf.toStdString());
        usuario::clic(d->bot_print, d->bot_print->rect().center());
      });
    };
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get());
  }
  ~papel_y_pantalla() {
    plataforma::colas_del_sistema = nullptr;
    plataforma::cola_por_defecto = nullptr;
    reinicia_impresora();
  }


  // The picture tool, the BMP chosen in the open dialog, a click at w.
  elem* pon_imagen(const std::string& bmp, punto w) {
    const QPoint q = pixel(w);
    usuario::clic(boton("B_inbitmap"), boton("B_inbitmap")->rect().center());
    EXPECT_EQ(f->modo, modo_bitmap);
    elige_en_dialogo(bmp);
    usuario::lleva_puntero(f->cliente, q);
    usuario::clic(f->cliente, q);
    usuario::tecla(f.get(), Qt::Key_Escape);
    elem* e = ultimo();
    EXPECT_EQ(e->tipo, k_bitmap);
    return e;
  }

  // Only e shows.
  void solo(elem* e) {
    for (elem* x : lista()) x->visible = x == e ? 1 : 0;
  }

  // Ctrl+P, then Print: the page rendered back at a plane unit a pixel.
  QImage imprime() {
    QFile::remove(pdf);
    const int antes = ventanas;
    usuario::tecla(f.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(ventanas, antes + 1);
    EXPECT_EQ(modales.mensajes, std::vector<std::string>{});
    EXPECT_TRUE(QFile::exists(pdf));
    if (!(escala > 0)) return {};
    return pagina_pdf(pdf, carpetas.dir.path() + QStringLiteral("/pagina"), 25.4 / escala, false)
        .convertToFormat(QImage::Format_RGB32);
  }
};

// An element measured alone; a mark of a few pixels is measured in a small
// square around it (centre and half side), its size too.
struct medido {
  const char* que;
  elem* e;
  punto centro{};
  double radio = 0;
};

TEST(ImpresionComoPantalla, CadaElementoOcupaEnElPapelLoQueEnLaPantalla) {
  papel_y_pantalla t;
  // The picture: 60 x 40 pixels, as wide as a segment of 60 units.
  QImage foto(60, 40, QImage::Format_RGB32);
  foto.fill(color_foto);
  const std::string bmp = t.carpetas.ruta("foto.bmp");
  ASSERT_TRUE(foto.save(QString::fromStdString(bmp), "BMP"));
  elem* bajo_foto = t.crea(k_segmento, t.punto_libre(150, 220), t.punto_libre(210, 180));
  elem* foto_libre = t.pon_imagen(bmp, {-420, 220});
  elem* foto_segmento = t.pon_imagen(bmp, {180, 200});
  EXPECT_EQ(foto_libre->padre1, nullptr);
  EXPECT_EQ(foto_segmento->padre1, bajo_foto);

  std::vector<medido> m = {{"picture", foto_libre}, {"picture on a segment", foto_segmento}};
  for (int estilo = 1; estilo <= 4; ++estilo) {
    elem* p = t.libre(-420 + 30 * estilo, -220);
    p->estilo = estilo;
    m.push_back({"point", p});
  }
  elem* A = t.libre(-120, -60);
  elem* B = t.libre(-20, -80);
  elem* C = t.libre(-60, 40);
  m.push_back({"line", t.de(k_recta_por_2_puntos, t.libre(-150, 120), t.libre(150, 140))});
  m.push_back({"ray", t.de(k_semirecta_por_2_puntos, t.libre(-150, -130), t.libre(100, -110))});
  elem* s = t.de(k_segmento, A, B);
  m.push_back({"segment", s});
  m.push_back({"vector", t.de(k_vector, t.libre(-100, -100), t.libre(-40, -90))});
  elem* pol = t.de(k_poligono, nullptr, nullptr, nullptr, {A, B, C});
  pol->subtipo = 0x00FFFF;
  m.push_back({"polygon", pol});
  elem* O = t.libre(60, 40);
  elem* circ = t.de(k_circunferencia_centro_punto, O, t.libre(100, 40));
  circ->subtipo = -1;
  m.push_back({"circle", circ});
  m.push_back({"arc", t.de(k_arco_3_puntos, t.libre(20, -20), t.libre(50, 10), t.libre(80, -20))});
  elem* ang = t.de(k_angulo, A, C, B);
  ang->subtipo = -1;
  m.push_back({"angle", ang});
  elem* P = t.de(k_punto_en_elemento, s);
  P->y2 = 0.5;
  elem* M = t.de(k_punto_medio, P, t.libre(0, 100));
  m.push_back({"locus", t.de(k_lugar_geometrico, M, P)});
  elem* p5[5];
  const double xy[5][2] = {{140, 0}, {120, 20}, {100, 0}, {120, -20}, {134, 14}};
  for (int i = 0; i < 5; ++i) p5[i] = t.libre(xy[i][0], xy[i][1]);
  m.push_back({"conic", t.de(k_conica_5_puntos, nullptr, nullptr, nullptr, {p5[0], p5[1], p5[2], p5[3], p5[4]})});
  texto* tx = como<texto>(t.de(k_texto));
  tx->x = -300;
  tx->y = 100;
  tx->lineas = {"Un texto impreso", "en dos l\xEDneas"};
  tx->subtipo = 2;
  tx->estilo = -1;
  if (!tx->fuente_base) tx->fuente_base = new tFont;
  tx->fuente_base->name = "Arial";
  tx->fuente_base->size = 12;
  tx->tramos.assign(1, FWordTxt{34, *tx->fuente_base});
  tx->n_tramos = 1;
  m.push_back({"text", tx});
  nombre* etiqueta = como<nombre>(t.de(k_nombre, C));
  etiqueta->texto_nombre = "C";
  etiqueta->subtipo = 1;
  m.push_back({"label", etiqueta});
  elem* d = t.de(k_distancia_puntos, A, B);
  d->subtipo2 = 100;
  m.push_back({"measure", d});
  elem* tabla = t.de(k_tabla, nullptr, nullptr, nullptr, {d});
  tabla->x2 = -300;
  tabla->y2 = -20;
  tabla->estilo = -1;
  m.push_back({"table", tabla});
  elem* ejes = t.de(k_ejes_coordenadas, t.libre(0, 0));
  m.push_back({"axes", ejes});
  elem* rejilla = t.de(k_cuadricula, ejes);
  m.push_back({"grid", rejilla});
  elem* r = t.de(k_recta_por_2_puntos, t.libre(-100, 60), t.libre(100, 70));
  elem* ec = t.de(k_ecuacion_recta, r, ejes);
  ec->subtipo2 = 100;
  m.push_back({"equation", ec});
  elem* co = t.de(k_coordenadas_punto, O, ejes);
  co->subtipo2 = 100;
  m.push_back({"coordinates", co});
  m.push_back({"check", t.de(k_comprobador_paralelismo, r, s)});
  // y = x x / 4, plotted from -2 to 3 on axes of unit 40 by 20.
  como<::ejes>(ejes)->unidad_x = 40;
  como<::ejes>(ejes)->unidad_y = 20;
  int32_t infijo[cap_codigo + 1] = {};
  traduce_expresion("X*X/4", "", 0, infijo, 1);
  a_postfija(infijo, codigo_postfijo);
  texto_ed_expr = "X*X/4";
  tipo_funcion = 1;
  elem* fn = t.de(k_funcion);
  tipo_funcion = 0;
  texto_ed_expr.clear();
  fn->x2 = -300;
  fn->y2 = 180;
  m.push_back({"function", fn});
  elem* g = t.de(k_representacion_funcion, fn, ejes);
  g->y = -2;
  g->x2 = 3;
  m.push_back({"graph", g});
  // The marks: a tick of the x axis, a dot of the grid.
  m.push_back({"axis tick", ejes, {80, 0}, 5});
  m.push_back({"grid dot", rejilla, {80, 40}, 5});
  elem* bot = t.de(k_boton_ocultar_ver, nullptr, nullptr, nullptr, {O});
  bot->x2 = -300;
  bot->y2 = -150;
  bot->estilo = cara_boton;
  m.push_back({"button", bot});

  t.f->color_clase[clase_segmento] = tinta_figura;
  t.f->fuente_numeros.Color = tinta_figura;
  for (elem* e : t.lista()) {
    e->color = tinta_figura;
    if (e->fuente) e->fuente->color = tinta_figura;
    if (e->registro == reg_texto) {
      texto* x = como<texto>(e);
      if (x->fuente_base) x->fuente_base->color = tinta_figura;
      for (FWordTxt& w : x->tramos) w.fuente.color = tinta_figura;
    }
  }
  std::set<int> clases;
  for (const medido& x : m) clases.insert(clase_de(x.e));
  EXPECT_EQ(clases.size(), 23u) << "every class but the intersection candidate";

  // The figure saved, closed and opened again, as a user opens a document:
  // what is printed is what the reader built.
  std::vector<size_t> lugar;
  {
    const std::vector<elem*> antes = t.lista();
    for (const medido& x : m)
      lugar.push_back(static_cast<size_t>(std::find(antes.begin(), antes.end(), x.e) - antes.begin()));
  }
  const std::string orv = t.carpetas.ruta("figura.ORV");
  elige_en_dialogo(orv);
  ASSERT_TRUE(usuario::elige_item(t.f.get(), t.item("GuardarComo")));
  ASSERT_TRUE(QFile::exists(QString::fromStdString(orv)));
  usuario::tecla(t.f.get(), Qt::Key_F4, Qt::ControlModifier);
  elige_en_dialogo(orv);
  usuario::tecla(t.f.get(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(doc_actual);
  ASSERT_EQ(doc_actual->ruta, orv);
  {
    const std::vector<elem*> despues = t.lista();
    for (size_t i = 0; i < m.size(); ++i) {
      ASSERT_LT(lugar[i], despues.size());
      m[i].e = despues[lugar[i]];
    }
  }
  EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{});

  const QRgb fondo = 0xFF000000u | plataforma::a_qrgb(doc_actual->color_fondo);
  for (const medido& x : m) {
    SCOPED_TRACE(x.que);
    t.solo(x.e);
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    ASSERT_TRUE(x.e->definido);
    const QImage hoja = t.imprime();
    ASSERT_FALSE(hoja.isNull());
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    const QImage pantalla = bitmap_dibujo->imagen().convertToFormat(QImage::Format_RGB32);
    // Where both show the plane, away from their edges, where a line is cut.
    const double* v = doc_actual->ventana;
    caja dentro{std::max(v[0], t.esquina_hoja.x), std::min(v[1], t.esquina_hoja.y),
                std::min(v[2], t.esquina_hoja.x + t.ancho_hoja), std::max(v[3], t.esquina_hoja.y - t.alto_hoja),
                false};
    dentro.izq += 4;
    dentro.der -= 4;
    dentro.arriba -= 4;
    dentro.abajo += 4;
    if (x.radio > 0)
      dentro = {x.centro.x - x.radio, x.centro.y + x.radio, x.centro.x + x.radio, x.centro.y - x.radio, false};
    // A pixel of the screen is centred on its plane point; the rendered
    // page starts at the paper's corner, its margins before the plane.
    const QRectF margen = impresora().pageLayout().paintRect(QPageLayout::Millimeter);
    const caja en_pantalla = caja_tinta(pantalla, fondo, {v[0] - 0.5, v[1] + 0.5}, dentro);
    const caja en_papel =
        caja_tinta(hoja, qRgb(255, 255, 255),
                   {t.esquina_hoja.x - margen.left() / t.escala, t.esquina_hoja.y + margen.top() / t.escala}, dentro);
    const std::string dice = "screen " + en_pantalla.texto() + ", paper " + en_papel.texto();
    ASSERT_FALSE(en_pantalla.vacia) << dice;
    ASSERT_FALSE(en_papel.vacia) << dice;
    EXPECT_NEAR(en_papel.izq, en_pantalla.izq, 2.0) << dice;
    EXPECT_NEAR(en_papel.der, en_pantalla.der, 2.0) << dice;
    EXPECT_NEAR(en_papel.arriba, en_pantalla.arriba, 2.0) << dice;
    EXPECT_NEAR(en_papel.abajo, en_pantalla.abajo, 2.0) << dice;
    if (x.radio > 0) {
      EXPECT_NEAR(en_papel.der - en_papel.izq, en_pantalla.der - en_pantalla.izq, 1.0) << dice;
      EXPECT_NEAR(en_papel.arriba - en_papel.abajo, en_pantalla.arriba - en_pantalla.abajo, 1.0) << dice;
    }
    if (x.e->tipo == k_bitmap) {
      // The print window's preview of the whole plane outlines the
      // picture's box at the preview's scale (its blue frame).
      QRect marco;
      for (int j = 0; j < t.plano.height(); ++j)
        for (int i = 0; i < t.plano.width(); ++i) {
          const QRgb c = t.plano.pixel(i, j);
          if (qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80) marco |= QRect(i, j, 1, 1);
        }
      const double u = t.ppu_plano;
      const double px = (x.e->x - t.esquina_plano.x) * u, py = (t.esquina_plano.y - x.e->y) * u;
      const std::string previa = "preview frame at " + std::to_string(marco.x()) + ", " + std::to_string(marco.y()) +
                                 ", " + std::to_string(marco.width()) + " x " + std::to_string(marco.height());
      EXPECT_NEAR(marco.left(), px, 1.0) << previa;
      EXPECT_NEAR(marco.top(), py, 1.0) << previa;
      EXPECT_NEAR(marco.width(), (x.e->x2 - x.e->x) * u, 1.5) << previa;
      EXPECT_NEAR(marco.height(), (x.e->y - x.e->y2) * u, 1.5) << previa;
    }
  }
}

}  // namespace
