// The layout of the bars and palettes in both button sizes, the glyphs and
// cursors, the scroll-bar panels and viewer mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <QSizeGrip>
#include <QTest>

#include "drawing/redibujo.h"
#include "entorno_prueba.h"
#include "eventos_usuario.h"
#include "mainwindow/arranque.h"
#include "drawing/vista.h"
#include "fabrica_prueba.h"
#include "mainwindow/cliente.h"
#include "mainwindow/cursores.h"
#include "mainwindow/glifos.h"
#include "mainwindow/ventanas.h"
#include "menus_usuario.h"
#include "platform/colores.h"
#include "platform/mapa_bits.h"
#include "ventana_prueba.h"

namespace {

struct fila {
  std::vector<const char*> nombres;
  std::vector<int> pequeno, grande;
};

const fila superior = {
    {"B_MuePan", "B_zoom", "B_pancom", "B_todoelem", "B_pasopaso", "B_lista", "B_op_gen", "B_copia_port", "B_anim",
     "B_traza", "B_redefpun", "B_MacCon", "Bevel1", "B_N_longdist", "B_N_area", "B_N_angulo", "B_N_pend", "B_N_prop",
     "B_N_calcular", "B_N_ejes", "B_N_ecoord", "B_puncoord", "B_rep_pun", "B_N_cuadricula", "B_N_parametro",
     "B_N_funcion", "B_N_rep_fun", "Bevel2", "B_doc_nuevo", "B_doc_abrir", "B_doc_guardar", "B_doc_print",
     "B_doc_ant", "B_doc_sig", "B_doc_cerrar"},
    {2, 24, 54, 76, 107, 129, 151, 173, 203, 225, 247, 277, 300, 305, 327, 349, 371, 393,
     424, 455, 477, 499, 521, 543, 574, 596, 618, 642, 649, 671, 693, 715, 746, 757, 777},
    {2, 30, 68, 96, 134, 162, 190, 218, 256, 284, 312, 350, 382, 392, 420, 448, 476, 504,
     542, 580, 608, 636, 664, 692, 730, 758, 786, 821, 834, 862, 890, 918, 956, 970, 994}};

const fila inferior = {
    {"Sel", "B_Punto", "B_Punto_Inter", "B_Segmento", "B_Poligono", "B_Polireg", "B_Recta", "B_Rayo", "B_Conica_5p",
     "B_Circunf", "B_Circ2pr", "B_arco3p", "B_vector", "B_Recta_Para", "B_Recta_Perp", "B_2_Sectriz", "B_2_div_seg",
     "B_Mediatriz", "B_Lugar_G", "B_punto_desp", "B_Punto_Sim", "B_sim_ax", "B_traslac", "B_giro", "B_homotec",
     "B_inversion", "B_comp_1", "CB_doc"},
    {2, 41, 63, 85, 107, 129, 151, 173, 195, 217, 239, 261, 283, 305, 327, 349, 371, 393, 424, 455, 477, 499, 521,
     543, 565, 587, 618, 648},
    {2, 56, 84, 112, 140, 168, 196, 224, 252, 280, 308, 336, 364, 392, 420, 448, 476, 504, 542, 580, 608, 636, 664,
     692, 720, 748, 786, 834}};

const fila edicion = {
    {"B_elimelem", "B_vernover", "B_color", "B_color_relleno", "B_edit_forma_punto", "B_edit_forma_linea",
     "B_edit_forma_angulo", "B_font", "B_Angulo", "B_inbitmap", "B_Texto", "B_N_tabla", "B_vernoverbot", "B_movbot",
     "B_editelem"},
    {4, 27, 57, 80, 110, 133, 156, 186, 216, 239, 262, 285, 308, 331, 361},
    {4, 32, 70, 98, 136, 164, 192, 230, 268, 296, 324, 352, 380, 408, 445}};

QWidget* control(const ventana_prueba& v, const char* n) { return v.f->findChild<QWidget*>(QString::fromLatin1(n)); }

}  // namespace

