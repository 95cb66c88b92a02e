// A construction built by hand and recomputed in one pass; every expected
// value below is worked out on paper from the geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "recalculo_fixture.h"

namespace {

// Checks recomputation element by element against positions worked out by hand, from points and
// lines to circles, arcs, angles and polygons. Each test creates parents before their children,
// runs a pass and compares the stored x, y, x2 and y2, whose meaning depends on the kind. Other
// tests cover what must not happen: missing values, coincident parents and arithmetic failures
// have to clear definido, and kinds with nothing to recompute must keep their fields. Two cases
// call recalcula() on a single element where a whole pass is not wanted.
constexpr double PI = 3.141592653589793;
constexpr double tol = 1e-9;

struct esperado {
  std::string que;
  elem* e;
  double x, y;
};

// ASSERT_TRUE leaves only this helper, so the remaining cases are skipped but the calling test
// carries on.
void comprueba_puntos(const std::vector<esperado>& casos) {
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    ASSERT_TRUE(c.e->definido);
    EXPECT_NEAR(c.e->x, c.x, tol);
    EXPECT_NEAR(c.e->y, c.y, tol);
  }
}

TEST(Recalculo, PuntosImagenesYPuntosEnElementos) {
  doc_recalculo d;
  d.doc().unidad_ang = 1;  // degrees
  elem* O = d.libre(0, 0);
  elem* B = d.libre(4, 0);
  elem* P = d.libre(1, 2);
  elem* U = d.libre(1, 0);
  elem* Q = d.libre(3, 4);
  elem* O2 = d.libre(1, 1);
  elem* P2 = d.libre(3, 1);
  elem* R = d.libre(2, 0);
  elem* F = d.libre(4, 0);

  elem* medio = d.nuevo(k_punto_medio, O, B);
  // The moved point comes first and the centre second: 2 · (0, 0) - (1, 2) = (-1, -2).
  elem* central = d.nuevo(k_punto_simetria_central, P, O);
  elem* eje = d.nuevo(k_recta_por_2_puntos, O, B);
  elem* axial = d.nuevo(k_punto_simetria_axial, P, eje);
  elem* axial_en_eje = d.nuevo(k_punto_simetria_axial, R, eje);
  // Adds the vector from the second parent to the third: (1, 2) + (4, 0) = (5, 2).
  elem* traslado = d.nuevo(k_punto_traslacion, P, O, B);
  elem* traslado_nulo = d.nuevo(k_punto_traslacion, P, O, O);
  elem* noventa = d.numero(90);
  elem* giro = d.nuevo(k_punto_giro, U, O, noventa);
  elem* k = d.numero(-0.5);
  // A negative factor puts the image across the centre: (1, 1) - 0.5 · (2, 0) = (0, 1).
  elem* homot = d.nuevo(k_punto_homotetico, P2, O2, k);
  elem* circ = d.nuevo(k_circunferencia_centro_punto, O, R);
  // The circle has radius 2 and F is 4 from its centre, so the image lies at 2² / 4 = 1 on the
  // same ray.
  elem* inverso = d.nuevo(k_punto_inverso, circ, F);
  elem* inverso_en_circ = d.nuevo(k_punto_inverso, circ, R);
  elem* medio_num = d.numero(0.5);
  // 0.5 · 40 = 20 pixels along the unit vector (0.6, 0.8) gives (12, 16); Q sets the direction,
  // not the distance.
  elem* desplazado = d.nuevo(k_punto_desplazado, O, Q, medio_num);
  elem* menos_medio = d.numero(-0.5);
  elem* desplazado_atras = d.nuevo(k_punto_desplazado, O, Q, menos_medio);
  elem* vertice = d.nuevo(k_vertice_poligono_regular, O, U);
  // y2 is an angle about O: a quarter turn takes (1, 0) to (0, 1).
  vertice->y2 = PI / 2;
  elem* seg = d.nuevo(k_segmento, O, B);
  elem* en_seg = d.nuevo(k_punto_en_elemento, seg);
  en_seg->y2 = 0.25;
  elem* en_circ = d.nuevo(k_punto_en_elemento, circ);
  en_circ->y2 = PI / 2;

  elem* origen = d.libre(10, 10);
  ejes* a = d.ejes_en(origen, 40, 20);
  elem* dos = d.numero(2);
  elem* tres = d.numero(3);
  // Each coordinate uses its own unit: 10 + 2 · 40 = 90 and 10 + 3 · 20 = 70.
  elem* con_coord = d.nuevo(k_punto_con_coordenadas, dos, tres, a);
  elem* representado = d.nuevo(k_punto_representado, a);
  // A plotted point keeps its axis coordinates in x2 and y2, and the pass derives x and y from
  // them: 10 + 40 = 50 and 10 - 20 = -10.
  representado->x2 = 1;
  representado->y2 = -1;
  elem* en_eje = d.nuevo(k_punto_desplazado, origen, a->eje_x, dos);

  d.pasa();
  comprueba_puntos({
      {"midpoint", medio, 2, 0},
      {"half-turn", central, -1, -2},
      {"mirror", axial, 1, -2},
      {"mirror of a point on the axis", axial_en_eje, 2, 0},
      {"translation", traslado, 5, 2},
      {"translation by a null vector", traslado_nulo, 1, 2},
      {"rotation by 90 degrees", giro, 0, 1},
      {"homothety", homot, 0, 1},
      {"inverse", inverso, 1, 0},
      {"inverse of a point on the circle", inverso_en_circ, 2, 0},
      {"displaced 0.5 units of 40 pixels towards (3, 4)", desplazado, 12, 16},
      {"displaced backwards", desplazado_atras, -12, -16},
      {"vertex of a regular polygon", vertice, 0, 1},
      {"point on a segment", en_seg, 1, 0},
      {"point on a circle", en_circ, 0, 2},
      {"point with coordinates (2, 3)", con_coord, 90, 70},
      {"plotted point (1, -1)", representado, 50, -10},
      {"displaced along the x axis in axis units", en_eje, 90, 10},
  });

  // The same number in radians turns by 90 radians.
  d.doc().unidad_ang = 0;
  d.pasa();
  EXPECT_NEAR(giro->x, std::cos(90.0), tol);
  EXPECT_NEAR(giro->y, std::sin(90.0), tol);
}

