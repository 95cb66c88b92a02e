// Every geometric, transformation, check, measure and coordinate tool driven
// by clicks: the kinds made, their parents in the tools' orders, and the
// coordinates checked against the geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "construccion_prueba.h"
#include "drawing/dibujo_previos.h"
#include "kernel/constantes.h"
#include "documents/deshacer.h"
#include "kernel/expresiones.h"

namespace {

// Each row runs on its own fixture, so a click's number is also the place in the element list of
// the free point it made.
struct clic_vacio {
  int modo;
  int clics;          // clicks on empty space, at the points below
  // Free points count too: a segment's two clicks give 3, two points and the segment. A line
  // through a point gives only 2, since its second click leaves no point behind.
  size_t elementos;   // elements made
  int tipo;           // kind of the last one
  // The circle by radius has {2, 1, 0}: its padre1 is the point of the third click and its padre3
  // that of the first.
  int orden[3];       // which click gave padre1, padre2, padre3 (-1: none)
};

// A row takes its clicks from the front. The first three places form a triangle, so the arc, angle
// and bisector tools never get three points in line.
const double puntos[5][2] = {{-100, 0}, {100, 0}, {0, 120}, {-60, -80}, {70, -90}};

TEST(Herramientas, ClicsEnElVacioHacenPuntosLibresYElElementoDeLaHerramienta) {
  const clic_vacio casos[] = {
      {modo_segmento, 2, 3, k_segmento, {0, 1, -1}},
      {modo_vector, 2, 3, k_vector, {0, 1, -1}},
      {modo_punto_medio, 2, 3, k_punto_medio, {0, 1, -1}},
      {modo_mediatriz, 2, 3, k_mediatriz, {0, 1, -1}},
      {modo_recta, 2, 2, k_recta_por_punto, {0, -1, -1}},
      {modo_semirecta, 2, 2, k_semirecta_por_punto, {0, -1, -1}},
      {modo_circunferencia, 2, 2, k_circunferencia_centro, {0, -1, -1}},
      {modo_arco, 3, 4, k_arco_3_puntos, {0, 1, 2}},
      {modo_angulo, 3, 4, k_angulo, {0, 1, 2}},
      {modo_bisectriz, 3, 4, k_bisectriz, {0, 1, 2}},
      {modo_circunferencia_radio, 3, 4, k_circunferencia_radio_centro, {2, 1, 0}},
      {modo_ejes, 1, 2, k_ejes_coordenadas, {0, -1, -1}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modo);
    // Built inside the loop so that every row starts from an empty list; with elements left by an
    // earlier row the sizes and the indices from orden would not match.
    construccion_prueba v;
    v.herramienta(c.modo);
    for (int i = 0; i < c.clics; ++i) v.clic(puntos[i][0], puntos[i][1]);
    const auto l = v.lista();
    ASSERT_EQ(l.size(), c.elementos);
    elem* e = l.back();
    EXPECT_EQ(e->tipo, c.tipo);
    elem* padres[3] = {e->padre1, e->padre2, e->padre3};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(padres[k], c.orden[k] < 0 ? nullptr : l[static_cast<size_t>(c.orden[k])]);
    // The bound leaves out the last element, which is the tool's own. Each one before it must be a
    // free point exactly where its click fell.
    for (size_t i = 0; i + 1 < l.size(); ++i) {
      EXPECT_EQ(l[i]->tipo, k_punto_libre);
      EXPECT_DOUBLE_EQ(l[i]->x, puntos[i][0]);
      EXPECT_DOUBLE_EQ(l[i]->y, puntos[i][1]);
    }
  }
}

// The second click lands on empty space and is kept in x2, y2 of the new element itself, not as a
// parent point.
TEST(Herramientas, UnaRectaPorUnPuntoApuntaAlClicYUnaCircunferenciaTomaSuRadio) {
  construccion_prueba v;
  v.herramienta(modo_recta);
  v.clic(-100, 0);
  v.clic(50, 80);
  elem* r = v.ultimo();
  EXPECT_EQ(r->tipo, k_recta_por_punto);
  EXPECT_DOUBLE_EQ(r->x2, 50);
  EXPECT_DOUBLE_EQ(r->y2, 80);
  v.herramienta(modo_circunferencia);
  v.clic(0, 0);
  v.clic(30, 40);
  elem* c = v.ultimo();
  ASSERT_EQ(c->tipo, k_circunferencia_centro);
  // x, y is the centre and x2, y2 the clicked place on the rim, so the radius is hypot(30, 40) =
  // 50.
  EXPECT_DOUBLE_EQ(std::hypot(c->x2 - c->x, c->y2 - c->y), 50.0);
}

TEST(Herramientas, ElPuntoMedioEstaEnMedio) {
  construccion_prueba v;
  v.herramienta(modo_punto_medio);
  v.clic(-100, 40);
  v.clic(60, -20);
  elem* m = v.ultimo();
  ASSERT_TRUE(m->definido);
  // Halfway between the clicks: (-100 + 60) / 2 = -20 and (40 - 20) / 2 = 10.
  EXPECT_NEAR(m->x, -20, 1e-9);
  EXPECT_NEAR(m->y, 10, 1e-9);
}

TEST(Herramientas, ElPuntoLibreYElPuntoSobreUnaCurva) {
  construccion_prueba v;
  elem* A = v.punto_libre(-100, 0);
  elem* B = v.punto_libre(100, 0);
  elem* s = v.crea(k_segmento, A, B);
  v.herramienta(modo_punto);
  v.clic(20, 70);
  EXPECT_EQ(v.ultimo()->tipo, k_punto_libre);
  // A free point is complete with its one click, so no pick may be left waiting for the next.
  EXPECT_EQ(num_elegidos, 0);
  // The tool is not chosen again: it stays active after making a point. This click falls on the
  // segment, so the new point is tied to it.
  v.clic(50, 0);
  elem* p = v.ultimo();
  ASSERT_EQ(p->tipo, k_punto_en_elemento);
  EXPECT_EQ(p->padre1, s);
  EXPECT_NEAR(p->x, 50, 1e-6);
}

TEST(Herramientas, ParalelaYPerpendicular) {
  construccion_prueba v;
  elem* A = v.punto_libre(-100, 0);
  elem* B = v.punto_libre(100, 0);
  elem* s = v.crea(k_segmento, A, B);
  // The line first, then empty space: a free point there and the line.
  v.herramienta(modo_recta_paralela);
  // On the segment but well away from A and B, so the line is picked and not one of its ends.
  v.clic(40, 0);
  EXPECT_EQ(lista_excluidos[0], s);
  v.clic(0, 100);
  elem* r = v.ultimo();
  ASSERT_EQ(r->tipo, k_recta_paralela);
  EXPECT_EQ(r->padre1, s);
  ASSERT_EQ(r->padre2->tipo, k_punto_libre);
  EXPECT_DOUBLE_EQ(r->padre2->y, 100);
  // A point first, then empty space: nothing.
  v.herramienta(modo_recta_perpendicular);
  const size_t antes = v.cuantos();
  v.clic(-100, 0);
  v.clic(0, -150);
  EXPECT_EQ(v.cuantos(), antes);
  // The click on empty space did not drop the point picked before it, so this one completes the
  // pair. The line becomes padre1 although it was picked second.
  v.clic(60, 0);
  ASSERT_EQ(v.ultimo()->tipo, k_recta_perpendicular);
  EXPECT_EQ(v.ultimo()->padre1, s);
  EXPECT_EQ(v.ultimo()->padre2, A);
}

TEST(Herramientas, ElHexagonoRegularTieneElLadoIgualAlRadio) {
  construccion_prueba v;
  v.herramienta(modo_poligono_regular);
  v.clic(0, 0);
  v.clic(100, 0);
  // The centre and the first vertex are picked; the number of sides is still open.
  EXPECT_EQ(num_elegidos, 2);
  // Clicked before the mouse has chosen a polygon: nothing is made.
  const size_t antes = v.cuantos();
  v.clic(50, 80);
  EXPECT_EQ(v.cuantos(), antes);
  // What the mouse move chooses a sixth of a turn past the vertex (the
  // chooser turns clockwise on the world's axes).
  int n = 0, k = 0;
  // (50, -86.6) is the vertex (100, 0) turned 60 degrees clockwise about the centre, one sixth of
  // a turn: six sides, joined one vertex to the next.
  elige_poligono_regular(n, k, {0, 0}, {100, 0}, {50, -86.6});
  ASSERT_EQ(n, 6);
  ASSERT_EQ(k, 1);
  // Until the last click elem_nuevo carries the choice: the number of sides in subtipo and the
  // step between joined vertices in tipo, which is why a plain number is cast to an element kind.
  elem_nuevo->subtipo = n;
  elem_nuevo->tipo = static_cast<tipo_elemento>(k);
  v.clic(50, 86);
  poligono* p = como<poligono>(v.ultimo());
  ASSERT_EQ(p->tipo, k_poligono);
  ASSERT_EQ(p->n_lados, 6);
  // In a regular hexagon the side equals the radius, so both the length of each side and the
  // distance of its start from the centre at the origin must be 100.
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(std::hypot(p->lados[i].x2 - p->lados[i].x, p->lados[i].y2 - p->lados[i].y), 100.0, 1e-9);
    EXPECT_NEAR(std::hypot(p->lados[i].x, p->lados[i].y), 100.0, 1e-9);
  }
  EXPECT_EQ(v.f->modo, modo_poligono_regular);
}