TEST(Disposicion, LosBotonesOcupanLosRectangulosDeLasTablas) {
  ventana_prueba v;
  for (int g = 0; g < 2; ++g) {
    SCOPED_TRACE(g ? "grandes" : "normales");
    v.f->botones_grandes = g;
    v.f->coloca_botones();
    const int lado = g ? 28 : 22, lado2 = g ? 28 : 23;
    EXPECT_EQ(v.f->Panel1->height(), g ? 63 : 50);
    EXPECT_EQ(v.f->Panel2->width(), g ? 33 : 27);
    for (size_t i = 0; i < superior.nombres.size(); ++i) {
      QWidget* c = control(v, superior.nombres[i]);
      ASSERT_NE(c, nullptr) << superior.nombres[i];
      EXPECT_EQ(c->x(), (g ? superior.grande : superior.pequeno)[i]) << superior.nombres[i];
      EXPECT_EQ(c->y(), 3) << superior.nombres[i];
    }
    for (size_t i = 0; i < inferior.nombres.size(); ++i) {
      QWidget* c = control(v, inferior.nombres[i]);
      ASSERT_NE(c, nullptr) << inferior.nombres[i];
      EXPECT_EQ(c->geometry().topLeft(), QPoint((g ? inferior.grande : inferior.pequeno)[i], g ? 33 : 26))
          << inferior.nombres[i];
    }
    for (size_t i = 0; i < edicion.nombres.size(); ++i) {
      QWidget* c = control(v, edicion.nombres[i]);
      ASSERT_NE(c, nullptr) << edicion.nombres[i];
      EXPECT_EQ(c->geometry(), QRect(g ? 3 : 2, (g ? edicion.grande : edicion.pequeno)[i], lado2, lado2))
          << edicion.nombres[i];
    }
    // The controls of their own sizes.
    EXPECT_EQ(v.f->B_Segmento->size(), QSize(lado, lado));
    EXPECT_EQ(v.f->Sel->size(), g ? QSize(42, 28) : QSize(31, 22));
    EXPECT_EQ(v.f->CB_doc->size(), g ? QSize(188, 33) : QSize(152, 23));
    EXPECT_EQ(v.f->CB_doc->font().pixelSize(), g ? 15 : 12);
    EXPECT_EQ(v.f->B_doc_ant->size(), g ? QSize(14, 28) : QSize(11, 22));
    EXPECT_EQ(v.f->Bevel1->size(), g ? QSize(6, 28) : QSize(4, 21));
    EXPECT_EQ(v.f->Bevel2->size(), g ? QSize(6, 58) : QSize(4, 45));
    // Palettes.
    EXPECT_EQ(v.f->Panel_color->size(), g ? QSize(257, 60) : QSize(211, 50));
    EXPECT_EQ(v.f->B_gris2->geometry(), QRect(g ? 170 : 140, g ? 30 : 25, lado2, lado2));
    EXPECT_EQ(v.f->B_colorpar->geometry(), QRect(g ? 226 : 186, g ? 30 : 25, lado2, lado2));
    EXPECT_EQ(v.f->Panel_comp->geometry(), g ? QRect(784, 63, 32, 144) : QRect(616, 50, 26, 114));
    EXPECT_EQ(v.f->B_comp_eq->geometry(), QRect(2, g ? 114 : 90, lado, lado));
    EXPECT_EQ(v.f->Panel_forma_angulo->size(), g ? QSize(88, 32) : QSize(73, 27));
    EXPECT_EQ(v.f->Panel_forma_linea->x(), g ? 33 : 27);
    EXPECT_EQ(v.f->B_edit_ligran->geometry(), QRect(g ? 86 : 71, 2, lado2, lado2));
    // Every button of the bars has its glyph in the current size.
    for (auto* b : v.f->Panel1->findChildren<boton_rapido*>()) {
      EXPECT_FALSE(b->glifo().isNull()) << b->objectName().toStdString();
      EXPECT_EQ(b->glifo().height(), g ? alto_glifo_grande : alto_glifo_pequeno) << b->objectName().toStdString();
    }
  }
}

