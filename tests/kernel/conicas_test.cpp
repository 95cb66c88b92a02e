// Conics through five points: the fitted coefficients and types, the 120
// samples and their order, line pairs, the refinement and the crossing of a
// sampled conic with a circle or another conic.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "kernel/conicas.h"
#include "kernel/interseccion.h"
#include "figura_prueba.h"
#include "recalculo_fixture.h"

namespace {

struct caso_cinco {
  const char* nombre;
  punto p[5];
  int tipo;
  double c[6];
};

TEST(ConicaCincoPuntos, CoeficientesYTipos) {
  const caso_cinco casos[] = {
      {"dos rectas que se cortan", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 2}}, 4, {1, -1, 0, -1, 0, 0}},
      {"dos rectas paralelas", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}, 5, {1, 0, 0, -1, 0, 0}},
      {"circunferencia de centro (1,0) y radio 2",
       {{3, 0}, {1, 2}, {-1, 0}, {1, -2}, {1 + std::sqrt(2.0), std::sqrt(2.0)}},
       1,
       {1, 0, 1, 0, -2, -3}},
  };
  for (const auto& k : casos) {
    double c[6];
    EXPECT_EQ(conica_por_cinco_puntos(k.p, c), k.tipo) << k.nombre;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(c[i], k.c[i], 1e-9) << k.nombre << " c" << i;
  }
  // An ellipse with an x*y term: only the coefficients the normalisation fixes.
  const punto p[5] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {2, 2}};
  double c[6];
  EXPECT_EQ(conica_por_cinco_puntos(p, c), 1);
  EXPECT_NEAR(c[0], 1.0, 1e-12);
  EXPECT_NEAR(c[1], -1.75, 1e-12);
  EXPECT_NEAR(c[2], 1.0, 1e-12);
  EXPECT_NEAR(c[5], -1.0, 1e-12);
  punto centro{9, 9};
  EXPECT_EQ(centro_circunferencia(casos[2].c, centro), 1);
  espera_punto(centro, 1.0, 0.0);
  EXPECT_EQ(centro_circunferencia(c, centro), 0);
}

TEST(ConicaCincoPuntos, SinConicaUnica) {
  const punto cuatro_alineados[5] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}};
  const punto dos_iguales[5] = {{0, 0}, {1, 0}, {1, 0}, {3, 2}, {0, 1}};
  double c[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_EQ(conica_por_cinco_puntos(cuatro_alineados, c), 0);
  EXPECT_EQ(conica_por_cinco_puntos(dos_iguales, c), 0);
}

TEST(ConicaCincoPuntos, IgualesEnOtroOrden) {
  const punto p[5] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {2, 2}};
  const punto q[5] = {p[3], p[0], p[4], p[2], p[1]};
  double a[6], b[6];
  conica_por_cinco_puntos(p, a);
  conica_por_cinco_puntos(q, b);
  EXPECT_EQ(conicas_iguales(a, b), 1);
  b[5] += 0.001;
  EXPECT_EQ(conicas_iguales(a, b), 0);
}

TEST(RefinaCorte, SeQuedaEnUnPuntoComunYNoDaSaltosLargos) {
  // The unit circle and the line pair x^2 - y^2 = 0 meet at (+-r, +-r).
  const double circ[6] = {1, 0, 1, 0, 0, -1};
  const double pares[6] = {-1, 0, 1, 0, 0, 0};
  const double r = std::sqrt(0.5);
  punto P{r, r};
  EXPECT_EQ(refina_corte_conicas(circ, pares, P), 1);
  espera_punto(P, r, r, 1e-12);
  punto Q{0.8, 0.6};
  refina_corte_conicas(circ, pares, Q);
  espera_punto(Q, r, r, 1e-7);
  // At the common centre of two concentric circles the gradients vanish: no step.
  const double otra[6] = {1, 0, 1, 0, 0, -4};
  punto O{0, 0};
  refina_corte_conicas(circ, otra, O);
  espera_punto(O, 0, 0, 0);
  // Far out the first Newton step along a near-parallel pair would exceed 100.
  const double c1[6] = {0, 0, 0, 1, 0, 0};
  const double c2[6] = {0, 0, 0, 1, 1e-6, 0};
  punto L{5000, 3};
  refina_corte_conicas(c1, c2, L);
  espera_punto(L, 5000, 3, 0);
}

