#include "kernel/pendiente.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "figura_prueba.h"
#include "kernel/posiciones.h"

namespace {

TEST(Pendiente, VerticalDesbordeYValor) {
  double m = 7.0;
  EXPECT_EQ(pendiente(m, {{1, 1}, {1, 5}}), 0);
  EXPECT_EQ(m, 7.0);
  ASSERT_EQ(pendiente(m, {{0, 0}, {2, 1}}), 1);
  EXPECT_EQ(m, 0.5);
  ASSERT_EQ(pendiente(m, {{3, 1}, {1, 5}}), 1);
  EXPECT_EQ(m, -2.0);
  // An overflowing slope is no slope, and the fault stays inside: the flags
  // the caller had are kept and no new one leaks out.
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_INEXACT);
  m = 7.0;
  EXPECT_EQ(pendiente(m, {{0, 0}, {1e-300, 1e300}}), 0);
  EXPECT_EQ(m, 7.0);
  EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID), 0);
  EXPECT_TRUE(std::fetestexcept(FE_INEXACT));
  std::feraiseexcept(FE_DIVBYZERO);
  EXPECT_EQ(pendiente(m, {{0, 0}, {2, 1}}), 1);
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  std::feclearexcept(FE_ALL_EXCEPT);
}

// Axes with their origin at (100, 50) and a grid on them.
struct rejilla : figura_prueba {
  ejes* a;
  elem* g;
  explicit rejilla(double ux = 40, double uy = 40) {
    a = anade(nuevo_ejes());
    a->tipo = k_ejes_coordenadas;
    a->padre1 = punto_libre(100, 50);
    a->unidad_x = ux;
    a->unidad_y = uy;
    g = anade(nuevo_elem());
    g->tipo = k_cuadricula;
    g->padre1 = a;
  }
  punto ajusta(double u, double v) {  // position given in axis units
    punto out{-99, -99};
    const punto r = ajusta_a_cuadricula(g, out, {100 + u * a->unidad_x, 50 + v * a->unidad_y});
    EXPECT_EQ(r.x, out.x);
    EXPECT_EQ(r.y, out.y);
    return out;
  }
};

TEST(AjustaACuadricula, RectangularMitadesHaciaCero) {
  rejilla f;
  struct caso {
    double u, v, x, y;
  };
  const caso casos[] = {
      {2.5, 0, 2, 0}, {2.51, 0, 3, 0}, {-2.5, 0, -2, 0}, {-2.51, 1.49, -3, 1}, {0.3, -0.7, 0, -1},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.u << "," << c.v);
    espera_punto(f.ajusta(c.u, c.v), c.x, c.y, 1e-12);
  }
  // A unit of 20 world units makes the step 2 axis units.
  rejilla doble(20, 40);
  espera_punto(doble.ajusta(3.1, 0.2), 4, 0, 1e-12);
  espera_punto(doble.ajusta(2.9, 0.2), 2, 0, 1e-12);
}

TEST(AjustaACuadricula, PolarPasoAngularYSemiplanoIzquierdo) {
  rejilla f;
  f.doc.sistema_coord = 1;
  const double g = pi / 180;
  // At 3 steps of 40 units pi/6 would leave 62.8 units between nodes, so the
  // angle step is pi/12: 100 degrees goes to 105.
  espera_punto(f.ajusta(3 * std::cos(100 * g), 3 * std::sin(100 * g)), 3 * std::cos(105 * g),
               3 * std::sin(105 * g), 1e-12);
  espera_punto(f.ajusta(3 * std::cos(20 * g), 3 * std::sin(20 * g)), 3 * std::cos(15 * g),
               3 * std::sin(15 * g), 1e-12);
  // Left of the origin the node stays on the left, not on its mirror image.
  espera_punto(f.ajusta(2 * std::cos(190 * g), 2 * std::sin(190 * g)), -2, 0, 1e-12);
  espera_punto(f.ajusta(0, 2.2), 0, 2, 1e-12);   // straight up: u is 0
  espera_punto(f.ajusta(0, -1.9), 0, -2, 1e-12);
  espera_punto(f.ajusta(0, 0), 0, 0, 1e-12);
}

TEST(EscalaFigura, DuplicaDistanciasYConservaRazones) {
  figura_prueba f;
  elem* P = f.punto_libre(13, 4);
  elem* enC = f.punto_libre(3, 4);
  elem* circ = f.dos_puntos(k_circunferencia_centro, {20, 20}, {25, 20});
  elem* recta1 = f.dos_puntos(k_recta_por_punto, {0, 0}, {1, 0});
  elem* recta2 = f.dos_puntos(k_recta_por_2_puntos, {0, 0}, {1, 0});
  elem* en1 = f.dos_puntos(k_punto_en_elemento, {}, {0, 7}, recta1);
  elem* en2 = f.dos_puntos(k_punto_en_elemento, {}, {0, 0.3}, recta2);
  ejes* a = f.anade(nuevo_ejes());
  a->tipo = k_ejes_coordenadas;
  nombre* rotulo = f.anade(nuevo_nombre());
  rotulo->tipo = k_nombre;
  rotulo->padre1 = recta1;
  rotulo->y2 = 12;
  escala_figura({3, 4}, 2.0);
  espera_punto({P->x, P->y}, 23, 4, 1e-12);
  espera_punto({enC->x, enC->y}, 3, 4);  // the centre of the scaling stays
  espera_punto({circ->x2, circ->y2}, 30, 20);
  EXPECT_EQ(en1->y2, 14);
  EXPECT_EQ(en2->y2, 0.3);
  EXPECT_EQ(a->unidad_x, 80);
  EXPECT_EQ(a->unidad_y, 80);
  EXPECT_EQ(rotulo->y2, 24);
}

