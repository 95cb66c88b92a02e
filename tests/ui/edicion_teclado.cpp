// The release of the mouse, the keyboard, the edit modes and their palettes,
// the blink of the picks and the redefinition of a point, on the real main
// window driven as a user drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <functional>

#include "drawing/deteccion.h"
#include "glifos_estilo_prueba.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "mainwindow/cliente.h"
#include "mainwindow/paletas.h"
#include "modales.h"
#include "platform/colores.h"
#include "platform/ui/dialogo_fuente.h"
#include "ventana_prueba.h"
#include "fabrica_prueba.h"

namespace {

class Edicion : public ::testing::Test {
public:
  ventana_prueba v;
  TForm1* f = v.f.get();

  void SetUp() override {
    ASSERT_TRUE(doc_actual);
    pon_ventana(doc_actual, 0);
  }

  elem* crea(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr) {
    elem* e = crea_de_fabrica(tipo, p1, p2, p3);
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    return e;
  }
  elem* libre(double x, double y) {
    elem* e = libre_de_fabrica(x, y);
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    return e;
  }
  std::vector<elem*> lista() const {
    std::vector<elem*> l;
    for (elem* e = doc_actual->lista_elementos.primero; e; e = e->sig) l.push_back(e);
    return l;
  }

  QPoint px(punto W) const {
    const punto_pantalla p = a_pantalla(W);
    return {p.x + f->origen_x(), p.y + f->origen_y()};
  }
  QWidget* area() const { return f->cliente; }
  void mueve(punto W, Qt::KeyboardModifiers m = {}, Qt::MouseButtons b = Qt::NoButton) {
    QMouseEvent e(QEvent::MouseMove, QPointF(px(W)), area()->mapToGlobal(QPointF(px(W))), Qt::NoButton, b, m);
    QApplication::sendEvent(area(), &e);
  }
  void pulsa(punto W, Qt::KeyboardModifiers m = {}) { QTest::mousePress(area(), Qt::LeftButton, m, px(W)); }
  void suelta(punto W, Qt::KeyboardModifiers m = {}) { QTest::mouseRelease(area(), Qt::LeftButton, m, px(W)); }
  // A click as a user makes it: the pointer comes to the place, then the
  // button goes down and up.
  void clic(punto W) {
    mueve(W);
    pulsa(W);
    suelta(W);
  }
  // A rubber band from a to b in the move tool.
  void banda(punto a, punto b, Qt::KeyboardModifiers m = {}) {
    mueve(a, m);
    pulsa(a, m);
    mueve(b, m, Qt::LeftButton);
    suelta(b, m);
  }
  void tecla(QEvent::Type t, int k, Qt::KeyboardModifiers m, const QString& texto = {}, bool repetida = false) {
    QKeyEvent e(t, k, m, texto, repetida);
    QApplication::sendEvent(area(), &e);
  }
  // A key held down: its press, n auto-repeats as X11 sends them (a release
  // and a press, both marked as repeats), then the real release.
  void manten(int k, Qt::KeyboardModifiers m, int n, const QString& texto = {}) {
    tecla(QEvent::KeyPress, k, m, texto);
    for (int i = 0; i < n; ++i) {
      tecla(QEvent::KeyRelease, k, m, texto, true);
      tecla(QEvent::KeyPress, k, m, texto, true);
    }
    tecla(QEvent::KeyRelease, k, m, texto);
  }
  void deshacer() { v.item("M_undo")->trigger(); }

  // A press on a palette button held until its palette shows, the pointer
  // slid onto the palette button `destino`, and the release there.
  void elige_en_paleta(boton_rapido* b, QFrame* paleta, boton_rapido* destino, QPoint desplazamiento) {
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return paleta->isVisible(); }, 2000));
    const QPoint q = destino->geometry().center() + desplazamiento;
    QMouseEvent m(QEvent::MouseMove, QPointF(q), b->mapToGlobal(QPointF(q)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(b, &m);
    QTest::mouseRelease(b, Qt::LeftButton, {}, q);
  }
};

// --- the style palettes ------------------------------------------------------------

