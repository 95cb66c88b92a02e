// Derived constructions: images, regular and star polygons, points bound to
// objects and redefinitions, checked against the geometry and the list's
// invariants.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "documento_prueba.h"
#include "kernel/constantes.h"
#include "kernel/derivadas.h"
#include "kernel/primitivas.h"
#include "kernel/recalculo.h"

namespace {

// Fixture for constructions that add several elements at once. A test notes the last element, runs
// a construction through the shared slot elem_nuevo, recomputes, and inspects what was appended
// behind the noted one. The counter pasos goes up each time the prepara_paso hook fires, so a test
// can tell how many steps a construction announced.
class Derivadas : public DocumentoPrueba {
 protected:
  int pasos = 0;

  // The base set-up runs first, so the hook installed here is the one in force during the test.
  void SetUp() override {
    DocumentoPrueba::SetUp();
    ganchos.prepara_paso = [this] { ++pasos; };
  }

  // One pass from first to last is enough only while parents stand before their dependants in the
  // list; an element placed ahead of its parent would be computed from stale coordinates.
  void recalcula_todo() {
    for (elem* e = doc.primero(); e; e = e->sig) recalcula(e);
  }

  // Elements behind antes in list order, or the whole list when antes is null, which is what
  // doc.ultimo() gives on an empty document.
  std::vector<elem*> despues_de(elem* antes) {
    std::vector<elem*> v;
    for (elem* e = antes ? antes->sig : doc.primero(); e; e = e->sig) v.push_back(e);
    return v;
  }

  // The value travels through the global valor_resultado, not through an argument, so it has to be
  // set before the element is created.
  elem* numero(double v) {
    valor_resultado = v;
    return crea(k_parametro);
  }