TEST(Herramientas, LaEstrellaCincoDos) {
  construccion_prueba v;
  v.herramienta(modo_poligono_regular);
  v.clic(0, 0);
  v.clic(100, 0);
  const double a = 144.0 * pi / 180.0;  // beyond a half turn clockwise: a star
  int n = 0, k = 0;
  // 144 degrees counter-clockwise is 216 clockwise, three fifths of a turn. The chooser answers
  // with five vertices, each joined to the second one after it.
  elige_poligono_regular(n, k, {0, 0}, {100, 0}, {100 * std::cos(a), 100 * std::sin(a)});
  ASSERT_EQ(n, 5);
  ASSERT_EQ(k, 2);
  elem_nuevo->subtipo = n;
  elem_nuevo->tipo = static_cast<tipo_elemento>(k);
  v.clic(-80, -60);
  poligono* p = como<poligono>(v.ultimo());
  ASSERT_EQ(p->n_lados, 5);
  // The chord over two fifths of a turn is 2 * 100 * sin(72 degrees), about 190.2. A plain
  // pentagon would have sides of about 117.6, so the check tells the two apart.
  const double cuerda = 2 * 100 * std::sin(2 * pi / 5);  // the pentagram's side
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(std::hypot(p->lados[i].x2 - p->lados[i].x, p->lados[i].y2 - p->lados[i].y), cuerda, 1e-9);
}

