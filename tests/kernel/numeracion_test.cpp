// Numbering, serialised references, deep copies and relinking of lists.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/memoria.h"
#include "kernel/numeracion.h"

namespace {

// Builds small element lists by hand and checks how the kernel numbers, searches, copies, relinks
// and indexes them. A fixture owns one document and one singly linked list: its helpers append at
// the tail, and its destructor frees what hangs from the head. Elements that a test copies or
// creates without appending must therefore be freed by that test. Numbers have to be assigned
// before lookups or serialised references mean anything. The last test leaves the list aside and
// compares the number index with an ordered map.
struct lista_prueba {
  Documento_orva doc;
  elem* cabeza = nullptr;
  elem* cola = nullptr;
  // The global points into this object, so two fixtures alive at once would take the current
  // document from each other.
  lista_prueba() { doc_actual = &doc; }
  ~lista_prueba() {
    libera_lista_elementos(cabeza);
    // Cleared because doc dies with the fixture and the global would otherwise dangle into the
    // next test.
    doc_actual = nullptr;
  }
  elem* anade(elem* e) {
    // The new element's own sig is left alone, so an element must arrive unlinked or the tail
    // would no longer be the end.
    if (cola) cola->sig = e; else cabeza = e;
    cola = e;
    return e;
  }
  elem* punto() {
    elem* e = nuevo_elem();
    e->tipo = k_punto_libre;
    return anade(e);
  }
  elem* de(int32_t t, elem* p1, elem* p2 = nullptr, elem* p3 = nullptr) {
    elem* e = nuevo_elem();
    e->tipo = static_cast<tipo_elemento>(t);
    e->padre1 = p1;
    e->padre2 = p2;
    e->padre3 = p3;
    return anade(e);
  }
  poligono* poligono_de(std::vector<elem*> v) {
    poligono* p = nuevo_poligono(static_cast<int>(v.size()));
    p->tipo = k_poligono;
    p->n_lados = static_cast<int32_t>(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      p->lados[i].padre1 = v[i];
      // The modulo closes the outline: with 4 vertices, side 3 runs from v[3] to v[0].
      p->lados[i].padre2 = v[(i + 1) % v.size()];
      p->lados[i].padre3 = p;
    }
    inicia_lados(p);
    anade(p);
    return p;
  }
};

TEST(Numeracion, LosLadosSeNumeranTrasSuPoligono) {
  lista_prueba l;
  for (int i = 0; i < 6; ++i) l.punto();
  // Six points take 1 to 6, the polygon 7, its four sides 8 to 11, and the next point 12. The
  // plain length counts 8 list nodes; the other adds the 4 sides.
  poligono* p = l.poligono_de({l.cabeza, l.cabeza->sig, l.cabeza->sig->sig, l.cabeza->sig->sig->sig});
  elem* sig = l.punto();
  numera(l.cabeza);
  EXPECT_EQ(p->numero, 7);
  EXPECT_EQ(p->lados[3].numero, 11);
  EXPECT_EQ(sig->numero, 12);
  EXPECT_EQ(longitud_lista(l.cabeza), 8);
  EXPECT_EQ(longitud_lista_sub(l.cabeza), 12);
  EXPECT_EQ(busca_por_numero(l.cabeza, 9), &p->lados[1]);
  serializa_lista(l.cabeza);
  // Side 3 ends at the first vertex, number 1, and its third parent is the polygon itself, number
  // 7.
  EXPECT_EQ(p->lados[3].num_padre2, 1);
  EXPECT_EQ(p->lados[3].num_padre3, 7);
  borra_numeros(l.cabeza);
  EXPECT_EQ(p->lados[2].numero, 0);
}

TEST(Numeracion, CopiaConPadreNuloYEtiquetaEnlazada) {
  lista_prueba l;
  elem* a = l.punto();
  elem* b = l.punto();
  elem* s = l.de(k_segmento, a, b);
  nombre* n = nuevo_nombre();
  n->tipo = k_nombre;
  n->padre1 = s;
  // Segment and label now point at each other, so one of the two links refers to an element later
  // in the list.
  s->etiqueta = n;
  l.anade(n);
  elem* m = l.de(k_distancia_puntos, a, b);
  s->colorpar = m;  // a colour source after its element
  elem* c = copia_lista(l.cabeza, 0);
  std::vector<elem*> v;
  for (elem* e = c; e; e = e->sig) v.push_back(e);
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[2]->padre1, v[0]);
  EXPECT_EQ(v[2]->padre2, v[1]);
  EXPECT_EQ(v[2]->padre3, nullptr);
  EXPECT_EQ(v[2]->colorpar, v[4]);
  EXPECT_EQ(v[3]->padre1, v[2]);
  EXPECT_EQ(v[2]->etiqueta, v[3]);
  EXPECT_EQ(ultimo_elemento(c), v[4]);
  // The copy is a separate list that the fixture does not know about.
  libera_lista_elementos(c);
}

TEST(Numeracion, InstantaneaDeDeshacerCopiaTrazasYAnimaciones) {
  lista_prueba l;
  l.doc.trazas_deshacer[0] = reinterpret_cast<elem*>(0x1);  // stale
  // Even an empty list must clear the undo slots, or the stale pointer would survive in the
  // snapshot.
  EXPECT_EQ(copia_lista(nullptr, 1), nullptr);
  EXPECT_EQ(l.doc.trazas_deshacer[0], nullptr);
  elem* a = l.punto();
  elem* b = l.punto();
  l.doc.lista_trazas[0] = b;
  l.doc.animaciones[0] = animacion{a, 0, 1, 73};
  elem* c = copia_lista(l.cabeza, 1);
  // The undo tables must name the copied elements, not the originals: b is second in the list, so
  // its copy is c->sig.
  EXPECT_EQ(l.doc.trazas_deshacer[0], c->sig);
  EXPECT_EQ(l.doc.trazas_deshacer[1], nullptr);
  EXPECT_EQ(l.doc.animaciones_deshacer[0].elemento, c);
  EXPECT_EQ(l.doc.animaciones_deshacer[0].en_marcha, 0);
  EXPECT_EQ(l.doc.animaciones_deshacer[0].sentido, 1);
  EXPECT_EQ(l.doc.animaciones_deshacer[0].velocidad, 73);
  EXPECT_EQ(l.doc.animaciones_deshacer[1].elemento, nullptr);
  libera_lista_elementos(c);
}