TEST(Disposicion, ElBotonDeColorVuelveAlRojoAlCambiarDeTamano) {
  ventana_prueba v;
  QPixmap verde = v.f->B_verde->glifo();
  v.f->B_color->pon_glifo(verde);
  v.f->botones_grandes = 1;
  v.f->coloca_botones();
  v.f->botones_grandes = 0;
  v.f->coloca_botones();
  QImage color = v.f->B_color->glifo().toImage();
  QImage rojo = v.f->B_rojo->glifo().toImage();
  EXPECT_EQ(color.pixel(9, 9), rojo.pixel(9, 9));
  // The palette mark: navy in the lower right corner.
  EXPECT_EQ(QColor(color.pixel(17, 17)).blue(), 128);
  EXPECT_EQ(v.f->color_actual, 0x0000FF);
  EXPECT_TRUE(v.f->B_rojo->abajo());
  EXPECT_FALSE(v.f->B_azmarino->abajo());
}

TEST(Disposicion, GlifosYCursoresExistenYSonDistintos) {
  for (int g = 0; g < 2; ++g)
    for (int n = 1; n <= 107; ++n) {
      if (n == 24 || n == 26 || n == 32) continue;  // numbers no button uses
      QPixmap p = glifo_recurso(nombre_glifo(n, g));
      ASSERT_FALSE(p.isNull()) << n;
      QImage img = p.toImage();
      int opacos = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) opacos += qAlpha(img.pixel(x, y)) > 128;
      EXPECT_GT(opacos, 8) << "glyph " << n;
    }
  EXPECT_TRUE(glifo_recurso(QStringLiteral("BP108")).isNull());
  EXPECT_TRUE(glifo_recurso(QStringLiteral("XX1")).isNull());
  carga_cursores();
  for (int n = 1; n <= num_cursores; ++n) {
    QCursor c = cursor_pantalla(n);
    ASSERT_EQ(c.shape(), Qt::BitmapCursor) << nombre_cursor(n);
    for (int m = 1; m < n; ++m) EXPECT_NE(c.pixmap().toImage(), cursor_pantalla(m).pixmap().toImage()) << n << " " << m;
  }
  EXPECT_EQ(cursor_pantalla(0).shape(), Qt::ArrowCursor);
  EXPECT_STREQ(nombre_cursor(1), "CON");
  EXPECT_STREQ(nombre_cursor(24), "MACFIN");
}

TEST(Disposicion, LasBarrasMuevenLaBarraHorizontal) {
  ventana_prueba v;
  const int w = v.f->cliente->width(), h = v.f->cliente->height();
  EXPECT_EQ(v.f->Panel_bh->x(), v.f->Panel2->width());
  EXPECT_EQ(v.f->Panel_bh->width(), w - v.f->Panel_bv->width() - v.f->Panel2->width() + 1);
  EXPECT_EQ(v.f->Panel_bh->y(), h - v.f->Panel_bh->height() - v.f->StatusBar1->height());
  EXPECT_EQ(v.f->StatusBar1->height(), 18);
  v.f->BotEdit1Click(v.f->BotEdit1);
  EXPECT_FALSE(v.f->BotEdit1->isChecked());
  EXPECT_EQ(v.f->Panel_bh->x(), 0);
  EXPECT_EQ(v.f->Panel_bh->width(), w - v.f->SB_v->width() + 1);
  EXPECT_EQ(v.f->origen_x(), 0);
  v.f->BarrEst1Click(v.f->BarrEst);
  EXPECT_EQ(v.f->Panel_bh->y(), h - v.f->Panel_bh->height());
  v.f->BarradeBotones1Click(v.f->BarradeBotones1);
  EXPECT_EQ(v.f->origen_y(), 0);
  EXPECT_EQ(v.f->SB_h->width(), v.f->Panel_bh->width() - 1);
}

