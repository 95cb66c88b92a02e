// A click where several elements lie opens the menu of them; the one the
// user chooses is then what the hover holds, with no label drawn for it yet.
// When the pointer goes on over it alone, its label is drawn and, when the
// pointer leaves, put out again: all of it, whatever the width of the label
// shown before (here the menu's own " varios ", narrower than " segmento ").
#include <gtest/gtest.h>

#include <QMenu>
#include <QToolButton>
#include <functional>
#include <string>

#include "construccion_prueba.h"
#include "eventos_usuario.h"

namespace {

struct ventana_eleccion : construccion_prueba {
  elem* segmento = nullptr;
  ventana_eleccion() {
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get());
    // A segment along the x axis and a circle that crosses it at (86.6, 0).
    segmento = crea(k_segmento, punto_libre(-200, 0), punto_libre(200, 0));
    crea(k_circunferencia_centro_punto, punto_libre(0, 50), punto_libre(0, -50));
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    f->FormPaint();
  }
  QMenu* menu() const {
    QMenu* m = f->menu_candidatos_popup;
    return m && m->isVisible() ? m : nullptr;
  }
  // The menu's row for the segment, clicked as a user clicks it.
  bool elige_segmento() {
    QMenu* m = menu();
    if (!m) return false;
    for (QToolButton* b : m->findChildren<QToolButton*>())
      if (f->candidatos_menu[b->defaultAction()->data().toInt()] == segmento) {
        usuario::clic(b, b->rect().center());
        return true;
      }
    return false;
  }
};

TEST(RotuloTrasEleccion, ElRotuloDelElegidoSeVaEntero) {
  struct caso {
    const char* nombre;
    int modo;
    // From the pointer at the crossing to the segment chosen from the menu.
    std::function<void(ventana_eleccion&, QPoint)> elige;
  };
  const caso casos[] = {
      // The double click's first press opens the menu under the pointer, its
      // second lands on the menu's first row.
      {"doble clic en mover", modo_mover,
       [](ventana_eleccion& v, QPoint p) { usuario::doble_clic(v.f->cliente, p); }},
      {"clic y fila en mover", modo_mover,
       [](ventana_eleccion& v, QPoint p) {
         usuario::clic(v.f->cliente, p);
         ASSERT_TRUE(v.elige_segmento());
       }},
      // A construction tool takes the choice as a click on the segment.
      {"clic y fila en longitud", modo_longitud_distancia,
       [](ventana_eleccion& v, QPoint p) {
         usuario::clic(v.f->cliente, p);
         ASSERT_TRUE(v.elige_segmento());
       }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana_eleccion v;
    v.herramienta(c.modo);
    QWidget* w = v.f->cliente;
    const QPoint cruce = v.pixel({86.6, 0});
    usuario::lleva_puntero(w, cruce);
    ASSERT_EQ(varios_bajo_cursor, 1) << "the segment and the circle under the pointer";
    c.elige(v, cruce);
    ASSERT_FALSE(v.menu()) << "the choice closed the menu";
    // On along the segment alone: its label shows.
    const QImage antes = bitmap_dibujo->imagen().copy();
    usuario::mueve(w, v.pixel({150, 0}));
    ASSERT_EQ(hay_bajo_cursor, 1);
    ASSERT_EQ(elem_bajo_cursor[0], v.segmento);
    ASSERT_NE(bitmap_dibujo->imagen(), antes) << "the label was drawn";
    // Then to a place where nothing lies, the picks' blink in its dark phase.
    usuario::lleva_puntero(w, v.pixel({-150, 150}));
    ASSERT_EQ(hay_bajo_cursor, 0);
    if (v.f->temporizador_parpadeo->isActive()) {
      ASSERT_TRUE(QTest::qWaitFor([] { return fase_parpadeo == 0; }, 2000));
    }
    const QImage vista = bitmap_dibujo->imagen().copy();
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    int distintos = 0;
    for (int y = 0; y < vista.height(); ++y)
      for (int x = 0; x < vista.width(); ++x) distintos += vista.pixel(x, y) != bitmap_dibujo->imagen().pixel(x, y);
    EXPECT_EQ(distintos, 0);
  }
}

}  // namespace
