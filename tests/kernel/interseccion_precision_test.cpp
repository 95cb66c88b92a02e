// The curve crossings against what double precision allows: a line in every
// direction, its two stored points close together or far apart, checked by a
// solver of our own; and whole figures moved far from the origin, checked
// against the same figure at home.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figura_prueba.h"
#include "kernel/interseccion.h"
#include "recalculo_fixture.h"

namespace {

constexpr long double PI_L = 3.141592653589793238462643383279503L;

// The roots t1 > t2 of a·t² + b·t + c = 0 in long double; false when there
// are not two of them.
bool dos_raices(long double a, long double b, long double c, long double& t1, long double& t2) {
  const long double disc = b * b - 4 * a * c;
  if (disc <= 0) return false;
  const long double q = -0.5L * (b + std::copysign(std::sqrt(disc), b));
  t1 = q / a;
  t2 = c / q;
  if (t1 < t2) std::swap(t1, t2);
  return true;
}

// The conic c0·y² + c1·x·y + c2·x² + c3·y + c4·x + c5 = 0 along the line
// P(t) = P1 + t·u, u the unit direction P1->P2: the two crossings, the one
// further along u first (the order the kernel promises).
bool cruces_conica(const long double* q, segmento L, punto& p1, punto& p2) {
  const long double x = L.p1.x, y = L.p1.y;
  long double ux = static_cast<long double>(L.p2.x) - x, uy = static_cast<long double>(L.p2.y) - y;
  const long double n = std::sqrt(ux * ux + uy * uy);
  ux /= n;
  uy /= n;
  const long double a = q[0] * uy * uy + q[1] * ux * uy + q[2] * ux * ux;
  const long double b = 2 * q[0] * y * uy + q[1] * (x * uy + y * ux) + 2 * q[2] * x * ux + q[3] * uy + q[4] * ux;
  const long double c = q[0] * y * y + q[1] * x * y + q[2] * x * x + q[3] * y + q[4] * x + q[5];
  long double t1, t2;
  if (!dos_raices(a, b, c, t1, t2)) return false;
  p1 = {static_cast<double>(x + t1 * ux), static_cast<double>(y + t1 * uy)};
  p2 = {static_cast<double>(x + t2 * ux), static_cast<double>(y + t2 * uy)};
  return true;
}

// A lens-shaped ellipse, turned 30° about (10, 5), semi-axes 80 and 40, as
// the six coefficients of a conic record.
struct elipse_girada {
  long double q[6];
  double d[6];
  elipse_girada() {
    const long double h = 10, k = 5, a = 80, b = 40, t = PI_L / 6;
    const long double c = std::cos(t), s = std::sin(t);
    const long double A = c * c / (a * a) + s * s / (b * b);  // x²
    const long double B = 2 * s * c * (1 / (a * a) - 1 / (b * b));  // xy
    const long double C = s * s / (a * a) + c * c / (b * b);  // y²
    const long double escala = a * b;  // coefficients of order one
    q[0] = C * escala;
    q[1] = B * escala;
    q[2] = A * escala;
    q[3] = (-B * h - 2 * C * k) * escala;
    q[4] = (-2 * A * h - B * k) * escala;
    q[5] = (A * h * h + B * h * k + C * k * k - 1) * escala;
    for (int i = 0; i < 6; ++i) d[i] = static_cast<double>(q[i]);
  }
};

// Lines through a point inside both curves at every angle from 0° to 180° by
// 0.5°, the second stored point 0.005 or 100 from the first: near vertical
// ones must not be cut as if they were vertical.
TEST(CortesEnTodaDireccion, RectaConCircunferenciaYConica) {
  const punto C{30, -20}, Q{80, -20};  // radius 50
  const elipse_girada elipse;
  long double circ[6] = {1, 0, 1, -2 * C.y, -2 * C.x, C.x * C.x + C.y * C.y - 2500};
  const punto X0{17.3, -8.6};  // inside both
  for (double separacion : {0.005, 100.0}) {
    for (int i = 0; i <= 360; ++i) {
      const double t = i * 0.5 * M_PI / 180;
      const segmento L{X0, {X0.x + separacion * std::cos(t), X0.y + separacion * std::sin(t)}};
      SCOPED_TRACE(testing::Message() << "angle " << i * 0.5 << " separation " << separacion);
      punto e1, e2, p1, p2;
      ASSERT_TRUE(cruces_conica(circ, L, e1, e2));
      ASSERT_EQ(corta_recta_circunferencia(L, C, Q, p1, p2), 2);
      espera_punto(p1, e1.x, e1.y, 1e-7);
      espera_punto(p2, e2.x, e2.y, 1e-7);
      ASSERT_TRUE(cruces_conica(elipse.q, L, e1, e2));
      ASSERT_EQ(corta_recta_conica(elipse.d, L, p1, p2), 2);
      espera_punto(p1, e1.x, e1.y, 1e-7);
      espera_punto(p2, e2.x, e2.y, 1e-7);
    }
  }
}

// A circle of radius 50 about V and the bisector of an angle at V that falls
// 0.0015 short of straight, the bisector at 85°: its two stored points are
// 0.0075 apart, 0.00065 in x.
TEST(CortesEnTodaDireccion, BisectrizCasiLlanaConCircunferencia) {
  doc_recalculo d;
  const double rumbo = 85 * M_PI / 180, medio = (M_PI - 0.0015) / 2;
  elem* V = d.libre(0, 0);
  elem* A = d.libre(100 * std::cos(rumbo + medio), 100 * std::sin(rumbo + medio));
  elem* B = d.libre(100 * std::cos(rumbo - medio), 100 * std::sin(rumbo - medio));
  elem* bis = d.nuevo(k_bisectriz, A, V, B);
  elem* circ = d.nuevo(k_circunferencia_centro_punto, V, d.libre(50, 0));
  elem* s0 = d.corte(bis, circ, 0);
  elem* s1 = d.corte(bis, circ, 1);
  d.pasa();
  ASSERT_TRUE(s0->definido);
  ASSERT_TRUE(s1->definido);
  // The bisector runs from V towards 85°: the first solution is the one
  // further along it.
  espera_punto({s0->x, s0->y}, 50 * std::cos(rumbo), 50 * std::sin(rumbo), 1e-6);
  espera_punto({s1->x, s1->y}, -50 * std::cos(rumbo), -50 * std::sin(rumbo), 1e-6);
}

// --- far from the origin ----------------------------------------------------------

struct resultado {
  std::string que;
  bool definido;
  punto p;
};

// One figure with a line, a segment, a ray, two circles and an arc that all
// cross one another, plus a line tangent to a circle and two circles that
// touch (their points are whole numbers, so that moving them is exact and
// the tangency survives the move). Every intersection point of every pair,
// both solutions where there are two, moved by (T, T) and recomputed.
std::vector<resultado> figura_movida(double T) {
  doc_recalculo d;
  auto P = [&](double x, double y) { return d.libre(x + T, y + T); };
  struct curva {
    const char* nombre;
    elem* e;
    bool curva;
  };
  const std::vector<curva> curvas = {
      {"line", d.nuevo(k_recta_por_2_puntos, P(-40.3, -22.7), P(55.1, 11.9)), false},
      {"segment", d.nuevo(k_segmento, P(-30.2, 40.6), P(45.7, -35.4)), false},
      {"ray", d.nuevo(k_semirecta_por_2_puntos, P(-10.9, -45.2), P(8.3, 3.1)), false},
      {"circle 1", d.nuevo(k_circunferencia_centro_punto, P(0.3, 0.7), P(40.3, 9.7)), true},
      {"circle 2", d.nuevo(k_circunferencia_centro_punto, P(30.6, -10.3), P(10.2, 16.8)), true},
      {"arc", d.nuevo(k_arco_3_puntos, P(-50.2, 20.3), P(10.1, 60.4), P(60.7, -5.2)), true},
  };
  std::vector<std::pair<std::string, elem*>> cortes;
  for (size_t i = 0; i < curvas.size(); ++i)
    for (size_t j = i + 1; j < curvas.size(); ++j) {
      const bool dos = curvas[i].curva || curvas[j].curva;
      for (int s = 0; s < (dos ? 2 : 1); ++s)
        cortes.push_back({std::string(curvas[i].nombre) + " x " + curvas[j].nombre + " #" + std::to_string(s),
                          d.corte(curvas[i].e, curvas[j].e, s)});
    }
  elem* K3 = d.nuevo(k_circunferencia_centro_punto, P(-100, 0), P(-70, 0));
  elem* tangente = d.nuevo(k_recta_por_2_puntos, P(-130, 30), P(-60, 30));
  elem* K4 = d.nuevo(k_circunferencia_centro_punto, P(-50, 0), P(-70, 0));
  for (int s = 0; s < 2; ++s) {
    cortes.push_back({"tangent line #" + std::to_string(s), d.corte(tangente, K3, s)});
    cortes.push_back({"touching circles #" + std::to_string(s), d.corte(K3, K4, s)});
  }
  d.pasa();
  std::vector<resultado> r;
  for (const auto& [que, e] : cortes) r.push_back({que, e->definido != 0, {e->x - T, e->y - T}});
  return r;
}

TEST(CortesLejosDelOrigen, CadaParDeCurvasComoEnCasa) {
  const std::vector<resultado> en_casa = figura_movida(0);
  // The figure is what it claims to be: most pairs cross (twice for a curve,
  // once the arc's other crossing misses it), and the two tangencies give
  // one point each.
  int definidos = 0;
  for (const resultado& r : en_casa) definidos += r.definido;
  ASSERT_GE(definidos, 24);
  for (double T : {1e6, 1e8, 1e10, 1e12}) {
    const std::vector<resultado> lejos = figura_movida(T);
    // Each coordinate is known to a few units in its last place: the
    // crossings may move by that much times the conditioning of the figure.
    const double tol = 1e-9 + 1e-14 * T;
    ASSERT_EQ(lejos.size(), en_casa.size());
    for (size_t i = 0; i < lejos.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "moved by " << T << ": " << en_casa[i].que);
      ASSERT_EQ(lejos[i].definido, en_casa[i].definido);
      if (!en_casa[i].definido) continue;
      espera_punto(lejos[i].p, en_casa[i].p.x, en_casa[i].p.y, tol);
    }
  }
}

}  // namespace
