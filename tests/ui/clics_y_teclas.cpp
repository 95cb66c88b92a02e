// The main window driven only as a user drives it, every event entering at
// the shown window: what the cursor rests over survives the redraws (the
// double click, only the left button's, the edit tool) and is what lies
// under the pointer once a window opened over the area has gone, a
// finished check hangs at the cursor at once, keys do what their items do
// when they are pressed (also typed in the document combo box), a change
// of tool drops an unfinished construction before anything else, and
// nothing keeps pointing into a document that is closed, left or emptied.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "construccion_prueba.h"
#include "dialogs/dialogos_fichero.h"
#include "dialogs/edit_elem.h"
#include "dialogs/mue_pan.h"
#include "dialogs/v_calc.h"
#include "dialogs/v_ed_param.h"
#include "dialogs/v_puncoord.h"
#include "documents/ficheros.h"
#include "eventos_usuario.h"
#include "kernel/expresiones.h"
#include "kernel/listas.h"
#include "mainwindow/barra_estado.h"
#include "modales.h"

namespace {

struct ventana_usuario : construccion_prueba {
  respuestas_modales modales;
  ventana_usuario() {
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get());
  }
  void mueve(punto w) { usuario::mueve(f->cliente, pixel(w)); }
  void clic_en(punto w) { usuario::clic(f->cliente, pixel(w)); }
  void doble_clic_en(punto w) { usuario::doble_clic(f->cliente, pixel(w)); }
  void pulsa(const char* nombre) {
    boton_rapido* b = boton(nombre);
    ASSERT_NE(b, nullptr) << nombre;
    usuario::clic(b, b->rect().center());
  }
  void tecla(Qt::Key k, Qt::KeyboardModifiers m = {}) { usuario::tecla(f.get(), k, m); }
  // Chooses an item of a menu of the bar with the mouse.
  void menu(QMenu* m, QAction* a) {
    ASSERT_TRUE(usuario::abre_menu(f.get(), m));
    ASSERT_TRUE(usuario::elige(m, a));
  }
  void abre_y_cierra(QMenu* m) { ASSERT_TRUE(usuario::abre_y_cierra_menu(f.get(), m)); }
  // The middle of an element shown as a text.
  static punto centro_texto(const elem* e) {
    punto a, b;
    rect_numero(e, a, b);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
  }
  elem* de_tipo(int tipo) const {
    for (elem* e : lista())
      if (e->tipo == tipo) return e;
    return nullptr;
  }
};

// --- what the cursor rests over survives a redraw -------------------------------

// The first click of the pair selects and redraws; the double click then
// opens the element's own editor.
TEST(DobleClic, AbreElEditorDeParametrosCalculosYPuntosRepresentados) {
  struct caso {
    const char* nombre;
    // Makes the element and says where to double-click it.
    std::function<punto(ventana_usuario&)> prepara;
    // Whether the window the double click opens came up.
    std::function<bool(ventana_usuario&)> abierto;
  };
  static int abiertos = 0;
  const caso casos[] = {
      {"parametro",
       [](ventana_usuario& v) {
         valor_resultado = 2;
         elem* p = v.crea(k_parametro);
         como<parametro>(p)->minimo = 0;
         como<parametro>(p)->maximo = 10;
         p->x2 = -200;
         p->y2 = 200;
         recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
         luego<TV_ed_param>([](TV_ed_param& b) {
           ++abiertos;
           b.close();
         });
         return ventana_usuario::centro_texto(p);
       },
       [](ventana_usuario&) { return abiertos == 1; }},
      {"calculo",
       [](ventana_usuario& v) {
         int32_t infijo[cap_codigo + 1] = {};
         traduce_expresion("2+3", "", 0, infijo, 0);
         a_postfija(infijo, codigo_postfijo);
         texto_ed_expr = "2+3";
         tipo_funcion = 0;
         lista_param_calc[0] = nullptr;
         lista_func_calc[0] = nullptr;
         elem* c = v.crea(k_calculo);
         texto_ed_expr.clear();
         c->x2 = 100;
         c->y2 = 150;
         recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
         return ventana_usuario::centro_texto(c);
       },
       [](ventana_usuario& v) {
         return v.f->V_calc->isVisible() && elemento_editado == v.de_tipo(k_calculo) && v.f->modo == modo_calcular;
       }},
      {"punto representado",
       [](ventana_usuario& v) {
         // Made as the user makes it, through its dialog.
         luego<TV_puncoord>([](TV_puncoord& d) {
           d.Ed_cx->setText(QStringLiteral("2"));
           d.Ed_cy->setText(QStringLiteral("-1"));
           d.B_rep->click();
           d.close();
         });
         v.f->B_rep_punClick(nullptr);
         elem* q = v.de_tipo(k_punto_representado);
         EXPECT_NE(q, nullptr);
         control().cambia_modo(modo_mover);
         luego<TV_puncoord>([](TV_puncoord& d) {
           ++abiertos;
           d.close();
         });
         return q ? punto{q->x, q->y} : punto{};
       },
       [](ventana_usuario&) { return abiertos == 1; }},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ventana_usuario v;
    abiertos = 0;
    const punto en = k.prepara(v);
    control().cambia_modo(modo_mover);
    v.doble_clic_en(en);
    EXPECT_TRUE(QTest::qWaitFor([&] { return k.abierto(v); }, 2000));
    if (v.f->V_calc) v.f->V_calc->hide();
  }
}