TEST(Disposicion, ElModoVisorGuardaYDevuelveLasBarras) {
  ventana_prueba v;
  v.f->BarrEst1Click(v.f->BarrEst);  // status bar hidden before
  v.f->M_modovisorClick(v.f->M_modovisor);
  EXPECT_TRUE(v.f->Panel3->isVisible());
  EXPECT_FALSE(v.f->Panel1->isVisible());
  EXPECT_FALSE(v.f->Panel2->isVisible());
  EXPECT_EQ(v.f->ver_botones, 0);
  v.f->Ver1Click(v.f->Ver1);
  EXPECT_FALSE(v.f->BarradeBotones1->isVisible());
  EXPECT_FALSE(v.f->N5->isVisible());
  v.f->M_modovisorClick(v.f->M_modovisor);
  EXPECT_FALSE(v.f->Panel3->isVisible());
  EXPECT_TRUE(v.f->Panel1->isVisible());
  EXPECT_FALSE(v.f->StatusBar1->isVisible());
  EXPECT_EQ(v.f->ver_estado, 0);
  v.f->Ver1Click(v.f->Ver1);
  EXPECT_TRUE(v.f->BarrEst->isVisible());
}

TEST(Disposicion, ColocacionDeVentanasYPuntosSobreControles) {
  ventana_prueba v;
  QWidget d;
  d.resize(300, 200);
  d.move(5000, 5000);
  ajusta_a_pantalla(&d);
  EXPECT_EQ(d.pos(), QPoint(ancho_pantalla() - 300, alto_pantalla() - 200 - 20));
  d.resize(5000, 5000);
  ajusta_a_pantalla(&d);
  EXPECT_EQ(d.pos(), QPoint(0, 0));
  QWidget o;
  o.setGeometry(100, 100, 401, 300);
  d.resize(100, 51);
  centra_ventana(&d, &o);
  EXPECT_EQ(d.pos(), QPoint(100 + 301 / 2, 100 + 249 / 2));
  // A palette button: its side edges count, its two top and bottom rows do not.
  boton_rapido* b = v.f->B_rojo;
  const int l = b->x(), t = b->y(), r = b->x() + b->width(), bt = b->y() + b->height();
  EXPECT_EQ(en_control(b, l, t + 2), 1);
  EXPECT_EQ(en_control(b, r, bt - 2), 1);
  EXPECT_EQ(en_control(b, l, t + 1), 0);
  EXPECT_EQ(en_control(b, l, bt - 1), 0);
  EXPECT_EQ(en_control(b, l - 1, t + 5), 0);
  EXPECT_EQ(en_control(b, r + 1, t + 5), 0);
}