TEST(Herramientas, UnaConicaYUnaCircunferenciaSeCortanEnCuatroPuntos) {
  construccion_prueba v;
  // The ellipse x^2/200^2 + y^2/100^2 = 1 by five clicks.
  v.herramienta(modo_conica);
  // The fifth place lies on the ellipse too: 120^2 / 200^2 + 80^2 / 100^2 = 0.36 + 0.64 = 1.
  const double e[5][2] = {{200, 0}, {0, 100}, {-200, 0}, {0, -100}, {120, 80}};
  for (auto& p : e) v.clic(p[0], p[1]);
  elem* con = v.ultimo();
  ASSERT_EQ(con->tipo, k_conica_5_puntos);
  EXPECT_EQ(como<conica>(con)->puntos5[4], v.lista()[4]);
  elem* O = v.punto_libre(0, 0);
  elem* R = v.punto_libre(150, 0);
  elem* c = v.crea(k_circunferencia_centro_punto, O, R);
  v.herramienta(modo_interseccion);
  // One of the conic's own points lies here as well, yet the intersection tool must pick the
  // curve.
  v.clic(-200, 0);
  EXPECT_EQ(lista_excluidos[0], con);
  v.clic(0, -150);
  const auto l = v.lista();
  // Five points and the conic, then O, R and the circle make 9. The radius 150 lies between the
  // half axes 100 and 200, so the curves cross four times: 9 + 4 = 13.
  ASSERT_EQ(l.size(), 13u);
  for (size_t i = 9; i < 13; ++i) {
    elem* p = l[i];
    ASSERT_EQ(p->tipo, k_punto_interseccion);
    ASSERT_TRUE(p->definido);
    // Each crossing is checked against both curves, the circle here and the ellipse next, so the
    // order of the four does not matter.
    EXPECT_NEAR(std::hypot(p->x, p->y), 150.0, 1e-6);
    EXPECT_NEAR(p->x * p->x / 40000 + p->y * p->y / 10000, 1.0, 1e-6);
  }
  (void)c;
}