TEST(Recalculo, NumeroSinValorYEjesIndefinidos) {
  doc_recalculo d;
  elem* O = d.libre(0, 0);
  elem* U = d.libre(1, 0);
  // A number without a value still counts as defined, so its children have to look beyond definido
  // when they use it.
  elem* nada = d.numero(2, false);
  elem* giro = d.nuevo(k_punto_giro, U, O, nada);
  elem* homot = d.nuevo(k_punto_homotetico, U, O, nada);
  // A target only 0.00005 away is too close to give a direction, so the point becomes undefined
  // although the two positions differ.
  elem* hacia_si_mismo = d.nuevo(k_punto_desplazado, O, d.libre(0.00005, 0), d.numero(1));
  // The centre has no inverse, since its distance of 0 would be the divisor.
  elem* inverso_centro = d.nuevo(k_punto_inverso, d.nuevo(k_circunferencia_centro_punto, O, U), O);
  ejes* a = d.ejes_en(O, 40, 40);
  elem* representado = d.nuevo(k_punto_representado, a);
  representado->x = 7;
  representado->y = 8;
  representado->x2 = 1;
  representado->y2 = 1;
  d.pasa();
  EXPECT_TRUE(nada->definido);
  EXPECT_FALSE(giro->definido);
  EXPECT_FALSE(homot->definido);
  EXPECT_FALSE(hacia_si_mismo->definido);
  EXPECT_FALSE(inverso_centro->definido);
  EXPECT_TRUE(representado->definido);
  EXPECT_DOUBLE_EQ(representado->x, 40);

  // Axes gone undefined leave a plotted point exactly as it was.
  a->definido = 0;
  // The flag was cleared by hand, so recalcula() runs on this element alone, without a pass that
  // would process the axes too. A plotted point keeps both its position and its own flag here,
  // unlike the rotation and homothety above, which become undefined.
  representado->x = 7;
  representado->definido = 1;
  recalcula(representado);
  EXPECT_EQ(representado->x, 7);
  EXPECT_TRUE(representado->definido);
}

