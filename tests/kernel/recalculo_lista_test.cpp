// The passes of the redraw drivers share one fault guard among the elements;
// every element must still end exactly as its own recalcula call leaves it,
// faults included, and the caller's flags must come back as they were.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstring>
#include <limits>
#include <vector>

#include "recalculo_fixture.h"

namespace {

struct estado {
  int32_t definido;
  double v[4];
};

// A figure with faults in the middle of the list: a midpoint whose
// difference overflows, a homothety that overflows, their children, and
// sound elements after each of them.
void construye(doc_recalculo& d) {
  elem* a = d.libre(1e308, 0);
  elem* b = d.libre(-1e308, 0);
  elem* p = d.libre(0, 0);
  elem* q = d.libre(7, 5);
  elem* r = d.libre(1, 9);
  elem* malo = d.nuevo(k_punto_medio, a, b);
  d.nuevo(k_recta_por_2_puntos, malo, p);
  elem* m = d.nuevo(k_punto_medio, p, q);
  elem* l1 = d.nuevo(k_recta_por_2_puntos, p, q);
  elem* l2 = d.nuevo(k_recta_por_2_puntos, m, r);
  elem* c = d.nuevo(k_circunferencia_centro_punto, m, r);
  elem* h = d.nuevo(k_punto_homotetico, r, p, d.numero(1e308));
  d.nuevo(k_distancia_puntos, h, q);
  elem* x1 = d.corte(l1, l2, 0);
  elem* x2 = d.corte(l1, c, 1);
  d.nuevo(k_distancia_puntos, x1, x2);
  d.nuevo(k_punto_medio, x1, a);
}

std::vector<estado> estados(doc_recalculo& d) {
  std::vector<estado> v;
  for (elem* e = d.primero(); e; e = e->sig) v.push_back({e->definido, {e->x, e->y, e->x2, e->y2}});
  return v;
}

void compara(const std::vector<estado>& uno, const std::vector<estado>& otro) {
  ASSERT_EQ(uno.size(), otro.size());
  for (size_t i = 0; i < uno.size(); ++i) {
    EXPECT_EQ(uno[i].definido, otro[i].definido) << "element " << i;
    // Bit for bit, NaN leftovers included.
    EXPECT_EQ(std::memcmp(uno[i].v, otro[i].v, sizeof uno[i].v), 0) << "element " << i;
  }
}

// Recomputes the figure twice by single calls (the second pass starts from
// the first's leftovers) and returns the states after each.
std::vector<estado> por_elemento(int pasadas) {
  doc_recalculo d;
  construye(d);
  for (int k = 0; k < pasadas; ++k)
    for (elem* e = d.primero(); e; e = e->sig) recalcula(e);
  return estados(d);
}

TEST(RecalculoLista, CadaElementoTerminaComoConSuPropiaLlamada) {
  for (int pasadas : {1, 2}) {
    doc_recalculo d;
    construye(d);
    for (int k = 0; k < pasadas; ++k) recalcula_lista(d.primero(), nullptr);
    const std::vector<estado> lista = estados(d);
    compara(por_elemento(pasadas), lista);
    // The figure does hold both faults and sound elements after them.
    EXPECT_EQ(lista[5].definido, 0);   // overflowing midpoint
    EXPECT_EQ(lista[6].definido, 0);   // its line
    EXPECT_EQ(lista[7].definido, 1);   // the midpoint after it
    EXPECT_EQ(lista[12].definido, 0);  // overflowing homothety
    EXPECT_EQ(lista[16].definido, 1);  // the distance of the two crossings
    EXPECT_EQ(lista[17].definido, 1);  // a finite midpoint of a huge and a small point
  }
}

TEST(RecalculoLista, ParadaYMarcados) {
  doc_recalculo d;
  elem* p = d.libre(0, 0);
  elem* q = d.libre(4, 2);
  elem* m = d.nuevo(k_punto_medio, p, q);
  elem* n = d.nuevo(k_punto_medio, p, q);
  recalcula_lista(d.primero(), n);
  EXPECT_EQ(m->x, 2.0);
  EXPECT_EQ(n->x, 0.0);  // the stop is not recomputed
  q->x = 8;
  n->marca = 1;
  recalcula_marcados(d.primero());
  EXPECT_EQ(m->x, 2.0);  // not marked
  EXPECT_EQ(n->x, 4.0);
}

TEST(RecalculoLista, LasBanderasDelLlamadorVuelvenComoEstaban) {
  for (int exterior : {0, FE_DIVBYZERO, FE_INVALID | FE_INEXACT}) {
    doc_recalculo d;
    construye(d);
    std::feclearexcept(FE_ALL_EXCEPT);
    if (exterior) std::feraiseexcept(exterior);
    recalcula_lista(d.primero(), nullptr);
    const int fallos = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
    // The faults of the pass stay inside it; the caller's own stay set.
    EXPECT_EQ(std::fetestexcept(fallos), exterior & fallos) << exterior;
    compara(por_elemento(1), estados(d));
    std::feclearexcept(FE_ALL_EXCEPT);
  }
}

// Free points compute nothing, so the pass reads no fault flags for them; a
// fault just before them, or a non-finite free point (a quiet or a signalling
// NaN, an infinity), must still fault only its own element.
TEST(RecalculoLista, LosPuntosLibresEntreFallosNoCambianNada) {
  using lim = std::numeric_limits<double>;
  for (double raro : {lim::quiet_NaN(), lim::signaling_NaN(), lim::infinity()}) {
    doc_recalculo d;
    elem* a = d.libre(1e308, 0);
    elem* b = d.libre(-1e308, 0);
    elem* malo = d.nuevo(k_punto_medio, a, b);
    elem* p = d.libre(0, 0);
    elem* q = d.libre(4, 2);
    elem* raro_p = d.libre(raro, 1);
    elem* r = d.libre(2, 6);
    elem* m = d.nuevo(k_punto_medio, p, q);
    elem* n = d.nuevo(k_punto_medio, q, r);
    std::feclearexcept(FE_ALL_EXCEPT);
    recalcula_lista(d.primero(), nullptr);
    EXPECT_EQ(malo->definido, 0);
    EXPECT_EQ(p->definido, 1);
    EXPECT_EQ(q->definido, 1);
    EXPECT_EQ(raro_p->definido, 0);
    EXPECT_EQ(r->definido, 1);
    EXPECT_EQ(m->definido, 1);
    EXPECT_EQ(n->definido, 1);
    EXPECT_EQ(n->x, 3.0);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
  }
}

}  // namespace