  // The image of o under kind k with data d2, d3; the new elements.
  std::vector<elem*> imagen(elem* o, int k, elem* d2, elem* d3 = nullptr) {
    // Taken before the construction runs; afterwards the last element would already be one of the
    // new ones and the result would come out empty.
    elem* antes = doc.ultimo();
    // All three parents are written each time, so a null d3 also clears what an earlier
    // construction left in the slot.
    elem_nuevo->padre1 = o;
    elem_nuevo->padre2 = d2;
    elem_nuevo->padre3 = d3;
    crea_imagen_elemento(elem_nuevo, k);
    recalcula_todo();
    return despues_de(antes);
  }
};

// Distance between the two points an element stores: a segment's ends. The tests also apply it to
// circles, comparing an image with its original.
double largo(const elem* s) { return std::hypot(s->x2 - s->x, s->y2 - s->y); }
double dist(const elem* a, const elem* b) { return std::hypot(a->x - b->x, a->y - b->y); }

TEST_F(Derivadas, PoligonosRegularesYEstrellados) {
  struct caso {
    int n, m;
  };
  // Two convex polygons and two stars; m is how many n-ths of a turn separate consecutive
  // vertices.
  for (caso c : {caso{6, 1}, caso{5, 2}, caso{7, 3}, caso{3, 1}}) {
    SCOPED_TRACE(testing::Message() << c.n << "/" << c.m);
    borra_elementos(doc.primero(), doc.ultimo());
    elem* marcador = punto_libre(50, 50);
    elem* C = punto_libre(1, 2);
    elem* V = punto_libre(11, 2);
    lista_eleccion[0] = marcador;  // a tool's own picks survive
    lista_eleccion[1] = nullptr;
    elem* antes = doc.ultimo();
    const int pasos_antes = pasos;
    elem_nuevo->padre1 = C;
    elem_nuevo->padre2 = V;
    // The slot carries the two numbers in borrowed fields: subtipo holds n and tipo holds m, so
    // here tipo is not an element kind.
    elem_nuevo->subtipo = c.n;
    elem_nuevo->tipo = static_cast<tipo_elemento>(c.m);
    crea_poligono_regular(elem_nuevo);
    recalcula_todo();
    EXPECT_EQ(lista_eleccion[0], marcador);
    EXPECT_EQ(lista_eleccion[1], nullptr);
    // The whole polygon counts as one step, however many vertices it adds.
    EXPECT_EQ(pasos, pasos_antes + 1);

    const std::vector<elem*> nuevos = despues_de(antes);
    // V serves as a vertex, so n - 1 vertices and the polygon are added: for 6/1, five points and
    // one polygon.
    ASSERT_EQ(nuevos.size(), static_cast<size_t>(c.n));
    for (int i = 0; i + 1 < c.n; ++i) EXPECT_EQ(nuevos[static_cast<size_t>(i)]->tipo, k_vertice_poligono_regular);
    ASSERT_EQ(nuevos.back()->tipo, k_poligono);
    poligono* p = como<poligono>(nuevos.back());
    ASSERT_EQ(p->n_lados, c.n);
    EXPECT_EQ(p->lados[0].padre1, V) << "the first vertex is the user's point";
    // Chord of a circle of radius 10, the distance from C to V, spanning m/n of a turn: 6/1 gives
    // 20 * sin(30°) = 10, and 5/2 gives 20 * sin(72°), about 19.02.
    const double cuerda = 2.0 * 10.0 * std::sin(pi * c.m / c.n);
    for (int i = 0; i < c.n; ++i) {
      const elem& l = p->lados[static_cast<size_t>(i)];
      EXPECT_NEAR(dist(l.padre1, C), 10.0, 1e-9);
      EXPECT_NEAR(dist(l.padre1, l.padre2), cuerda, 1e-9) << "side " << i;
    }
    // V lies at angle 0 and each vertex advances 2 * 360 / 5 = 144 degrees: 144, 288, 432 - 360 =
    // 72, 576 - 360 = 216. This pins the order of creation, which the side lengths alone would
    // not.
    if (c.n == 5 && c.m == 2) {
      const double grados[] = {144, 288, 72, 216};
      for (int i = 0; i < 4; ++i) {
        const double a = grados[i] * pi / 180.0;
        EXPECT_NEAR(nuevos[static_cast<size_t>(i)]->x, 1 + 10 * std::cos(a), 1e-9);
        EXPECT_NEAR(nuevos[static_cast<size_t>(i)]->y, 2 + 10 * std::sin(a), 1e-9);
      }
    }
    EXPECT_EQ(invariantes(), "");
    // The next turn deletes every element, the marker included, so the picks list must not keep
    // pointing at it.
    lista_eleccion[0] = nullptr;
  }
}

// Every transformation on a segment, a circle by radius and a perpendicular
// bisector: isometries keep lengths, a homothety scales them, and applying a
// symmetry twice gives the element back.
TEST_F(Derivadas, ImagenesBajoCadaTransformacion) {
  elem* a = punto_libre(1, 1);
  elem* b = punto_libre(5, 4);
  elem* s = crea(k_segmento, a, b);
  elem* o = punto_libre(-2, 3);
  elem* e1 = punto_libre(0, -1);
  elem* e2 = punto_libre(3, 7);
  elem* eje = crea(k_recta_por_2_puntos, e1, e2);
  elem* giro = numero(50.0);
  // A negative ratio also turns the figure through the centre, but lengths grow by its absolute
  // value, hence the 1.5 in the table.
  elem* razon = numero(-1.5);
  recalcula_todo();

  struct caso {
    const char* nombre;
    int k;
    elem* d2;
    elem* d3;
    double escala;
    bool involucion;
  };
  const caso casos[] = {
      {"central", k_punto_simetria_central, o, nullptr, 1.0, true},
      {"axial", k_punto_simetria_axial, eje, nullptr, 1.0, true},
      {"translation", k_punto_traslacion, e1, e2, 1.0, false},
      {"rotation", k_punto_giro, o, giro, 1.0, false},
      {"homothety", k_punto_homotetico, o, razon, 1.5, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<elem*> v = imagen(s, c.k, c.d2, c.d3);
    // Images of the two ends, then the segment joining them. The original measures hypot(4, 3) =
    // 5, so the homothety must give 7.5.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0]->tipo, c.k);
    EXPECT_EQ(v[0]->visible, 1);
    EXPECT_EQ(v[1]->visible, 1);
    ASSERT_EQ(v[2]->tipo, k_segmento);
    ASSERT_TRUE(v[2]->definido);
    EXPECT_NEAR(largo(v[2]), c.escala * largo(s), 1e-9);
    if (c.involucion) {
      // The image itself is transformed again. Under the central symmetry about (-2, 3), (1, 1)
      // goes to (-5, 5) and then back to (1, 1).
      std::vector<elem*> w = imagen(v[2], c.k, c.d2, c.d3);
      ASSERT_EQ(w.size(), 3u);
      EXPECT_NEAR(dist(w[0], a), 0.0, 1e-9);
      EXPECT_NEAR(dist(w[1], b), 0.0, 1e-9);
    }

    // A circle by centre and radius: a hidden point on it at angle 1, its
    // hidden image, the centre's image and a circle through them.
    elem* r = crea(k_circunferencia_radio_centro, o, a, b);
    recalcula_todo();
    v = imagen(r, c.k, c.d2, c.d3);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0]->tipo, k_punto_en_elemento);
    EXPECT_EQ(v[0]->visible, 0);
    EXPECT_EQ(v[0]->y2, 1.0);
    EXPECT_EQ(v[1]->visible, 1);
    EXPECT_EQ(v[2]->visible, 0);
    ASSERT_EQ(v[3]->tipo, k_circunferencia_centro_punto);
    EXPECT_NEAR(largo(v[3]), c.escala * largo(r), 1e-9);

    // A perpendicular bisector: two hidden points at 10 and -10 and their
    // hidden images; the image line is the bisector of the images of A and B
    // for the isometries.
    elem* med = crea(k_mediatriz, a, b);
    recalcula_todo();
    v = imagen(med, c.k, c.d2, c.d3);
    ASSERT_EQ(v.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[static_cast<size_t>(i)]->visible, 0);
    EXPECT_EQ(v[0]->y2, 10.0);
    EXPECT_EQ(v[1]->y2, -10.0);
    ASSERT_EQ(v[4]->tipo, k_recta_por_2_puntos);
    // The hidden points lie 20 apart on the bisector, so their images are 20 apart under an
    // isometry and 30 under the homothety.
    EXPECT_NEAR(dist(v[2], v[3]), c.escala * 20.0, 1e-9);
  }
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Derivadas, ImagenDeRectaDePoligonoYClasesSinImagen) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(4, 0);
  elem* c = punto_libre(0, 3);
  elem* o = punto_libre(10, 10);
  elem* r = crea(k_recta_por_2_puntos, a, b);
  elem* pol = crea(k_poligono, nullptr, nullptr, nullptr, {a, b, c});
  elem* ang = crea(k_angulo, a, b, c);
  recalcula_todo();

  std::vector<elem*> v = imagen(r, k_punto_simetria_central, o);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0]->visible, 1);
  // Only the first defining point's image is shown for a line, whereas a segment shows both ends.
  EXPECT_EQ(v[1]->visible, 0);
  EXPECT_EQ(v[2]->tipo, k_recta_por_2_puntos);

  // A pick already in the list must survive, as with the regular polygon.
  lista_eleccion[0] = o;
  lista_eleccion[1] = nullptr;
  v = imagen(pol, k_punto_simetria_central, o);
  EXPECT_EQ(lista_eleccion[0], o);
  EXPECT_EQ(lista_eleccion[1], nullptr);
  lista_eleccion[0] = nullptr;
  ASSERT_EQ(v.size(), 4u);
  poligono* p = como<poligono>(v[3]);
  ASSERT_EQ(p->n_lados, 3);
  // The 3-4-5 triangle keeps its perimeter of 12 and its area of 6.
  EXPECT_NEAR(perimetro_poligono(p), perimetro_poligono(pol), 1e-9);
  EXPECT_NEAR(area_poligono(p), area_poligono(pol), 1e-9);

  const int antes = longitud();
  // An angle has no image: nothing is appended, and the unchanged length shows that nothing was
  // inserted elsewhere either.
  EXPECT_TRUE(imagen(ang, k_punto_simetria_central, o).empty());
  EXPECT_EQ(longitud(), antes);
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Derivadas, PuntoNuevoSobreObjetos) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(10, 0);
  elem* s = crea(k_segmento, a, b);
  elem* c = crea(k_circunferencia_centro_punto, a, b);
  elem* r = crea(k_recta_por_2_puntos, a, b);
  recalcula_todo();

  // With no existing point given, a new one is made. Its y2 is the position along the segment as a
  // fraction: 3 of 10 gives 0.3, and the 0.5 off the line is dropped.
  elem* p = crea_punto_sobre_objeto(s, nullptr, 0, {3, 0.5});
  ASSERT_EQ(p->tipo, k_punto_en_elemento);
  EXPECT_EQ(p->padre1, s);
  EXPECT_NEAR(p->y2, 0.3, 1e-12);
  EXPECT_NEAR(p->x, 3.0, 1e-9);

  // On a circle y2 is the angle in radians; the requested (0, 5) fixes only the direction, and the
  // point lands at distance 10.
  p = crea_punto_sobre_objeto(c, nullptr, 0, {0, 5});
  EXPECT_NEAR(p->y2, pi / 2, 1e-12);
  EXPECT_NEAR(dist(p, a), 10.0, 1e-9);

  // A line is not cut off at its defining points, so the fraction may be negative: -5 / 10 = -0.5.
  p = crea_punto_sobre_objeto(r, nullptr, 0, {-5, 3});
  EXPECT_NEAR(p->y2, -0.5, 1e-12);
  EXPECT_NEAR(p->x, -5.0, 1e-9);
  EXPECT_NEAR(p->y, 0.0, 1e-9);
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Derivadas, UnPuntoLibreSeLigaAUnaCircunferenciaPosterior) {
  elem* q = punto_libre(3, 4);
  elem* m = crea(k_punto_medio, q, punto_libre(0, 0));
  elem* o = punto_libre(20, 0);
  elem* c = crea(k_circunferencia_centro_punto, o, punto_libre(25, 0));
  elem* otro = punto_libre(-1, -1);
  recalcula_todo();
  int repintados = 0;
  ganchos.repinta = [&] { ++repintados; };

  // Here an existing free point is bound in place and returned. From (20, 9) it projects straight
  // down onto the circle of radius 5 about (20, 0), giving (20, 5).
  EXPECT_EQ(crea_punto_sobre_objeto(c, q, 1, {20, 9}), q);
  EXPECT_EQ(repintados, 1);
  EXPECT_EQ(q->tipo, k_punto_en_elemento);
  EXPECT_EQ(q->padre1, c);
  EXPECT_NEAR(dist(q, o), 5.0, 1e-9);
  EXPECT_NEAR(q->x, 20.0, 1e-9);
  EXPECT_NEAR(q->y, 5.0, 1e-9);
  EXPECT_EQ(doc.ultimo(), m) << "the point and its dependants follow the circle";
  // The point stood before the circle it now depends on, so it moves to the back and takes its
  // midpoint along, in the order parent, then dependant.
  EXPECT_EQ(q->sig, m);
  EXPECT_EQ(elemento_anterior(q), otro);
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Derivadas, ReordenarNoCambiaNadaSiYaVaDetras) {
  elem* n = punto_libre(0, 0);
  elem* v = punto_libre(1, 1);
  elem* d = crea(k_punto_medio, v, n);
  // The point already stands behind n, so the list must keep the order n, v, d.
  reordena_dependientes(v, n);
  EXPECT_EQ(doc.primero(), n);
  EXPECT_EQ(n->sig, v);
  EXPECT_EQ(v->sig, d);
  EXPECT_EQ(doc.ultimo(), d);
}

