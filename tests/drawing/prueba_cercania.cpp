// Proximity of a world point to each curve class.
#include <cmath>

#include "fixture_deteccion.h"

namespace {

class Cercania : public DeteccionFixture {};

TEST_F(Cercania, SegmentoMideAlLargoDeUnEjeYAdmiteDosUnidadesMasAllaDelExtremo) {
  const punto A{0, 0}, B{100, 0};
  struct caso {
    punto P;
    int esperado;
  } casos[] = {
      {{50, 7.9}, 1},    {{50, 8.0}, 0},   // strict comparison with the pick distance
      {{101.9, 1}, 1},   {{102.1, 1}, 0},  // the crossing may lie 2 units beyond an end
      {{-1.9, -1}, 1},   {{-2.1, -1}, 0},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.P.x << "," << c.P.y);
    EXPECT_EQ(cerca_segmento(c.P, A, B), c.esperado);
  }
  // A segment shorter than 0.0001 is never near, even under the cursor.
  EXPECT_EQ(cerca_segmento({5, 5}, {5, 5}, {5.00005, 5}), 0);
}

TEST_F(Cercania, LaDistanciaSeMideVerticalOHorizontalSegunLaPendiente) {
  double d = 0;
  // Slope 0.5: more horizontal, measured vertically: 5, not 5 / sqrt(1.25).
  ASSERT_EQ(distancia_recta(d, {0, 0}, {2, 1}, {10, 10}), 1);
  EXPECT_NEAR(d, 5.0, 1e-12);
  // Exactly 45 degrees: measured horizontally.
  ASSERT_EQ(distancia_recta(d, {0, 0}, {1, 1}, {10, 4}), 1);
  EXPECT_NEAR(d, 6.0, 1e-12);
  // Two coincident defining points give no line.
  EXPECT_EQ(distancia_recta(d, {3, 3}, {3, 3.00001}, {0, 0}), 0);
  // A ray refuses a crossing behind its origin.
  EXPECT_EQ(distancia_semirecta(d, {0, 0}, {10, 0}, {-5, 1}), 0);
  ASSERT_EQ(distancia_semirecta(d, {0, 0}, {10, 0}, {5, 1}), 1);
  EXPECT_NEAR(d, 1.0, 1e-12);
}

TEST_F(Cercania, LaEscalaDeLaVistaMultiplicaLaDistancia) {
  pixeles_por_unidad = 2.0;
  EXPECT_EQ(cerca_segmento({50, 3.9}, {0, 0}, {100, 0}), 1);
  EXPECT_EQ(cerca_segmento({50, 4.1}, {0, 0}, {100, 0}), 0);
  pixeles_por_unidad = 1.0;
}

TEST_F(Cercania, PoligonoDaElPrimerLadoCercanoAunqueOtroSeaDegenerado) {
  elem* v[4] = {punto_libre(0, 0), punto_libre(0, 0.00001), punto_libre(100, 100), punto_libre(100, 0)};
  poligono* p = agrega(nuevo_poligono(4));
  p->tipo = k_poligono;
  p->n_lados = 4;
  for (int i = 0; i < 4; ++i) {
    p->lados[static_cast<size_t>(i)].padre1 = v[i];
    p->lados[static_cast<size_t>(i)].padre2 = v[(i + 1) % 4];
  }
  int lado = -1;
  EXPECT_EQ(cerca_poligono(p, lado, {100, 50}), 1);
  EXPECT_EQ(lado, 2);
  EXPECT_EQ(cerca_poligono(p, lado, {50, 3}), 1);
  EXPECT_EQ(lado, 3);
  EXPECT_EQ(cerca_poligono(p, lado, {50, 20}), 0);
}

TEST_F(Cercania, CircunferenciaPequenaSeDetectaUnPixelMasLejos) {
  // 8.5 from a circle of radius 3 is near (8 + 1); from one of radius 40, not.
  EXPECT_EQ(cerca_circunferencia({11.5, 0}, {0, 0}, {3, 0}), 1);
  EXPECT_EQ(cerca_circunferencia({48.5, 0}, {0, 0}, {40, 0}), 0);
  EXPECT_EQ(cerca_circunferencia({47.5, 0}, {0, 0}, {40, 0}), 1);
  EXPECT_EQ(cerca_circunferencia({0, 32.5}, {0, 0}, {40, 0}), 1);  // inside too
}

TEST_F(Cercania, ArcoSoloDentroDeSuTramo) {
  // The upper half circle of radius 50 through (50,0), (0,50), (-50,0).
  elem* a = punto_libre(50, 0);
  elem* m = punto_libre(0, 50);
  elem* c = punto_libre(-50, 0);
  elem* arco = linea(k_arco_3_puntos, 0, 0, 50, 0);
  arco->padre1 = a;
  arco->padre2 = m;
  arco->padre3 = c;
  double d = -1;
  ASSERT_EQ(cerca_arco(arco, d, {30, 42}), 1);
  EXPECT_NEAR(d, std::fabs(std::hypot(30, 42) - 50), 1e-9);
  // On the circle, below: outside the arc's span.
  EXPECT_EQ(cerca_arco(arco, d, {0, -50}), 0);
}