TEST(Recalculo, CoordenadasPolares) {
  doc_recalculo d;
  d.doc().sistema_coord = 1;
  d.doc().unidad_ang = 1;
  elem* O = d.libre(5, 5);
  ejes* a = d.ejes_en(O, 40, 40);
  // Radius 2 at 90 degrees is 2 · 40 = 80 pixels straight up from (5, 5).
  elem* p = d.nuevo(k_punto_con_coordenadas, d.numero(2), d.numero(90), a);
  d.pasa();
  ASSERT_TRUE(p->definido);
  EXPECT_NEAR(p->x, 5, tol);
  EXPECT_NEAR(p->y, 85, tol);
}

TEST(Recalculo, ElementosQueNoSeRecalculan) {
  doc_recalculo d;
  const int32_t tipos[] = {k_punto_libre, k_texto, k_parametro, k_tabla, k_boton_ocultar_ver,
                           k_boton_movimiento, k_interseccion};
  for (int32_t t : tipos) {
    elem* e = d.nuevo(t);
    // Arbitrary marker values: any write by recalcula() to these fields would show up in the
    // comparisons below.
    e->x = 3.5;
    e->y2 = -2;
    e->definido = 0;
    e->subtipo = 7;
    recalcula(e);
    EXPECT_EQ(e->x, 3.5) << t;
    EXPECT_EQ(e->y2, -2) << t;
    EXPECT_EQ(e->definido, 0) << t;
    EXPECT_EQ(e->subtipo, 7) << t;
  }
  elem fuera;
  // The highest kind code is 70, so 71 falls just outside the table and has to be left alone
  // rather than used as an index.
  fuera.tipo = static_cast<tipo_elemento>(71);
  fuera.x = 1;
  recalcula(&fuera);
  EXPECT_EQ(fuera.x, 1);
}

// The two points an element stores. For a circle they are its centre and a point on it, so the
// expected values also fix where that second point is placed.
struct esperado_recta {
  std::string que;
  elem* e;
  punto p1, p2;
};

