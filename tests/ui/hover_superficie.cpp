// The hover lasts only while the pointer is over the drawing surface
// itself: going in one motion from an element onto one of the bars the
// drawing area holds, onto the menu bar, onto another window or off the
// window drops its label and its status text, and coming back finds them
// afresh; a press on a bar is no press on the drawing.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <cstring>
#include <string>
#include <functional>

#include "construccion_prueba.h"
#include "eventos_usuario.h"
#include "mainwindow/barra_estado.h"
#include "platform/cp1252.h"

namespace {

// A press whose release went to another window leaves the window system
// thinking the button is still held, and every move of the next window
// would be a drag: the user lets it go first.
void suelta_botones(QWidget* w) {
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (QGuiApplication::mouseButtons() & b) QTest::mouseRelease(usuario::ventana_de(w), b, {}, QPoint(1, 1));
}

struct ventana_hover_fuera : construccion_prueba {
  ventana_hover_fuera() {
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get());
    suelta_botones(f->cliente);
  }
  QString estado() const { return f->StatusBar1->panel(2); }
  bool rotulo_del_punto() const {
    return hay_bajo_cursor == 1 && estado().contains(QStringLiteral("Punto Libre"), Qt::CaseInsensitive);
  }
};

// A point of w's own area that none of its children covers.
QPoint sitio_libre(QWidget* w) {
  for (int y = w->height() - 2; y > 0; y -= 3)
    for (int x = w->width() - 2; x > 0; x -= 3)
      if (!w->childAt(x, y)) return {x, y};
  return w->rect().center();
}

