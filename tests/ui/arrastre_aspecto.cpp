// What a drag shows on the real main window: each step draws the figure as
// the redraw at rest of the same positions draws it, fills, texts, dotted
// lines and circles in their list order; a drag that could not keep up takes
// the quick strokes until its release, and the next drag starts smooth again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSet>
#include <cstdlib>
#include <vector>

#include "drawing/redibujo.h"
#include "drawing/redibujo_movimiento.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "control/arrastre.h"
#include "mainwindow/cliente.h"
#include "platform/mapa_bits.h"
#include "ventana_prueba.h"
#include "fabrica_prueba.h"

namespace {

class AspectoArrastre : public ::testing::Test {
 protected:
  ventana_prueba v;
  TForm1* f = v.f.get();

  void SetUp() override {
    ASSERT_TRUE(doc_actual);
    pon_bordes_plano();
    pon_ventana(doc_actual, 0);
  }

  elem* crea(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, std::initializer_list<elem*> eleccion = {}) {
    return crea_de_fabrica(tipo, p1, p2, nullptr, eleccion);
  }
  elem* libre(double x, double y) { return libre_de_fabrica(x, y); }

  QPoint px(punto W) const {
    const punto_pantalla p = a_pantalla(W);
    return {p.x + f->origen_x(), p.y + f->origen_y()};
  }
  QWidget* area() const { return f->cliente; }
  void mueve(punto W) {
    QMouseEvent e(QEvent::MouseMove, QPointF(px(W)), area()->mapToGlobal(QPointF(px(W))), Qt::NoButton,
                  Qt::NoButton, {});
    QApplication::sendEvent(area(), &e);
  }
  void pulsa(punto W) {
    mueve(W);
    QTest::mousePress(area(), Qt::LeftButton, {}, px(W));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !f->temporizador_arrastre->isActive(); }, 1000));
  }
  void suelta(punto W) { QTest::mouseRelease(area(), Qt::LeftButton, {}, px(W)); }
  static QImage dibujo() { return bitmap_dibujo->imagen().copy(); }

  // A figure driven by the free point P at the origin: elements that do not
  // move stand before P in the list and after it, fills cover lines that
  // come before them, and a value text and a dotted line follow P.
  elem* figura() {
    elem* A = libre(-160, -90);
    elem* B = libre(170, -70);
    elem* C = libre(30, 130);
    elem* fija = crea(k_circunferencia_centro_punto, C, B);  // fixed, before P
    elem* P = libre(0, 0);
    elem* tri = crea(k_poligono, nullptr, nullptr, {A, P, C});
    tri->subtipo = 0x40C0F0;  // filled: under every line, over the fixed circle's line
    elem* circ = crea(k_circunferencia_centro_punto, P, A);
    circ->subtipo = 0xF0C080;
    elem* raya = crea(k_segmento, P, B);
    raya->estilo = 3;  // dotted
    crea(k_recta_por_2_puntos, C, P);
    crea(k_circunferencia_centro_punto, B, P);
    crea(k_punto_medio, P, C);
    elem_nuevo->subtipo = 0;
    crea(k_distancia_puntos, P, B);
    EXPECT_TRUE(fija && tri && circ && raya);
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    f->FormPaint();
    return P;
  }
};

// Pixels that differ by more than one unit in some channel.
int distintos(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      n += std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
           std::abs(qBlue(p) - qBlue(q)) > 1;
    }
  return n;
}

int colores(const QImage& im) {
  QSet<QRgb> s;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) s.insert(im.pixel(x, y));
  return static_cast<int>(s.size());
}

TEST_F(AspectoArrastre, CadaPasoDibujaLoMismoQueElReposoDeLaMismaFigura) {
  elem* P = figura();
  const QImage inicio = dibujo();
  punto desde = {0, 0};
  const punto pasos[] = {{25, 10}, {-40, 35}, {60, -45}, {-5, -70}};
  QImage anterior = inicio;
  for (const punto& W : pasos) {
    SCOPED_TRACE(testing::Message() << "step to " << W.x << "," << W.y);
    pulsa(desde);
    mueve(W);
    ASSERT_EQ(arrastrando, 1);
    ASSERT_DOUBLE_EQ(P->x, W.x);
    const QImage paso = dibujo();
    EXPECT_GT(distintos(paso, anterior), 100) << "the step redrew the moved figure";
    // The release redraws the same positions at rest.
    suelta(W);
    ASSERT_EQ(arrastrando, 0);
    const QImage reposo = dibujo();
    EXPECT_EQ(distintos(paso, reposo), 0);
    anterior = reposo;
    desde = W;
  }
}

TEST_F(AspectoArrastre, UnArrastreQueNoLlegaAlMarcoSigueConTrazosRapidosHastaSoltar) {
  figura();
  pulsa({0, 0});
  mueve({20, 20});
  const int suaves = colores(dibujo());
  // What the step's timing sets when it overran a frame.
  arrastre_rapido = 1;
  mueve({30, 25});
  const QImage rapido = dibujo();
  EXPECT_LT(colores(rapido), suaves / 2) << "quick aliased strokes";
  suelta({30, 25});
  const QImage reposo = dibujo();
  EXPECT_GT(distintos(rapido, reposo), 0);
  EXPECT_GT(colores(reposo), suaves / 2);

  // The next drag starts antialiased again.
  pulsa({30, 25});
  EXPECT_EQ(arrastre_rapido, 0);
  mueve({10, 40});
  const QImage paso = dibujo();
  suelta({10, 40});
  EXPECT_EQ(distintos(paso, dibujo()), 0);
}

}  // namespace
