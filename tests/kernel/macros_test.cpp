// Macro-constructions made from a figure and applied to new initials; the
// results are checked against the geometry, not against the stored numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "documento_prueba.h"
#include "kernel/macros.h"
#include "kernel/numeracion.h"
#include "kernel/recalculo.h"

namespace {

// Macros go through the fixture in two stages: haz_macro turns picks and finals into a macro in a
// free slot of doc.macros, and aplica binds it to new picks. Both pass their picks through the
// shared lista_excluidos and leave it empty.
class Macros : public DocumentoPrueba {
 protected:
  void TearDown() override {
    // A slot counts as free when its lista is null, so the pointer is cleared along with freeing
    // the copies. That also keeps a freed list from being reached again.
    for (macro& m : doc.macros) {
      libera_lista_elementos(m.lista);
      m.lista = nullptr;
    }
    DocumentoPrueba::TearDown();
  }

  void recalcula_todo() {
    // One forward pass is enough because elements are appended after the ones they are built on.
    for (elem* e = doc.primero(); e; e = e->sig) recalcula(e);
  }

  // Puts the picks in lista_excluidos and appends their defining points, as
  // the macro tool does.
  void elige(std::initializer_list<elem*> picks) {
    int i = 0;
    for (elem* e : picks) lista_excluidos[i++] = e;
    // The list ends at the first null, so the terminator must be in place before the defining
    // points are appended behind the picks.
    lista_excluidos[i] = nullptr;
    anade_puntos_definidores(lista_excluidos);
  }

  // Makes a macro from the picks and finals as the macro dialog does.
  int haz_macro(std::initializer_list<elem*> picks, std::vector<elem*> finales) {
    elige(picks);
    // The initials, picks first and then their defining points, are copied out before
    // completa_macro works on the same list.
    std::vector<elem*> iniciales(lista_excluidos, lista_excluidos + long_lista(lista_excluidos));
    completa_macro(lista_excluidos);
    iniciales.push_back(nullptr);
    finales.push_back(nullptr);
    // Only the picks are counted as initials for the user; the defining points follow them in
    // iniciales without being counted.
    const int r = crea_macro("m", iniciales.data(), finales.data(), static_cast<int>(picks.size()));
    lista_excluidos[0] = nullptr;
    return r;
  }

  // Applies macro 0 to the picks; the new elements, or none when refused.
  std::vector<elem*> aplica(std::initializer_list<elem*> picks, const macro* m = nullptr) {
    // New elements go to the end of the list, so the old tail separates them from the rest. It is
    // null in an empty document, and then everything is new.
    elem* antes = doc.ultimo();
    elige(picks);
    const int r = duplica_lista(m ? m : &doc.macros[0]);
    lista_excluidos[0] = nullptr;
    std::vector<elem*> nuevos;
    // A refused macro gives an empty vector, which is how the malformed cases are told from the
    // valid ones.
    if (!r) return nuevos;
    for (elem* e = antes ? antes->sig : doc.primero(); e; e = e->sig) nuevos.push_back(e);
    recalcula_todo();
    return nuevos;
  }

  // The mode is changed only around crea and then put back, so later creations in the test are not
  // affected. The subtipo of elem_nuevo is set beforehand because crea takes its input from that
  // shared element.
  elem* interseccion(elem* a, elem* b) {
    const int8_t modo = datos.modo;
    datos.modo = modo_interseccion;
    elem_nuevo->subtipo = 0;
    elem* p = crea(k_punto_interseccion, a, b);
    datos.modo = static_cast<modo_herramienta>(modo);
    return p;
  }
};

double dist(const elem* a, const elem* b) { return std::hypot(a->x - b->x, a->y - b->y); }

// A free point at (x, y) moved by (d, d / 2).
elem* libre_en(double x, double y, double d) { return libre_de_fabrica(x + d, y + 0.5 * d); }

TEST_F(Macros, PuntoMedioDeUnSegmentoNuevo) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(4, 2);
  elem* s = crea(k_segmento, a, b);
  elem* m = crea(k_punto_medio, a, b);
  crea(k_circunferencia_centro_punto, a, b);  // buildable, but not needed
  ASSERT_EQ(haz_macro({s}, {m}), 1);