// Only the left button has a double click. Two quick right clicks on empty
// space are two short pans: the polygon keeps its three vertices and goes on
// with the next click, the selection stays, and the next left press on
// empty space starts a rubber band; two quick middle clicks do nothing.
TEST(DobleClic, SoloElDelBotonIzquierdo) {
  struct caso {
    const char* nombre;
    const char* herramienta;
    Qt::MouseButton boton;
  } casos[] = {{"polygon, right", "B_Poligono", Qt::RightButton},
               {"move, right", "Sel", Qt::RightButton},
               {"move, middle", "Sel", Qt::MiddleButton}};
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ventana_usuario v;
    elem* P = v.punto_libre(-150, 150);
    v.pulsa(k.herramienta);
    const modo_herramienta modo = v.f->modo;
    if (modo == modo_poligono) {
      v.clic_en({-100, -100});
      v.clic_en({100, -100});
      v.clic_en({0, 100});
      ASSERT_EQ(num_elegidos, 3);
    } else {
      v.clic_en({-150, 150});
      ASSERT_EQ(P->seleccionado, 1);
    }
    const size_t antes = v.cuantos();
    usuario::doble_clic(v.f->cliente, v.pixel({200, 0}), k.boton);
    EXPECT_EQ(tras_doble_clic, 0);
    EXPECT_EQ(v.f->modo, modo);
    EXPECT_EQ(v.cuantos(), antes) << "no polygon closed";
    EXPECT_EQ(desplazando_vista, 0);
    if (modo == modo_poligono) {
      EXPECT_EQ(num_elegidos, 3);
      v.clic_en({150, 50});
      EXPECT_EQ(num_elegidos, 4) << "the construction goes on with the same picks";
    } else {
      EXPECT_EQ(P->seleccionado, 1);
      usuario::pulsa(v.f->cliente, v.pixel({100, -150}));
      EXPECT_EQ(v.f->rectangulo_activo, 1);
      usuario::suelta(v.f->cliente, v.pixel({100, -150}));
    }
  }
}