TEST_F(Derivadas, RedefinirUnPuntoConservaLasInvariantes) {
  struct caso {
    bool etiqueta_nuevo;
  };
  for (caso k : {caso{false}, caso{true}}) {
    SCOPED_TRACE(k.etiqueta_nuevo);
    borra_elementos(doc.primero(), doc.ultimo());
    elem* viejo = punto_libre(1, 1);
    elem* b = punto_libre(5, 1);
    elem* s = crea(k_segmento, viejo, b);
    elem* m = crea(k_punto_medio, viejo, b);
    elem* et_viejo = crea(k_nombre, viejo);
    elem* nuevo = punto_libre(9, 9);
    elem* et_nuevo = k.etiqueta_nuevo ? crea(k_nombre, nuevo) : nullptr;
    // The new point was created after the segment and midpoint that it inherits, so they must end
    // up behind it for the invariants to hold.
    redefine_elemento(nuevo, viejo);
    EXPECT_FALSE(en_lista(viejo));
    EXPECT_EQ(s->padre1, nuevo);
    EXPECT_EQ(m->padre1, nuevo);
    // A point keeps a single label: its own wins and the old one is deleted; without one, it
    // adopts the old point's label.
    if (k.etiqueta_nuevo) {
      EXPECT_FALSE(en_lista(et_viejo));
      EXPECT_EQ(nuevo->etiqueta, et_nuevo);
    } else {
      EXPECT_TRUE(en_lista(et_viejo));
      EXPECT_EQ(nuevo->etiqueta, et_viejo);
      EXPECT_EQ(et_viejo->padre1, nuevo);
    }
    recalcula_todo();
    // Midpoint of (9, 9) and (5, 1), which shows that the dependants follow the new point.
    EXPECT_NEAR(m->x, 7.0, 1e-12);
    EXPECT_NEAR(m->y, 5.0, 1e-12);
    EXPECT_EQ(invariantes(), "");
  }
}

