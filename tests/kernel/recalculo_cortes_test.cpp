// Intersection points, measures and property checks recomputed from a
// construction built by hand; the expected values are worked out on paper.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "recalculo_fixture.h"

namespace {

// Builds small figures in a doc_recalculo document, runs a pass and compares what the elements
// hold with values worked out by hand. Derived coordinates, measures and checker results become
// current only when pasa walks the list, so tables built before a pass store element pointers and
// are read after it. A test that changes a coordinate, a unit or a mark must do so before the pass
// that is to see it. Two tests run no pass, since they check classification and parent relations
// alone.
constexpr double PI = 3.141592653589793;
constexpr double tol = 1e-9;

struct caso_corte {
  std::string que;
  elem* e;
  int caso;
  bool definido;
  double x, y;
};

// Call it after a pass. A failed ASSERT leaves only this function, so the remaining rows are
// skipped while the calling test goes on.
void comprueba(const std::vector<caso_corte>& casos) {
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(c.e->subtipo, c.caso);
    ASSERT_EQ(c.e->definido, c.definido ? 1 : 0);
    if (!c.definido) continue;
    EXPECT_NEAR(c.e->x, c.x, 1e-7);
    EXPECT_NEAR(c.e->y, c.y, 1e-7);
  }
}

// tipo_interseccion returns the case number and may swap the parents. Where a pair has two
// solutions, the number is an even base plus the solution: line and circle start at 6, so solution
// 1 gives 7, and two circles start at 12, giving 13. A segment goes before a line or a ray, a line
// before a ray, and a circle before a line or an arc; a vector and a segment keep the order given.
TEST(RecalculoCortes, ClasificacionYOrdenDeLosPadres) {
  doc_recalculo d;
  elem* A = d.libre(0, 0);
  elem* B = d.libre(4, 0);
  elem* C = d.libre(0, 3);
  elem* recta = d.nuevo(k_recta_por_2_puntos, A, B);
  elem* semi = d.nuevo(k_semirecta_por_2_puntos, A, C);
  elem* seg = d.nuevo(k_segmento, A, B);
  elem* vec = d.nuevo(k_vector, B, C);
  elem* circ = d.nuevo(k_circunferencia_centro_punto, A, B);
  elem* arco = d.nuevo(k_arco_3_puntos, A, B, C);
  elem* con = d.nuevo(k_conica_5_puntos);
  elem* lugar = d.nuevo(k_lugar_geometrico);
  // A case of -1 stands for a pair or a solution that has none, such as two free points, or
  // solution 4 of a conic and a circle.
  struct fila {
    elem *a, *b;
    int solucion, caso;
    elem* primero;
  } filas[] = {
      {vec, seg, 0, 3, vec},      {seg, vec, 0, 3, seg},     {semi, recta, 0, 2, recta},
      {recta, semi, 0, 2, recta}, {semi, seg, 0, 4, seg},    {seg, recta, 0, 1, recta},
      {recta, circ, 1, 7, circ},  {semi, arco, 0, 18, arco}, {arco, circ, 1, 23, circ},
      {con, con, 3, 33, con},     {arco, con, 2, 40, con},   {con, circ, 4, -1, con},
      {A, lugar, 0, 42, A},       {A, B, 0, -1, A},          {circ, circ, 1, 13, circ},
  };
  for (const auto& f : filas) {
    elem e;
    e.tipo = k_punto_interseccion;
    e.padre1 = f.a;
    e.padre2 = f.b;
    EXPECT_EQ(tipo_interseccion(&e, f.solucion), f.caso) << f.a->tipo << " x " << f.b->tipo;
    EXPECT_EQ(e.padre1, f.primero) << f.a->tipo << " x " << f.b->tipo;
  }
}