// The edit tool: the press that opened the editor goes on with the element
// it was opened for, and the attribute step that follows takes no snapshot
// of its own: one Undo gives back the element as it was before the edit,
// and an edit cancelled leaves the document unmodified. Once the click is
// over, the pointer rests where the editor's button was, over nothing.
TEST(HerramientaEditar, TrasElEditorSigueElElementoYDeshacerVuelveAAntesDeLaEdicion) {
  ventana_usuario v;
  elem* a = v.punto_libre(-100, 0);
  elem* b = v.punto_libre(100, 0);
  elem* s = v.crea(k_segmento, a, b);
  const int32_t color = s->color;
  doc_actual->modificado = 0;
  v.pulsa("B_editelem");
  ASSERT_EQ(v.f->modo, modo_editar);

  // Cancelled: nothing changes and nothing is marked.
  luego<TEdit_elem>([](TEdit_elem& e) { usuario::clic(e.BCancelar, e.BCancelar->rect().center()); });
  v.mueve({0, 0});
  QTest::mousePress(usuario::ventana_de(v.f->cliente), Qt::LeftButton, {},
                    usuario::en_ventana(v.f->cliente, v.pixel({0, 0})));
  EXPECT_EQ(hay_bajo_cursor, 0);
  EXPECT_EQ(varios_bajo_cursor, 0);
  QTest::mouseRelease(usuario::ventana_de(v.f->cliente), Qt::LeftButton, {},
                      usuario::en_ventana(v.f->cliente, v.pixel({0, 0})));
  EXPECT_EQ(doc_actual->modificado, 0);

  // A colour chosen and kept: Undo gives the old one back.
  luego<TEdit_elem>([](TEdit_elem& e) {
    usuario::clic(e.Bverde, e.Bverde->rect().center());
    usuario::clic(e.BAceptar, e.BAceptar->rect().center());
  });
  // Elsewhere on the segment: the pointer comes back from the editor.
  v.clic_en({10, 0});
  ASSERT_NE(s->color, color);
  EXPECT_EQ(doc_actual->modificado, 1);
  v.tecla(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(doc_actual->lista_elementos.ultimo);
  EXPECT_EQ(doc_actual->lista_elementos.ultimo->color, color);
}

// --- what the cursor rests over is what lies under the pointer ---------------------

// A window that opens over the drawing area takes the pointer with it: once
// it closes, the pointer rests where the window was, and what lay under it
// before the window opened is no longer under the cursor. A press there,
// before any move, starts a rubber band: it neither drags the point the
// cursor last rested on nor opens its editor.
TEST(TrasUnaVentana, LoQueEstabaBajoElCursorYaNoLoEsta) {
  struct caso {
    const char* nombre;
    Qt::MouseButton boton;  // the press after the window has closed
  } casos[] = {{"M_op_Gen", Qt::LeftButton}, {"M_op_asp", Qt::LeftButton}, {"editor", Qt::RightButton}};
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ventana_usuario v;
    elem* P = v.punto_libre(300, 200);
    v.pulsa("Sel");
    usuario::lleva_puntero(v.f->cliente, v.pixel({300, 200}));
    ASSERT_EQ(hay_bajo_cursor, 1);
    ASSERT_EQ(elem_bajo_cursor[0], P);
    // The window is closed with the pointer over its middle.
    int ventanas = 0;
    QPoint donde;
    v.modales.otra = [&](QWidget* w) {
      ++ventanas;
      QTimer::singleShot(0, w, [w, &donde] {
        const QPoint c = w->rect().center();
        usuario::lleva_puntero(w, c);
        donde = w->mapToGlobal(c);
        w->close();
      });
    };
    if (std::string(k.nombre) == "editor") {
      // The move tool's right click on the point opens its editor.
      QTest::mouseClick(usuario::ventana_de(v.f->cliente), Qt::RightButton, {},
                        usuario::en_ventana(v.f->cliente, v.pixel({300, 200})));
    } else {
      v.orden(k.nombre);
    }
    ASSERT_EQ(ventanas, 1);
    ASSERT_FALSE(donde.isNull());
    EXPECT_EQ(hay_bajo_cursor, 0);
    EXPECT_EQ(varios_bajo_cursor, 0);

    QWidget* area = v.f->cliente;
    const QPoint q = usuario::en_ventana(area, area->mapFromGlobal(donde));
    ASSERT_TRUE(area->rect().contains(area->mapFromGlobal(donde)));
    QTest::mousePress(usuario::ventana_de(area), k.boton, {}, q);
    EXPECT_EQ(ventanas, 1) << "no editor opens for the point";
    EXPECT_EQ(arrastrando, 0);
    if (k.boton == Qt::LeftButton) {
      EXPECT_EQ(v.f->rectangulo_activo, 1);
    }
    QTest::mouseRelease(usuario::ventana_de(area), k.boton, {}, q);
    EXPECT_EQ(P->x, 300);
    EXPECT_EQ(P->y, 200);
    v.modales.otra = nullptr;
  }
}

