// Mouse moves on the real main window: the hover, dragging free points and
// what depends on them, the label and value-text rules, the pan and the zoom
// drag, and the previews.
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
#include "mainwindow/arrastre.h"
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
  void espera_retardo() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !f->temporizador_arrastre->isActive(); }, 1000));
  }
  // Hover at `desde`, press, let the delay pass, move through `pasos`, release.
  void arrastra(punto desde, std::initializer_list<punto> pasos) {
    mueve(desde);
    pulsa(desde);
    espera_retardo();
    punto ultimo = desde;
    for (punto p : pasos) mueve(ultimo = p);
    suelta(ultimo);
  }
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

TEST_F(Raton, ArrastrarUnPuntoLibreMueveSusDependientes) {
  elem* a = libre(0, 0);
  elem* b = libre(100, 0);
  elem* m = crea(k_punto_medio, a, b);
  elem* c = crea(k_circunferencia_centro_punto, a, b);
  elem* r = crea(k_recta_por_2_puntos, libre(-50, 30), libre(150, 30));
  f->modo = modo_interseccion;
  elem_nuevo->subtipo = 1;
  elem* i = crea(k_punto_interseccion, r, c);
  f->modo = modo_mover;
  recalcula();
  ASSERT_EQ(i->definido, 1);
  const punto i0 = pos(i);

  arrastra({100, 0}, {{110, 10}, {120, 40}});
  EXPECT_DOUBLE_EQ(b->x, 120);
  EXPECT_DOUBLE_EQ(b->y, 40);
  EXPECT_NEAR(m->x, 60, 1e-9);
  EXPECT_NEAR(m->y, 20, 1e-9);
  EXPECT_NEAR(c->x2, 120, 1e-9);
  EXPECT_NEAR(c->y2, 40, 1e-9);
  // The intersection stays on the line y = 30 and on the grown circle.
  ASSERT_EQ(i->definido, 1);
  EXPECT_NEAR(i->y, 30, 1e-9);
  EXPECT_NEAR(distancia({0, 0}, pos(i)), distancia({0, 0}, {120, 40}), 1e-9);
  EXPECT_GT(distancia(i0, pos(i)), 1.0);
  EXPECT_EQ(doc_actual->modificado, 1);
  EXPECT_EQ(arrastrando, 0);
  // A drag is not a click: nothing became selected.
  EXPECT_EQ(b->seleccionado, 0);
}

// While the drag lasts the figure is drawn with quick aliased strokes, so
// the bitmap holds only the figure's own colours; the release draws it in
// full again, with the blended edges of antialiasing.
TEST_F(Raton, AntesDelRetardoNadaSeMueveYUnClicSelecciona) {
  elem* a = libre(10, 10);
  recalcula();
  mueve({10, 10});
  pulsa({10, 10});
  mueve({60, 60});  // within 100 ms of the press
  EXPECT_DOUBLE_EQ(a->x, 10);
  suelta({60, 60});
  EXPECT_EQ(a->seleccionado, 1);
  mueve({10, 10});
  pulsa({10, 10});
  suelta({10, 10});
  EXPECT_EQ(a->seleccionado, 0);
}