  const macro& mc = doc.macros[0];
  ASSERT_NE(mc.lista, nullptr);
  EXPECT_EQ(mc.lista->sig, nullptr) << "only the midpoint is copied";
  EXPECT_EQ(mc.lista->tipo, k_punto_medio);
  // The initials are the segment followed by its ends, and the copy refers to those ends as 1 and
  // 2.
  EXPECT_EQ(mc.lista->num_padre1, 1);
  EXPECT_EQ(mc.lista->num_padre2, 2);
  EXPECT_EQ(mc.lista->visible, 1);
  EXPECT_EQ(mc.n_iniciales, 1);
  ASSERT_EQ(mc.clases.size(), 1u);
  EXPECT_EQ(mc.clases[0], clase_segmento);
  EXPECT_EQ(mc.version, 400);
  EXPECT_EQ(numero_de_macros(), 1);
  EXPECT_EQ(doc.macros[1].lista, nullptr);

  elem* p = punto_libre(10, 10);
  elem* q = punto_libre(20, 30);
  elem* pq = crea(k_segmento, p, q);
  const std::vector<elem*> nuevos = aplica({pq});
  ASSERT_EQ(nuevos.size(), 1u);
  // Only pq was picked. Its ends come in as defining points, and the new midpoint is bound to them
  // directly.
  EXPECT_EQ(nuevos[0]->padre1, p);
  EXPECT_EQ(nuevos[0]->padre2, q);
  EXPECT_TRUE(nuevos[0]->definido);
  EXPECT_NEAR(nuevos[0]->x, 15.0, 1e-12);
  EXPECT_NEAR(nuevos[0]->y, 20.0, 1e-12);
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Macros, CircuncentroConYSinIntermediosOcultos) {
  // Each round starts from an empty document and empty macro slots, so that the new macro is again
  // macro 0.
  for (int ocultar : {1, 0}) {
    SCOPED_TRACE(ocultar);
    borra_elementos(doc.primero(), doc.ultimo());
    for (macro& m : doc.macros) {
      libera_lista_elementos(m.lista);
      m.lista = nullptr;
    }
    elem* a = punto_libre(0, 0);
    elem* b = punto_libre(6, 0);
    elem* c = punto_libre(1, 5);
    elem* m1 = crea(k_mediatriz, a, b);
    elem* m2 = crea(k_mediatriz, b, c);
    elem* o = interseccion(m1, m2);
    crea(k_segmento, a, c);  // not needed by the centre
    recalcula_todo();
    ASSERT_TRUE(o->definido);
    ASSERT_EQ(haz_macro({a, b, c}, {o}), 1);
    // Two bisectors and their intersection; the segment from a to c can be built from the initials
    // but the centre does not depend on it.
    EXPECT_EQ(longitud_lista(doc.macros[0].lista), 3);

    datos.ocultar_intermedios = ocultar;
    elem* p = punto_libre(-7, 3);
    elem* q = punto_libre(12, -4);
    elem* r = punto_libre(2, 15);
    const std::vector<elem*> nuevos = aplica({p, q, r});
    ASSERT_EQ(nuevos.size(), 3u);
    // The copies come in order of construction, so the two bisectors are first and the final is
    // last.
    elem* centro = nuevos[2];
    ASSERT_EQ(centro->tipo, k_punto_interseccion);
    ASSERT_TRUE(centro->definido);
    // Equal distances to the three points define the circumcentre, whichever way it was
    // constructed.
    EXPECT_NEAR(dist(centro, p), dist(centro, q), 1e-9);
    EXPECT_NEAR(dist(centro, p), dist(centro, r), 1e-9);
    // Hiding applies to the intermediate elements alone: they get visible_interno, while the final
    // stays at 1.
    EXPECT_EQ(nuevos[0]->visible, ocultar ? visible_interno : 1);
    EXPECT_EQ(nuevos[1]->visible, ocultar ? visible_interno : 1);
    EXPECT_EQ(centro->visible, 1);
    EXPECT_EQ(invariantes(), "");

    // The macro can be applied again at once.
    elem* s = punto_libre(0, 1);
    const std::vector<elem*> otra = aplica({q, r, s});
    ASSERT_EQ(otra.size(), 3u);
    EXPECT_NEAR(dist(otra[2], q), dist(otra[2], s), 1e-9);
    EXPECT_EQ(invariantes(), "");
  }
}