// The picture tool's file dialog and the pan window open over the drawing
// area, and the pointer goes onto them: what lay under the cursor is
// forgotten, whatever redraws those windows made or did not make. After
// Cancel, a press where Cancel was, over empty space and before any move,
// acts on empty space: the next picture goes at the click instead of being
// anchored to the point, and the two crossing segments open no candidate
// menu there.
TEST(TrasUnaVentana, ElDialogoDeImagenYMoverPantallaOlvidanLoQueHabiaBajoElCursor) {
  for (const bool imagen : {true, false}) {
    SCOPED_TRACE(imagen ? "picture" : "pan window");
    ventana_usuario v;
    QPoint donde;
    v.modales.otra = [&](QWidget* w) {
      QTimer::singleShot(0, w, [w, &donde] {
        QAbstractButton* cancelar = nullptr;
        if (auto* m = qobject_cast<TMuePan*>(w)) cancelar = m->BotCancel;
        else if (auto* caja = w->findChild<QDialogButtonBox*>()) cancelar = caja->button(QDialogButtonBox::Cancel);
        ASSERT_NE(cancelar, nullptr);
        const QPoint c = cancelar->rect().center();
        usuario::lleva_puntero(cancelar, c);
        donde = cancelar->mapToGlobal(c);
        usuario::clic(cancelar, c);
      });
    };
    if (imagen) {
      v.punto_libre(-350, 220);
      v.pulsa("B_inbitmap");
      usuario::lleva_puntero(v.f->cliente, v.pixel({-350, 220}));
      ASSERT_EQ(hay_bajo_cursor, 1);
      // The press opens the dialog; its button comes up over the dialog.
      usuario::pulsa(v.f->cliente, v.pixel({-350, 220}));
    } else {
      v.crea(k_segmento, v.punto_libre(-400, 180), v.punto_libre(-300, 260));
      v.crea(k_segmento, v.punto_libre(-400, 260), v.punto_libre(-300, 180));
      v.pulsa("Sel");
      usuario::lleva_puntero(v.f->cliente, v.pixel({-350, 220}));
      ASSERT_EQ(varios_bajo_cursor, 1);
      v.tecla(Qt::Key_M, Qt::ShiftModifier);
    }
    ASSERT_FALSE(donde.isNull()) << "the window opened and was cancelled";
    EXPECT_EQ(hay_bajo_cursor, 0);
    EXPECT_EQ(varios_bajo_cursor, 0);
    EXPECT_EQ(elem_bajo_cursor[0], nullptr);

    QWidget* area = v.f->cliente;
    const QPoint q = area->mapFromGlobal(donde);
    ASSERT_TRUE(area->rect().contains(q));
    ASSERT_EQ(area->childAt(q), nullptr) << "Cancel lay over the drawing";
    const std::string bmp = v.carpetas.ruta("azul.bmp");
    if (imagen) {
      QImage img(4, 3, QImage::Format_RGB32);
      img.fill(Qt::blue);
      ASSERT_TRUE(img.save(QString::fromStdString(bmp), "BMP"));
      respuesta_dialogo_fichero = [&bmp](QFileDialog&) { return bmp; };
    }
    QTest::mousePress(usuario::ventana_de(area), Qt::LeftButton, {}, usuario::en_ventana(area, q));
    respuesta_dialogo_fichero = nullptr;
    EXPECT_FALSE(v.f->menu_candidatos_popup->isVisible()) << "no candidate menu";
    v.f->menu_candidatos_popup->hide();
    QTest::mouseRelease(usuario::ventana_de(area), Qt::LeftButton, {}, usuario::en_ventana(area, q));
    if (imagen) {
      elem* I = v.ultimo();
      ASSERT_EQ(I->tipo, k_bitmap);
      EXPECT_EQ(I->padre1, nullptr) << "not anchored to the point";
      const punto W = a_mundo(q.x() - v.f->origen_x(), q.y() - v.f->origen_y());
      EXPECT_EQ(I->x, W.x);
      EXPECT_EQ(I->y, W.y);
    }
    v.modales.otra = nullptr;
  }
}