TEST(RefinaCorte, TerminaSiNoConverge) {
  // No common point: x^2 + y^2 = 1 and x^2 + y^2 = 1.0001 are never met, and
  // the steps wander without growing past the limit. The cap ends them.
  const double a[6] = {1, 0, 1, 0, 0, -1};
  const double b[6] = {1, 0, 1.0001, 0, 0, -1};
  punto P{0.3, 0.9};
  EXPECT_EQ(refina_corte_conicas(a, b, P), 1);
  EXPECT_TRUE(std::isfinite(P.x) && std::isfinite(P.y));
}

// --- samples -----------------------------------------------------------------------

conica* conica_por(doc_recalculo& d, const punto* p) {
  conica* k = como<conica>(d.nuevo(k_conica_5_puntos));
  for (int i = 0; i < 5; ++i) k->puntos5[i] = d.libre(p[i].x, p[i].y);
  return k;
}

elem* circunferencia(doc_recalculo& d, punto C, punto Q) {
  elem* c = d.nuevo(k_circunferencia_centro_punto, d.libre(C.x, C.y), d.libre(Q.x, Q.y));
  recalcula(c);
  return c;
}

double residuo_relativo(const conica* k, punto s) {
  const double* c = k->coeficientes;
  const double escala = std::fabs(c[0] * s.y * s.y) + std::fabs(c[1] * s.x * s.y) + std::fabs(c[2] * s.x * s.x) +
                        std::fabs(c[3] * s.y) + std::fabs(c[4] * s.x) + std::fabs(c[5]);
  return std::fabs(valor_conica(s.x, s.y, c)) / escala;
}

TEST(MuestrasConica, CircunferenciaEnSuOrden) {
  doc_recalculo d;
  const punto p[5] = {{5, 1}, {3, 3}, {1, 1}, {3, -1}, {3 + std::sqrt(2.0), 1 + std::sqrt(2.0)}};
  conica* k = conica_por(d, p);
  recalcula(k);
  ASSERT_EQ(k->definido, 1);
  EXPECT_EQ(k->tipo_conica, 1);
  espera_punto(k->muestras_conica[0], 3, 3, 1e-9);
  espera_punto(k->muestras_conica[30], 5, 1, 1e-9);
  espera_punto(k->muestras_conica[60], 3, -1, 1e-9);
  espera_punto(k->muestras_conica[90], 1, 1, 1e-9);
}

TEST(MuestrasConica, ElipseVerticalEmpiezaALaIzquierda) {
  doc_recalculo d;
  // x^2/4 + y^2/9 = 1, centred at the origin.
  auto en = [](double t) { return punto{2 * std::cos(t), 3 * std::sin(t)}; };
  const punto p[5] = {en(0.1), en(1.3), en(2.2), en(3.9), en(5.0)};
  conica* k = conica_por(d, p);
  recalcula(k);
  ASSERT_EQ(k->definido, 1);
  espera_punto(k->muestras_conica[0], -2, 0, 1e-9);
  espera_punto(k->muestras_conica[30], 0, 3, 1e-9);
}

TEST(MuestrasConica, ElipseMuyLargaPorPasosCuadraticos) {
  doc_recalculo d;
  // Semi-axes 5000 along x and 100 along y.
  auto en = [](double t) { return punto{5000 * std::cos(t), 100 * std::sin(t)}; };
  const punto p[5] = {en(0.2), en(1.4), en(2.5), en(3.7), en(5.1)};
  conica* k = conica_por(d, p);
  recalcula(k);
  ASSERT_EQ(k->definido, 1);
  EXPECT_EQ(k->tipo_conica, 1);
  espera_punto(k->muestras_conica[0], 5000, 0, 1e-6);
  espera_punto(k->muestras_conica[30], 0, 100, 1e-6);  // its own mirror: (-0, b)
  espera_punto(k->muestras_conica[60], -5000, 0, 1e-6);
  // Counter-clockwise from (a, 0): the first steps rise.
  EXPECT_GT(k->muestras_conica[1].y, 0.0);
  EXPECT_LT(k->muestras_conica[119].y, 0.0);
}

