// Placement of value texts: attached texts follow their parameter on the
// object; dragging detaches them beyond 60 units and catches them again
// within 15 (80 around the point for coordinates).
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/colocacion.h"
#include "fixture_dibujo.h"

namespace {

class Colocacion : public DibujoFixture {
 protected:
  // One mouse move of a text drag as the main window does it.
  void arrastra(elem* e, punto M) {
    arrastra_medida(e, M);
    if (e->subtipo2 != texto_sujeto) {
      e->x2 = M.x;
      e->y2 = M.y;
    }
  }
  elem* medida(int32_t tipo, elem* p1, elem* p2 = nullptr, elem* p3 = nullptr) {
    elem* m = agrega(nuevo_elem());
    m->tipo = static_cast<tipo_elemento>(tipo);
    m->padre1 = p1;
    m->padre2 = p2;
    m->padre3 = p3;
    m->subtipo2 = texto_sujeto;
    return m;
  }
};

void cerca(punto p, double x, double y, const char* que) {
  EXPECT_NEAR(p.x, x, 1e-9) << que;
  EXPECT_NEAR(p.y, y, 1e-9) << que;
}

TEST_F(Colocacion, DistanceTextAttachesDetachesAndReattaches) {
  elem* d = medida(k_distancia_puntos, punto_libre(0, 0), punto_libre(100, 0));
  d->y = 0.5;
  posicion_medida(d);
  cerca({d->x2, d->y2}, 50, 0, "start");

  struct paso {
    punto M;
    int32_t estado;
    double y;
    punto texto;  // where the text is drawn after the move
  } pasos[] = {
      {{30, 20}, texto_sujeto, 0.3, {30, 0}},   // 20 away: stays on the segment
      {{30, 70}, texto_libre, 0.3, {30, 70}},   // 70 away: let go, follows the mouse
      {{40, 40}, texto_libre, 0.4, {40, 40}},   // 40 away: still free (hysteresis)
      {{30, 10}, texto_sujeto, 0.3, {30, 0}},   // 10 away: caught again
      {{150, 5}, texto_sujeto, 1.0, {100, 0}},  // past the end: clamped to it
      {{-40, 0}, texto_sujeto, 0.0, {0, 0}},     // 40 past the start: held at it
      {{-70, 0}, texto_libre, 0.0, {-70, 0}},   // 70 past it: free
  };
  for (const paso& p : pasos) {
    arrastra(d, p.M);
    EXPECT_EQ(d->subtipo2, p.estado) << p.M.x << "," << p.M.y;
    EXPECT_NEAR(d->y, p.y, 1e-12) << p.M.x << "," << p.M.y;
    if (d->subtipo2 == texto_sujeto) posicion_medida(d);
    cerca({d->x2, d->y2}, p.texto.x, p.texto.y, "text");
  }
}

TEST_F(Colocacion, DistanceToALineFollowsThePerpendicularFoot) {
  elem* l = linea(k_recta_por_2_puntos, 0, 0, 10, 0);
  elem* d = medida(k_distancia_punto_recta, punto_libre(20, 40), l);
  d->y = 0.25;
  posicion_medida(d);
  cerca({d->x2, d->y2}, 20, 30, "a quarter of the way down");
  arrastra(d, {25, 10});
  EXPECT_EQ(d->subtipo2, texto_sujeto);
  EXPECT_NEAR(d->y, 0.75, 1e-12);
}

TEST_F(Colocacion, CircleAndAngleTexts) {
  elem* c = linea(k_circunferencia_centro_punto, 0, 0, 50, 0);
  elem* m = medida(k_longitud_circunferencia, c);
  arrastra(m, {0, 60});
  EXPECT_EQ(m->subtipo2, texto_sujeto);
  EXPECT_NEAR(m->y, std::acos(-1.0) / 2, 1e-12);
  posicion_medida(m);
  cerca({m->x2, m->y2}, 0, 50, "top of the circle");

  // An angle of 270 degrees measured oriented, and the same arms unoriented.
  elem* a = medida(k_valor_angulo, punto_libre(100, 0), punto_libre(0, 0), punto_libre(0, -50));
  const double r = 10 / std::sqrt(2.0);
  a->y = valor_indefinido;
  posicion_medida(a);
  cerca({a->x2, a->y2}, -r, r, "reflex side");
  a->y = 0;
  posicion_medida(a);
  cerca({a->x2, a->y2}, r, -r, "inside the right angle");
  arrastra(a, {r + 70, -r});
  EXPECT_EQ(a->subtipo2, texto_libre);
  arrastra(a, {r + 5, -r});
  EXPECT_EQ(a->subtipo2, texto_sujeto);
}

TEST_F(Colocacion, CoordinatesTextStaysWithin80OfItsPoint) {
  elem* c = medida(k_coordenadas_punto, punto_libre(10, 10));
  const double u = std::sqrt(0.5);
  arrastra(c, {10 + 50 * u, 10 + 50 * u});
  EXPECT_EQ(c->subtipo2, texto_sujeto);
  EXPECT_NEAR(c->x, 50, 1e-9);
  EXPECT_NEAR(c->y, std::acos(-1.0) / 4, 1e-9);
  posicion_medida(c);
  cerca({c->x2, c->y2}, 10 + 30 * u, 10 + 30 * u, "drawn 30 away, towards the mouse");
  arrastra(c, {10, 100});
  EXPECT_EQ(c->subtipo2, texto_libre);
  arrastra(c, {10, 20});
  EXPECT_EQ(c->subtipo2, texto_sujeto);
  EXPECT_NEAR(c->y, std::acos(-1.0) / 2, 1e-9);
}

TEST_F(Colocacion, TextsWithoutAnObjectAreAlwaysFree) {
  for (int32_t tipo : {k_calculo, k_tabla, k_funcion, k_parametro}) {
    elem* e = medida(tipo, nullptr);
    arrastra(e, {5, 5});
    EXPECT_EQ(e->subtipo2, texto_libre) << tipo;
    cerca({e->x2, e->y2}, 5, 5, "at the mouse");
    const punto antes{e->x2, e->y2};
    posicion_medida(e);
    cerca({e->x2, e->y2}, antes.x, antes.y, "left alone");
  }
  // A measure whose object is gone lets its text go rather than reading it.
  elem* huerfano = medida(k_longitud_segmento, nullptr);
  arrastra(huerfano, {1, 1});
  EXPECT_EQ(huerfano->subtipo2, texto_libre);
}

TEST_F(Colocacion, MiddleOfAnArc) {
  cerca(punto_medio_arco({10, 0}, {0, 10}, {0, 0}), 10 / std::sqrt(2.0), 10 / std::sqrt(2.0), "arc");
}

}  // namespace