// The window closes under a pointer that does not move, which so comes
// back onto the drawing area: what lies there is under the cursor at once,
// so a press before any move drags the point the window hid.
TEST(TrasUnaVentana, AlVolverElPunteroSeBuscaLoQueHayDondeEntra) {
  ventana_usuario v;
  v.pulsa("Sel");
  usuario::lleva_puntero(v.f->cliente, v.pixel({-300, -200}));
  elem* P = nullptr;
  QPoint q;
  v.modales.otra = [&](QWidget* w) {
    QTimer::singleShot(0, w, [&, w] {
      auto* m = qobject_cast<TMuePan*>(w);
      ASSERT_NE(m, nullptr);
      const QPoint c = m->BotCancel->rect().center();
      usuario::lleva_puntero(m->BotCancel, c);
      q = v.f->cliente->mapFromGlobal(m->BotCancel->mapToGlobal(c));
      // The figure has a point where Cancel is.
      const punto W = a_mundo(q.x() - v.f->origen_x(), q.y() - v.f->origen_y());
      P = v.punto_libre(W.x, W.y);
      usuario::clic(m->BotCancel, c);
    });
  };
  v.tecla(Qt::Key_M, Qt::ShiftModifier);
  ASSERT_NE(P, nullptr);
  ASSERT_EQ(v.f->cliente->childAt(q), nullptr);
  EXPECT_EQ(hay_bajo_cursor, 1);
  EXPECT_EQ(elem_bajo_cursor[0], P);
  QTest::mousePress(usuario::ventana_de(v.f->cliente), Qt::LeftButton, {}, usuario::en_ventana(v.f->cliente, q));
  EXPECT_EQ(arrastrando, 1);
  EXPECT_EQ(v.f->rectangulo_activo, 0);
  QTest::mouseRelease(usuario::ventana_de(v.f->cliente), Qt::LeftButton, {}, usuario::en_ventana(v.f->cliente, q));
  v.modales.otra = nullptr;
}

// --- a finished check or proportion hangs at the cursor ------------------------------

// The press of the last pick makes the check or the proportion, and while
// the button is held its box follows the pointer from the first move on:
// also just after a click or a double click on an element with the move
// tool, whose press began a drag with its own short delay.
TEST(Comprobacion, LaCajaSigueAlPunteroDesdeElPrimerMovimiento) {
  enum class antes { nada, clic, doble_clic };
  for (const int modo : {int(modo_comp_paralelismo), int(modo_proporcion)}) {
    for (const antes a : {antes::nada, antes::clic, antes::doble_clic}) {
      SCOPED_TRACE(std::to_string(modo) + " after " + std::to_string(int(a)));
      ventana_usuario v;
      v.crea(k_segmento, v.punto_libre(-100, 0), v.punto_libre(100, 0));
      v.crea(k_segmento, v.punto_libre(-100, 100), v.punto_libre(100, 100));
      const punto P{-200, -150};
      v.punto_libre(P.x, P.y);
      // The point's editor, which the double click opens, is closed at once.
      v.modales.otra = [](QWidget* w) { w->close(); };
      v.herramienta(modo_mover);
      if (a == antes::clic) v.clic_en(P);
      if (a == antes::doble_clic) v.doble_clic_en(P);
      v.herramienta(modo);
      v.clic_en({50, 0});
      ASSERT_EQ(num_elegidos, 1);
      usuario::pulsa(v.f->cliente, v.pixel({50, 100}));
      elem* c = v.ultimo();
      ASSERT_EQ(c->tipo, modo == modo_proporcion ? k_proporcion : k_comprobador_paralelismo);
      ASSERT_EQ(v.f->modo, modo_mover);
      usuario::mueve(v.f->cliente, v.pixel({90, 160}));
      EXPECT_EQ(c->x2, 90);
      EXPECT_EQ(c->y2, 160);
      usuario::mueve(v.f->cliente, v.pixel({120, 180}));
      EXPECT_EQ(c->x2, 120);
      EXPECT_EQ(c->y2, 180);
      usuario::suelta(v.f->cliente, v.pixel({120, 180}));
      EXPECT_EQ(arrastrando, 0);
    }
  }
}