// The locus of the midpoint of (0, 0) and a point on the circle of centre
// (100, 0) and radius 80 is the circle of centre (50, 0) and radius 40.
TEST_F(Derivadas, TodasLasInterseccionesDeUnLugar) {
  elem* circ = crea(k_circunferencia_centro_punto, punto_libre(100, 0), punto_libre(180, 0));
  // The driving point's starting position on the circle goes in through the slot, since the call
  // below passes only its parent.
  elem_nuevo->y2 = 0.5;
  elem* motor = crea(k_punto_en_elemento, circ);
  elem* medio = crea(k_punto_medio, punto_libre(0, 0), motor);
  elem* lugar = crea(k_lugar_geometrico, medio, motor);
  // This line passes through the centre of the locus and meets it at (50, 40) and (50, -40); the
  // next one, at x = 500, lies far beyond its rightmost point, x = 90.
  elem* recta = crea(k_recta_por_2_puntos, punto_libre(50, -100), punto_libre(50, 100));
  elem* lejos = crea(k_recta_por_2_puntos, punto_libre(500, -100), punto_libre(500, 100));
  recalcula_todo();

  elem* antes = doc.ultimo();
  elem_nuevo->padre1 = recta;  // either order: the curve goes first
  elem_nuevo->padre2 = lugar;
  ASSERT_EQ(crea_intersecciones(elem_nuevo), 2);
  recalcula_todo();
  const std::vector<elem*> v = despues_de(antes);
  ASSERT_EQ(v.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const elem* p = v[static_cast<size_t>(i)];
    EXPECT_EQ(p->tipo, k_punto_interseccion);
    EXPECT_EQ(p->padre1, lugar);
    EXPECT_EQ(p->padre2, recta);
    EXPECT_EQ(p->subtipo, 42);
    // Numbers the crossings from 0, so each point refers to its own one.
    EXPECT_EQ(p->subtipo2, i);
    ASSERT_TRUE(p->definido);
    EXPECT_NEAR(p->x, 50.0, 1e-6);
    EXPECT_NEAR(std::fabs(p->y), 40.0, 0.05);
  }
  // The absolute values above would also accept the same crossing twice; a gap of 80 proves the
  // two points are opposite.
  EXPECT_NEAR(std::fabs(v[0]->y - v[1]->y), 80.0, 0.1);

  elem_nuevo->padre1 = lugar;
  elem_nuevo->padre2 = lejos;
  EXPECT_EQ(crea_intersecciones(elem_nuevo), 0);
  EXPECT_EQ(doc.ultimo(), v.back()) << "nothing built without a common point";
  EXPECT_EQ(invariantes(), "");
}

}  // namespace
