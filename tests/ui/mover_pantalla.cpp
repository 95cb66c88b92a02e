// The pan window opened from the main window's menu item, its rectangle
// dragged with the mouse and its track bar moved with the keys, as a user
// does; what that leaves in the view, the plane size and the drawing.
#include <QTest>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "construccion_prueba.h"
#include "dialogs/mue_pan.h"
#include "modales.h"

namespace {

struct pan_prueba : construccion_prueba {
  respuestas_modales r;
  std::function<void(TMuePan&)> guion;

  pan_prueba() {
    elem* A = punto_libre(-100, 50);
    elem* B = punto_libre(60, -40);
    crea(k_segmento, A, B);
    crea(k_circunferencia_centro_punto, A, B);
    r.otra = [this](QWidget* w) {
      if (auto* d = qobject_cast<TMuePan*>(w)) {
        if (guion) guion(*d);
        if (d->isVisible()) d->reject();
      } else if (auto* q = qobject_cast<QDialog*>(w)) {
        q->reject();
      }
    };
  }

  void abre(std::function<void(TMuePan&)> g) {
    guion = std::move(g);
    f->MuePan1->trigger();
    guion = nullptr;
  }

  // A point inside the view rectangle, in the dialog's pixels.
  static QPoint dentro(const TMuePan& d) { return QPoint(d.rect_vista[0] + 2 + 4, d.rect_vista[1] + 2 + 4); }
  static void arrastra(TMuePan& d, QPoint desde, QPoint hasta, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(&d, b, Qt::NoModifier, desde);
    QTest::mouseMove(&d, (desde + hasta) / 2);
    QTest::mouseMove(&d, hasta);
    QTest::mouseRelease(&d, b, Qt::NoModifier, hasta);
  }
};

struct vista {
  double v[4];
  explicit vista(const Documento_orva* d) { std::memcpy(v, d->ventana, sizeof v); }
  bool operator==(const vista& o) const { return std::memcmp(v, o.v, sizeof v) == 0; }
};

// Cancel and Esc after a drag and a plane resize put back the view, the
// plane size and the drawing exactly, and leave the document unmodified;
// while the dialog is open the main view keeps its own scale.
TEST(MoverPantalla, CancelarDeshaceArrastreYTamano) {
  struct caso {
    const char* nombre;
    std::function<void(TMuePan&)> cierra;
  };
  const caso casos[] = {
      {"Cancel", [](TMuePan& d) { QTest::mouseClick(d.BotCancel, Qt::LeftButton); }},
      {"Esc", [](TMuePan& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pan_prueba p;
    doc_actual->modificado = 0;
    const vista antes(doc_actual);
    const double tam_antes = p.f->tam_plano;
    const QImage dibujo_antes = bitmap_dibujo->imagen().copy();
    bool siguio = false, misma_escala = false, enteros = false, tam_nuevo = false, derecho_quieto = false;
    p.abre([&](TMuePan& d) {
      // The right button does not take the rectangle.
      pan_prueba::arrastra(d, pan_prueba::dentro(d), pan_prueba::dentro(d) + QPoint(30, 20), Qt::RightButton);
      derecho_quieto = vista(doc_actual) == antes;
      pan_prueba::arrastra(d, pan_prueba::dentro(d), pan_prueba::dentro(d) + QPoint(25, -15));
      siguio = !(vista(doc_actual) == antes) && bitmap_dibujo->imagen() != dibujo_antes;
      misma_escala = pixeles_por_unidad == 1.0;
      enteros = doc_actual->ventana[0] == std::trunc(doc_actual->ventana[0]) &&
                doc_actual->ventana[1] == std::trunc(doc_actual->ventana[1]);
      d.TrackBar1->setFocus();
      QTest::keyClick(d.TrackBar1, Qt::Key_End);
      tam_nuevo = p.f->tam_plano == TMuePan::base_plano() + 9000.0;
      c.cierra(d);
    });
    EXPECT_TRUE(derecho_quieto);
    EXPECT_TRUE(siguio);
    EXPECT_TRUE(misma_escala);
    EXPECT_TRUE(enteros);
    EXPECT_TRUE(tam_nuevo);
    EXPECT_TRUE(vista(doc_actual) == antes);
    EXPECT_EQ(p.f->tam_plano, tam_antes);
    EXPECT_EQ(pixeles_por_unidad, 1.0);
    EXPECT_EQ(doc_actual->modificado, 0);
    EXPECT_TRUE(bitmap_dibujo->imagen() == dibujo_antes);
  }
}

// OK after a drag keeps the view where the rectangle left it, its corner on
// whole units and the screen's size wide, and marks the document modified.
TEST(MoverPantalla, AceptarTrasArrastrarMueveLaVistaAUnidadesEnteras) {
  pan_prueba p;
  doc_actual->modificado = 0;
  const vista antes(doc_actual);
  double durante[2] = {0, 0};
  p.abre([&](TMuePan& d) {
    pan_prueba::arrastra(d, pan_prueba::dentro(d), pan_prueba::dentro(d) + QPoint(-33, 17));
    durante[0] = doc_actual->ventana[0];
    durante[1] = doc_actual->ventana[1];
    QTest::mouseClick(d.BotOK, Qt::LeftButton);
  });
  const double* v = doc_actual->ventana;
  EXPECT_FALSE(vista(doc_actual) == antes);
  EXPECT_EQ(v[0], std::trunc(v[0]));
  EXPECT_EQ(v[1], std::trunc(v[1]));
  EXPECT_EQ(v[0], durante[0]);
  EXPECT_EQ(v[1], durante[1]);
  EXPECT_LT(v[0], antes.v[0]);
  EXPECT_LT(v[1], antes.v[1]);
  EXPECT_EQ(v[2] - v[0], ancho_pantalla());
  EXPECT_EQ(v[1] - v[3], alto_pantalla());
  EXPECT_EQ(doc_actual->modificado, 1);
  EXPECT_EQ(pixeles_por_unidad, 1.0);
}

// Dragging far past the preview's edge stops the rectangle at the edge: the
// view's left edge lands on the plane's left edge.
TEST(MoverPantalla, ElRectanguloSeDetieneEnElBorde) {
  pan_prueba p;
  int izquierda = -1;
  p.abre([&](TMuePan& d) {
    pan_prueba::arrastra(d, pan_prueba::dentro(d), pan_prueba::dentro(d) - QPoint(500, 0));
    izquierda = d.rect_vista[0];
    QTest::mouseClick(d.BotOK, Qt::LeftButton);
  });
  EXPECT_EQ(izquierda, 0);
  EXPECT_EQ(doc_actual->ventana[0], -p.f->tam_plano / 2);
}

// OK after only the track bar keeps the new size; the view moves only when
// the rectangle had to be pushed back inside the smaller plane, and only
// then is the document modified.
TEST(MoverPantalla, AceptarTrasElTamanoLoConserva) {
  pan_prueba p;
  doc_actual->modificado = 0;
  const vista antes(doc_actual);
  p.abre([&](TMuePan& d) {
    EXPECT_EQ(d.TrackBar1->value(),
              static_cast<int>(std::trunc((p.f->tam_plano - TMuePan::base_plano()) * 1000.0 / 9000.0)));
    d.TrackBar1->setFocus();
    QTest::keyClick(d.TrackBar1, Qt::Key_Home);
    QTest::mouseClick(d.BotOK, Qt::LeftButton);
  });
  EXPECT_EQ(p.f->tam_plano, TMuePan::base_plano());
  const bool movida = !(vista(doc_actual) == antes);
  EXPECT_EQ(doc_actual->modificado, movida ? 1 : 0);
  EXPECT_EQ(pixeles_por_unidad, 1.0);
}

}  // namespace