// --- keys -------------------------------------------------------------------------

// Esc reaches the drawing area's keyboard handler: back to the move tool,
// the unfinished construction dropped, and the element the cursor rests on
// offered again at once, so a double click right after needs no move.
TEST(Teclado, EscVuelveAMoverYRetomaLoQueHayBajoElCursor) {
  ventana_usuario v;
  elem* P = v.punto_libre(80, 80);
  v.pulsa("B_Segmento");
  v.clic_en({-100, -100});
  ASSERT_EQ(v.cuantos(), 2u);
  v.mueve({80, 80});
  int sel = 0;
  QObject::connect(v.item("Sel1"), &QAction::triggered, [&sel] { ++sel; });
  v.tecla(Qt::Key_Escape);
  EXPECT_EQ(v.f->modo, modo_mover);
  EXPECT_EQ(v.cuantos(), 1u) << "the construction's point stays";
  // Dropping the construction undid to its snapshot: P is the snapshot's.
  ASSERT_EQ(v.cuantos(), 1u);
  EXPECT_NE(v.lista()[0], P);
  EXPECT_EQ(hay_bajo_cursor, 1);
  EXPECT_EQ(elem_bajo_cursor[0], v.lista()[0]);
  EXPECT_EQ(sel, 0) << "Esc runs one path, the keyboard handler's";
}

// A command that redraws the figure while the pointer rests on a point,
// unmoved, shows the point's hover again over the new picture: its label
// where it stood (the window looks as before the command) and a press that
// acts on the point.
TEST(Teclado, UnRedibujoBajoElPunteroQuietoVuelveAMostrarLoQueHayDebajo) {
  struct caso {
    const char* nombre;
    std::function<void(ventana_usuario&)> orden;
    bool misma_figura;  // the command leaves the figure as it was
  };
  const caso casos[] = {
      {"redraw (Ctrl+R)", [](ventana_usuario& v) { v.tecla(Qt::Key_R, Qt::ControlModifier); }, true},
      {"arrow key on the selection", [](ventana_usuario& v) { v.tecla(Qt::Key_Left); }, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana_usuario v;
    elem* P = v.punto_libre(80, 80);
    elem* Q = v.punto_libre(-150, -100);
    v.tecla(Qt::Key_R, Qt::ControlModifier);
    v.clic_en({-150, -100});  // Q selected, for the arrow keys
    ASSERT_EQ(Q->seleccionado, 1);
    v.mueve({80, 80});
    ASSERT_EQ(hay_bajo_cursor, 1);
    ASSERT_EQ(elem_bajo_cursor[0], P);
    const QImage antes = bitmap_dibujo->imagen().copy();
    c.orden(v);
    EXPECT_EQ(hay_bajo_cursor, 1);
    EXPECT_EQ(elem_bajo_cursor[0], P);
    EXPECT_TRUE(v.f->StatusBar1->panel(2).contains(QStringLiteral("Punto Libre"), Qt::CaseInsensitive))
        << v.f->StatusBar1->panel(2).toStdString();
    if (c.misma_figura) {
      EXPECT_TRUE(bitmap_dibujo->imagen() == antes) << "the label is back where it stood";
    }
  }
}

// A character typed in the document combo box goes to the window's handler
// of typed characters, as if the combo had not had the focus: Esc returns
// to the move tool; '%', '&', the apostrophe and '(' do not move the
// selection (their Qt codes are the arrow keys' virtual codes).
TEST(Teclado, LoTecleadoEnElComboDeDocumentosVaALaVentana) {
  ventana_usuario v;
  v.tecla(Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(numero_documentos(), 2);
  QComboBox* combo = v.f->CB_doc;
  // The combo takes the focus from a click; Esc closes its list.
  auto al_combo = [&] {
    usuario::clic(combo, combo->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 1000));
    v.tecla(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }, 1000));
    ASSERT_TRUE(combo->hasFocus());
  };
  v.pulsa("B_Circunf");
  ASSERT_EQ(v.f->modo, modo_circunferencia);
  al_combo();
  ASSERT_EQ(v.f->modo, modo_circunferencia);
  v.tecla(Qt::Key_Escape);
  EXPECT_EQ(v.f->modo, modo_mover);
  EXPECT_TRUE(v.f->Sel->abajo());
  EXPECT_FALSE(combo->hasFocus());

  elem* P = v.punto_libre(40, 30);
  v.pulsa("Sel");
  v.clic_en({40, 30});
  ASSERT_EQ(P->seleccionado, 1);
  for (Qt::Key k : {Qt::Key_Percent, Qt::Key_Ampersand, Qt::Key_Apostrophe, Qt::Key_ParenLeft}) {
    SCOPED_TRACE(k);
    al_combo();
    v.tecla(k);
    EXPECT_EQ(P->x, 40);
    EXPECT_EQ(P->y, 30);
    EXPECT_EQ(doc_actual, documentos[1]);
  }
}