TEST(Herramientas, DosRectasSeCortanEnUnPunto) {
  construccion_prueba v;
  elem* a = v.crea(k_segmento, v.punto_libre(-100, -100), v.punto_libre(100, 100));
  elem* b = v.crea(k_segmento, v.punto_libre(-100, 100), v.punto_libre(100, -100));
  v.herramienta(modo_interseccion);
  // (50, 0) lies off both diagonals, which cross at the origin.
  v.clic(50, 0);  // empty: nothing
  EXPECT_EQ(num_elegidos, 0);
  v.clic(50, 50);
  v.clic(-50, 50);
  elem* p = v.ultimo();
  ASSERT_EQ(p->tipo, k_punto_interseccion);
  EXPECT_NEAR(p->x, 0, 1e-9);
  EXPECT_NEAR(p->y, 0, 1e-9);
  (void)a;
  (void)b;
}

TEST(Herramientas, LugarValidoEInvalido) {
  construccion_prueba v;
  elem* O = v.punto_libre(0, 0);
  elem* c = v.crea(k_circunferencia_centro_punto, O, v.punto_libre(100, 0));
  elem* Q = v.punto_libre(200, 200);
  v.herramienta(modo_punto);
  // The circle has radius 100, so this click makes a point tied to it, which can drive the locus.
  v.clic(0, 100);
  elem* P = v.ultimo();
  ASSERT_EQ(P->tipo, k_punto_en_elemento);
  ASSERT_EQ(P->padre1, c);
  elem* M = v.crea(k_punto_medio, P, Q);
  v.herramienta(modo_lugar_geometrico);
  // The traced point is picked first and the driver second. M stands at (100, 150), halfway
  // between P and Q, clear of both.
  v.clic(M->x, M->y);
  v.clic(P->x, P->y);
  EXPECT_EQ(v.ultimo()->tipo, k_lugar_geometrico);
  EXPECT_EQ(v.ultimo()->padre1, M);
  EXPECT_EQ(v.ultimo()->padre2, P);
  // A traced point that does not depend on the driver: nothing.
  const size_t antes = v.cuantos();
  // Q is a free point, so moving P cannot move it. The refused pair must also leave no pick
  // behind.
  v.clic(200, 200);
  v.clic(P->x, P->y);
  EXPECT_EQ(v.cuantos(), antes);
  EXPECT_EQ(num_elegidos, 0);
}

// --- transformations -------------------------------------------------------------

struct figura_transformaciones : construccion_prueba {
  // Members are initialised in the order they are declared, so O has to stay above circ, which is
  // built on it.
  elem* P = punto_libre(100, 50);
  elem* O = punto_libre(0, 0);
  elem* eje = crea(k_recta_por_2_puntos, punto_libre(-200, -10), punto_libre(200, -10));
  // The rim point is at (-100, 0) so that a click at (0, 100) meets the bare circle and not a
  // point.
  elem* circ = crea(k_circunferencia_centro_punto, O, punto_libre(-100, 0));
  elem* parametro(double x) {
    // The value goes in through this global, so it must be set before the parameter is created.
    valor_resultado = x;
    return crea(k_parametro);
  }
};