TEST(RecalculoCortes, RectasYCircunferencias) {
  doc_recalculo d;
  elem* O = d.libre(0, 0);
  elem* X10 = d.libre(10, 0);
  elem* recta = d.nuevo(k_recta_por_2_puntos, O, X10);
  elem* vertical = d.nuevo(k_recta_por_2_puntos, d.libre(1, -1), d.libre(1, 1));
  elem* seg = d.nuevo(k_segmento, d.libre(2, -1), d.libre(2, 1));
  // The line y = 0 meets the full lines under this segment and the ray below at (3, 0) and (4, 0).
  // Both points lie before the start at y = 1, so the two crossings end undefined.
  elem* seg_corto = d.nuevo(k_segmento, d.libre(3, 1), d.libre(3, 2));
  elem* semi = d.nuevo(k_semirecta_por_2_puntos, d.libre(4, 1), d.libre(4, 2));
  elem* circ = d.nuevo(k_circunferencia_centro_punto, d.libre(5, 0), d.libre(7, 0));
  elem* c1 = d.nuevo(k_circunferencia_centro_punto, O, d.libre(5, 0));
  elem* c2 = d.nuevo(k_circunferencia_centro_punto, d.libre(6, 0), d.libre(11, 0));
  elem* tangente = d.nuevo(k_recta_por_2_puntos, d.libre(-10, 5), d.libre(10, 5));
  elem* toca = d.nuevo(k_circunferencia_centro_punto, d.libre(10, 0), d.libre(15, 0));
  elem* seg_una = d.nuevo(k_segmento, d.libre(5, 0), d.libre(9, 0));

  // A line through a point Q of the circle: the other crossing, whatever the
  // order of the two solutions.
  elem* Q = d.libre(5, 0);
  // Both curves take the same element Q as parent, which makes it the known crossing to leave out.
  // On this circle of radius 5 the remaining one is (0, 5), and both solutions return it.
  elem* c_q = d.nuevo(k_circunferencia_centro_punto, O, Q);
  elem* por_q = d.nuevo(k_recta_por_2_puntos, Q, d.libre(0, 5));

  std::vector<caso_corte> casos = {
      {"line x line", d.corte(recta, vertical, 0), 0, true, 1, 0},
      {"line x segment", d.corte(seg, recta, 0), 1, true, 2, 0},
      {"line x segment missed", d.corte(recta, seg_corto, 0), 1, false, 0, 0},
      {"ray behind its origin", d.corte(semi, recta, 0), 2, false, 0, 0},
      {"circle x line, first", d.corte(recta, circ, 0), 6, true, 7, 0},
      {"circle x line, second", d.corte(recta, circ, 1), 7, true, 3, 0},
      {"circles, first", d.corte(c1, c2, 0), 12, true, 3, -4},
      {"circles, second", d.corte(c1, c2, 1), 13, true, 3, 4},
      {"tangent, first", d.corte(tangente, c1, 0), 6, true, 0, 5},
      {"tangent, second", d.corte(tangente, c1, 1), 7, true, 0, 5},
      {"touching circles, first", d.corte(c1, toca, 0), 12, true, 5, 0},
      {"touching circles, second", d.corte(c1, toca, 1), 13, false, 0, 0},
      {"segment crossing once, first", d.corte(seg_una, c1, 0), 8, true, 5, 0},
      {"segment crossing once, second", d.corte(seg_una, c1, 1), 9, true, 5, 0},
      {"known point, first", d.corte(por_q, c_q, 0), 6, true, 0, 5},
      {"known point, second", d.corte(por_q, c_q, 1), 7, true, 0, 5},
  };
  elem* candidato = d.corte(tangente, c1, 1);
  // This point has the parents and solution of the second tangent row, which stays defined at (0,
  // 5); the mark alone makes it undefined.
  candidato->subtipo2 = marca_candidato;
  d.pasa();
  comprueba(casos);
  EXPECT_FALSE(candidato->definido);

  // Moving the line's other point to the opposite side swaps the two
  // solutions; both elements still avoid Q.
  por_q->padre2->x = 0;
  por_q->padre2->y = -5;
  d.pasa();
  // Indices 14 and 15 are the two known point rows at the end of the table, so rows added before
  // them shift these numbers.
  EXPECT_NEAR(casos[14].e->y, -5, 1e-7);
  EXPECT_NEAR(casos[15].e->y, -5, 1e-7);
}