TEST(HoverFueraDeLaSuperficie, SeOlvidaAlSalirYSeHallaAlVolver) {
  struct caso {
    const char* nombre;
    // The widget the pointer goes to, at a point of its own.
    std::function<QWidget*(ventana_hover_fuera&)> destino;
    // Where in it; by default a point no child of it covers.
    QPoint (*sitio)(QWidget*) = sitio_libre;
  };
  QWidget otra;
  const caso casos[] = {
      {"barra de estado", [](ventana_hover_fuera& v) -> QWidget* { return v.f->StatusBar1; }},
      {"barra principal", [](ventana_hover_fuera& v) -> QWidget* { return v.f->Panel1; }},
      {"barra de edicion", [](ventana_hover_fuera& v) -> QWidget* { return v.f->Panel2; }},
      {"boton de la barra", [](ventana_hover_fuera& v) -> QWidget* { return v.boton("B_Punto"); }},
      {"barra de desplazamiento vertical", [](ventana_hover_fuera& v) -> QWidget* { return v.f->SB_v; }},
      {"barra de desplazamiento horizontal", [](ventana_hover_fuera& v) -> QWidget* { return v.f->SB_h; }},
      {"barra de menus", [](ventana_hover_fuera& v) -> QWidget* { return v.f->menuBar(); }},
      {"otra ventana",
       [&otra](ventana_hover_fuera& v) -> QWidget* {
         otra.setGeometry(v.f->frameGeometry().right() + 40, v.f->y(), 200, 200);
         otra.show();
         (void)QTest::qWaitForWindowExposed(&otra);
         return &otra;
       }},
      // Left of the window's edge, where no window and no screen is.
      {"fuera de la ventana", [](ventana_hover_fuera& v) -> QWidget* { return v.f->cliente; },
       [](QWidget* w) { return QPoint(-w->mapTo(w->window(), QPoint()).x() - 40, w->height() / 2); }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana_hover_fuera v;
    v.punto_libre(-150, 60);
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    v.f->FormPaint();
    control().cambia_modo(modo_mover);
    usuario::lleva_puntero(v.f->cliente, v.pixel({-300, -200}));
    usuario::lleva_puntero(v.f->cliente, v.pixel({-150, 60}));
    ASSERT_TRUE(v.rotulo_del_punto()) << v.estado().toStdString();

    QWidget* w = c.destino(v);
    ASSERT_TRUE(w && w->isVisible());
    usuario::lleva_puntero(w, c.sitio(w));
    EXPECT_EQ(hay_bajo_cursor, 0);
    EXPECT_EQ(num_bajo_cursor, 0);
    EXPECT_EQ(elem_bajo_cursor[0], nullptr);
    EXPECT_EQ(v.estado(), plataforma::a_qstring(v.f->texto_estado));

    // Straight back onto the point.
    usuario::lleva_puntero(v.f->cliente, v.pixel({-150, 60}));
    EXPECT_TRUE(v.rotulo_del_punto()) << v.estado().toStdString();
    otra.hide();
  }
}

// A press the bars do not take themselves reaches the drawing area at a
// point under the bar: the point tool must make nothing there, from the
// status bar, the main bar or the edit bar; a press on the drawing whose
// release comes over a bar is still the drawing's click.
TEST(HoverFueraDeLaSuperficie, UnaPulsacionSobreUnaBarraNoEsDelDibujo) {
  for (const char* nombre : {"StatusBar1", "Panel1", "Panel2"}) {
    SCOPED_TRACE(nombre);
    ventana_hover_fuera v;
    control().cambia_modo(modo_punto);
    QWidget* b = v.f->findChild<QWidget*>(QString::fromLatin1(nombre));
    ASSERT_TRUE(b && b->isVisible());
    usuario::clic(b, sitio_libre(b));
    usuario::doble_clic(b, sitio_libre(b));
    EXPECT_TRUE(v.lista().empty());
  }
  ventana_hover_fuera v;
  control().cambia_modo(modo_punto);
  usuario::pulsa(v.f->cliente, v.pixel({-100, -100}));
  QWidget* b = v.f->StatusBar1;
  usuario::mueve(b, sitio_libre(b));
  usuario::suelta(b, sitio_libre(b));
  EXPECT_EQ(v.lista().size(), 1u);
}

// The preview of the element being built follows the pointer over the
// drawing: when the pointer leaves it (for a bar, the menu bar, off the
// window) the preview goes with it, as the view's redraw without a pointer
// has none; it stayed drawn towards the place the pointer left from.
TEST(HoverFueraDeLaSuperficie, ElPrevioSeVaConElPuntero) {
  for (const char* herramienta : {"B_Recta", "B_Circunf"}) {
    for (const char* destino : {"StatusBar1", "Panel1", "fuera"}) {
      SCOPED_TRACE(std::string(herramienta) + " " + destino);
      ventana_hover_fuera v;
      QWidget* b = v.boton(herramienta);
      ASSERT_TRUE(b && b->isVisible());
      usuario::clic(b, b->rect().center());
      QWidget* c = v.f->cliente;
      usuario::lleva_puntero(c, v.pixel({-100, -50}));
      usuario::clic(c, v.pixel({-100, -50}));
      usuario::lleva_puntero(c, v.pixel({150, 80}));
      const QImage con_previo = bitmap_dibujo->imagen().copy();
      if (std::strcmp(destino, "fuera") == 0) {
        usuario::lleva_puntero(c, QPoint(-c->mapTo(v.f.get(), QPoint()).x() - 40, c->height() / 2));
      } else {
        QWidget* w = v.f->findChild<QWidget*>(QString::fromLatin1(destino));
        ASSERT_TRUE(w && w->isVisible());
        usuario::lleva_puntero(w, sitio_libre(w));
      }
      // The pick's blink, in its dark phase, is the picture at rest.
      if (v.f->temporizador_parpadeo->isActive()) {
        ASSERT_TRUE(QTest::qWaitFor([] { return fase_parpadeo == 0; }, 2000));
      }
      const QImage vista = bitmap_dibujo->imagen().copy();
      dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
      int distintos = 0, previo = 0;
      for (int y = 0; y < vista.height(); ++y)
        for (int x = 0; x < vista.width(); ++x) {
          distintos += vista.pixel(x, y) != bitmap_dibujo->imagen().pixel(x, y);
          previo += con_previo.pixel(x, y) != bitmap_dibujo->imagen().pixel(x, y);
        }
      ASSERT_GT(previo, 0) << "the preview was drawn";
      EXPECT_EQ(distintos, 0);
    }
  }
}

}  // namespace