TEST_F(Macros, ElCentroDeUnaCircunferenciaEsSuUnicoPuntoDefinidor) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(3, 0);
  elem* c = crea(k_circunferencia_centro_punto, a, b);
  elem* sa = crea(k_punto_simetria_central, b, a);  // built on the other point
  elem* d = punto_libre(0, 4);
  elem* m = crea(k_punto_medio, a, d);
  elige({c, d});
  // The two picks and the centre a. The point b on the circle is not added, although the circle
  // was built on it.
  EXPECT_EQ(long_lista(lista_excluidos), 3);
  // Marks every element that can be built from the initials. The midpoint m needs a and d, both
  // present, and is marked; sa needs b, which is not among the initials, and stays unmarked.
  completa_macro(lista_excluidos);
  EXPECT_EQ(long_lista(lista_excluidos), 3) << "cut back to the initials";
  EXPECT_EQ(m->marca, 1);
  EXPECT_EQ(sa->marca, 0);
  EXPECT_EQ(b->marca, 0);
  EXPECT_EQ(c->marca, 0) << "initials are not marked";
}

// A colour parameter counts as a dependency. Here k is not reachable from the initials, so m
// cannot be built although both its points can, and n falls with it because m is its parent. The
// plain midpoint libre shows that the rest is still marked.
TEST_F(Macros, UnColorDeFueraNoSeConstruye) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(2, 0);
  elem* s = crea(k_segmento, a, b);
  valor_resultado = 3.0;
  elem* k = crea(k_parametro);
  elem* m = crea(k_punto_medio, a, b);
  m->colorpar = k;
  elem* n = crea(k_punto_medio, m, b);
  elem* libre = crea(k_punto_medio, a, b);
  elige({s});
  completa_macro(lista_excluidos);
  EXPECT_EQ(m->marca, 0);
  EXPECT_EQ(n->marca, 0);
  EXPECT_EQ(libre->marca, 1);
}

// Macros read from a file are outside input: their classes and numbers are
// checked before anything is appended.
TEST_F(Macros, UnaMacroMalFormadaSeRechaza) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(4, 2);
  elem* s = crea(k_segmento, a, b);
  elem* m = crea(k_punto_medio, a, b);
  ASSERT_EQ(haz_macro({s}, {m}), 1);
  elem* p = punto_libre(1, 1);
  elem* q = punto_libre(5, 5);
  elem* pq = crea(k_segmento, p, q);

  // Each case spoils one thing in a fresh copy of a valid macro, so a refusal can only come from
  // that one change.
  struct caso {
    const char* nombre;
    void (*estropea)(macro&);
  };
  const caso casos[] = {
      {"class past the table", [](macro& x) { x.clases[0] = 24; }},
      {"fewer classes than initials", [](macro& x) { x.n_iniciales = 2; }},
      {"number past the list", [](macro& x) { x.lista->num_padre1 = 999; }},
      {"negative number", [](macro& x) { x.lista->num_padre2 = -7; }},
      {"reference to itself", [](macro& x) { x.lista->num_padre1 = x.lista->numero; }},
      {"copy numbered as an initial", [](macro& x) { x.lista->numero = 1; }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    macro copia;
    // Copying a single element is enough because this macro holds just the midpoint. The stored
    // macro is not touched and can be applied at the end.
    copia.lista = duplica_elemento(doc.macros[0].lista);
    copia.n_iniciales = doc.macros[0].n_iniciales;
    copia.clases = doc.macros[0].clases;
    c.estropea(copia);
    const int antes = longitud();
    EXPECT_TRUE(aplica({pq}, &copia).empty());
    // An unchanged length means that the refusal came before anything was appended, not halfway
    // through.
    EXPECT_EQ(longitud(), antes);
    // The copy is in no slot of doc.macros, so TearDown would not free its list.
    libera_lista_elementos(copia.lista);
  }
  EXPECT_EQ(aplica({pq}).size(), 1u) << "the sound macro still applies";
  EXPECT_EQ(invariantes(), "");
}

