// The blink of the picks: between its lit phases the view is the picture at
// rest, pixel for pixel, and a box opened while a pick is lit does not keep
// it lit behind the box.
#include <gtest/gtest.h>

#include <QMenu>
#include <string>

#include "construccion_prueba.h"
#include "dialogs/acerca.h"
#include "eventos_usuario.h"
#include "menu_raton.h"
#include "modales.h"

namespace {

// A point picked with the midpoint tool as a user picks it: the tool's
// button, the mouse onto the point, a click, and the mouse away to empty
// space, so that no hover label stands in the picture. The pick blinks.
struct pick_prueba : construccion_prueba {
  elem* a = nullptr;
  QImage reposo;
  pick_prueba() {
    a = punto_libre(40, 30);
    QTest::mouseClick(f->B_2_div_seg, Qt::LeftButton);
    reposo = imagen().copy();
    mueve({40, 30});
    QTest::mouseClick(f->cliente, Qt::LeftButton, Qt::NoModifier, pixel({40, 30}));
    mueve({-150, -120});
  }
  void mueve(punto w) {
    const QPoint q = pixel(w);
    QMouseEvent e(QEvent::MouseMove, QPointF(q), f->cliente->mapToGlobal(QPointF(q)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(f->cliente, &e);
  }
  static const QImage& imagen() { return bitmap_dibujo->imagen(); }
  static bool espera_fase(int fase) { return QTest::qWaitFor([fase] { return fase_parpadeo == fase; }, 2000); }
};

int pixeles_distintos(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

TEST(Parpadeo, EntreDestellosLaVistaEsLaDelReposo) {
  pick_prueba p;
  ASSERT_EQ(p.f->modo, modo_punto_medio);
  ASSERT_EQ(lista_excluidos[0], p.a);
  ASSERT_TRUE(p.f->temporizador_parpadeo->isActive());
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    ASSERT_TRUE(p.espera_fase(1));
    EXPECT_GT(pixeles_distintos(p.imagen(), p.reposo), 0) << "the pick is lit";
    ASSERT_TRUE(p.espera_fase(0));
    EXPECT_EQ(pixeles_distintos(p.imagen(), p.reposo), 0);
  }
}

TEST(Parpadeo, LaCajaAcercaDeSeAbreSobreLaVistaEnReposo) {
  pick_prueba p;
  respuestas_modales r;
  int distintos = -2;
  r.otra = [&](QWidget* w) {
    auto* a = qobject_cast<TAcerca*>(w);
    if (!a) return;
    distintos = pixeles_distintos(p.imagen(), p.reposo);
    QTest::keyClick(a, Qt::Key_Escape);
  };
  QMenu* ayuda = abre_menu_raton(p.f.get(), "Ayuda1");
  ASSERT_NE(ayuda, nullptr);
  // Lit while the menu is open; the box is chosen at once.
  ASSERT_TRUE(p.espera_fase(1));
  ASSERT_GT(pixeles_distintos(p.imagen(), p.reposo), 0);
  ASSERT_TRUE(elige_en_menu(ayuda, {"AcercadeORVA1"}));
  EXPECT_EQ(distintos, 0);
  EXPECT_TRUE(p.f->temporizador_parpadeo->isActive()) << "the blink goes on after the box";
}

// The arc and angle tools stop the blink at their second pick, and a pick
// of a point already there draws nothing: caught in its lit phase, the first
// pick stayed lit on the view, with the blink stopped, until a move redrew
// it. Stopping the blink puts its dark phase back first.
TEST(Parpadeo, ParadoEnSuDestelloDejaLaVistaApagada) {
  for (const char* boton : {"B_Angulo", "B_arco3p"}) {
    SCOPED_TRACE(boton);
    construccion_prueba v;
    elem* a = v.punto_libre(40, 30);
    elem* b = v.punto_libre(-60, 10);
    auto* herramienta = v.f->findChild<QWidget*>(QString::fromLatin1(boton));
    ASSERT_NE(herramienta, nullptr);
    usuario::clic(herramienta, herramienta->rect().center());
    QWidget* c = v.f->cliente;
    const QPoint lejos = v.pixel({-150, -120});
    usuario::mueve(c, lejos);
    const QImage reposo = bitmap_dibujo->imagen().copy();
    usuario::clic(c, v.pixel({a->x, a->y}));
    usuario::mueve(c, lejos);
    ASSERT_EQ(lista_excluidos[0], a);
    ASSERT_TRUE(QTest::qWaitFor([] { return fase_parpadeo == 1; }, 2000));
    usuario::clic(c, v.pixel({b->x, b->y}));
    ASSERT_EQ(lista_excluidos[1], b);
    ASSERT_FALSE(v.f->temporizador_parpadeo->isActive()) << "the second pick stops the blink";
    // The first pick, and what lies around it, as at rest.
    const punto_pantalla p = a_pantalla({a->x, a->y});
    const QRect caja(p.x - 6, p.y - 6, 13, 13);
    int distintos = 0;
    for (int y = caja.top(); y <= caja.bottom(); ++y)
      for (int x = caja.left(); x <= caja.right(); ++x)
        distintos += bitmap_dibujo->imagen().pixel(x, y) != reposo.pixel(x, y);
    EXPECT_EQ(distintos, 0);
    usuario::tecla(v.f.get(), Qt::Key_Escape);
  }
}

// While another program's window is active, the pointer still goes over
// the figure and the hover shows what lies under it. The blink puts the
// hover's label out at each tick; it must bring the hover back, so that a
// click where the pointer rests takes what it points at: the point alone
// as the next pick (or, with the trace tool, as the element to trace), two
// points on one place as the menu of both. Before,
// the hover came back only in the active window, and the click made a new
// free point on top of the one pointed at.
TEST(Parpadeo, ConOtraVentanaActivaElClicTomaLoSenalado) {
  struct caso {
    const char* boton;
    bool dos_puntos;  // a second point on the same place
    bool traza;       // the trace tool: its blink starts with the tool, and a click traces
  };
  for (const caso& k : {caso{"B_Conica_5p", false, false}, caso{"B_Angulo", false, false},
                        caso{"B_Conica_5p", true, false}, caso{"B_traza", false, true}}) {
    SCOPED_TRACE(std::string(k.boton) + (k.dos_puntos ? ", two points on one place" : ", one point"));
    construccion_prueba v;
    elem* a = v.punto_libre(40, 30);
    elem* b = v.punto_libre(-60, 10);
    if (k.dos_puntos) v.punto_libre(-60, 10);
    auto* herramienta = v.f->findChild<QWidget*>(QString::fromLatin1(k.boton));
    ASSERT_NE(herramienta, nullptr);
    usuario::clic(herramienta, herramienta->rect().center());
    QWidget* c = v.f->cliente;
    if (!k.traza) {
      usuario::clic(c, v.pixel({a->x, a->y}));
      ASSERT_EQ(lista_excluidos[0], a);
    }
    ASSERT_TRUE(v.f->temporizador_parpadeo->isActive()) << "the blink runs";
    const size_t elementos = v.cuantos();

    QWidget otra;
    otra.setWindowTitle(QStringLiteral("otro programa"));
    otra.resize(200, 100);
    otra.show();
    otra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
    ASSERT_FALSE(v.f->isActiveWindow());

    usuario::mueve(c, v.pixel({b->x, b->y}));
    ASSERT_EQ(k.dos_puntos ? varios_bajo_cursor : hay_bajo_cursor, 1) << "the hover shows what is there";
    // Two ticks of the blink with the pointer at rest.
    ASSERT_TRUE(QTest::qWaitFor([] { return fase_parpadeo == 1; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([] { return fase_parpadeo == 0; }, 2000));
    EXPECT_EQ(k.dos_puntos ? varios_bajo_cursor : hay_bajo_cursor, 1) << "the blink brought the hover back";

    usuario::clic(c, v.pixel({b->x, b->y}));
    EXPECT_EQ(v.cuantos(), elementos) << "no new point on the one pointed at";
    if (k.dos_puntos) {
      QMenu* m = v.f->menu_candidatos_popup;
      EXPECT_TRUE(m && m->isVisible()) << "the menu of the two points";
      if (m) m->close();
    } else if (k.traza) {
      EXPECT_EQ(doc_actual->lista_trazas[0], b) << "the point is traced";
    } else {
      EXPECT_EQ(lista_excluidos[1], b);
    }
    usuario::tecla(v.f.get(), Qt::Key_Escape);
  }
}

}  // namespace