TEST(RecalculoCortes, Arcos) {
  doc_recalculo d;
  // The upper half of the unit circle, counter-clockwise from (1, 0).
  elem* arco = d.nuevo(k_arco_3_puntos, d.libre(1, 0), d.libre(0, 1), d.libre(-1, 0));
  // The line x = 0 cuts the full circle at (0, 1) and (0, -1); the arc holds only the first, and
  // both solutions return it.
  elem* vertical = d.nuevo(k_recta_por_2_puntos, d.libre(0, -2), d.libre(0, 2));
  elem* arriba = d.nuevo(k_recta_por_2_puntos, d.libre(2, 2), d.libre(-2, 2));
  elem* circ = d.nuevo(k_circunferencia_centro_punto, d.libre(0, 1), d.libre(0, 2));
  std::vector<caso_corte> casos = {
      {"arc x line, only the upper crossing lies on it (even)", d.corte(arco, vertical, 0), 14,
       true, 0, 1},
      {"arc x line, only the upper crossing lies on it (odd)", d.corte(arco, vertical, 1), 15,
       true, 0, 1},
      {"arc x line missing its circle", d.corte(arco, arriba, 0), 14, false, 0, 0},
  };
  elem* ca0 = d.corte(arco, circ, 0);
  elem* ca1 = d.corte(arco, circ, 1);
  d.pasa();
  comprueba(casos);
  // The circle of centre (0, 1) and radius 1 meets the unit circle at
  // (±√3/2, 1/2), both on the arc.
  EXPECT_EQ(ca0->subtipo, 22);
  EXPECT_EQ(ca0->padre1, circ);
  ASSERT_TRUE(ca0->definido);
  ASSERT_TRUE(ca1->definido);
  // Either solution may be the left one; the last check only asks that they lie on opposite sides.
  EXPECT_NEAR(std::fabs(ca0->x), std::sqrt(3.0) / 2, 1e-7);
  EXPECT_NEAR(ca0->y, 0.5, 1e-7);
  EXPECT_NEAR(ca1->x, -ca0->x, 1e-7);
}

// The relations come from shared parents, with no pass run, so A's coordinates come back exactly
// and are compared without a tolerance.
TEST(RecalculoCortes, PuntosComunesPorConstruccion) {
  doc_recalculo d;
  elem* A = d.libre(1, 2);
  elem* B = d.libre(5, 0);
  elem* C = d.libre(0, 7);
  elem* ab = d.nuevo(k_segmento, A, B);
  elem* ac = d.nuevo(k_segmento, A, C);
  elem* bc = d.nuevo(k_segmento, B, C);
  punto q1, q2;
  ASSERT_EQ(puntos_comunes(ab, ac, q1, q2), 1);
  EXPECT_EQ(q1.x, 1);
  EXPECT_EQ(q1.y, 2);
  EXPECT_EQ(puntos_comunes(ab, ab, q1, q2), 2);
  elem* med = d.nuevo(k_mediatriz, A, B);
  // The two share the parent B, but a bisector does not pass through the points it is built from.
  // Their real crossing near (3.53, 2.06) is not counted, as nothing in the construction states
  // it.
  EXPECT_EQ(puntos_comunes(med, bc, q1, q2), 0);
  elem* en_ab = d.nuevo(k_punto_en_elemento, ab);
  EXPECT_EQ(esta_en(en_ab, ab), 1);
  EXPECT_EQ(esta_en(en_ab, ac), 0);
}