// A key does what its item would do when the key is pressed, whatever the
// Edit menu showed when it last opened.
TEST(Atajos, HacenLoQueSuElementoHariaAlPulsarlos) {
  ventana_usuario v;
  // Opened on a new document: Undo does not apply then.
  v.tecla(Qt::Key_N, Qt::ControlModifier);
  v.abre_y_cierra(v.f->Edicin1);
  v.pulsa("B_Punto");
  v.clic_en({30, 40});
  ASSERT_EQ(v.cuantos(), 1u);
  v.tecla(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v.cuantos(), 0u) << "Ctrl+Z did not undo the point";

  // Opened while Undo applies; then a new document where it does not.
  v.clic_en({30, 40});
  v.abre_y_cierra(v.f->Edicin1);
  v.tecla(Qt::Key_N, Qt::ControlModifier);
  v.pulsa("B_Segmento");
  v.tecla(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v.f->modo, modo_segmento) << "Ctrl+Z acted with nothing to undo";

  // Opened with nothing selected; Del deletes what is selected now.
  v.punto_libre(-60, 10);
  v.pulsa("Sel");
  v.abre_y_cierra(v.f->Edicin1);
  v.clic_en({-60, 10});
  ASSERT_EQ(v.ultimo()->seleccionado, 1);
  v.tecla(Qt::Key_Delete);
  EXPECT_EQ(v.cuantos(), 0u);
}

// --- a change of tool drops an unfinished construction first -----------------------

// Segment tool, one click on empty space, then another tool edits an
// element: the stray point goes at the change of tool, and the edit stays
// when the move tool is chosen; one Undo gives back the state before the
// edit, without the stray point.
TEST(CambioDeHerramienta, SueltaLaConstruccionAntesDeEditar) {
  struct caso {
    const char* boton;
    bool borra;  // the tool deletes what it is clicked on; else it paints it red
  } casos[] = {{"B_color", false}, {"B_elimelem", true}};
  for (const caso& k : casos) {
    SCOPED_TRACE(k.boton);
    ventana_usuario v;
    elem* c = v.crea(k_circunferencia_centro_punto, v.punto_libre(0, 0), v.punto_libre(100, 0));
    c->color = 0x00FF00;
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    v.pulsa("B_Segmento");
    v.clic_en({-250, 200});
    ASSERT_EQ(v.cuantos(), 4u);
    v.pulsa(k.boton);
    EXPECT_EQ(v.cuantos(), 3u) << "the change of tool keeps the stray point";
    // Dropped by undoing to its snapshot: the circle is now the snapshot's.
    c = v.de_tipo(k_circunferencia_centro_punto);
    ASSERT_NE(c, nullptr);
    v.clic_en({0, -100});
    if (k.borra) ASSERT_EQ(v.de_tipo(k_circunferencia_centro_punto), nullptr);
    else ASSERT_EQ(c->color, 0x0000FF);
    v.pulsa("Sel");
    ASSERT_EQ(v.f->modo, modo_mover);
    c = v.de_tipo(k_circunferencia_centro_punto);
    if (k.borra) {
      EXPECT_EQ(c, nullptr) << "the deleted circle came back";
    } else {
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->color, 0x0000FF) << "the painted circle lost its colour";
    }
    EXPECT_EQ(v.cuantos(), k.borra ? 2u : 3u);
    v.tecla(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(v.cuantos(), 3u);
    elem* vuelto = v.de_tipo(k_circunferencia_centro_punto);
    ASSERT_NE(vuelto, nullptr);
    EXPECT_EQ(vuelto->color, 0x00FF00);
    EXPECT_EQ(comprueba_poseedores(), "");
  }
}