// Each button of the three style palettes wears the picture of the style its
// tool gives.
TEST_F(Edicion, CadaBotonDeLasPaletasLlevaElDibujoDeSuEstilo) {
  struct paleta {
    boton_rapido* TForm1::*boton;
    const char* panel;
    familia_prueba familia;
    std::vector<boton_rapido* TForm1::*> botones;
  };
  const paleta paletas[] = {
      {&TForm1::B_edit_forma_punto, "Panel_forma_punto", familia_prueba::punto,
       {&TForm1::B_edit_pnor, &TForm1::B_edit_pcruz, &TForm1::B_edit_pgran, &TForm1::B_edit_pgran2}},
      {&TForm1::B_edit_forma_linea, "Panel_forma_linea", familia_prueba::linea,
       {&TForm1::B_edit_linor, &TForm1::B_edit_lipun, &TForm1::B_edit_lipray, &TForm1::B_edit_ligran}},
      {&TForm1::B_edit_forma_angulo, "Panel_forma_angulo", familia_prueba::angulo,
       {&TForm1::B_edit_ang1, &TForm1::B_edit_ang2, &TForm1::B_edit_ang3}},
  };
  for (const paleta& p : paletas) {
    boton_rapido* b = f->*p.boton;
    QFrame* panel = f->findChild<QFrame*>(QString::fromLatin1(p.panel));
    ASSERT_NE(panel, nullptr);
    for (boton_rapido* TForm1::*elegido : p.botones) {
      boton_rapido* destino = f->*elegido;
      SCOPED_TRACE(destino->objectName().toStdString());
      const QPixmap dibujo = destino->glifo();
      QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
      ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 2000));
      const QPoint q = b->mapFromGlobal(destino->mapToGlobal(destino->rect().center()));
      QMouseEvent m(QEvent::MouseMove, QPointF(q), b->mapToGlobal(QPointF(q)), Qt::NoButton, Qt::LeftButton, {});
      QApplication::sendEvent(b, &m);
      QTest::mouseRelease(b, Qt::LeftButton, {}, q);
      ASSERT_FALSE(panel->isVisible());
      const int estilo = tabla_herramientas[f->modo].estilo;
      ASSERT_GT(estilo, 0) << "no style tool was chosen";
      EXPECT_TRUE(es_el_glifo(dibujo, glifo_esperado(p.familia, estilo))) << "style " << estilo;
    }
  }
}

// --- the rubber band ---------------------------------------------------------------

TEST_F(Edicion, BandaElasticaUmbralSentidoYModificadores) {
  struct caso {
    const char* nombre;
    punto desde, hasta;
    Qt::KeyboardModifiers teclas;
    int valido;
    int dentro_elegido;  // the point inside the band
    int otro_elegido;    // a point selected before, away from the band
  };
  const caso casos[] = {
      {"below the threshold", {0, 0}, {1, 20}, {}, 0, 0, 0},
      {"at the threshold", {0, 0}, {2, 20}, {}, 1, 1, 0},
      {"drawn the other way", {2, 20}, {0, 0}, {}, 1, 1, 0},
      {"with Ctrl only recorded", {0, 0}, {2, 20}, Qt::ControlModifier, 1, 0, 1},
      {"with Shift added to", {0, 0}, {2, 20}, Qt::ShiftModifier, 1, 1, 1},
  };
  elem* dentro = libre(1, 10);
  elem* otro = libre(200, 200);
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    otro->seleccionado = 1;
    dentro->seleccionado = 0;
    banda(c.desde, c.hasta, c.teclas);
    EXPECT_EQ(f->rectangulo_activo, 0);
    EXPECT_EQ(f->rectangulo_valido, c.valido);
    EXPECT_EQ(dentro->seleccionado, c.dentro_elegido);
    EXPECT_EQ(otro->seleccionado, c.otro_elegido);
    if (c.valido) {
      // Top-left, then bottom-right, whichever way it was drawn.
      EXPECT_DOUBLE_EQ(f->rectangulo_sel[0], 0);
      EXPECT_DOUBLE_EQ(f->rectangulo_sel[1], 20);
      EXPECT_DOUBLE_EQ(f->rectangulo_sel[2], 2);
      EXPECT_DOUBLE_EQ(f->rectangulo_sel[3], 0);
    }
  }
}

// A click on empty space starts a rubber band that the release must end:
// afterwards the hover test runs again and a point can be dragged.
TEST_F(Edicion, TrasUnClicEnVacioElPuntoSeDetectaYSeArrastra) {
  elem* P = libre(100, 0);
  clic({-150, 80});
  EXPECT_EQ(f->rectangulo_activo, 0);
  mueve({100, 0});
  EXPECT_EQ(hay_bajo_cursor, 1);
  ASSERT_EQ(elem_bajo_cursor[0], P);
  pulsa({100, 0});
  ASSERT_TRUE(QTest::qWaitFor([this] { return !f->temporizador_arrastre->isActive(); }, 1000));
  mueve({120, 30}, {}, Qt::LeftButton);
  suelta({120, 30});
  EXPECT_DOUBLE_EQ(P->x, 120);
  EXPECT_DOUBLE_EQ(P->y, 30);
}

TEST_F(Edicion, UnClicSinMoverAlternaLaSeleccion) {
  elem* P = libre(100, 0);
  clic({100, 0});
  EXPECT_EQ(P->seleccionado, 1);
  clic({100, 0});
  EXPECT_EQ(P->seleccionado, 0);
}

// --- keys ----------------------------------------------------------------------------