TEST_F(Cercania, MarcaDeAnguloPorSuSector) {
  // Vertex at the origin, arms along +x (padre1) and +y (padre3), 90 degrees,
  // mark radius 20. The sector runs clockwise from the +y arm.
  elem* p1 = punto_libre(100, 0);
  elem* v = punto_libre(0, 0);
  elem* p3 = punto_libre(0, 100);
  elem* ang = linea(k_angulo, pi / 2, valor_indefinido, 20, valor_indefinido);
  ang->padre1 = p1;
  ang->padre2 = v;
  ang->padre3 = p3;
  double d = -1;
  EXPECT_EQ(toca_marca_angulo(ang, d, {14, 14}), 1);
  EXPECT_NEAR(d, std::fabs(std::hypot(14, 14) - 20), 1e-9);
  EXPECT_EQ(toca_marca_angulo(ang, d, {-14, 14}), 0);
  // On the vertex there is no direction.
  EXPECT_EQ(toca_marca_angulo(ang, d, {0, 0}), 0);

  // A reflex angle of 270 degrees from the -x arm clockwise to the +y arm.
  // Not asked for over the full turn it is drawn as its complement, the
  // quarter between -x and +y, and hit there.
  p1->x = -100;
  ang->x = 3 * pi / 2;
  ang->y2 = 0;
  EXPECT_EQ(toca_marca_angulo(ang, d, {-14, 14}), 1);
  EXPECT_EQ(toca_marca_angulo(ang, d, {14, 14}), 0);
  ang->y2 = valor_indefinido;
  EXPECT_EQ(toca_marca_angulo(ang, d, {-14, 14}), 0);
  EXPECT_EQ(toca_marca_angulo(ang, d, {14, -14}), 1);
}

TEST_F(Cercania, MarcasDeLosEjesSoloEnModoMoverYNuncaLaDelOrigen) {
  elem* O = punto_libre(0, 0);
  ejes* a = ejes_en(O, 40);  // ticks every 40 units (step 1)
  struct caso {
    int8_t modo;
    punto P;
    int marca;
    double valor;
  } casos[] = {
      {modo_mover, {49.9, 0}, 1, 1.0},   // 9.9 from the tick at 40: 8 + 2, strictly
      {modo_mover, {50.0, 0}, 0, 0.0},   // 10 from it
      {modo_mover, {-80.5, 0}, 1, -2.0},
      {modo_mover, {5, 0}, 0, 0.0},      // the origin's tick never counts
      {modo_mover, {0, 121}, 1, 3.0},    // on the y axis
      {modo_segmento, {40, 0}, 0, 0.0},  // other tools never see ticks
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.P.x << "," << c.P.y << " modo " << int(c.modo));
    datos_.modo = static_cast<modo_herramienta>(c.modo);
    a->marca_bajo_cursor = 7;
    int hallado = 0;
    elem* eje = cerca_ejes(a, hallado, c.P);
    EXPECT_EQ(hallado, 1);
    EXPECT_EQ(eje, c.P.y == 0 ? a->eje_x : a->eje_y);
    EXPECT_EQ(a->eje_bajo_cursor, c.P.y == 0 ? 1 : 0);
    EXPECT_EQ(a->marca_bajo_cursor, c.marca);
    if (c.marca) {
      EXPECT_DOUBLE_EQ(a->valor_marca, c.valor);
    }
  }
  int hallado = 1;
  EXPECT_EQ(cerca_ejes(a, hallado, {60, 60}), nullptr);
  EXPECT_EQ(hallado, 0);
}

TEST_F(Cercania, ConicaDaLaCuerdaYCierraConCeroCientoDiecinueve) {
  conica* q = agrega(nuevo_conica());
  q->tipo = k_conica_5_puntos;
  q->tipo_conica = 1;
  // Radius 600: chords about 31 units long, so one chord is near at a time.
  for (int i = 0; i < muestras_por_conica; ++i)
    q->muestras_conica[i] = {600 * std::cos(2 * pi * i / 120), 600 * std::sin(2 * pi * i / 120)};
  double d = 0;
  int i1 = -1, i2 = -1;
  const punto m = punto_medio(q->muestras_conica[30], q->muestras_conica[31]);
  ASSERT_EQ(cerca_conica(q, d, i1, i2, {m.x * 1.005, m.y * 1.005}), 1);
  EXPECT_EQ(i1, 30);
  EXPECT_EQ(i2, 31);
  EXPECT_EQ(cerca_conica(q, d, i1, i2, {0, 0}), 0);

  // Only the closing chord reaches the cursor when every sample is far away
  // except across the gap: a conic whose samples stop short of closing.
  for (int i = 0; i < muestras_por_conica; ++i)
    q->muestras_conica[i] = {i * 1.0, 100.0};
  q->muestras_conica[119] = {119, 0};
  q->muestras_conica[0] = {0, 100};
  // The chord 119 -> 0 runs from (119, 0) to (0, 100); its middle is far from
  // every other chord.
  ASSERT_EQ(cerca_conica(q, d, i1, i2, {59.5, 50}), 1);
  EXPECT_EQ(i1, 0);
  EXPECT_EQ(i2, 119);

  // A line pair: its two lines are samples 0-1 and 2-3; the distance is written.
  q->tipo_conica = 4;
  q->muestras_conica[0] = {0, 0};
  q->muestras_conica[1] = {10, 0};
  q->muestras_conica[2] = {0, 0};
  q->muestras_conica[3] = {0, 10};
  ASSERT_EQ(cerca_conica(q, d, i1, i2, {500, 3}), 1);
  EXPECT_EQ(i1, 0);
  EXPECT_NEAR(d, 3, 1e-12);
  ASSERT_EQ(cerca_conica(q, d, i1, i2, {2, 500}), 1);
  EXPECT_EQ(i1, 2);
  EXPECT_EQ(i2, 3);
}