// With 40 pixels per unit, lengths are divided by 40 and areas by 1600: the triangle of sides 80,
// 60 and 100 gives 240 / 40 = 6 and 2400 / 1600 = 1.5.
TEST(RecalculoMedidas, ValoresEnLasUnidadesDelDocumento) {
  doc_recalculo d;
  elem* O = d.libre(0, 0);
  elem* P80 = d.libre(80, 0);
  elem* R40 = d.libre(40, 0);
  elem* dist = d.nuevo(k_distancia_puntos, O, P80);
  elem* linea = d.nuevo(k_recta_por_2_puntos, d.libre(0, 40), d.libre(10, 40));
  elem* a_recta = d.nuevo(k_distancia_punto_recta, O, linea);
  elem* largo = d.nuevo(k_longitud_segmento, d.nuevo(k_segmento, O, P80));
  elem* circ = d.nuevo(k_circunferencia_centro_punto, O, R40);
  elem* perim_c = d.nuevo(k_longitud_circunferencia, circ);
  elem* area_c = d.nuevo(k_area_circunferencia, circ);
  poligono* tri = d.poligono_de({O, P80, d.libre(0, 60)});
  elem* perim_p = d.nuevo(k_perimetro_poligono, tri);
  elem* area_p = d.nuevo(k_area_poligono, tri);
  elem* arco = d.nuevo(k_arco_3_puntos, d.libre(40, 0), d.libre(0, 40), d.libre(-40, 0));
  elem* largo_arco = d.nuevo(k_longitud_arco, arco);
  elem* ang = d.nuevo(k_valor_angulo, d.libre(1, 0), O, d.libre(0, -1));
  elem* ang_pleno = d.nuevo(k_valor_angulo, d.libre(1, 0), O, d.libre(0, -1));
  // Only y separates this angle from ang, and it turns the result π/2 into 2π - π/2 = 3π/2.
  ang_pleno->y = -1111.0;
  elem* pend = d.nuevo(k_pendiente, d.nuevo(k_recta_por_2_puntos, O, d.libre(2, 1)));
  elem* pend_v = d.nuevo(k_pendiente, d.nuevo(k_recta_por_2_puntos, d.libre(1, 1), d.libre(1, 5)));
  // A vertical line has no slope, so the element stays defined but without a value, and x keeps
  // this 42.
  pend_v->x = 42;
  auto prop = [&](punto a, punto b, punto c) {
    return d.nuevo(k_proporcion, d.libre(a.x, a.y), d.libre(b.x, b.y), d.libre(c.x, c.y));
  };
  // The ratio is the distance AB over AC, negative when A lies between B and C. In pr2 the
  // distances 1 and 2 give -0.5; in pr4 C falls on A, the divisor is 0 and no value results.
  elem* pr1 = prop({0, 0}, {1, 0}, {2, 0});
  elem* pr2 = prop({1, 0}, {0, 0}, {3, 0});
  elem* pr3 = prop({1, 0}, {0, 0}, {2, 0});
  elem* pr4 = prop({1, 0}, {0, 0}, {1, 0});
  elem* pr_seg = d.nuevo(k_proporcion, d.nuevo(k_segmento, O, R40), d.nuevo(k_segmento, O, P80));

  d.pasa();
  struct fila {
    std::string que;
    elem* e;
    double v;
  } filas[] = {
      {"distance 80 at 40 px per cm", dist, 2.0},
      {"distance to a line", a_recta, 1.0},
      {"segment length", largo, 2.0},
      {"circumference of radius 1 cm", perim_c, 2 * PI},
      {"area of radius 1 cm", area_c, PI},
      {"perimeter 80 + 60 + 100", perim_p, 6.0},
      {"area 80 x 60 / 2", area_p, 1.5},
      {"half circle of radius 1 cm", largo_arco, PI},
      {"unoriented angle", ang, PI / 2},
      {"full-turn angle", ang_pleno, 3 * PI / 2},
      {"slope", pend, 0.5},
      {"proportion", pr1, 0.5},
      {"proportion, A between B and C", pr2, -0.5},
      {"proportion, equal distances", pr3, -1.0},
      {"ratio of segment lengths", pr_seg, 0.5},
  };
  for (const auto& f : filas) {
    SCOPED_TRACE(f.que);
    ASSERT_TRUE(f.e->definido);
    EXPECT_EQ(f.e->subtipo, con_valor);
    EXPECT_NEAR(f.e->x, f.v, tol);
  }
  EXPECT_TRUE(pend_v->definido);
  EXPECT_EQ(pend_v->subtipo, sin_valor);
  EXPECT_EQ(pend_v->x, 42);
  EXPECT_TRUE(pr4->definido);
  EXPECT_EQ(pr4->subtipo, sin_valor);

  // The new units count from the next pass on: 2 cm become 20 mm, while areas grow by 100.
  d.doc().unidad_long = 0;  // millimetres
  d.doc().unidad_ang = 1;   // degrees
  d.pasa();
  EXPECT_NEAR(dist->x, 20.0, tol);
  EXPECT_NEAR(area_c->x, 100 * PI, 1e-7);
  EXPECT_NEAR(ang->x, 90.0, tol);
  EXPECT_NEAR(ang_pleno->x, 270.0, tol);
}

