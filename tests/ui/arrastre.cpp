// Mouse moves on the real main window: the hover, the pan and the zoom drag,
// and the previews. The drag's rules are tested against the controller.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <cmath>

#include "drawing/colocacion.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/pendiente.h"
#include "kernel/primitivas.h"
#include "mainwindow/cliente.h"
#include "platform/cp1252.h"
#include "ventana_prueba.h"
#include "fabrica_prueba.h"

namespace {

class Raton : public ::testing::Test {
 protected:
  ventana_prueba v;
  TForm1* f = v.f.get();

  void SetUp() override {
    ASSERT_TRUE(doc_actual);
    pon_bordes_plano();
    pon_ventana(doc_actual, 0);
  }

  elem* crea(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr) {
    return crea_de_fabrica(tipo, p1, p2, p3);
  }
  elem* libre(double x, double y) { return libre_de_fabrica(x, y); }
  void recalcula() { recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0); }

  // The client pixel of a world point.
  QPoint px(punto W) const {
    const punto_pantalla p = a_pantalla(W);
    return {p.x + f->origen_x(), p.y + f->origen_y()};
  }
  QWidget* area() const { return f->cliente; }
  void mueve(punto W, Qt::KeyboardModifiers m = {}) {
    QMouseEvent e(QEvent::MouseMove, QPointF(px(W)), area()->mapToGlobal(QPointF(px(W))), Qt::NoButton,
                  Qt::NoButton, m);
    QApplication::sendEvent(area(), &e);
  }
  void pulsa(punto W, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(area(), b, {}, px(W)); }
  void suelta(punto W, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(area(), b, {}, px(W)); }
  static punto pos(const elem* e) { return {e->x, e->y}; }
};

TEST_F(Raton, SobreUnPuntoDeUnSegmentoSeAnunciaElPunto) {
  elem* a = libre(0, 0);
  elem* b = libre(100, 0);
  crea(k_segmento, a, b);
  recalcula();
  mueve({100, 0});
  EXPECT_EQ(num_bajo_cursor, 1);
  EXPECT_EQ(elem_bajo_cursor[0], b);
  EXPECT_EQ(hay_bajo_cursor, 1);
  const QString estado = f->StatusBar1->panel(2);
  EXPECT_TRUE(estado.startsWith(QStringLiteral("[ "))) << estado.toStdString();
  EXPECT_TRUE(estado.contains(QStringLiteral("Punto Libre"), Qt::CaseInsensitive)) << estado.toStdString();

  // Off every element the kept status text comes back.
  mueve({-200, 200});
  EXPECT_EQ(num_bajo_cursor, 0);
  EXPECT_EQ(f->StatusBar1->panel(2), plataforma::a_qstring(f->texto_estado));

  // With Ctrl held no hit test runs.
  hay_bajo_cursor = 0;
  mueve({100, 0}, Qt::ControlModifier);
  EXPECT_EQ(hay_bajo_cursor, 0);
}

TEST_F(Raton, DesplazarConElBotonDerechoMueveLaVistaYBorraLasTrazas) {
  elem* a = libre(0, 0);
  doc_actual->lista_trazas[0] = a;
  doc_actual->lista_trazas[1] = nullptr;
  recalcula();
  bitmap_traza->imagen().fill(Qt::red);
  const double x0 = doc_actual->ventana[0], y0 = doc_actual->ventana[1];
  const punto desde = {-300, 200};
  mueve(desde);
  ASSERT_EQ(hay_bajo_cursor, 0);
  const QPoint p = px(desde);
  QTest::mousePress(area(), Qt::RightButton, {}, p);
  ASSERT_EQ(desplazando_vista, 1);
  QMouseEvent e(QEvent::MouseMove, QPointF(p + QPoint(30, -20)), area()->mapToGlobal(QPointF(p + QPoint(30, -20))),
                Qt::NoButton, Qt::RightButton, {});
  QApplication::sendEvent(area(), &e);
  EXPECT_DOUBLE_EQ(doc_actual->ventana[0], x0 - 30);
  EXPECT_DOUBLE_EQ(doc_actual->ventana[1], y0 - 20);
  EXPECT_EQ(doc_actual->modificado, 1);
  // The trace bitmap was emptied to the background.
  EXPECT_NE(bitmap_traza->imagen().pixelColor(5, 5), QColor(Qt::red));
  QTest::mouseRelease(area(), Qt::RightButton, {}, p + QPoint(30, -20));
  EXPECT_EQ(desplazando_vista, 0);
  doc_actual->lista_trazas[0] = nullptr;
}

TEST_F(Raton, ElDesplazamientoNoSaleDelPlano) {
  const double h = f->tam_plano / 2;
  doc_actual->esquina_arrastre[0] = -h + 10;
  doc_actual->esquina_arrastre[1] = h - 10;
  origen_desplazamiento[0] = 0;
  origen_desplazamiento[1] = 0;
  desplazando_vista = 1;
  f->paso_desplazamiento(500, 500);  // hand to the right and down: corner left and up
  EXPECT_DOUBLE_EQ(doc_actual->ventana[0], -h);
  EXPECT_DOUBLE_EQ(doc_actual->ventana[1], h);
  desplazando_vista = 0;
}

TEST_F(Raton, LaLupaEscalaAlrededorDelClicYNuncaLlegaACero) {
  elem* a = libre(100, 0);
  elem* b = libre(20, 20);
  recalcula();
  control().cambia_modo(modo_zoom);
  const punto C = {20, 20};
  mueve(C);
  pulsa(C);
  ASSERT_EQ(num_elegidos, 1);
  // Ten pixels up: about 1.03 about the click point.
  mueve({20, 30});
  EXPECT_NEAR(a->x, 20 + 80 * 1.03, 1e-6);
  EXPECT_NEAR(a->y, 20 - 20 * 1.03, 1e-6);
  EXPECT_DOUBLE_EQ(b->x, 20);
  // A fast drag down by a thousand pixels asks for a ratio below zero.
  const double antes = distancia(pos(a), C);
  mueve({20, -970});
  const double despues = distancia(pos(a), C);
  EXPECT_NEAR(despues / antes, razon_minima_escala, 1e-9);
  EXPECT_GT(a->x, 20);  // not turned through the click point
  suelta({20, -970});
  EXPECT_EQ(num_elegidos, 0);
}

TEST_F(Raton, ElPrevioDelSegmentoSigueAlCursor) {
  elem* a = libre(-100, 0);
  recalcula();
  control().cambia_modo(modo_segmento);
  elem_nuevo->padre1 = a;
  patron_actual[0] = 1;
  num_elegidos = 1;
  f->color_nuevos = 1;
  f->color_actual = 0x0000FF;  // red, 0x00BBGGRR
  mueve({100, 0});
  const punto_pantalla m = a_pantalla({0, 0});
  const QImage& img = bitmap_dibujo->imagen();
  const auto rojo_en = [&img](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      if (img.pixelColor(x, y + dy).red() > 200 && img.pixelColor(x, y + dy).green() < 80) return true;
    return false;
  };
  EXPECT_TRUE(rojo_en(m.x, m.y));
  // The next move erases the old preview.
  mueve({-100, 150});
  EXPECT_FALSE(rojo_en(m.x + 60, m.y));
  elem_nuevo->padre1 = nullptr;
}

}  // namespace