class CercaniaLugar : public Cercania {
 protected:
  // A locus of a point: samples along y = 0 every 10 units from x = 0.
  curva* lugar(int n) {
    elem* motor = punto_libre(0, -50);
    motor->tipo = k_punto_en_elemento;
    elem* trazado = punto_libre(0, 0);
    curva* c = agrega(nuevo_curva(n));
    c->tipo = k_lugar_geometrico;
    c->padre1 = trazado;
    c->padre2 = motor;
    c->n_muestras = c->n_calculadas = n;
    for (int i = 0; i < n; ++i) {
      c->muestras[static_cast<size_t>(i)] = {10.0 * i, 0};
      c->estados[static_cast<size_t>(i)] = 0;
    }
    return c;
  }
};

TEST_F(CercaniaLugar, MuestraIndefinidaYCuerdasLargasCortanLaCurva) {
  curva* c = lugar(10);
  double d = 0;
  int i1 = -1, i2 = -1;
  ASSERT_EQ(cerca_lugar(c, d, i1, i2, {35, 2}), 1);
  EXPECT_EQ(i1, 3);
  EXPECT_EQ(i2, 4);
  // Sample 5 undefined: the chords 4-5 and 5-6 are gone.
  c->estados[5] = muestra_indefinida;
  EXPECT_EQ(cerca_lugar(c, d, i1, i2, {50, 2}), 0);
  c->estados[5] = 0;
  // A chord of 999 or more is not curve, but its first sample still is.
  c->muestras[7] = {70, 0};
  c->muestras[8] = {70 + 999.0, 0};
  c->muestras[9] = {70 + 1009.0, 0};
  EXPECT_EQ(cerca_lugar(c, d, i1, i2, {500, 1}), 0);
  ASSERT_EQ(cerca_lugar(c, d, i1, i2, {75, 1}), 1);
  EXPECT_EQ(i1, 7);
}

TEST_F(CercaniaLugar, UnaCuentaDeMuestrasRotaNoLeeFueraDeLosArreglos) {
  curva* c = lugar(5);
  c->n_calculadas = 5000;  // as a damaged file might give
  double d = 0;
  int i1 = 0, i2 = 0;
  EXPECT_EQ(cerca_lugar(c, d, i1, i2, {200, 0}), 0);
  EXPECT_EQ(cerca_lugar(c, d, i1, i2, {40, 0}), 1);
}

TEST_F(CercaniaLugar, LugaresDeRectasYPorCuadriculaSoloEnModosDeTodoElemento) {
  // A locus of a segment: stored positions of its two ends.
  elem* s = linea(k_segmento, 0, 0, 10, 0);
  curva* c = agrega(nuevo_curva(3));
  c->tipo = k_lugar_geometrico;
  c->padre1 = s;
  c->n_calculadas = 3;
  for (int i = 0; i < 3; ++i) {
    c->muestras[static_cast<size_t>(i)] = {0, 20.0 * i};
    c->muestras2[static_cast<size_t>(i)] = {100, 20.0 * i};
  }
  double d = 0;
  int i1 = 0, i2 = 0;
  for (int8_t m : {modo_mover, modo_traza, modo_macro_aplicar, modo_color})
    EXPECT_EQ((datos_.modo = static_cast<modo_herramienta>(m), cerca_lugar(c, d, i1, i2, {50, 41})), 1) << int(m);
  for (int8_t m : {modo_punto, modo_segmento, modo_animacion})
    EXPECT_EQ((datos_.modo = static_cast<modo_herramienta>(m), cerca_lugar(c, d, i1, i2, {50, 41})), 0) << int(m);

  // A grid-driven locus of a point is a set of isolated points.
  curva* g = lugar(4);
  g->padre2->tipo = k_punto_en_cuadricula;
  datos_.modo = modo_mover;
  EXPECT_EQ(cerca_lugar(g, d, i1, i2, {20, 3}), 1);
  EXPECT_EQ(cerca_lugar(g, d, i1, i2, {15, 7}), 0);  // between two of them, near the polyline
  datos_.modo = modo_punto;
  EXPECT_EQ(cerca_lugar(g, d, i1, i2, {20, 3}), 0);
}

}  // namespace