// A copy keeps its own data and the numbers that stand for its parents, but not the links: parent
// and next pointers are null until the copy is bound to other elements.
TEST_F(Macros, LaCopiaDeUnaEcuacionGuardaTextoYPosicion) {
  elem* a = punto_libre(0, 0);
  ecuacion* e = como<ecuacion>(crea(k_ecuacion_recta, crea(k_recta_por_2_puntos, a, punto_libre(1, 1))));
  e->texto_ecuacion = "y = x";
  e->posicion = 0.75;
  e->numero = 9;
  e->num_padre1 = 8;
  elem* c = duplica_elemento(e);
  ASSERT_EQ(c->registro, reg_ecuacion);
  EXPECT_EQ(como<ecuacion>(c)->texto_ecuacion, "y = x");
  EXPECT_EQ(como<ecuacion>(c)->posicion, 0.75);
  EXPECT_EQ(c->numero, 9);
  EXPECT_EQ(c->num_padre1, 8);
  EXPECT_EQ(c->padre1, nullptr);
  EXPECT_EQ(c->sig, nullptr);
  libera_elemento(c);
}

// An object and one of its own defining points as initials, in either
// order: the point keeps the number of its pick, so that applying the macro
// binds the point picked in its place, not the new object's own point that
// the defining points bring along again.
TEST_F(Macros, UnObjetoYUnoDeSusPuntosDefinidoresComoIniciales) {
  // The defining points are listed in a fixed order, so index j means the same one in the original
  // and in the shifted object. For a circle it is the centre alone, and for axes the origin
  // followed by the two axis elements.
  struct objeto {
    elem* e;
    std::vector<elem*> definidores;
  };
  struct clase_caso {
    const char* que;
    objeto (*crea)(double);  // the object, its points shifted by d
  };
  const clase_caso clases[] = {
      {"segment",
       [](double d) {
         elem* a = libre_en(0, 0, d);
         elem* b = libre_en(40, 10, d);
         return objeto{crea_de_fabrica(k_segmento, a, b), {a, b}};
       }},
      {"vector",
       [](double d) {
         elem* a = libre_en(0, 0, d);
         elem* b = libre_en(30, -20, d);
         return objeto{crea_de_fabrica(k_vector, a, b), {a, b}};
       }},
      {"circle by centre and point",
       [](double d) {
         elem* c = libre_en(5, 5, d);
         return objeto{crea_de_fabrica(k_circunferencia_centro_punto, c, libre_en(35, 5, d)), {c}};
       }},
      {"circle by centre and radius",
       [](double d) {
         elem* c = libre_en(5, 5, d);
         return objeto{crea_de_fabrica(k_circunferencia_radio_centro, c, libre_en(0, 30, d), libre_en(20, 30, d)), {c}};
       }},
      {"arc",
       [](double d) {
         elem* a = libre_en(30, 0, d);
         elem* m = libre_en(0, 30, d);
         elem* b = libre_en(-30, 0, d);
         return objeto{crea_de_fabrica(k_arco_3_puntos, a, m, b), {a, m, b}};
       }},
      {"axes",
       [](double d) {
         elem* o = libre_en(10, -10, d);
         ejes* x = como<ejes>(crea_de_fabrica(k_ejes_coordenadas, o));
         return objeto{x, {o, x->eje_x, x->eje_y}};
       }},
      {"conic",
       [](double d) {
         std::vector<elem*> p = {libre_en(60, 0, d), libre_en(-60, 0, d), libre_en(0, 30, d),
                                 libre_en(0, -30, d), libre_en(36, 24, d)};
         return objeto{crea_de_fabrica(k_conica_5_puntos, nullptr, nullptr, nullptr, {p[0], p[1], p[2], p[3], p[4]}), p};
       }},
  };
  // A place of the object that does not depend on the chosen point: a point
  // on it (on an axes element, on its axis the chosen one is not).
  auto sobre = [this](const objeto& o, elem* elegido) {
    elem* base = o.e;
    // The auxiliary point goes on the axis that was not chosen. Otherwise replacing the chosen one
    // would leave the point and the perpendicular on different axes.
    if (o.e->tipo == k_ejes_coordenadas) base = elegido == como<ejes>(o.e)->eje_y ? como<ejes>(o.e)->eje_x : como<ejes>(o.e)->eje_y;
    elem* q = crea(k_punto_en_elemento, base);
    // The parameter has another scale on each kind of element, so each gets a value that suits it.
    q->y2 = base->tipo == k_conica_5_puntos ? 37.4 : clase_de(base) == clase_recta ? 25.0 : 0.3;
    return q;
  };
  // The final: built on the chosen point and on the object.
  auto final_de = [this](elem* elegido, elem* q) {
    // Either way the chosen element is the first parent, which the check on r->padre1 relies on.
    // An axis is not a point, so a perpendicular takes the place of the midpoint.
    return clase_de(elegido) == clase_punto ? crea(k_punto_medio, elegido, q) : crea(k_recta_perpendicular, elegido, q);
  };
  for (const clase_caso& c : clases) {
    // This object is made only to count its defining points; each turn empties the document and
    // makes its own.
    const size_t n = c.crea(0).definidores.size();
    for (size_t j = 0; j < n; ++j) {
      for (const bool objeto_primero : {true, false}) {
        SCOPED_TRACE(testing::Message() << c.que << ", defining point " << j
                                        << (objeto_primero ? ", object first" : ", point first"));
        for (macro& m : doc.macros) {
          libera_lista_elementos(m.lista);
          m.lista = nullptr;
        }
        borra_elementos(doc.primero(), doc.ultimo());
        const objeto o = c.crea(0);
        elem* D = o.definidores[j];
        elem* fin = final_de(D, sobre(o, D));
        recalcula_todo();
        ASSERT_EQ(fin->definido, 1);
        ASSERT_EQ(objeto_primero ? haz_macro({o.e, D}, {fin}) : haz_macro({D, o.e}, {fin}), 1);

        // Fresh elements: another object of the class, and in the place of
        // its chosen point an element of the point's own class.
        const objeto nuevo = c.crea(17);
        // E is placed away from the new object, so binding to the object's own point instead of E
        // would show in the coordinates as well. For an axis the replacement is a line through two
        // points.
        elem* E = clase_de(D) == clase_punto ? punto_libre(-70, 45)
                                             : crea(k_recta_por_2_puntos, punto_libre(-70, 45), punto_libre(-20, 80));
        // The same construction by hand.
        elem* a_mano = final_de(E, sobre(nuevo, nuevo.definidores[j]));
        recalcula_todo();
        ASSERT_EQ(a_mano->definido, 1);
        const std::vector<elem*> hechos = objeto_primero ? aplica({nuevo.e, E}) : aplica({E, nuevo.e});
        ASSERT_FALSE(hechos.empty());
        elem* r = hechos.back();
        ASSERT_EQ(r->tipo, a_mano->tipo);
        // The central check: the pick wins over the defining point of nuevo.e that has the same
        // role, in both orders.
        EXPECT_EQ(r->padre1, E);
        ASSERT_EQ(r->definido, 1);
        EXPECT_NEAR(r->x, a_mano->x, 1e-9);
        EXPECT_NEAR(r->y, a_mano->y, 1e-9);
        // For a line x2 and y2 hold the direction, so the comparison covers perpendiculars as well
        // as midpoints.
        EXPECT_NEAR(r->x2, a_mano->x2, 1e-9);
        EXPECT_NEAR(r->y2, a_mano->y2, 1e-9);
        EXPECT_EQ(invariantes(), "");
      }
    }
  }
}

TEST_F(Macros, SeLlenanLasCienRanuras) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(4, 2);
  elem* s = crea(k_segmento, a, b);
  elem* m = crea(k_punto_medio, a, b);
  for (int i = 0; i < max_macros; ++i) ASSERT_EQ(haz_macro({s}, {m}), 1) << i;
  EXPECT_EQ(numero_de_macros(), max_macros);
  // The array has one slot more than max_macros, and it must stay empty both when the table is
  // full and after the refused attempt.
  EXPECT_EQ(doc.macros[max_macros].lista, nullptr);
  EXPECT_EQ(haz_macro({s}, {m}), 0);
  EXPECT_EQ(doc.macros[max_macros].lista, nullptr);
}

}  // namespace
