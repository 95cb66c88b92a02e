#include "kernel/posiciones.h"

#include <gtest/gtest.h>

#include <cmath>

#include "figura_prueba.h"
#include "kernel/estado.h"

namespace {

// A point on the object o, as the factory would make it.
elem* punto_en(figura_prueba& f, elem* o) {
  elem* p = f.anade(nuevo_elem());
  p->tipo = k_punto_en_elemento;
  p->padre1 = o;
  return p;
}

TEST(PosicionEnRecta, RazonODistanciaSegunElTipo) {
  figura_prueba f;
  struct caso {
    int32_t tipo;
    punto A, B, P;
    double t, dist;
    punto pie;
  };
  const caso casos[] = {
      {k_recta_por_2_puntos, {0, 0}, {10, 0}, {-5, 3}, -0.5, 3, {-5, 0}},
      {k_recta_por_punto, {0, 0}, {10, 0}, {-5, 3}, -5, 3, {-5, 0}},
      {k_recta_paralela, {0, 0}, {10, 0}, {25, -1}, 25, 1, {25, 0}},
      // A steep line measures horizontally, not along the perpendicular.
      {k_recta_por_2_puntos, {0, 0}, {1, 10}, {3, 5}, 0.5, 2.5, {0.5, 5}},
      {k_semirecta_por_2_puntos, {0, 0}, {10, 0}, {15, 2}, 1.5, 2, {15, 0}},
      {k_semirecta_por_punto, {0, 0}, {10, 0}, {15, 2}, 15, 2, {15, 0}},
      {k_semirecta_por_punto, {0, 0}, {10, 0}, {-4, 3}, 0, 5, {0, 0}},  // behind: the origin
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "kind " << c.tipo << " P (" << c.P.x << "," << c.P.y << ")");
    elem* o = f.dos_puntos(c.tipo, c.A, c.B);
    elem* p = punto_en(f, o);
    double dist = -1;
    const double t = parametro_en_objeto(p, dist, c.P);
    EXPECT_NEAR(t, c.t, 1e-12);
    EXPECT_NEAR(dist, c.dist, 1e-12);
    punto X;
    ASSERT_EQ(punto_de_parametro_recta(o, X, t), 1);
    espera_punto(X, c.pie.x, c.pie.y, 1e-12);
  }
}

TEST(PosicionEnSegmento, ExtremosYProyeccion) {
  figura_prueba f;
  elem* A = f.punto_libre(0, 0);
  elem* B = f.punto_libre(10, 0);
  elem* s = f.dos_puntos(k_segmento, {0, 0}, {10, 0}, A, B);
  elem* p = punto_en(f, s);
  struct caso {
    punto P;
    double t, dist;
  };
  const caso casos[] = {
      {{4, 2}, 0.4, 2},
      {{12, 1}, 1.0, std::sqrt(5.0)},  // beyond B: distance to B itself
      {{-3, 0}, 0.0, 3},
      {{-3, 4}, 0.0, 5},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "P (" << c.P.x << "," << c.P.y << ")");
    double dist = -1;
    EXPECT_NEAR(parametro_en_objeto(p, dist, c.P), c.t, 1e-12);
    EXPECT_NEAR(dist, c.dist, 1e-12);
  }
  // The ends come back bit for bit, even from awkward coordinates.
  elem* v = f.dos_puntos(k_vector, {0.1, 0.7}, {0.3, 1.9});
  punto X;
  punto_de_parametro_segmento(v, X, 0.0);
  EXPECT_EQ(X.x, 0.1);
  EXPECT_EQ(X.y, 0.7);
  punto_de_parametro_segmento(v, X, 1.0);
  EXPECT_EQ(X.x, 0.3);
  EXPECT_EQ(X.y, 1.9);
  punto_de_parametro_segmento(v, X, 0.5);
  espera_punto(X, 0.2, 1.3, 1e-15);
  double dist;
  EXPECT_NEAR(proyecta_en_segmento(dist, {0, 0}, {0.00005, 0}, {3, 4}), 0.0, 0);
  EXPECT_DOUBLE_EQ(dist, 5.0);
}