// A resize of the main window lays out the scroll bars again, keeps the
// view's top-left corner, gives the view the screen's size (the drawing
// bitmap is the screen's size too), puts the scroll bars where the view lies
// and redraws; in viewer mode its button panel follows the corner.
TEST(Disposicion, AlCambiarDeTamanoLaVistaTomaLaPantallaYSeRedibuja) {
  ventana_prueba v;
  Documento_orva* d = doc_actual;
  ASSERT_NE(d, nullptr);
  const double izquierda = d->ventana[0], arriba = d->ventana[1];
  struct caso {
    int ancho, alto;
    bool visor;
  };
  for (const caso c : {caso{900, 640, false}, caso{760, 560, true}}) {
    SCOPED_TRACE(c.ancho);
    if (c.visor != (v.f->modo_visor != 0)) v.f->M_modovisorClick(v.f->M_modovisor);
    // A stale far corner and a stale picture, which the resize puts right.
    d->ventana[2] = izquierda + 5;
    d->ventana[3] = arriba - 5;
    bitmap_dibujo->imagen().fill(Qt::red);
    // The mouse rests on an empty place where a point then appears, and a
    // point moved without a recomputation: the resize's redraw recomputes
    // the figure and runs the hover test again.
    v.item("M_ElimTodo")->trigger();
    const punto sitio{120, -80};
    const punto_pantalla q = a_pantalla(sitio);
    const QPoint raton(q.x + v.f->origen_x(), q.y + v.f->origen_y());
    QMouseEvent m(QEvent::MouseMove, QPointF(raton), v.f->cliente->mapToGlobal(QPointF(raton)), Qt::NoButton,
                  Qt::NoButton, {});
    QApplication::sendEvent(v.f->cliente, &m);
    ASSERT_EQ(elem_bajo_cursor[0], nullptr);
    elem* P = libre_de_fabrica(sitio.x, sitio.y);
    elem* A = libre_de_fabrica(-200, 100);
    elem* M = crea_de_fabrica(k_punto_medio, A, libre_de_fabrica(-100, 100));
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    A->x = -300;
    ASSERT_DOUBLE_EQ(M->x, -150);
    bitmap_dibujo->imagen().fill(Qt::red);
    {
      const QSignalBlocker sin_avisos(v.f->SB_h);
      v.f->SB_h->setValue(0);
    }
    v.f->resize(c.ancho, c.alto);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.f->width() == c.ancho && v.f->height() == c.alto; }, 2000));
    QApplication::processEvents();
    const int w = v.f->cliente->width(), h = v.f->cliente->height();
    EXPECT_DOUBLE_EQ(d->ventana[0], izquierda);
    EXPECT_DOUBLE_EQ(d->ventana[1], arriba);
    EXPECT_DOUBLE_EQ(d->ventana[2], izquierda + ancho_pantalla());
    EXPECT_DOUBLE_EQ(d->ventana[3], arriba - alto_pantalla());
    EXPECT_DOUBLE_EQ(bordes_ventana[borde_derecho].p1.x, d->ventana[2]);
    EXPECT_DOUBLE_EQ(bordes_ventana[borde_inferior].p1.y, d->ventana[3]);
    // The horizontal bar stands where the view's left edge lies on the plane.
    const double paso = (v.f->tam_plano - v.f->ancho_cliente) / 10000.0;
    EXPECT_NEAR(-v.f->tam_plano / 2 + paso * v.f->SB_h->value(), d->ventana[0], paso);
    const int barra = v.f->StatusBar1->isVisible() ? v.f->StatusBar1->height() : 0;
    EXPECT_EQ(v.f->Panel_bh->y(), h - v.f->Panel_bh->height() - barra);
    EXPECT_EQ(v.f->SB_h->width(), v.f->Panel_bh->width() - 1);
    EXPECT_EQ(bitmap_dibujo->imagen().pixel(5, 5), plataforma::a_qcolor(d->color_fondo).rgb());
    EXPECT_DOUBLE_EQ(M->x, -200);
    EXPECT_EQ(elem_bajo_cursor[0], P);
    if (c.visor) {
      EXPECT_EQ(v.f->Panel3->x(), w - v.f->Panel3->width() - v.f->Panel_bv->width());
      EXPECT_EQ(v.f->Panel3->y(), h - v.f->Panel3->height() - v.f->Panel_bh->height());
    }
  }
}