// Random ellipses, hyperbolas and parabolas in general position: every one of
// the 120 samples satisfies the fitted equation.
TEST(MuestrasConica, TodasLasMuestrasSobreLaCurva) {
  std::mt19937 azar(12345);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  auto situa = [&](punto q, double giro, punto centro) {
    return punto{centro.x + q.x * std::cos(giro) - q.y * std::sin(giro),
                 centro.y + q.x * std::sin(giro) + q.y * std::cos(giro)};
  };
  int por_tipo[4] = {0, 0, 0, 0};
  for (int caso = 0; caso < 60; ++caso) {
    doc_recalculo d;
    const int tipo = 1 + caso % 3;
    const double giro = u(azar) * 2 * pi;
    const punto centro{u(azar) * 400 - 200, u(azar) * 400 - 200};
    const double a = 20 + u(azar) * 280, b = 20 + u(azar) * 280;
    punto p[5];
    for (int i = 0; i < 5; ++i) {
      const double t = (i + u(azar) * 0.8) * 2 * pi / 5;
      punto q;
      if (tipo == 1) q = {a * std::cos(t), b * std::sin(t)};
      else if (tipo == 2) q = {(i % 2 ? -a : a) * std::cosh(t / 3 - 1), b * std::sinh(t / 3 - 1)};
      else q = {(t - pi) * 40, (t - pi) * (t - pi) * 40 * 40 / a};
      p[i] = situa(q, giro, centro);
    }
    conica* k = conica_por(d, p);
    recalcula(k);
    ASSERT_EQ(k->definido, 1) << caso;
    ASSERT_EQ(k->tipo_conica, tipo) << caso;
    ++por_tipo[tipo];
    for (int i = 0; i < muestras_por_conica; ++i)
      EXPECT_LT(residuo_relativo(k, k->muestras_conica[i]), 1e-9) << "caso " << caso << " muestra " << i;
    const punto* s = k->muestras_conica;
    if (tipo == 2) {
      // The two branches lie on either side of the centre along the main axis;
      // sample 30 and sample 90 are the vertices, sample 30 on the first branch.
      punto c{};
      centro_de_conica(k->coeficientes, c);
      const punto eje{s[30].x - c.x, s[30].y - c.y};
      for (int i = 0; i < 60; ++i) EXPECT_GT((s[i].x - c.x) * eje.x + (s[i].y - c.y) * eje.y, 0.0) << i;
      for (int i = 60; i < 120; ++i) EXPECT_LT((s[i].x - c.x) * eje.x + (s[i].y - c.y) * eje.y, 0.0) << i;
      EXPECT_LT(distancia(s[30], c), distancia(s[29], c));
      EXPECT_LT(distancia(s[30], c), distancia(s[31], c));
    }
    if (tipo == 3) {
      // Sample 0 is the vertex: both arms start there, symmetric about the axis.
      EXPECT_NEAR(distancia(s[0], s[1]), distancia(s[0], s[119]), 1e-6);
      EXPECT_GT(distancia(s[0], s[60]), 8000.0);
    }
  }
  EXPECT_EQ(por_tipo[1] + por_tipo[2] + por_tipo[3], 60);
}

TEST(MuestrasConica, ParDeRectas) {
  doc_recalculo d;
  const punto p[5] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 2}};
  conica* k = conica_por(d, p);
  recalcula(k);
  ASSERT_EQ(k->definido, 1);
  EXPECT_EQ(k->tipo_conica, 4);
  espera_punto(k->muestras_conica[0], -10000, 0);
  espera_punto(k->muestras_conica[1], 10000, 0);
  const double r = 10000 / std::sqrt(2.0);
  espera_punto(k->muestras_conica[2], -r, 1 - r, 1e-8);
  espera_punto(k->muestras_conica[3], r, 1 + r, 1e-8);
  for (int i = 4; i < muestras_por_conica; ++i) espera_punto(k->muestras_conica[i], 1e9, 1e9, 0);
}