TEST_F(Edicion, CtrlFlechaMantenidaMueveLaSeleccionConUnaSolaCopia) {
  elem* P = libre(0, 0);
  elem* Q = libre(50, 50);
  clic({0, 0});
  ASSERT_EQ(P->seleccionado, 1);
  tecla(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
  manten(Qt::Key_Right, Qt::ControlModifier, 3);
  tecla(QEvent::KeyRelease, Qt::Key_Control, {});
  EXPECT_DOUBLE_EQ(P->x, 12.0);  // four steps of 3
  EXPECT_DOUBLE_EQ(P->y, 0.0);
  EXPECT_DOUBLE_EQ(Q->x, 50.0);
  manten(Qt::Key_Down, {}, 1);
  EXPECT_DOUBLE_EQ(P->y, -2.0);
  deshacer();
  // The undo goes back to before the last run, whole.
  EXPECT_DOUBLE_EQ(lista()[0]->x, 12.0);
  EXPECT_DOUBLE_EQ(lista()[0]->y, 0.0);
}

TEST_F(Edicion, MasYMenosCambianLasMuestrasDeUnLugarElegido) {
  elem* O = libre(0, 0);
  elem* c = crea(k_circunferencia_centro_punto, O, libre(100, 0));
  elem_nuevo->x = 0;
  elem_nuevo->y = 100;
  elem* P = crea(k_punto_en_elemento, c);
  elem* M = crea(k_punto_medio, P, libre(200, 200));
  curva* L = como<curva>(crea(k_lugar_geometrico, M, P));
  ASSERT_EQ(L->registro, reg_curva);
  struct caso {
    int desde;
    int tecla;
    const char* texto;
    int repeticiones;
    int hasta;
  };
  const caso casos[] = {
      {80, Qt::Key_Plus, "+", 2, 95},
      {80, Qt::Key_Minus, "-", 0, 75},
      {12, Qt::Key_Minus, "-", 1, 10},
      {9998, Qt::Key_Plus, "+", 0, 10000},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.desde);
    cambia_puntos_lugar(L, k.desde);
    ASSERT_EQ(L->n_muestras, k.desde);
    selecciona_todo(0);
    L->seleccionado = 1;
    manten(k.tecla, {}, k.repeticiones, QString::fromLatin1(k.texto));
    EXPECT_EQ(L->n_muestras, k.hasta);
    EXPECT_EQ(L->seleccionado, 1);
    EXPECT_EQ(doc_actual->modificado, 1);
  }
  // One undo restores the count from before the last run.
  deshacer();
  const elem* l = lista().back();
  ASSERT_EQ(l->tipo, k_lugar_geometrico);
  EXPECT_EQ(como<curva>(l)->n_muestras, 9998);
}

// --- edit modes and palettes ---------------------------------------------------------------