TEST_F(Raton, ConMayusculasElArrastreSeDetiene) {
  elem* a = libre(0, 0);
  recalcula();
  mueve({0, 0});
  pulsa({0, 0});
  espera_retardo();
  mueve({30, 0}, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(a->x, 0);
  mueve({40, 0});
  EXPECT_DOUBLE_EQ(a->x, 40);
  suelta({40, 0});
}

TEST_F(Raton, UnPuntoLibreSeDetieneEnElBordeDelPlano) {
  const double h = f->tam_plano / 2;
  elem* a = libre(0, 0);
  recalcula();
  mueve({0, 0});
  pulsa({0, 0});
  espera_retardo();
  paso_arrastre({h + 500, -h - 500});
  EXPECT_DOUBLE_EQ(a->x, h);
  EXPECT_DOUBLE_EQ(a->y, -h);
  suelta({0, 0});
}

TEST_F(Raton, UnPuntoSobreUnaCircunferenciaSigueEnElla) {
  elem* o = libre(0, 0);
  elem* q = libre(80, 0);
  elem* c = crea(k_circunferencia_centro_punto, o, q);
  elem* p = crea(k_punto_en_elemento, c);
  p->y2 = pi / 2;
  recalcula();
  ASSERT_NEAR(p->y, 80, 1e-9);
  arrastra({0, 80}, {{-20, 90}, {-100, 100}});
  EXPECT_NEAR(distancia(pos(p), {0, 0}), 80, 1e-9);
  // It sits where the cursor's direction from the centre meets the circle.
  EXPECT_NEAR(std::atan2(p->y, p->x), std::atan2(100.0, -100.0), 1e-9);
}

TEST_F(Raton, ArrastrarUnPuntoMedioTrasladaSusPuntosLibres) {
  elem* a = libre(0, 0);
  elem* b = libre(100, 40);
  elem* m = crea(k_punto_medio, a, b);
  recalcula();
  arrastra({50, 20}, {{60, 30}, {80, 50}});
  EXPECT_NEAR(a->x, 30, 1e-9);
  EXPECT_NEAR(a->y, 30, 1e-9);
  EXPECT_NEAR(b->x, 130, 1e-9);
  EXPECT_NEAR(b->y, 70, 1e-9);
  EXPECT_NEAR(m->x, 80, 1e-9);
  EXPECT_NEAR(m->y, 50, 1e-9);
}

TEST_F(Raton, LaEtiquetaDeUnPuntoQuedaADistNombre) {
  elem* a = libre(0, 0);
  elem* n = crea(k_nombre, a);
  ASSERT_TRUE(n && n->registro == reg_nombre);
  nombre* et = como<nombre>(n);
  recalcula();
  // A press on the label itself, then a drag far away from the point.
  elem_bajo_cursor[0] = n;
  elem_bajo_cursor[1] = nullptr;
  hay_bajo_cursor = 1;
  raton_abajo[0] = a_pantalla({et->ancla_x, et->ancla_y}).x;
  raton_abajo[1] = a_pantalla({et->ancla_x, et->ancla_y}).y;
  f->empieza_arrastre();
  f->fin_retardo_arrastre();
  const double d0x = desp_arrastre[0], d0y = desp_arrastre[1];
  paso_arrastre({500 + d0x, d0y});
  const double dn = dist_nombre;
  EXPECT_NEAR(std::hypot(et->dx, et->dy), dn, 1e-9);
  EXPECT_GT(et->dx, 0.0);
  EXPECT_TRUE(std::isfinite(et->dx) && std::isfinite(et->dy));
  // Close to the point the label goes where it is dropped.
  paso_arrastre({d0x + 10, d0y - 5});
  EXPECT_NEAR(et->dx, 10, 1e-9);
  EXPECT_NEAR(et->dy, 5, 1e-9);
  arrastrando = 0;
}

TEST_F(Raton, LaEtiquetaDeUnSegmentoMasAllaDelExtremoSeAnclaEnElMasCercano) {
  elem* a = libre(0, 0);
  elem* b = libre(100, 0);
  elem* s = crea(k_segmento, a, b);
  elem* n = crea(k_nombre, s);
  ASSERT_TRUE(n && n->registro == reg_nombre);
  recalcula();
  desp_arrastre[0] = desp_arrastre[1] = 0;
  mueve_nombre(n, {30, 10}, {30, 10});
  EXPECT_NEAR(n->y2, 0.3, 1e-12);
  mueve_nombre(n, {160, 10}, {160, 10});
  EXPECT_DOUBLE_EQ(n->y2, 1.0);
  mueve_nombre(n, {-40, 10}, {-40, 10});
  EXPECT_DOUBLE_EQ(n->y2, 0.0);
  // A segment whose ends coincide leaves the label as it was.
  b->x = 0;
  recalcula();
  const double dx = como<nombre>(n)->dx;
  mueve_nombre(n, {20, 20}, {20, 20});
  EXPECT_DOUBLE_EQ(como<nombre>(n)->dx, dx);
  EXPECT_TRUE(std::isfinite(n->y2));
}

TEST_F(Raton, UnTextoDeValorLibreSigueAlCursor) {
  elem* a = libre(0, 0);
  elem* b = libre(100, 0);
  elem_nuevo->subtipo = 0;
  elem* d = crea(k_distancia_puntos, a, b);
  ASSERT_TRUE(d);
  recalcula();
  ASSERT_EQ(es_clase_texto(d), 1);
  d->subtipo2 = texto_libre;
  elem_bajo_cursor[0] = d;
  elem_bajo_cursor[1] = nullptr;
  hay_bajo_cursor = 1;
  const punto grab = {d->x2 + 3, d->y2 - 2};
  raton_abajo[0] = a_pantalla(grab).x;
  raton_abajo[1] = a_pantalla(grab).y;
  const punto W0 = a_mundo(raton_abajo[0], raton_abajo[1]);
  const punto ref = {d->x2, d->y2};
  f->empieza_arrastre();
  f->fin_retardo_arrastre();
  EXPECT_EQ(mueve_seleccion, 1);
  paso_arrastre({W0.x + 200, W0.y + 150});
  EXPECT_EQ(d->subtipo2, texto_libre);
  EXPECT_NEAR(d->x2, ref.x + 200, 1e-9);
  EXPECT_NEAR(d->y2, ref.y + 150, 1e-9);
  arrastrando = 0;
}

TEST_F(Raton, UnAnguloDeBrazosNulosNoGuardaInfinitos) {
  elem* v = libre(0, 0);
  elem* a = libre(0, 0);
  elem* c = libre(0, 0);
  elem* ang = crea(k_angulo, a, v, c);
  ASSERT_TRUE(ang);
  const double y0 = ang->y;
  elem_bajo_cursor[0] = ang;
  elem_bajo_cursor[1] = nullptr;
  mueve_seleccion = 1;
  paso_arrastre({40, 40});
  EXPECT_DOUBLE_EQ(ang->y, y0);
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
  f->cambia_modo(modo_zoom, f->B_zoom);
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
  f->cambia_modo(modo_segmento, f->B_Segmento);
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