TEST(Herramientas, LaImagenDeUnPuntoPorCadaTransformacion) {
  {
    figura_transformaciones v;
    v.herramienta(modo_simetria_central);
    v.clic(100, 50);
    v.clic(0, 0);
    EXPECT_EQ(v.ultimo()->tipo, k_punto_simetria_central);
    EXPECT_NEAR(v.ultimo()->x, -100, 1e-9);
    EXPECT_NEAR(v.ultimo()->y, -50, 1e-9);
  }
  {
    figura_transformaciones v;
    v.herramienta(modo_simetria_axial);
    v.clic(100, 50);
    v.clic(50, -10);
    EXPECT_EQ(v.ultimo()->tipo, k_punto_simetria_axial);
    EXPECT_EQ(v.ultimo()->padre2, v.eje);
    EXPECT_NEAR(v.ultimo()->x, 100, 1e-9);
    // P is 60 above the axis y = -10, so its image is 60 below it, at -70.
    EXPECT_NEAR(v.ultimo()->y, -70, 1e-9);
  }
  {
    figura_transformaciones v;
    elem* S = v.punto_libre(-150, 150);
    elem* F = v.punto_libre(-120, 190);
    elem* vec = v.crea(k_vector, S, F);
    v.herramienta(modo_traslacion);
    v.clic(100, 50);
    // The middle of the vector, away from its ends. The image keeps those ends S and F as parents,
    // not the vector, and moves P by (30, 40).
    v.clic(-135, 170);  // the vector: the image at once
    elem* t = v.ultimo();
    EXPECT_EQ(t->tipo, k_punto_traslacion);
    EXPECT_EQ(t->padre2, S);
    EXPECT_EQ(t->padre3, F);
    EXPECT_NEAR(t->x, 130, 1e-9);
    EXPECT_NEAR(t->y, 90, 1e-9);
    // By two points it completes at the third click.
    v.clic(100, 50);
    v.clic(-150, 150);
    EXPECT_EQ(v.ultimo(), t);
    v.clic(-120, 190);
    EXPECT_NE(v.ultimo(), t);
    EXPECT_NEAR(v.ultimo()->x, 130, 1e-9);
    (void)vec;
  }
  {
    figura_transformaciones v;
    doc_actual->unidad_ang = 1;  // degrees
    elem* a = v.parametro(90);
    v.herramienta(modo_giro);
    v.clic(100, 50);
    v.clic(0, 0);
    // With the point and the centre picked, the tool lets through only what it still lacks:
    // numbers, no longer points.
    EXPECT_EQ(filtro_actual[clase_punto], 0);
    EXPECT_EQ(filtro_actual[clase_numero], 1);
    v.clic_sobre(a);
    elem* g = v.ultimo();
    ASSERT_EQ(g->tipo, k_punto_giro);
    // A quarter turn counter-clockwise (angles in degrees in a new document).
    EXPECT_NEAR(g->x, -50, 1e-9);
    EXPECT_NEAR(g->y, 100, 1e-9);
  }
  {
    figura_transformaciones v;
    elem* k = v.parametro(2);
    v.herramienta(modo_homotecia);
    v.clic(100, 50);
    v.clic(0, 0);
    v.clic_sobre(k);
    EXPECT_EQ(v.ultimo()->tipo, k_punto_homotetico);
    EXPECT_NEAR(v.ultimo()->x, 200, 1e-9);
    EXPECT_NEAR(v.ultimo()->y, 100, 1e-9);
  }
  // The picks may come in either order, but the circle must end up as padre1 and the point as
  // padre2.
  for (bool circulo_primero : {true, false}) {
    figura_transformaciones v;
    v.herramienta(modo_inversion);
    if (circulo_primero) {
      v.clic(0, 100);
      v.clic(100, 50);
    } else {
      v.clic(100, 50);
      v.clic(0, 100);
    }
    elem* i = v.ultimo();
    ASSERT_EQ(i->tipo, k_punto_inverso);
    EXPECT_EQ(i->padre1, v.circ);
    EXPECT_EQ(i->padre2, v.P);
    // The image lies on the ray from the centre, scaled by r^2 / d^2 = 10000 / 12500 = 0.8, which
    // takes (100, 50) to (80, 40).
    EXPECT_NEAR(i->x, 80, 1e-9);
    EXPECT_NEAR(i->y, 40, 1e-9);
  }
}

// --- checks, measures and coordinates ---------------------------------------------

struct figura_medidas : construccion_prueba {
  elem* A = punto_libre(-100, 0);
  elem* B = punto_libre(100, 0);
  elem* C = punto_libre(-100, 100);
  elem* D = punto_libre(100, 100);
  // AB and CD are parallel, and their middles are clear of the four points, so a click there picks
  // the segment.
  elem* AB = crea(k_segmento, A, B);
  elem* CD = crea(k_segmento, C, D);
};