TEST_F(Edicion, CadaHerramientaSobreTresElegidosTomaUnaSolaCopia) {
  struct caso {
    const char* nombre;
    std::function<void(Edicion&)> usa;
    std::function<bool(const elem*)> cambiado;
  };
  const caso casos[] = {
      {"colour, quick click",
       [](Edicion& t) { QTest::mouseClick(t.f->B_color, Qt::LeftButton); },
       [](const elem* e) { return e->color == 0x0000FF; }},
      {"fill colour, quick click",
       [](Edicion& t) { QTest::mouseClick(t.f->B_color_relleno, Qt::LeftButton); },
       [](const elem* e) { return e->subtipo == 0x0000FF; }},
      {"line style, held and chosen",
       [](Edicion& t) {
         t.elige_en_paleta(t.f->B_edit_forma_linea, t.f->Panel_forma_linea, t.f->B_edit_ligran,
                           QPoint(t.f->B_edit_forma_linea->width() + 3 - t.f->B_edit_linor->x(),
                                  -t.f->B_edit_linor->y()));
       },
       [](const elem* e) { return e->estilo == 2; }},
      {"hide and show", [](Edicion& t) { QTest::mouseClick(t.f->B_vernover, Qt::LeftButton); },
       [](const elem* e) { return e->visible == 0; }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh figure for each tool.
    v.item("M_ElimTodo")->trigger();
    std::vector<elem*> circulos;
    for (int i = 0; i < 3; ++i) {
      elem* centro = libre(-200 + 150 * i, 0);
      circulos.push_back(crea(k_circunferencia_centro_punto, centro, libre(-200 + 150 * i + 50, 0)));
    }
    for (elem* e : circulos) {
      e->color = 0x123456;
      e->subtipo = -1;
      e->estilo = 1;
    }
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    for (int i = 0; i < 3; ++i) clic({-200.0 + 150 * i, 50});
    for (elem* e : circulos) ASSERT_EQ(e->seleccionado, 1);
    c.usa(*this);
    EXPECT_EQ(f->modo, modo_mover);
    for (elem* e : circulos) {
      EXPECT_TRUE(c.cambiado(e));
      EXPECT_EQ(e->seleccionado, 0);
    }
    // One undo brings all three back: no snapshot was taken between them.
    deshacer();
    int restaurados = 0;
    for (const elem* e : lista())
      if (e->tipo == k_circunferencia_centro_punto && !c.cambiado(e) && e->visible == 1) ++restaurados;
    EXPECT_EQ(restaurados, 3);
  }
}

TEST_F(Edicion, SinSeleccionElColorQuedaComoHerramientaYColoreaAlClic) {
  elem* P = libre(0, 0);
  elem* Q = libre(100, 0);
  elige_en_paleta(f->B_color, f->Panel_color, f->B_verde,
                  QPoint(f->B_color->width() + 3 - f->B_rojo->x(), -f->B_rojo->y()));
  EXPECT_FALSE(f->Panel_color->isVisible());
  EXPECT_EQ(f->color_actual, 0x00FF00);
  EXPECT_EQ(f->modo, modo_color);
  EXPECT_EQ(f->StatusBar1->panel(2), plataforma::a_qstring(f->mensaje(1004)));
  clic({100, 0});
  EXPECT_EQ(Q->color, 0x00FF00);
  EXPECT_NE(P->color, 0x00FF00);
  // A quick click now takes the colour last chosen without a palette.
  control().cambia_modo(modo_mover);
  clic({0, 0});
  QTest::mouseClick(f->B_color, Qt::LeftButton);
  EXPECT_FALSE(f->Panel_color->isVisible());
  EXPECT_EQ(P->color, 0x00FF00);
}

TEST_F(Edicion, ElBotonRgbPideElColorYSuCancelacionVuelveAlRojo) {
  const QPoint ajuste(f->B_color->width() + 3 - f->B_rojo->x(), -f->B_rojo->y());
  elige_en_paleta(f->B_color, f->Panel_color, f->B_verde, ajuste);
  ASSERT_EQ(f->color_actual, 0x00FF00);
  struct caso {
    bool acepta;
    int32_t color;
  };
  for (const caso c : {caso{true, 0x336699}, caso{false, 0x0000FF}}) {
    SCOPED_TRACE(c.acepta);
    respuestas_modales r;
    r.otra = [&](QWidget* w) {
      auto* d = qobject_cast<QColorDialog*>(w);
      ASSERT_TRUE(d);
      if (c.acepta) {
        d->setCurrentColor(plataforma::a_qcolor(0x336699));
        d->accept();
      } else {
        d->reject();
      }
    };
    elige_en_paleta(f->B_color, f->Panel_color, f->B_rgb, ajuste);
    EXPECT_EQ(f->color_actual, c.color);
    EXPECT_FALSE(f->B_rgb->abajo());
    EXPECT_EQ(f->B_rojo->abajo(), !c.acepta);
    EXPECT_EQ(f->modo, modo_color);
  }
}

// Every style tool and the fill colour, each a step of its tool's row:
// chosen with nothing selected it stays the tool and a click changes the
// element under it; chosen over a selection it changes each selected element
// of its class, and only those, and gives way to the move tool.
TEST_F(Edicion, CadaHerramientaDeAtributoCambiaLoPulsadoYLoElegido) {
  struct caso {
    const char* nombre;
    modo_herramienta modo;
    std::function<void(Edicion&)> elige;
    int clase;                                  // the class of the element clicked
    std::function<bool(const elem*)> de_la_herramienta;  // what it changes in a selection
  };
  // The palette by its name, as accessibility tools find it.
  const auto de_paleta = [](boton_rapido* TForm1::*boton, const char* paleta, boton_rapido* TForm1::*destino,
                            boton_rapido* TForm1::*primero) {
    return [=](Edicion& t) {
      TForm1* f = t.f;
      QFrame* p = f->findChild<QFrame*>(QString::fromLatin1(paleta));
      ASSERT_NE(p, nullptr) << paleta;
      t.elige_en_paleta(f->*boton, p, f->*destino,
                        QPoint((f->*boton)->width() + 3 - (f->*primero)->x(), -(f->*primero)->y()));
    };
  };
  const caso casos[] = {
      {"fill colour", modo_color_relleno, [](Edicion& t) { QTest::mouseClick(t.f->B_color_relleno, Qt::LeftButton); },
       clase_circunferencia, [](const elem* e) { return clase_de(e) == clase_circunferencia || clase_de(e) == clase_angulo; }},
      {"cross point", modo_punto_cruz,
       de_paleta(&TForm1::B_edit_forma_punto, "Panel_forma_punto", &TForm1::B_edit_pcruz, &TForm1::B_edit_pnor),
       clase_punto, [](const elem* e) { return clase_de(e) == clase_punto; }},
      {"dotted line", modo_linea_punteada,
       de_paleta(&TForm1::B_edit_forma_linea, "Panel_forma_linea", &TForm1::B_edit_lipun, &TForm1::B_edit_linor),
       clase_circunferencia, [](const elem* e) { return es_curva(e) != 0; }},
      {"second angle mark", modo_marca_angulo_2,
       de_paleta(&TForm1::B_edit_forma_angulo, "Panel_forma_angulo", &TForm1::B_edit_ang2, &TForm1::B_edit_ang1),
       clase_angulo, [](const elem* e) { return clase_de(e) == clase_angulo; }},
  };
  const auto cambiado = [](const caso& c, const elem* e) {
    return c.modo == modo_color_relleno ? e->subtipo == 0x0000FF : e->estilo == tabla_herramientas[c.modo].estilo;
  };
  // A fresh figure: a point, a circle and an angle, in plain styles and
  // unfilled; the element of the class given.
  const auto figura = [this](int clase) {
    v.item("M_ElimTodo")->trigger();
    elem* P = libre(-200, 0);
    elem* circulo = crea(k_circunferencia_centro_punto, libre(0, 0), libre(50, 0));
    elem* angulo = crea(k_angulo, libre(150, 100), libre(150, 0), libre(250, 0));
    for (elem* e : lista()) e->estilo = 0;
    circulo->subtipo = angulo->subtipo = -1;
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    return clase == clase_punto ? P : clase == clase_angulo ? angulo : circulo;
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A click, when the element can be clicked away from the others.
    if (c.clase != clase_angulo) {
      elem* de_su_clase = figura(c.clase);
      c.elige(*this);
      ASSERT_EQ(f->modo, c.modo);
      clic(c.clase == clase_punto ? punto{-200, 0} : punto{0, -50});
      for (const elem* e : lista()) {
        SCOPED_TRACE(e->tipo);
        EXPECT_EQ(cambiado(c, e), e == de_su_clase);
      }
      EXPECT_EQ(f->modo, c.modo);
    }
    // Over the whole figure selected.
    QTest::mouseClick(f->Sel, Qt::LeftButton);
    figura(c.clase);
    v.item("M_selec_todo")->trigger();
    c.elige(*this);
    EXPECT_EQ(f->modo, modo_mover);
    for (const elem* e : lista()) {
      SCOPED_TRACE(e->tipo);
      EXPECT_EQ(cambiado(c, e), c.de_la_herramienta(e));
    }
  }
}

TEST_F(Edicion, EliminarUnPuntoBorraSusDependientesConUnaCopia) {
  elem* A = libre(0, 0);
  elem* B = libre(100, 0);
  crea(k_segmento, A, B);
  crea(k_punto_medio, A, B);
  libre(-100, -100);
  QTest::mouseClick(f->B_elimelem, Qt::LeftButton);
  ASSERT_EQ(f->modo, modo_eliminar);
  clic({0, 0});
  ASSERT_EQ(lista().size(), 2u);
  deshacer();
  EXPECT_EQ(lista().size(), 5u);
}

// In the selection's look a point is a hollow ring, so its centre shows the
// background; in its own look the centre has the point's colour.
TEST_F(Edicion, ElPuntoElegidoParpadea) {
  elem* A = libre(0, 0);
  libre(100, 0);
  control().cambia_modo(modo_punto_medio);
  clic({0, 0});
  mueve({-200, 150});
  ASSERT_TRUE(f->temporizador_parpadeo->isActive());
  const punto_pantalla p = a_pantalla({0, 0});
  auto centro = [&] { return bitmap_dibujo->imagen().pixel(p.x, p.y); };
  const QRgb fondo = plataforma::a_qcolor(doc_actual->color_fondo).rgb();
  const QRgb propio = plataforma::a_qcolor(A->color).rgb();
  ASSERT_NE(fondo, propio);
  EXPECT_EQ(centro(), propio);
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    ASSERT_TRUE(QTest::qWaitFor([] { return fase_parpadeo == 1; }, 1000));
    EXPECT_EQ(centro(), fondo);
    ASSERT_TRUE(QTest::qWaitFor([] { return fase_parpadeo == 0; }, 1000));
    EXPECT_EQ(centro(), propio);
  }
}