// Edit › Delete all while a construction is half made, with the point on a
// segment traced or animated: the emptied document names nothing, Undo
// brings back the figure with its trace or animation, and the document
// still draws, drags and saves.
TEST(EliminarTodo, ConUnaConstruccionAMedias) {
  for (const char* herramienta : {"B_traza", "B_anim"}) {
    SCOPED_TRACE(herramienta);
    ventana_usuario v;
    elem* s = v.crea(k_segmento, v.punto_libre(-200, -50), v.punto_libre(200, -50));
    elem* P = v.crea(k_punto_en_elemento, s);
    P->y2 = 0.5;
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    const punto en{P->x, P->y};
    v.pulsa(herramienta);
    v.clic_en(en);
    const bool traza = std::string(herramienta) == "B_traza";
    if (traza) ASSERT_EQ(doc_actual->lista_trazas[0], P);
    else ASSERT_EQ(doc_actual->animaciones[0].elemento, P);
    v.pulsa("B_Segmento");
    v.clic_en({150, 200});
    ASSERT_EQ(v.cuantos(), 5u);
    v.menu(v.f->Edicin1, v.f->M_ElimTodo);
    EXPECT_EQ(v.cuantos(), 0u);
    EXPECT_EQ(doc_actual->lista_trazas[0], nullptr);
    EXPECT_EQ(doc_actual->animaciones[0].elemento, nullptr);
    EXPECT_EQ(comprueba_poseedores(), "");

    v.tecla(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(v.cuantos(), 4u) << "Undo brings back the figure without the stray point";
    elem* Q = v.de_tipo(k_punto_en_elemento);
    ASSERT_NE(Q, nullptr);
    if (traza) EXPECT_EQ(doc_actual->lista_trazas[0], Q);
    else EXPECT_EQ(doc_actual->animaciones[0].elemento, Q);
    EXPECT_EQ(comprueba_poseedores(), "");
    // A drag of the point along its segment, then a save.
    v.mueve({Q->x, Q->y});
    usuario::pulsa(v.f->cliente, v.pixel({Q->x, Q->y}));
    v.mueve({Q->x + 40, Q->y});
    usuario::suelta(v.f->cliente, v.pixel({Q->x, Q->y}));
    QTemporaryDir dir;
    EXPECT_EQ(guarda_documento(dir.filePath("d.ORV").toStdString()), 0);
  }
}

// --- nothing points into a document that is gone -------------------------------------

// The cursor rests on a point of the second document, which is then closed,
// left for the first one, or freed with every document as the program
// ends: the hover and the picks forget it at once, not at the next move.
TEST(DocumentoCerrado, LoQueHabiaBajoElCursorSeOlvida) {
  struct caso {
    const char* nombre;
    QKeySequence tecla;
  } casos[] = {{"cerrar", QKeySequence(Qt::CTRL | Qt::Key_F4)},
               {"cambiar", QKeySequence(Qt::CTRL | Qt::Key_Tab)},
               {"salir", QKeySequence(Qt::ALT | Qt::Key_F4)}};
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ventana_usuario v;
    v.modales.boton = QMessageBox::No;
    v.punto_libre(10, 10);
    v.tecla(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(numero_documentos(), 2);
    elem* P = v.punto_libre(-70, 30);
    v.pulsa("Sel");
    v.mueve({-70, 30});
    ASSERT_EQ(hay_bajo_cursor, 1);
    ASSERT_EQ(elem_bajo_cursor[0], P);
    usuario::teclas(v.f.get(), k.tecla);
    EXPECT_EQ(elem_bajo_cursor[0], nullptr);
    EXPECT_EQ(num_bajo_cursor, 0);
    EXPECT_EQ(hay_bajo_cursor, 0);
    EXPECT_EQ(lista_excluidos[0], nullptr);
    EXPECT_EQ(comprueba_poseedores(), "");
  }
}

}  // namespace