TEST(Herramientas, UnaComprobacionSeHaceEnSuSegundaEleccionYPasaAMover) {
  figura_medidas v;
  v.herramienta(modo_comp_paralelismo);
  v.clic(0, 0);
  EXPECT_EQ(lista_excluidos[0], v.AB);
  v.clic(0, 100);
  elem* c = v.ultimo();
  ASSERT_EQ(c->tipo, k_comprobador_paralelismo);
  EXPECT_EQ(c->padre1, v.AB);
  EXPECT_EQ(c->padre2, v.CD);
  // The result is placed where the last pick was clicked.
  EXPECT_DOUBLE_EQ(c->x2, 0);
  EXPECT_DOUBLE_EQ(c->y2, 100);
  EXPECT_EQ(v.f->modo, modo_mover);
  EXPECT_EQ(elem_bajo_cursor[0], c);

  // The tool has to be chosen anew for each check, because finishing one switches to the move
  // tool.
  v.herramienta(modo_comp_alineacion);
  v.clic(-100, 0);
  v.clic(100, 0);
  v.clic(-100, 100);
  c = v.ultimo();
  ASSERT_EQ(c->tipo, k_comprobador_alineacion);
  EXPECT_EQ(c->padre1, v.A);
  EXPECT_EQ(c->padre2, v.B);
  EXPECT_EQ(c->padre3, v.C);

  v.herramienta(modo_comp_pertenencia);
  v.clic(-100, 100);
  v.clic(30, 0);
  c = v.ultimo();
  ASSERT_EQ(c->tipo, k_comprobador_pertenencia);
  EXPECT_EQ(c->padre1, v.C);
  EXPECT_EQ(c->padre2, v.AB);
}

TEST(Herramientas, MedidasDeUnClicYDeDos) {
  figura_medidas v;
  v.herramienta(modo_longitud_distancia);
  v.clic(50, 0);
  elem* m = v.ultimo();
  ASSERT_EQ(m->tipo, k_longitud_segmento);
  EXPECT_EQ(m->padre1, v.AB);
  // y holds where along the segment it was clicked: (50 + 100) / 200 = 0.75 of the way from A to
  // B.
  EXPECT_NEAR(m->y, 0.75, 1e-9);
  // At the end of the segment the point wins over the segment, so this starts a distance between
  // two points and waits for the second.
  v.clic(-100, 0);
  v.clic(100, 100);
  m = v.ultimo();
  ASSERT_EQ(m->tipo, k_distancia_puntos);
  EXPECT_EQ(m->padre1, v.A);
  EXPECT_EQ(m->padre2, v.D);
  EXPECT_DOUBLE_EQ(m->y, 0.5);

  v.herramienta(modo_mide_angulo);
  v.clic(100, 0);
  v.clic(-100, 0);
  v.clic(-100, 100);
  m = v.ultimo();
  ASSERT_EQ(m->tipo, k_valor_angulo);
  // The second click gives the vertex of the angle.
  EXPECT_EQ(m->padre2, v.A);

  v.herramienta(modo_pendiente);
  v.clic(0, 100);
  ASSERT_EQ(v.ultimo()->tipo, k_pendiente);
  EXPECT_EQ(v.ultimo()->padre1, v.CD);
  EXPECT_NEAR(v.ultimo()->y, 0.5, 1e-9);
}

TEST(Herramientas, ProporcionDeTresPuntosAlineadosONo) {
  figura_medidas v;
  elem* E = v.punto_libre(0, 0);
  v.herramienta(modo_proporcion);
  v.clic(-100, 0);
  v.clic(0, 0);
  v.clic(100, 0);
  elem* p = v.ultimo();
  ASSERT_EQ(p->tipo, k_proporcion);
  EXPECT_EQ(p->padre2, E);
  EXPECT_EQ(v.f->modo, modo_mover);
  v.herramienta(modo_proporcion);
  const size_t antes = v.cuantos();
  v.clic(-100, 0);
  v.clic(100, 0);
  // D lies off the line AB, so there is no proportion to make: nothing is added and the three
  // picks are dropped.
  v.clic(100, 100);
  EXPECT_EQ(v.cuantos(), antes);
  EXPECT_EQ(num_elegidos, 0);
}

TEST(Herramientas, PuntoDesplazadoPorUnVectorYUnNumero) {
  figura_medidas v;
  elem* vec = v.crea(k_vector, v.punto_libre(-200, -100), v.punto_libre(-150, -100));
  valor_resultado = 3;
  elem* d = v.crea(k_parametro);
  v.herramienta(modo_punto_desplazado);
  v.clic(-100, 100);
  // The middle of the vector. Here the vector itself becomes a parent, whereas the translation
  // above takes its two ends.
  v.clic(-175, -100);
  v.clic_sobre(d);
  elem* p = v.ultimo();
  ASSERT_EQ(p->tipo, k_punto_desplazado);
  EXPECT_EQ(p->padre1, v.C);
  EXPECT_EQ(p->padre2, vec);
  EXPECT_EQ(p->padre3, d);
}