// The checker button: held, its palette opens and the release on a checker
// chooses that tool, whose glyph and hint the button takes; a quick click
// chooses the last one again; each menu item chooses its own.
TEST_F(Edicion, LaPaletaDeComprobadoresYSusOpcionesDeMenu) {
  EXPECT_EQ(comprobacion_actual, modo_comp_paralelismo);
  const QImage glifo_antes = f->B_comp_1->glifo().toImage();
  const QPoint ajuste(-f->B_comp_par->x(), f->B_comp_1->height() + 3 - f->B_comp_par->y());
  elige_en_paleta(f->B_comp_1, f->Panel_comp, f->B_comp_eq, ajuste);
  EXPECT_FALSE(f->Panel_comp->isVisible());
  EXPECT_EQ(f->modo, modo_comp_equidistancia);
  EXPECT_EQ(comprobacion_actual, modo_comp_equidistancia);
  EXPECT_TRUE(f->B_comp_eq->abajo());
  EXPECT_TRUE(f->B_comp_1->abajo());
  EXPECT_EQ(f->B_comp_1->toolTip(), f->B_comp_eq->toolTip());
  EXPECT_NE(f->B_comp_1->toolTip(), f->B_comp_par->toolTip());
  EXPECT_NE(f->B_comp_1->glifo().toImage(), glifo_antes);

  // Another tool, then a quick click: the last checker again, no palette.
  control().cambia_modo(modo_mover);
  QTest::mouseClick(f->B_comp_1, Qt::LeftButton);
  EXPECT_FALSE(f->Panel_comp->isVisible());
  EXPECT_EQ(f->modo, modo_comp_equidistancia);
  EXPECT_TRUE(f->B_comp_1->abajo());

  struct caso {
    const char* item;
    int modo;
    boton_rapido* TForm1::*boton;
  };
  const caso casos[] = {
      {"M_comp_par", modo_comp_paralelismo, &TForm1::B_comp_par},
      {"M_comp_per", modo_comp_perpendicularidad, &TForm1::B_comp_per},
      {"M_comp_pert", modo_comp_pertenencia, &TForm1::B_comp_pert},
      {"M_comp_eq", modo_comp_equidistancia, &TForm1::B_comp_eq},
      {"M_comp_3pa", modo_comp_alineacion, &TForm1::B_comp_3pa},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.item);
    control().cambia_modo(modo_mover);
    v.item(c.item)->trigger();
    boton_rapido* b = f->*c.boton;
    EXPECT_EQ(f->modo, c.modo);
    EXPECT_EQ(comprobacion_actual, c.modo);
    EXPECT_TRUE(b->abajo());
    EXPECT_TRUE(f->B_comp_1->abajo());
    EXPECT_EQ(f->B_comp_1->toolTip(), b->toolTip());
    // The quick click that follows keeps the menu's choice.
    control().cambia_modo(modo_mover);
    QTest::mouseClick(f->B_comp_1, Qt::LeftButton);
    EXPECT_EQ(f->modo, c.modo);
  }
}