TEST(EscalaFigura, UnaRazonNulaONegativaNoColapsaLaFigura) {
  figura_prueba f;
  elem* P = f.punto_libre(10, 0);
  escala_figura({0, 0}, -0.5);
  EXPECT_GT(P->x, 0);  // not turned to the other side
  EXPECT_NEAR(P->x, 10 * razon_minima_escala, 1e-12);
  escala_figura({0, 0}, 0.0);
  EXPECT_GT(P->x, 0);  // not collapsed onto the centre
  escala_figura({0, 0}, 1.0 / razon_minima_escala);
  escala_figura({0, 0}, 1.0 / razon_minima_escala);
  EXPECT_NEAR(P->x, 10, 1e-9);  // and the drag can bring it back
}

TEST(TrasladaElementos, PorBMenosADesdeElPrimero) {
  figura_prueba f;
  elem* antes = f.punto_libre(1, 1);
  elem* libre = f.punto_libre(1, 1);
  elem* medio = f.dos_puntos(k_punto_medio, {4, 4}, {0, 0}, antes, libre);
  texto* t = f.anade(nuevo_texto(1, 1));
  t->tipo = k_texto;
  t->x = 10;
  t->y = 20;
  nombre* n = f.anade(nuevo_nombre());
  n->tipo = k_nombre;
  n->ancla_x = 5;
  n->ancla_y = 6;
  elem* num = f.dos_puntos(k_distancia_puntos, {0, 0}, {30, 40});
  traslada_elementos(libre, {1, 1}, {6, 3});
  espera_punto({antes->x, antes->y}, 1, 1);  // before the first: untouched
  espera_punto({libre->x, libre->y}, 6, 3);
  espera_punto({medio->x, medio->y}, 4, 4);  // follows its parents later
  espera_punto({t->x, t->y}, 15, 22);
  espera_punto({n->ancla_x, n->ancla_y}, 10, 8);
  espera_punto({num->x2, num->y2}, 35, 42);
  espera_punto(suma_vector({1, 2}, {0, 0}, {3, -1}), 4, 1);
}

TEST(MueveConFlechas, SeleccionPasosYAntecesores) {
  figura_prueba f;
  elem* A = f.punto_libre(0, 0);
  elem* B = f.punto_libre(10, 0);
  elem* C = f.punto_libre(0, 10);
  elem* s1 = f.dos_puntos(k_segmento, {0, 0}, {10, 0}, A, B);
  elem* s2 = f.dos_puntos(k_segmento, {0, 0}, {0, 10}, A, C);
  elem* suelto = f.punto_libre(50, 50);
  elem* circ = f.dos_puntos(k_circunferencia_centro_punto, {100, 0}, {110, 0});
  elem* enC = f.dos_puntos(k_punto_en_elemento, {110, 0}, {0, 0}, circ);
  elem* num = f.dos_puntos(k_distancia_puntos, {0, 0}, {30, 40}, A, B);
  s1->seleccionado = s2->seleccionado = 1;
  suelto->seleccionado = enC->seleccionado = num->seleccionado = 1;

  mueve_con_flechas(tecla_derecha, 1);  // Ctrl: 3 units
  // A reached by both segments moves once.
  espera_punto({A->x, A->y}, 3, 0);
  espera_punto({B->x, B->y}, 13, 0);
  espera_punto({C->x, C->y}, 3, 10);
  espera_punto({suelto->x, suelto->y}, 53, 50);
  espera_punto({num->x2, num->y2}, 33, 40);  // the value text, not its points again
  // The point on the circle takes the parameter of its shifted position.
  EXPECT_NEAR(enC->y2, 0.0, 1e-12);
  enC->x = 100;
  enC->y = 10;
  mueve_con_flechas(tecla_derecha, 0);
  EXPECT_NEAR(enC->y2, std::atan2(10, 1), 1e-12);

  s1->seleccionado = s2->seleccionado = num->seleccionado = enC->seleccionado = 0;
  mueve_con_flechas(tecla_arriba, 0);  // y grows upwards
  espera_punto({suelto->x, suelto->y}, 54, 51);
  mueve_con_flechas(tecla_abajo, 0);
  mueve_con_flechas(tecla_izquierda, 0);
  espera_punto({suelto->x, suelto->y}, 53, 50);
  espera_punto({A->x, A->y}, 4, 0);  // moved only while a segment was selected
}

}  // namespace