TEST(PosicionEnPoligono, LadoMasFraccionYVertices) {
  figura_prueba f;
  poligono* c = f.poligono_por({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  elem* p = punto_en(f, c);
  struct caso {
    punto P;
    double t, dist;
    int32_t lado;
  };
  const caso casos[] = {
      {{10, 4}, 1.4, 0, 1},
      {{12, 4}, 1.4, 2, 1},
      {{3, 11}, 2.7, 1, 2},
      {{1, 5}, 3.5, 1, 3},
      {{11, -1}, 1.0, std::sqrt(2.0), 1},  // past a corner: the vertex
      {{-0.5, -3}, 0.0, std::sqrt(9.25), 0},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(testing::Message() << "P (" << k.P.x << "," << k.P.y << ")");
    double dist = -1;
    const double t = parametro_en_objeto(p, dist, k.P);
    EXPECT_NEAR(t, k.t, 1e-12);
    EXPECT_NEAR(dist, k.dist, 1e-12);
    EXPECT_EQ(p->subtipo, k.lado);
  }
  punto X;
  punto_de_parametro_poligono(c, X, 1.4);
  espera_punto(X, 10, 4, 1e-12);
  // The index is limited to the last side, the fraction is kept.
  punto_de_parametro_poligono(c, X, 5.3);
  espera_punto(X, 0, 7, 1e-12);
  punto_de_parametro_poligono(c, X, -2.0);
  espera_punto(X, 0, 0, 1e-12);
  // An undefined side gives its first vertex.
  c->lados[2].definido = 0;
  punto_de_parametro_poligono(c, X, 2.5);
  espera_punto(X, 10, 10);
}

TEST(PosicionEnCircunferencia, AnguloYVuelta) {
  figura_prueba f;
  elem* c = f.dos_puntos(k_circunferencia_centro_punto, {0, 0}, {5, 0});
  elem* p = punto_en(f, c);
  struct caso {
    punto P;
    double t, dist;
  };
  const caso casos[] = {
      {{0, 5}, pi / 2, 0},
      {{0, -5}, 3 * pi / 2, 0},
      {{-7, 0}, pi, 2},
      {{0, 0}, 0, 5},  // the centre itself
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(testing::Message() << "P (" << k.P.x << "," << k.P.y << ")");
    double dist = -1;
    const double t = parametro_en_objeto(p, dist, k.P);
    EXPECT_NEAR(t, k.t, 1e-12);
    EXPECT_NEAR(dist, k.dist, 1e-12);
  }
  for (double t : {0.3, 2.0, 4.5, 6.2}) {
    punto X;
    punto_de_parametro_circunferencia(c, X, t);
    double dist;
    EXPECT_NEAR(parametro_en_objeto(p, dist, X), t, 1e-12);
    EXPECT_NEAR(dist, 0, 1e-12);
  }
}

TEST(PosicionEnArco, ProyeccionRadialYExtremos) {
  figura_prueba f;
  elem* A = f.punto_libre(1, 0);
  elem* M = f.punto_libre(0, 1);
  elem* E = f.punto_libre(-1, 0);
  elem* arco = f.dos_puntos(k_arco_3_puntos, {0, 0}, {1, 0}, A, M);
  arco->padre3 = E;
  arco->subtipo = 1;  // counter-clockwise, the upper half
  elem* p = punto_en(f, arco);
  struct caso {
    punto P;
    double t, dist;
  };
  const caso casos[] = {
      {{0, 2}, 0.5, 1},
      {{0.1, -2}, 0.0, std::hypot(0.9, 2)},   // below, nearer the first point
      {{-0.1, -2}, 1.0, std::hypot(0.9, 2)},  // below, nearer the last point
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(testing::Message() << "P (" << k.P.x << "," << k.P.y << ")");
    double dist = -1;
    EXPECT_NEAR(parametro_en_objeto(p, dist, k.P), k.t, 1e-12);
    EXPECT_NEAR(dist, k.dist, 1e-12);
  }
  for (double t : {0.1, 0.25, 0.9}) {
    double dist;
    EXPECT_NEAR(parametro_en_objeto(p, dist, punto_en_arco_fraccion(arco, t)), t, 1e-12);
  }
}

// A conic whose 120 samples lie on the circle x^2 + y^2 = 2500, in order.
conica* circulo_conica(figura_prueba& f) {
  conica* q = f.anade(nuevo_conica());
  q->tipo = k_conica_5_puntos;
  q->tipo_conica = 1;
  const double coef[6] = {1, 0, 1, 0, 0, -2500};
  for (int i = 0; i < 6; ++i) q->coeficientes[i] = coef[i];
  for (int i = 0; i < muestras_por_conica; ++i)
    q->muestras_conica[i] = {50 * std::cos(2 * pi * i / 120), 50 * std::sin(2 * pi * i / 120)};
  return q;
}

TEST(PosicionEnConica, MuestraMasFraccionIdaYVuelta) {
  figura_prueba f;
  // With no pick distance nothing is near the conic, so the chord comes from
  // the nearest sample and its neighbour, closing chord included.
  const int distancia_antes = dist_deteccion;
  dist_deteccion = 0;
  conica* q = circulo_conica(f);
  elem* p = punto_en(f, q);
  // Through the conic and back, the closing chord (from sample 0) included.
  for (double t : {10.3, 0.25, 57.8, 118.6, 119.4, 119.05}) {
    SCOPED_TRACE(t);
    punto X;
    punto_de_parametro_conica(q, X, t);
    EXPECT_NEAR(X.x * X.x + X.y * X.y, 2500, 1e-9);  // re-projected onto the conic
    double dist = -1;
    EXPECT_NEAR(parametro_en_objeto(p, dist, X), t, 1e-9);
  }
  // A whole number is the stored sample itself.
  punto X;
  punto_de_parametro_conica(q, X, 37.0);
  EXPECT_EQ(X.x, q->muestras_conica[37].x);
  EXPECT_EQ(X.y, q->muestras_conica[37].y);
  // The closing chord measures from sample 0: just below it lies near 119 + f.
  const punto bajo{50 * std::cos(-0.4 * 2 * pi / 120), 50 * std::sin(-0.4 * 2 * pi / 120)};
  double dist;
  const double t = parametro_en_objeto(p, dist, bajo);
  EXPECT_GE(t, 119.0);
  EXPECT_LT(t, 120.0);
  // A parameter from a broken file stays inside the sample table.
  punto_de_parametro_conica(q, X, 5000.0);
  punto_de_parametro_conica(q, X, -3.0);
  dist_deteccion = distancia_antes;
}

TEST(PosicionEnConica, CercaDeLaConicaTomaLaCuerdaMasCercana) {
  figura_prueba f;
  conica* q = circulo_conica(f);
  elem* p = punto_en(f, q);
  // Within the pick distance too the chord is the nearest one: beside
  // sample 0 on the closing chord that is the closing chord, not the chord
  // 0-1 whose first sample is near, which would put the point on the
  // other side of sample 0.
  const punto bajo{50 * std::cos(-0.4 * 2 * pi / 120), 50 * std::sin(-0.4 * 2 * pi / 120)};
  double dist = -1;
  const double t = parametro_en_objeto(p, dist, bajo);
  EXPECT_GE(t, 119.0);
  EXPECT_LT(t, 120.0);
  punto X;
  punto_de_parametro_conica(q, X, t);
  EXPECT_LT(distancia(X, bajo), 1e-9);
  // Exactly at sample 0 the parameter is sample 0 itself, not the closing
  // chord's other end.
  EXPECT_EQ(parametro_en_objeto(p, dist, q->muestras_conica[0]), 0.0);
  punto_de_parametro_conica(q, X, parametro_en_objeto(p, dist, {50 + 1e-12, -1e-13}));
  EXPECT_LT(distancia(X, q->muestras_conica[0]), 1e-9);
}

TEST(PosicionEnLugar, InterpolaParametrosYMuestrasIndefinidas) {
  figura_prueba f;
  curva* c = f.anade(nuevo_curva(10));
  c->tipo = k_lugar_geometrico;
  c->n_muestras = c->n_calculadas = 10;
  for (int i = 0; i < 10; ++i) {
    c->muestras[static_cast<size_t>(i)] = {i * 10.0, 0};
    c->parametros[static_cast<size_t>(i)] = i * 0.1;
  }
  elem* p = punto_en(f, c);
  double dist = -1;
  EXPECT_NEAR(parametro_en_objeto(p, dist, {24, 3}), 0.24, 1e-12);
  EXPECT_NEAR(dist, 3, 1e-12);
  // With the neighbour on the chosen side undefined: the sample's own value.
  c->estados[3] = muestra_indefinida;
  EXPECT_NEAR(parametro_en_objeto(p, dist, {24, 3}), 0.2, 1e-12);
  EXPECT_NEAR(dist, 5, 1e-12);
  // The nearest defined sample, skipping undefined ones: sample 1, whose
  // chords both miss the position, so its own value.
  c->estados[2] = muestra_indefinida;
  EXPECT_NEAR(parametro_en_objeto(p, dist, {21, 0}), 0.1, 1e-12);
  EXPECT_NEAR(dist, 11, 1e-12);
  // No defined sample at all: nothing is near.
  for (int32_t& e : c->estados) e = muestra_indefinida;
  parametro_en_objeto(p, dist, {21, 0});
  EXPECT_GT(dist, 1e5);
}

TEST(PosicionEnLugar, CuerdaDeCierreDeUnLugarCerrado) {
  figura_prueba f;
  elem* circ = f.dos_puntos(k_circunferencia_centro_punto, {0, 0}, {100, 0});
  elem* motor = punto_en(f, circ);
  elem* trazado = f.punto_libre(0, 0);
  curva* c = f.anade(nuevo_curva(12));
  c->tipo = k_lugar_geometrico;
  c->padre1 = trazado;
  c->padre2 = motor;
  c->subtipo = 1;  // closed
  c->n_muestras = c->n_calculadas = 12;
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * pi * i / 12;
    c->muestras[static_cast<size_t>(i)] = {100 * std::cos(a), 100 * std::sin(a)};
    c->parametros[static_cast<size_t>(i)] = a;
  }
  elem* p = punto_en(f, c);
  // A third of the way from sample 0 back to sample 11: the driver's angle
  // wraps to 2*pi - (2*pi - 11*pi/6)/3 = 35*pi/18.
  const punto s0 = c->muestras[0], s11 = c->muestras[11];
  const punto P{s0.x + (s11.x - s0.x) / 3, s0.y + (s11.y - s0.y) / 3};
  double dist = -1;
  EXPECT_NEAR(parametro_en_objeto(p, dist, P), 35 * pi / 18, 1e-12);
  EXPECT_NEAR(dist, 0, 1e-9);
  // The same chord on an open curve snaps to an end's parameter.
  c->subtipo = 0;
  EXPECT_NEAR(parametro_en_objeto(p, dist, P), 0.0, 1e-12);
}

TEST(CuerdaMasCercana, CasosDeTabla) {
  const segmento C1{{0, 0}, {10, 0}}, C2{{0, 0}, {0, 10}};
  EXPECT_EQ(cuerda_mas_cercana({5, 1}, C1, C2), 1);
  EXPECT_EQ(cuerda_mas_cercana({1, 5}, C1, C2), 2);
  EXPECT_EQ(cuerda_mas_cercana({3, 3}, C1, C2), 0);
  EXPECT_EQ(cuerda_mas_cercana({-5, -5}, C1, C2), 0);  // neither foot on its chord
}

}  // namespace