// --- the font tool -----------------------------------------------------------------------

// The font dialog as the user answers it: a size and a colour, then OK or
// Cancel; what the dialog showed when it opened is kept.
struct respuesta_fuente {
  int tamano = 0;
  int32_t color = 0;
  bool acepta = true;
  int vistas = 0;
  int32_t color_inicial = -1;
  void operator()(QWidget* w) {
    auto* d = qobject_cast<plataforma::TFontDialog*>(w);
    ASSERT_TRUE(d);
    ++vistas;
    color_inicial = d->fuente_controles().Color;
    d->SE_tamano->setValue(tamano);
    d->pon_color(color);
    QTest::mouseClick(acepta ? d->B_aceptar : d->B_cancelar, Qt::LeftButton);
  }
};

// A number and a label selected with a point: the font tool's dialog (white
// on the black background) gives the two texts its font and colour, leaves
// the point alone, takes one undo snapshot and returns to the select tool.
TEST_F(Edicion, LaFuenteSobreLaSeleccionCambiaSusTextosConUnaCopia) {
  elem* A = libre(-100, 0);
  elem* B = libre(100, 0);
  elem* d = crea(k_distancia_puntos, A, B);
  elem* n = crea(k_nombre, A);
  como<nombre>(n)->texto_nombre = "A";
  ASSERT_NE(d->fuente, nullptr);
  ASSERT_NE(n->fuente, nullptr);
  ASSERT_EQ(doc_actual->color_fondo, 0);
  const int32_t color_punto = A->color;
  const int tamano_antes = d->fuente->size;
  v.item("M_selec_todo")->trigger();
  respuestas_modales r;
  respuesta_fuente elegida{tamano_antes + 9, 0x00FF00};
  r.otra = [&](QWidget* w) { elegida(w); };
  QTest::mouseClick(f->B_font, Qt::LeftButton);
  EXPECT_EQ(elegida.vistas, 1);
  EXPECT_EQ(elegida.color_inicial, 0xFFFFFF);
  for (elem* e : {d, n}) {
    SCOPED_TRACE(e->tipo);
    EXPECT_EQ(e->fuente->size, tamano_antes + 9);
    EXPECT_EQ(e->fuente->color, 0x00FF00);
    EXPECT_EQ(e->color, 0x00FF00);
    EXPECT_EQ(e->seleccionado, 0);
  }
  EXPECT_EQ(A->color, color_punto);
  EXPECT_EQ(f->modo, modo_mover);
  EXPECT_EQ(doc_actual->modificado, 1);
  deshacer();
  const std::vector<elem*> l = lista();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[2]->fuente->size, tamano_antes);
  EXPECT_NE(l[2]->color, 0x00FF00);
}

// With no text selected the font tool opens no dialog and stays the tool.
TEST_F(Edicion, LaFuenteSinTextoElegidoQuedaComoHerramienta) {
  elem* A = libre(-100, 0);
  libre(100, 0);
  v.item("M_selec_todo")->trigger();
  respuestas_modales r;
  respuesta_fuente elegida{20, 0x00FF00};
  r.otra = [&](QWidget* w) { elegida(w); };
  QTest::mouseClick(f->B_font, Qt::LeftButton);
  EXPECT_EQ(elegida.vistas, 0);
  EXPECT_EQ(f->modo, modo_tipo_letra);
  EXPECT_EQ(doc_actual->hay_deshacer, 0);
  EXPECT_NE(A->color, 0x00FF00);
}