TEST(Numeracion, SustituyeReferenciaEnLadosYListas) {
  lista_prueba l;
  elem* a = l.punto();
  elem* b = l.punto();
  elem* c = l.punto();
  elem* z = l.punto();
  poligono* p = l.poligono_de({a, b, c});
  // b ends side 0 and starts side 1, so both references must change, while the polygon's own null
  // parent stays null.
  sustituye_referencia(p, b, z);
  EXPECT_EQ(p->lados[0].padre2, z);
  EXPECT_EQ(p->lados[1].padre1, z);
  EXPECT_EQ(p->padre1, nullptr);
  conica* q = nuevo_conica();
  q->tipo = k_conica_5_puntos;
  for (elem*& x : q->puntos5) x = a;
  l.anade(q);
  sustituye_referencia(q, a, c);
  EXPECT_EQ(q->puntos5[4], c);
}

TEST(Numeracion, BuscaPorNumeroDaPrimeroLosIniciales) {
  lista_prueba l;
  elem* a = l.punto();
  elem* b = l.punto();
  numera(l.cabeza);
  elem* inicial = nuevo_elem();
  lista_excluidos[0] = inicial;
  // The null marks the end of the initial elements, which are numbered from 0 ahead of the list; a
  // and b keep 1 and 2.
  lista_excluidos[1] = nullptr;
  EXPECT_EQ(busca_por_numero(l.cabeza, 0), inicial);
  EXPECT_EQ(busca_por_numero(l.cabeza, 1), a);
  EXPECT_EQ(busca_por_numero(l.cabeza, -1), nullptr);
  EXPECT_EQ(busca_por_numero(l.cabeza, 3), nullptr);
  elem* m = nuevo_elem();
  m->num_padre1 = 0;
  m->num_padre2 = 2;
  // No element has number 7, so linking must leave this reference null instead of failing.
  m->num_colorpar = 7;
  enlaza_por_numeros(l.cabeza, m);
  EXPECT_EQ(m->padre1, inicial);
  EXPECT_EQ(m->padre2, b);
  EXPECT_EQ(m->colorpar, nullptr);
  // Emptied before inicial is freed, so that the global table does not keep a dead pointer for
  // later tests.
  lista_excluidos[0] = nullptr;
  libera_elemento(m);
  libera_elemento(inicial);
}

// The number index against a plain ordered map that keeps the first slot of
// each number: runs of consecutive numbers (what this program writes),
// repeats, and numbers anywhere in the 32-bit range (a hand-made or damaged
// file), including numbers that reach the direct table's range only after it
// has grown.
TEST(Numeracion, ElIndiceDeNumerosDaElPrimeroDeCadaNumero) {
  // A fixed seed makes a failing sequence repeatable.
  std::mt19937 azar(1106);
  struct caso {
    const char* nombre;
    int32_t desde;
    int cuantos;
    int repetidos_cada;  // 0: none
    bool dispersos;
  };
  const caso casos[] = {
      {"seguidos desde 1", 1, 20000, 0, false},
      {"seguidos desde un numero alto", 2000000000, 5000, 0, false},
      {"con repeticiones", 1, 3000, 7, false},
      {"dispersos", 0, 3000, 0, true},
      {"dispersos con repeticiones", 0, 3000, 5, true},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    indice_numeros indice;
    std::map<int32_t, int32_t> esperado;
    std::vector<int32_t> numeros;
    for (int i = 0; i < c.cuantos; ++i) {
      int32_t n;
      if (i == 0 && c.dispersos) {
        // Puts number 0 in slot 0, so the scattered cases are sure to contain it.
        n = 0;
      } else if (c.repetidos_cada && i > 0 && i % c.repetidos_cada == 0) {
        n = numeros[azar() % numeros.size()];
      } else if (c.dispersos) {
        // Far numbers, and near ones that the growing table takes later.
        n = (azar() % 2) ? static_cast<int32_t>(azar()) : static_cast<int32_t>(azar() % 40000) - 100;
      } else {
        n = c.desde + i;
      }
      numeros.push_back(n);
      indice.anade(n, i);
      // emplace ignores a key already present, which gives the map the same first-slot rule
      // expected of the index.
      if (n != -100) esperado.emplace(n, i);  // -100 stands for no element
    }
    for (int32_t n : numeros) ASSERT_EQ(indice.busca(n), esperado.count(n) ? esperado.at(n) : -1) << n;
    // Adding -100 must have no effect: the map lacks it, so the lookup below still expects -1.
    indice.anade(-100, 0);
    // Probes the ends of the 32-bit range and the numbers just outside a consecutive run, such as
    // 0 and 20001 for the first case.
    for (int32_t n : {INT32_MIN, INT32_MAX, -1, -100, 0, c.desde - 1, c.desde + c.cuantos})
      EXPECT_EQ(indice.busca(n), esperado.count(n) ? esperado.at(n) : -1) << n;
  }
  // An index with nothing added answers -1, not slot 0.
  EXPECT_EQ(indice_numeros{}.busca(0), -1);
}

}  // namespace