TEST(Herramientas, PuntoConCoordenadasSinEjesLosCreaYUnDeshacerQuitaTodo) {
  figura_medidas v;
  valor_resultado = 1;
  elem* a = v.crea(k_parametro);
  valor_resultado = 2;
  elem* b = v.crea(k_parametro);
  const size_t antes = v.cuantos();
  v.herramienta(modo_punto_coordenadas);
  v.clic_sobre(a);
  v.clic_sobre(b);
  const auto l = v.lista();
  // The figure has no axes, so the tool adds three elements: an origin, the axes on it and the
  // point.
  ASSERT_EQ(l.size(), antes + 3);
  EXPECT_EQ(l[antes]->tipo, k_punto_libre);
  EXPECT_EQ(l[antes + 1]->tipo, k_ejes_coordenadas);
  elem* p = l.back();
  ASSERT_EQ(p->tipo, k_punto_con_coordenadas);
  EXPECT_EQ(p->padre1, a);
  EXPECT_EQ(p->padre2, b);
  EXPECT_EQ(p->padre3, l[antes + 1]);
  // All three were made by one action, so a single undo must take them back together.
  deshaz();
  EXPECT_EQ(v.cuantos(), antes);
}

TEST(Herramientas, EjesCuadriculaYEcuacion) {
  figura_medidas v;
  v.herramienta(modo_ejes);
  // The click falls on A, which becomes the origin of the axes; no new free point is made.
  v.clic(-100, 0);
  elem* ej = v.ultimo();
  ASSERT_EQ(ej->tipo, k_ejes_coordenadas);
  EXPECT_EQ(ej->padre1, v.A);
  v.herramienta(modo_ecuacion_coordenadas);
  v.clic(-100, 100);  // one axes element: complete at once
  elem* c = v.ultimo();
  ASSERT_EQ(c->tipo, k_coordenadas_punto);
  EXPECT_EQ(c->padre1, v.C);
  EXPECT_EQ(c->padre2, ej);
}

TEST(Herramientas, TablaDeDosColumnas) {
  figura_medidas v;
  valor_resultado = 1;
  elem* a = v.crea(k_parametro);
  valor_resultado = 2;
  elem* b = v.crea(k_parametro);
  v.herramienta(modo_tabla);
  v.clic(-250, -250);  // no column yet: nothing
  EXPECT_EQ(v.ultimo(), b);
  v.clic_sobre(a);
  v.clic_sobre(b);
  // With columns picked, a click on empty space ends the choice and places the table there.
  v.clic(-250, -250);
  tabla* t = como<tabla>(v.ultimo());
  ASSERT_EQ(t->tipo, k_tabla);
  ASSERT_EQ(t->n_columnas, 2);
  EXPECT_EQ(t->columnas[0], a);
  EXPECT_EQ(t->columnas[1], b);
  EXPECT_DOUBLE_EQ(t->x2, -250);
}

TEST(Herramientas, LaGraficaDeUnaFuncionTomaUnosEjes) {
  figura_medidas v;
  // The calculator's state for the function y = X.
  int32_t infijo[cap_codigo + 1] = {};
  // The text is first turned into infix code and that into postfix code in the global
  // codigo_postfijo; the function is created only after both have succeeded.
  ASSERT_GT(traduce_expresion("X", "", 0, infijo, 1), 0);
  ASSERT_GT(a_postfija(infijo, codigo_postfijo), 0);
  texto_ed_expr = "X";
  tipo_funcion = 1;
  lista_param_calc[0] = nullptr;
  lista_func_calc[0] = nullptr;
  elem* f = v.crea(k_funcion);
  // The calculator's state is global, so it is put back before any other tool runs.
  tipo_funcion = 0;
  texto_ed_expr.clear();
  ASSERT_EQ(f->tipo, k_funcion);

  v.herramienta(modo_representar_funcion);
  v.clic_sobre(f);
  curva* g = como<curva>(v.ultimo());
  ASSERT_EQ(g->tipo, k_representacion_funcion);
  EXPECT_EQ(g->padre1, f);
  // Only the function was picked and the figure has no axes, so the tool must have supplied them
  // itself.
  ASSERT_NE(g->padre2, nullptr);
  EXPECT_EQ(g->padre2->tipo, k_ejes_coordenadas);
  EXPECT_EQ(g->definido, 1);
  EXPECT_GT(g->n_calculadas, 0);
}

}  // namespace