// The font tool on a clicked number: a font in the background's colour is
// taken without its colour, which stays the element's old one; another
// colour is taken.
TEST_F(Edicion, LaFuenteDelColorDelFondoConservaElColorAnterior) {
  elem* A = libre(-100, 0);
  elem* B = libre(100, 0);
  elem* d = crea(k_distancia_puntos, A, B);
  QTest::mouseClick(f->B_font, Qt::LeftButton);
  ASSERT_EQ(f->modo, modo_tipo_letra);
  const int32_t color_antes = d->color;
  const int tamano_antes = d->fuente->size;
  ASSERT_NE(color_antes, doc_actual->color_fondo);
  struct caso {
    int32_t color;
    int32_t queda;
  };
  for (const caso c : {caso{doc_actual->color_fondo, color_antes}, caso{0x00FF00, 0x00FF00}}) {
    SCOPED_TRACE(c.color);
    punto a, b;
    rect_numero(d, a, b);
    respuestas_modales r;
    respuesta_fuente elegida{tamano_antes + 5, c.color};
    r.otra = [&](QWidget* w) { elegida(w); };
    clic({(a.x + b.x) / 2, (a.y + b.y) / 2});
    ASSERT_EQ(elegida.vistas, 1);
    EXPECT_EQ(elegida.color_inicial, color_antes);
    EXPECT_EQ(d->fuente->size, tamano_antes + 5);
    EXPECT_EQ(d->color, c.queda);
    EXPECT_EQ(d->fuente->color, c.queda);
    EXPECT_EQ(f->modo, modo_tipo_letra);
  }
}

// --- hide and show ----------------------------------------------------------------------------

// A click of the hide/show tool on a point carries its name label along
// when the label stood as the point did, and brings a label that stood
// otherwise into line with it.
TEST_F(Edicion, OcultarVerConUnClicLlevaConsigoSuNombre) {
  elem* P = libre(0, 0);
  elem* n = crea(k_nombre, P);
  como<nombre>(n)->texto_nombre = "P";
  ASSERT_EQ(P->etiqueta, n);
  QTest::mouseClick(f->B_vernover, Qt::LeftButton);
  ASSERT_EQ(f->modo, modo_ocultar_ver);
  v.item("TodosElem1")->trigger();  // a hidden point can be clicked again
  ASSERT_EQ(f->ver_ocultos, 1);
  struct caso {
    int punto, nombre;              // before the click
    int punto_despues, nombre_despues;
  };
  const caso casos[] = {{1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 0, 0}, {0, 1, 1, 1}};
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.punto << c.nombre);
    P->visible = c.punto;
    n->visible = c.nombre;
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    clic({0, 0});
    EXPECT_EQ(P->visible, c.punto_despues);
    EXPECT_EQ(n->visible, c.nombre_despues);
    EXPECT_EQ(f->modo, modo_ocultar_ver);
  }
  // One undo for the last click.
  deshacer();
  const std::vector<elem*> l = lista();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->visible, 0);
  EXPECT_EQ(l[1]->visible, 1);
}

// --- the rubber band over hidden elements ------------------------------------------------------

TEST_F(Edicion, LaBandaEligeLosOcultosSoloMientrasSeMuestran) {
  elem* oculto = libre(10, 10);
  elem* visto = libre(30, 10);
  elem* fuera = libre(200, 200);
  fuera->visible = 0;
  oculto->visible = 0;
  recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  struct caso {
    bool mostrar;  // the hidden elements shown while the band is drawn
    int oculto;
  };
  for (const caso c : {caso{false, 0}, caso{true, 1}, caso{false, 0}}) {
    SCOPED_TRACE(c.mostrar);
    if ((f->ver_ocultos != 0) != c.mostrar) v.item("TodosElem1")->trigger();
    banda({0, 0}, {50, 30});
    EXPECT_EQ(f->rectangulo_valido, 1);
    EXPECT_EQ(visto->seleccionado, 1);
    EXPECT_EQ(oculto->seleccionado, c.oculto);
    EXPECT_EQ(fuera->seleccionado, 0);
  }
}

// --- the rubber band and the selection it meets ------------------------------------------