TEST(RecalculoMedidas, CalculoConReferencias) {
  doc_recalculo d;
  elem* sin = d.numero(1, false);
  elem* con = d.numero(2);
  // x starts at 9 to show that a calculation whose reference has no value leaves its old result
  // alone. ref must already be in the list, because the pass goes in list order.
  auto calculo = [&](elem* ref) {
    funcion* f = d.anade(nuevo_funcion(1, 2, 1));
    f->tipo = k_calculo;
    f->subtipo = con_valor;
    f->n_referencias = 1;
    f->n_celdas = 2;
    f->referencias[0] = ref;
    f->x = 9;
    return f;
  };
  funcion* f_sin = calculo(sin);
  elem* P = d.libre(0, 0);
  elem* Q = d.libre(0, 0);
  elem* seg = d.nuevo(k_segmento, P, Q);  // undefined: equal points
  // The length of an undefined segment is undefined, and that passes on to the calculation; a
  // reference merely without a value, as in f_sin, leaves it defined.
  funcion* f_indef = calculo(d.nuevo(k_longitud_segmento, seg));
  funcion* f_con = calculo(con);
  d.pasa();
  EXPECT_TRUE(f_sin->definido);
  EXPECT_EQ(f_sin->subtipo, sin_valor);
  EXPECT_EQ(f_sin->x, 9);
  EXPECT_FALSE(f_indef->definido);
  EXPECT_TRUE(f_con->definido);
  EXPECT_EQ(f_con->celdas[1], 2);
  EXPECT_EQ(f_con->n_variables, 1);
}

TEST(RecalculoPropiedades, Comprobadores) {
  doc_recalculo d;
  elem* O = d.libre(0, 0);
  elem* B = d.libre(4, 0);
  elem* C = d.libre(0, 4);
  elem* ab = d.nuevo(k_recta_por_2_puntos, O, B);
  elem* ac = d.nuevo(k_recta_por_2_puntos, O, C);
  elem* arriba = d.nuevo(k_recta_por_2_puntos, d.libre(0, 1), d.libre(4, 1));
  elem* seg = d.nuevo(k_segmento, O, B);
  elem* semi = d.nuevo(k_semirecta_por_2_puntos, O, B);
  elem* circ = d.nuevo(k_circunferencia_centro_punto, O, B);
  elem* arco = d.nuevo(k_arco_3_puntos, B, C, d.libre(-4, 0));
  poligono* tri = d.poligono_de({O, B, C});
  elem* M = d.libre(2, 0);
  elem* atras = d.libre(-2, 0);
  elem* abajo = d.libre(0, -4);
  // The starting 7 is neither yes nor no, so a checker that writes no result can be told apart: M
  // lies on a side of tri, yet the polygon row still reads 7.
  auto comp = [&](int32_t t, elem* a, elem* b, elem* c = nullptr) {
    elem* e = d.nuevo(t, a, b, c);
    e->subtipo = 7;
    return e;
  };
  struct fila {
    std::string que;
    elem* e;
    int esperado;
  } filas[] = {
      {"parallel", comp(k_comprobador_paralelismo, ab, arriba), 1},
      {"not parallel", comp(k_comprobador_paralelismo, ab, ac), 0},
      {"perpendicular", comp(k_comprobador_perpendicularidad, ab, ac), 1},
      {"not perpendicular", comp(k_comprobador_perpendicularidad, ab, arriba), 0},
      {"on a line", comp(k_comprobador_pertenencia, atras, ab), 1},
      {"on a segment", comp(k_comprobador_pertenencia, M, seg), 1},
      {"off a segment", comp(k_comprobador_pertenencia, atras, seg), 0},
      {"behind a ray", comp(k_comprobador_pertenencia, atras, semi), 0},
      {"on a circle", comp(k_comprobador_pertenencia, abajo, circ), 1},
      {"on the circle, off the arc", comp(k_comprobador_pertenencia, abajo, arco), 0},
      {"on the arc", comp(k_comprobador_pertenencia, C, arco), 1},
      {"a polygon keeps the result", comp(k_comprobador_pertenencia, M, tri), 7},
      {"equidistant", comp(k_comprobador_equidistancia, O, B, C), 1},
      {"not equidistant", comp(k_comprobador_equidistancia, O, B, M), 0},
      {"aligned", comp(k_comprobador_alineacion, O, M, B), 1},
      {"two coincide", comp(k_comprobador_alineacion, O, d.libre(0, 0), C), 1},
      {"not aligned", comp(k_comprobador_alineacion, O, B, C), 0},
  };
  d.pasa();
  for (const auto& f : filas) {
    SCOPED_TRACE(f.que);
    EXPECT_TRUE(f.e->definido);
    EXPECT_EQ(f.e->subtipo, f.esperado);
  }
  B->x = 0;  // the segment and the line through O and B are gone
  d.pasa();
  // Rows 5 and 0 are the checkers that use seg and ab, so a parent's loss of definition reaches
  // them in the same pass.
  EXPECT_FALSE(filas[5].e->definido);
  EXPECT_FALSE(filas[0].e->definido);
}

}  // namespace