// The drawers of what reaches past the window cut it around the middle of
// the drawing area: an arc larger than the view is drawn as the pieces
// inside a circle about that middle. A bar shown or hidden moves the
// middle; the view showed the arc as drawn for the area before, until
// something redrew it. Each command that shows or hides a bar over the
// drawing area, from the menu as a user chooses it.
TEST(Disposicion, UnaBarraQueApareceODesapareceRedibujaLaVista) {
  for (const char* orden : {"BarradeBotones1", "BotEdit1", "M_modovisor"}) {
    SCOPED_TRACE(orden);
    ventana_prueba v;
    Documento_orva* d = doc_actual;
    ASSERT_NE(d, nullptr);
    // An arc of radius about 900 whose middle point lies just above the
    // view, as a long session left one.
    d->ventana[0] = -517.677;
    d->ventana[1] = 439.407;
    d->ventana[2] = d->ventana[0] + ancho_pantalla();
    d->ventana[3] = d->ventana[1] - alto_pantalla();
    pon_ventana(d, 1);
    crea_de_fabrica(k_arco_3_puntos, libre_de_fabrica(-235.6, 84.5), libre_de_fabrica(240.323, 442.407),
                    libre_de_fabrica(-379.6, -305.5));
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    v.f->FormPaint();
    const QImage antes = bitmap_dibujo->imagen().copy();
    QAction* a = v.item(orden);
    ASSERT_TRUE(usuario::elige_item(v.f.get(), a));
    QApplication::processEvents();
    const QImage vista = bitmap_dibujo->imagen().copy();
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    const QImage redibujo = bitmap_dibujo->imagen();
    int distintos = 0, cambio = 0;
    for (int y = 0; y < redibujo.height(); ++y)
      for (int x = 0; x < redibujo.width(); ++x) {
        distintos += vista.pixel(x, y) != redibujo.pixel(x, y);
        cambio += antes.pixel(x, y) != redibujo.pixel(x, y);
      }
    ASSERT_GT(cambio, 0) << "the new area draws the arc otherwise";
    EXPECT_EQ(distintos, 0);
  }
}

// Full screen from a construction tool: the select tool, the button down and
// the item checked, the window's place remembered and its border gone;
// leaving it brings the border and the remembered size back.
TEST(Disposicion, PantallaCompletaYVuelta) {
  ventana_prueba v;
  v.f->move(40, 30);
  v.f->resize(900, 640);
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.f->width() == 900 && v.f->pos() == QPoint(40, 30); }, 2000));
  control().cambia_modo(modo_segmento);
  v.item("PantallaCom")->trigger();
  EXPECT_EQ(v.f->modo, modo_mover);
  EXPECT_EQ(v.f->pantalla_completa, 1);
  EXPECT_TRUE(v.f->B_pancom->abajo());
  EXPECT_TRUE(v.item("PantallaCom")->isChecked());
  EXPECT_TRUE(v.f->windowFlags() & Qt::FramelessWindowHint);
  const int* c = v.f->colocacion_normal;
  EXPECT_EQ(c[0], 640);
  EXPECT_EQ(c[1], 900);
  EXPECT_EQ(c[2], 30);
  EXPECT_EQ(c[3], 40);
  EXPECT_EQ(c[4], 0);
  // The button leaves it as the item does.
  QTest::mouseClick(v.f->B_pancom, Qt::LeftButton);
  EXPECT_EQ(v.f->pantalla_completa, 0);
  EXPECT_FALSE(v.f->B_pancom->abajo());
  EXPECT_FALSE(v.item("PantallaCom")->isChecked());
  EXPECT_FALSE(v.f->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(QTest::qWaitFor([&] { return v.f->size() == QSize(900, 640); }, 2000)) << v.f->width();
  EXPECT_FALSE(v.f->isFullScreen());
}

// Full screen, from its button: the borderless window covers the screen with
// its menu bar just above the screen's top edge. Leaving it gives back the
// place the window had.
TEST(Disposicion, LaPantallaCompletaDejaElMenuSobreLaPantalla) {
  ventana_prueba v;
  const QRect antes = v.f->geometry();
  QTest::mouseClick(v.f->B_pancom, Qt::LeftButton);
  ASSERT_EQ(v.f->pantalla_completa, 1);
  const int m = v.f->menuBar()->height();
  ASSERT_GT(m, 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.f->geometry().width() == ancho_pantalla(); }));
  EXPECT_EQ(v.f->geometry(), QRect(0, 2 - m, ancho_pantalla(), alto_pantalla() + m - 2));
  EXPECT_EQ(v.f->menuBar()->mapToGlobal(QPoint(0, m)).y(), 2) << "the menu bar above the screen";
  EXPECT_TRUE(v.f->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(v.f->B_pancom->abajo());
  EXPECT_TRUE(v.f->PantallaCom->isChecked());
  EXPECT_EQ(v.f->StatusBar1->geometry().bottom(), v.f->cliente->height() - 1);

  QTest::mouseClick(v.f->B_pancom, Qt::LeftButton);
  ASSERT_EQ(v.f->pantalla_completa, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return v.f->geometry() == antes; }));
  EXPECT_FALSE(v.f->windowFlags().testFlag(Qt::FramelessWindowHint));

  // From a maximised window: maximised again afterwards, its normal place kept.
  v.f->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.f->isMaximized() && v.f->geometry() != antes; }));
  QTest::mouseClick(v.f->B_pancom, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.f->geometry().width() == ancho_pantalla() && v.f->y() < 0; }));
  QTest::mouseClick(v.f->B_pancom, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return v.f->isMaximized() && v.f->y() >= 0; }));
  v.f->showNormal();
  EXPECT_TRUE(QTest::qWaitFor([&] { return v.f->geometry() == antes; })) << v.f->geometry().y();
}