TEST(MuestrasConica, CasosIndefinidos) {
  doc_recalculo d;
  const punto dos_iguales[5] = {{0, 0}, {1, 0}, {0, 0}, {3, 2}, {0, 1}};
  conica* k = conica_por(d, dos_iguales);
  recalcula(k);
  EXPECT_EQ(k->definido, 0);
  // Two crossing lines found by the determinant alone: no aligned triple to
  // draw them by.
  const punto casi[5] = {{0, 0}, {1, 0}, {2, 1e-5}, {0, 1}, {1, 2}};
  conica* m = conica_por(d, casi);
  recalcula(m);
  if (m->tipo_conica == 4 || m->tipo_conica == 5) {
    EXPECT_EQ(m->definido, hay_tres_alineados(m));
  }
  // An undefined point makes the conic undefined.
  const punto bien[5] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0.6, 0.8}};
  conica* q = conica_por(d, bien);
  q->puntos5[3]->definido = 0;
  recalcula(q);
  EXPECT_EQ(q->definido, 0);
}

// --- crossing of a sampled conic -----------------------------------------------------------

TEST(CorteMuestreado, ElipseYCircunferenciaEnCuatroPuntos) {
  doc_recalculo d;
  // An ellipse of semi-axes 200 and 50 and a circle of radius 100.
  auto en = [](double t) { return punto{200 * std::cos(t), 50 * std::sin(t)}; };
  const punto p[5] = {en(0.3), en(1.5), en(2.4), en(3.8), en(5.2)};
  conica* k = conica_por(d, p);
  elem* circ = d.nuevo(k_circunferencia_centro_punto, d.libre(0, 0), d.libre(100, 0));
  elem* cortes[4];
  for (int i = 0; i < 4; ++i) cortes[i] = d.corte(k, circ, i);
  d.pasa();
  ASSERT_EQ(k->definido, 1);
  punto o[4];
  EXPECT_EQ(corta_curva_muestreada(k, circ, o[0], o[1], o[2], o[3]), 4);
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(cortes[i]->definido, 1) << i;
    const punto P{cortes[i]->x, cortes[i]->y};
    EXPECT_NEAR(distancia(P, {0, 0}), 100.0, 1e-6);
    EXPECT_NEAR(valor_conica(P.x, P.y, k->coeficientes), 0.0, 1e-6);
    for (int j = 0; j < i; ++j) EXPECT_GT(distancia(P, {cortes[j]->x, cortes[j]->y}), 1.0);
  }
}

TEST(CorteMuestreado, PuntoDeMuestraUnaVezYNadaEntreRamas) {
  doc_recalculo d;
  // A circle of radius 200 (chords of one sample each) and a second circle
  // crossing it exactly at samples 30, (200, 0), and 0, (0, 200): each is the
  // end of two chords, and each is reported once.
  auto en = [](double t) { return punto{200 * std::cos(t), 200 * std::sin(t)}; };
  const punto p[5] = {en(0.1), en(1.3), en(2.2), en(3.9), en(5.0)};
  conica* k = conica_por(d, p);
  recalcula(k);
  elem* circ = circunferencia(d, {200, 200}, {200, 0});
  punto o[4];
  const int n = corta_curva_muestreada(k, circ, o[0], o[1], o[2], o[3]);
  ASSERT_EQ(n, 2);
  espera_punto(o[0], 0, 200, 1e-6);
  espera_punto(o[1], 200, 0, 1e-6);
  // x^2 - y^2 = 100: a small circle round its centre meets neither branch.
  auto rama = [](double t, double s) { return punto{s * 10 * std::cosh(t), 10 * std::sinh(t)}; };
  const punto h[5] = {rama(0.2, 1), rama(-0.7, 1), rama(1.1, 1), rama(0.4, -1), rama(-1.3, -1)};
  conica* hip = conica_por(d, h);
  recalcula(hip);
  ASSERT_EQ(hip->tipo_conica, 2);
  elem* pequena = circunferencia(d, {0, 0}, {5, 0});
  EXPECT_EQ(corta_curva_muestreada(hip, pequena, o[0], o[1], o[2], o[3]), 0);
  EXPECT_EQ(punto_nuevo(1, o, {o[0].x + 0.0009, o[0].y}), 0);
  EXPECT_EQ(punto_nuevo(1, o, {o[0].x + 0.0011, o[0].y}), 1);
}

}  // namespace