TEST(Recalculo, RectasCircunferenciasArcosYAngulos) {
  doc_recalculo d;
  elem* O = d.libre(0, 0);
  elem* B = d.libre(4, 0);
  elem* P = d.libre(1, 2);
  elem* A10 = d.libre(10, 0);
  elem* C10 = d.libre(0, 10);
  elem* base = d.nuevo(k_recta_por_2_puntos, O, B);
  // The second point is P plus the base's vector (4, 0), giving (5, 2). The perpendicular turns
  // that vector clockwise to (0, -4), giving (1, -2).
  elem* paral = d.nuevo(k_recta_paralela, base, P);
  elem* perp = d.nuevo(k_recta_perpendicular, base, P);
  elem* bis = d.nuevo(k_bisectriz, A10, O, C10);
  elem* med = d.nuevo(k_mediatriz, O, B);
  elem* seg = d.nuevo(k_segmento, O, B);
  elem* vec = d.nuevo(k_vector, B, P);
  elem* semi = d.nuevo(k_semirecta_por_2_puntos, P, O);
  // With no usable direction the line falls back to (0, -1), so its second point is (1, 1).
  elem* por_p = d.nuevo(k_recta_por_punto, P);  // stored direction (0,0)-(0,0)
  elem* semi_p = d.nuevo(k_semirecta_por_punto, P);
  semi_p->x = 0;
  semi_p->y = 0;
  // The stored vector (3, 1) is carried to P: (1, 2) + (3, 1) = (4, 3).
  semi_p->x2 = 3;
  semi_p->y2 = 1;
  elem* c16 = d.nuevo(k_circunferencia_centro, P);
  c16->x = 0;
  c16->y = 0;
  // Only the length of (3, 4), which is 5, survives as the radius. The second point is then placed
  // directly above the centre, at (1, 7).
  c16->x2 = 3;
  c16->y2 = 4;
  // A zero radius is raised to 0.0001, which keeps the two stored points distinct.
  elem* c16_cero = d.nuevo(k_circunferencia_centro, P);
  elem* c18 = d.nuevo(k_circunferencia_radio_centro, P, O, B);
  elem* arco = d.nuevo(k_arco_3_puntos, d.libre(1, 0), d.libre(0, 1), d.libre(-1, 0));
  elem* arco_h = d.nuevo(k_arco_3_puntos, d.libre(1, 0), d.libre(0, -1), d.libre(-1, 0));
  // The angle runs anticlockwise from the first parent's side to the third's, so swapping the
  // sides below turns pi/2 into 3·pi/2. The mark's radius in x2 is y times the shorter side, with
  // a minimum of 8: 50 · 0.13 = 6.5 becomes 8, while 100 · 0.13 = 13 stays.
  elem* ang = d.nuevo(k_angulo, d.libre(100, 0), O, d.libre(0, 50));
  ang->y = 0.13;
  elem* ang2 = d.nuevo(k_angulo, d.libre(0, 100), O, d.libre(200, 0));
  ang2->y = 0.13;

  d.pasa();
  const std::vector<esperado_recta> casos = {
      {"parallel", paral, {1, 2}, {5, 2}},
      {"perpendicular", perp, {1, 2}, {1, -2}},
      {"bisector", bis, {0, 0}, {5, 5}},
      {"perpendicular bisector", med, {2, 0}, {2, -4}},
      {"segment", seg, {0, 0}, {4, 0}},
      {"vector", vec, {4, 0}, {1, 2}},
      {"ray", semi, {1, 2}, {0, 0}},
      {"line through P with a lost direction", por_p, {1, 2}, {1, 1}},
      {"ray through P keeps its direction", semi_p, {1, 2}, {4, 3}},
      {"circle keeps its radius", c16, {1, 2}, {1, 7}},
      {"circle of radius 0", c16_cero, {1, 2}, {1, 2.0001}},
      {"circle with radius |OB|", c18, {1, 2}, {5, 2}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    ASSERT_TRUE(c.e->definido);
    EXPECT_NEAR(c.e->x, c.p1.x, tol);
    EXPECT_NEAR(c.e->y, c.p1.y, tol);
    EXPECT_NEAR(c.e->x2, c.p2.x, tol);
    EXPECT_NEAR(c.e->y2, c.p2.y, tol);
  }
  ASSERT_TRUE(arco->definido);
  EXPECT_NEAR(arco->x, 0, tol);
  EXPECT_NEAR(arco->y, 0, tol);
  // 1 for an arc that runs anticlockwise through its middle point, 0 for a clockwise one.
  EXPECT_EQ(arco->subtipo, 1);
  EXPECT_EQ(arco_h->subtipo, 0);
  EXPECT_NEAR(ang->x, PI / 2, tol);
  EXPECT_DOUBLE_EQ(ang->x2, 8.0);  // 50 * 0.13 = 6.5 is below the floor
  EXPECT_NEAR(ang2->x, 3 * PI / 2, tol);
  EXPECT_NEAR(ang2->x2, 13.0, tol);
}

// Side i joins vertex i to the next, and the last one closes the figure. Since a and b coincide,
// only side 0 loses its definition, and the polygon as a whole stays defined.
TEST(Recalculo, PoligonoConVerticesRepetidos) {
  doc_recalculo d;
  elem* a = d.libre(0, 0);
  elem* b = d.libre(0, 0);
  elem* c = d.libre(1, 0);
  poligono* p = d.poligono_de({a, b, c});
  d.pasa();
  EXPECT_TRUE(p->definido);
  EXPECT_FALSE(p->lados[0].definido);
  EXPECT_TRUE(p->lados[1].definido);
  EXPECT_TRUE(p->lados[2].definido);
  EXPECT_EQ(p->lados[1].x2, 1);
}

// Moves Q onto P and back again. Every dependent must become undefined while they coincide, then
// return to exactly the state it had before, with nothing lost in between.
TEST(Recalculo, PuntosCoincidentesYSeparados) {
  doc_recalculo d;
  elem* P = d.libre(0, 0);
  elem* Q = d.libre(4, 0);
  elem* C = d.libre(1, 3);
  elem* recta = d.nuevo(k_recta_por_2_puntos, P, Q);
  elem* semi = d.nuevo(k_semirecta_por_2_puntos, P, Q);
  elem* seg = d.nuevo(k_segmento, P, Q);
  elem* vec = d.nuevo(k_vector, P, Q);
  elem* med = d.nuevo(k_mediatriz, P, Q);
  elem* circ = d.nuevo(k_circunferencia_centro_punto, P, Q);
  elem* en_seg = d.nuevo(k_punto_en_elemento, seg);
  en_seg->y2 = 0.75;
  elem* perp = d.nuevo(k_recta_perpendicular, recta, C);
  elem* corte = d.corte(recta, d.nuevo(k_recta_por_2_puntos, C, d.libre(1, -3)), 0);
  elem* dist = d.nuevo(k_distancia_punto_recta, C, recta);
  elem* largo = d.nuevo(k_longitud_segmento, seg);
  elem* arco = d.nuevo(k_arco_3_puntos, P, C, Q);
  elem* ang = d.nuevo(k_valor_angulo, Q, P, C);
  elem* en_med = d.nuevo(k_punto_en_elemento, med);
  en_med->y2 = 2;
  std::vector<elem*> dependientes = {recta, semi, seg,  vec,  med,  circ, en_seg,
                                     perp,  corte, dist, largo, arco, ang,  en_med};

  d.pasa();
  // The defaulted comparison is exact, with no tolerance, so any drift between two passes over the
  // same input fails. A NaN would fail too, as it never equals itself.
  struct foto {
    int32_t definido, subtipo;
    double x, y, x2, y2;
    bool operator==(const foto&) const = default;
  };
  // Walks the whole list, so parents and auxiliary elements are compared as well as the listed
  // dependents.
  auto toma = [&] {
    std::vector<foto> v;
    for (elem* e = d.primero(); e; e = e->sig)
      v.push_back({e->definido, e->subtipo, e->x, e->y, e->x2, e->y2});
    return v;
  };
  for (elem* e : dependientes) EXPECT_TRUE(e->definido) << e->tipo;
  EXPECT_NEAR(en_seg->x, 3, tol);
  EXPECT_NEAR(corte->x, 1, tol);
  // Distances are reported in units of 40 pixels.
  EXPECT_NEAR(dist->x, 3.0 / 40, tol);
  const auto antes = toma();

  Q->x = 0;
  d.pasa();
  for (elem* e : dependientes) EXPECT_FALSE(e->definido) << e->tipo;

  Q->x = 4;
  d.pasa();
  EXPECT_EQ(toma(), antes);
}

TEST(Recalculo, FalloDeComaFlotanteDejaIndefinido) {
  doc_recalculo d;
  elem* C = d.libre(0, 0);
  elem* circ = d.nuevo(k_circunferencia_centro_punto, C, d.libre(5, 0));
  elem* sobre_centro = d.libre(0, 0);
  // Travelling along the circle through its own centre divides by zero.
  elem* desplazado = d.nuevo(k_punto_desplazado, sobre_centro, circ, d.numero(1));
  // The failure has to pass to this child, whereas despues, which does not depend on it, must
  // still be computed: one failing element does not end the pass.
  elem* hijo = d.nuevo(k_punto_medio, desplazado, C);
  elem* despues = d.nuevo(k_punto_medio, C, d.libre(2, 2));
  d.pasa();
  EXPECT_FALSE(desplazado->definido);
  EXPECT_TRUE(std::isfinite(desplazado->x));
  EXPECT_FALSE(hijo->definido);
  EXPECT_TRUE(despues->definido);
  EXPECT_NEAR(despues->x, 1, tol);

  // Now on the circle, 5 from its centre, so the division works and both elements recover in a
  // single pass.
  sobre_centro->x = 5;
  d.pasa();
  EXPECT_TRUE(desplazado->definido);
  EXPECT_TRUE(hijo->definido);
}

}  // namespace