// A fresh start shows the window maximised over its saved normal place
// (10, 10, 610 x 440). The restore the desktop makes (the title bar's
// button) gives back that place, the frame on the screen: at once, and
// after full screen from the View menu and back with its button, which
// leaves the window maximised again.
TEST(Disposicion, RestaurarDaElLugarNormalTambienTrasLaPantallaCompleta) {
  for (const bool completa : {false, true}) {
    SCOPED_TRACE(completa ? "after full screen" : "at once");
    carpetas_prueba carpetas;
    arranca_programa("");
    TForm1* f = Form1;
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->isEnabled(); }, 3000)) << "the start window's second";
    ASSERT_TRUE(f->isMaximized());
    if (completa) {
      f->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(f));
      ASSERT_TRUE(usuario::abre_menu(f, f->Ver1));
      ASSERT_TRUE(usuario::elige(f->Ver1, f->PantallaCom));
      ASSERT_TRUE(QTest::qWaitFor([&] { return f->pantalla_completa == 1 && f->width() == ancho_pantalla(); }));
      usuario::clic(f->B_pancom, f->B_pancom->rect().center());
      ASSERT_EQ(f->pantalla_completa, 0);
      ASSERT_TRUE(QTest::qWaitFor([&] { return f->isMaximized() && f->y() >= 0; }));
    }
    f->windowHandle()->setWindowStates(Qt::WindowNoState);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f->isMaximized() && f->size() == QSize(610, 440); }))
        << f->width() << " x " << f->height();
    // The saved Left and Top are the frame's.
    EXPECT_EQ(f->frameGeometry().topLeft(), QPoint(10, 10))
        << "frame at " << f->frameGeometry().x() << "," << f->frameGeometry().y();
    EXPECT_TRUE(f->screen()->geometry().contains(f->frameGeometry())) << "the frame on the screen";
    termina_programa();
  }
}

// The status bar's size grip shows only while the window is neither
// maximised nor full screen.
TEST(Disposicion, ElAgarreDeLaBarraDeEstadoSoloEnLaVentanaNormal) {
  ventana_prueba v;
  QSizeGrip* agarre = v.f->StatusBar1->findChild<QSizeGrip*>();
  ASSERT_NE(agarre, nullptr);
  EXPECT_TRUE(agarre->isVisible()) << "a normal window";
  EXPECT_EQ(agarre->geometry().bottomRight(), v.f->StatusBar1->rect().bottomRight());
  const QRect antes = v.f->geometry();

  QTest::mouseClick(v.f->B_pancom, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.f->geometry().width() == ancho_pantalla(); }));
  EXPECT_FALSE(agarre->isVisible()) << "full screen";
  QTest::mouseClick(v.f->B_pancom, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.f->geometry() == antes; }));
  EXPECT_TRUE(agarre->isVisible());

  v.f->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.f->isMaximized() && v.f->geometry() != antes; }));
  EXPECT_FALSE(agarre->isVisible()) << "a maximised window";
  v.f->showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !v.f->isMaximized() && v.f->geometry() == antes; }));
  EXPECT_TRUE(agarre->isVisible());
}