// Each modifier over selected, unselected and hidden elements, inside the band
// and away from it, with the hidden elements shown and not: no modifier makes
// the selection what the band meets, Shift adds to it, and Ctrl (the
// rectangle for the bitmap copy) leaves it as it was.
TEST_F(Edicion, LaBandaConCadaModificadorDejaLaSeleccionDeLaTabla) {
  enum { elegido_dentro, suelto_dentro, oculto_dentro, elegido_fuera, oculto_elegido_fuera, n };
  struct caso {
    const char* nombre;
    Qt::KeyboardModifiers teclas;
    bool ver_ocultos;
    int despues[n];
  };
  const caso casos[] = {
      {"no modifier", {}, false, {1, 1, 0, 0, 0}},
      {"no modifier, hidden shown", {}, true, {1, 1, 1, 0, 0}},
      {"Shift", Qt::ShiftModifier, false, {1, 1, 0, 1, 1}},
      {"Shift, hidden shown", Qt::ShiftModifier, true, {1, 1, 1, 1, 1}},
      {"Ctrl", Qt::ControlModifier, false, {1, 0, 0, 1, 1}},
      {"Ctrl, hidden shown", Qt::ControlModifier, true, {1, 0, 0, 1, 1}},
  };
  elem* e[n] = {libre(10, 10), libre(30, 10), libre(20, 20), libre(200, 200), libre(-200, 150)};
  e[oculto_dentro]->visible = 0;
  e[oculto_elegido_fuera]->visible = 0;
  const int antes[n] = {1, 0, 0, 1, 1};
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if ((f->ver_ocultos != 0) != c.ver_ocultos) v.item("TodosElem1")->trigger();
    for (int i = 0; i < n; ++i) e[i]->seleccionado = antes[i];
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    banda({0, 40}, {50, 0}, c.teclas);
    EXPECT_EQ(f->rectangulo_activo, 0);
    EXPECT_EQ(f->rectangulo_valido, 1);
    EXPECT_DOUBLE_EQ(f->rectangulo_sel[0], 0);
    EXPECT_DOUBLE_EQ(f->rectangulo_sel[1], 40);
    EXPECT_DOUBLE_EQ(f->rectangulo_sel[2], 50);
    EXPECT_DOUBLE_EQ(f->rectangulo_sel[3], 0);
    for (int i = 0; i < n; ++i) EXPECT_EQ(e[i]->seleccionado, c.despues[i]) << "element " << i;
  }
}

// --- redefinition of a point --------------------------------------------------------------

TEST_F(Edicion, RedefinirUnPunto) {
  struct caso {
    const char* nombre;
    punto destino;
    std::function<void(Edicion&, elem* P, elem* M, respuestas_modales&)> comprueba;
  };
  const caso casos[] = {
      {"onto a segment", {50, 0},
       [](Edicion& t, elem* P, elem* M, respuestas_modales&) {
         EXPECT_EQ(P->tipo, k_punto_en_elemento);
         EXPECT_EQ(P->padre1, t.lista()[2]);
         EXPECT_NEAR(P->y, 0.0, 1e-9);
         EXPECT_EQ(M->padre1, P);
       }},
      {"onto a point", {100, 0},
       [](Edicion& t, elem*, elem* M, respuestas_modales&) {
         EXPECT_EQ(t.lista().size(), 4u);  // the point is gone
         EXPECT_EQ(M->padre1, t.lista()[1]);
         EXPECT_NEAR(M->x, 50.0, 1e-9);
       }},
      {"onto empty space", {-200, 150},
       [](Edicion&, elem* P, elem* M, respuestas_modales&) {
         EXPECT_EQ(P->tipo, k_punto_libre);
         EXPECT_DOUBLE_EQ(P->x, -200);
         EXPECT_DOUBLE_EQ(P->y, 150);
         EXPECT_NEAR(M->x, -100, 1e-9);
         EXPECT_NEAR(M->y, 75, 1e-9);
       }},
      {"onto its own descendant", {-50, -50},
       [](Edicion& t, elem* P, elem* M, respuestas_modales& r) {
         ASSERT_EQ(r.mensajes.size(), 1u);
         EXPECT_EQ(r.mensajes[0], "Redefinici\xF3n no v\xE1lida");
         EXPECT_EQ(P->tipo, k_punto_libre);
         EXPECT_EQ(M->padre1, P);
         EXPECT_EQ(t.lista().size(), 5u);
         // Still picked: another target may be chosen.
         EXPECT_EQ(num_elegidos, 1);
         EXPECT_EQ(lista_excluidos[0], P);
       }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    respuestas_modales r;
    v.item("M_ElimTodo")->trigger();
    elem* A = libre(0, 0);
    elem* B = libre(100, 0);
    crea(k_segmento, A, B);
    elem* P = libre(-100, -100);
    elem* M = crea(k_punto_medio, P, A);
    QTest::mouseClick(f->B_redefpun, Qt::LeftButton);
    ASSERT_EQ(f->modo, modo_redefinir_punto);
    clic({-100, -100});
    ASSERT_EQ(num_elegidos, 1);
    clic(c.destino);
    c.comprueba(*this, P, M, r);
    EXPECT_EQ(comprueba_lista(doc_actual->lista_elementos.primero, doc_actual->lista_elementos.ultimo), "");
    control().cambia_modo(modo_mover);
  }
}

}  // namespace
