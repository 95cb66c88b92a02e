// The list invariants, checked as code: every operation that edits a list
// must leave them true, and the tests check them after each such operation.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "kernel/estado.h"
#include "kernel/listas.h"

namespace {

// Builds the prefix of each message, such as "element 3 (kind 12)"; i counts from zero at the head
// of the list.
std::string describe(int i, const elem* x) {
  return "element " + std::to_string(i) + " (kind " + std::to_string(x->tipo) + ")";
}

// Where each element and sub-element stands: the index of its owner.
struct posiciones {
  // Sub-elements are entered under their owner's index, so the test "index >= i" turns down an
  // element's own sub-elements as well as those of later elements. The pointers serve only as
  // keys.
  std::unordered_map<const elem*, int> indice;
  bool tiene(const elem* e) const { return indice.count(e) != 0; }
  // at() throws for an unknown pointer, so callers ask tiene first.
  int de(const elem* e) const { return indice.at(e); }
};

// n is a count of used entries, not an index: with tam 5, n = 5 fits and n = 6 does not.
bool cuenta_cabe(int n, size_t tam) { return n >= 0 && static_cast<size_t>(n) <= tam; }

// The registro picks the record type that como may cast to, so each case reads only its own
// record's fields. There is no default: a record kind left out of the switch would pass with bien
// still true.
std::string comprueba_cuentas(int i, const elem* x) {
  bool bien = true;
  switch (x->registro) {
    // A polygon needs one entry in lados beyond its sides: 4 sides need at least 5 entries.
    case reg_poligono: bien = cuenta_cabe(como<poligono>(x)->n_lados + 1, como<poligono>(x)->lados.size()); break;
    case reg_curva: {
      const curva* c = como<curva>(x);
      bien = cuenta_cabe(c->n_muestras, c->muestras.size()) && cuenta_cabe(c->n_calculadas, c->muestras.size());
      break;
    }
    case reg_funcion: {
      const funcion* f = como<funcion>(x);
      // Besides fitting their arrays, the variables of a function are bounded by its references:
      // n_variables may equal n_referencias but not pass it.
      bien = cuenta_cabe(f->n_referencias, f->referencias.size()) && cuenta_cabe(f->n_celdas, f->celdas.size()) &&
             cuenta_cabe(f->long_codigo, f->codigo.size()) && f->n_variables <= f->n_referencias;
      break;
    }
    case reg_tabla: {
      const tabla* t = como<tabla>(x);
      // The row count is held to filas_tabla, the fixed number of rows that tabla_anota_fila
      // reserves for each column of valores.
      bien = cuenta_cabe(t->n_columnas, t->columnas.size()) && cuenta_cabe(t->n_filas, filas_tabla);
      break;
    }
    case reg_boton: {
      const boton* b = como<boton>(x);
      // elementos and ocultos share one count, so both arrays must reach n_elementos.
      bien = cuenta_cabe(b->n_elementos, b->elementos.size()) && cuenta_cabe(b->n_elementos, b->ocultos.size());
      break;
    }
    case reg_texto: {
      const texto* t = como<texto>(x);
      // A text keeps its number of lines in subtipo, hence the check against lineas.
      bien = cuenta_cabe(t->n_tramos, t->tramos.size()) && cuenta_cabe(x->subtipo, t->lineas.size());
      break;
    }
    case reg_elem: case reg_ejes: case reg_coordenadas: case reg_ecuacion: case reg_nombre: case reg_comprop:
    case reg_conica: case reg_parametro: case reg_imagen:
      break;
  }
  return bien ? std::string() : describe(i, x) + ": a count exceeds its array";
}

// A label link: e's label must be a label of the list naming e.
std::string comprueba_etiqueta(int i, const elem* x, const posiciones& pos) {
  if (!x->etiqueta) return {};
  if (!pos.tiene(x->etiqueta)) return describe(i, x) + ": label is not in the list";
  // The link must hold both ways. x may itself be a sub-element, since comprueba_subelementos
  // passes those here too; then the label has to name the sub-element, not its owner.
  if (x->etiqueta->tipo != k_nombre || x->etiqueta->padre1 != x)
    return describe(i, x) + ": label does not name it back";
  return {};
}

// Which parent names the owner depends on the record: a polygon's side uses padre3 and keeps
// padre1 and padre2 for other references, while the remaining sub-elements use padre2 and must
// leave padre3 empty.
std::string comprueba_subelementos(int i, elem* x, const posiciones& pos) {
  std::string r;
  recorre_subelementos(x, [&](elem* s) {
    // The walk cannot be stopped from the callback, so later sub-elements are skipped here and the
    // first failure is the one reported.
    if (!r.empty()) return;
    const bool es_lado = x->registro == reg_poligono;
    const elem* dueno = es_lado ? s->padre3 : s->padre2;
    if (dueno != x) {
      r = describe(i, x) + ": a sub-element does not point to its owner";
      return;
    }
    // References must stand strictly before the owner. With the owner at 7, a parent at 6 passes;
    // one at 7, the owner itself or a sibling, fails.
    for (const elem* p : {s->padre1, es_lado ? s->padre2 : s->padre3}) {
      if (!p) continue;
      if (!pos.tiene(p) || pos.de(p) >= i) {
        r = describe(i, x) + ": a sub-element refers to a later or unknown element";
        return;
      }
    }
    if (!es_lado && s->padre3) r = describe(i, x) + ": an axis or value has a third parent";
    else if (s->colorpar && !pos.tiene(s->colorpar)) r = describe(i, x) + ": a sub-element's colour source is unknown";
    else r = comprueba_etiqueta(i, s, pos);
  });
  return r;
}

}  // namespace

// Works in two passes: the first gives an index to each element and sub-element, the second checks
// each element against the finished map, which is how a forward reference can be told by its
// index. Returns the first failure found, or an empty string when the list holds.
std::string comprueba_lista(const elem* primero, const elem* ultimo) {
  // Both pointers must be null or both set. An empty list then passes everything below, as ant
  // stays null too.
  if (!primero != !ultimo) return "head and tail disagree on an empty list";
  posiciones pos;
  const elem* ant = nullptr;
  int n = 0;
  for (const elem* x = primero; x; x = x->sig, ++n) {
    // Tested before x is entered in the map; without it a circular list would keep this loop going
    // for ever.
    if (pos.tiene(x)) return "the list runs in a circle at element " + std::to_string(n);
    pos.indice[x] = n;
    recorre_subelementos(const_cast<elem*>(x), [&](elem* s) { pos.indice[s] = n; });
    ant = x;
  }
  if (ant != ultimo) return "the tail is not the last element";

  int i = 0;
  for (const elem* c = primero; c; c = c->sig, ++i) {
    elem* x = const_cast<elem*>(c);
    std::string r = comprueba_cuentas(i, x);
    if (!r.empty()) return r;
    // A null p would count as unknown, which is why the parents below are tested for null before
    // they are passed.
    auto atras = [&](const elem* p) {
      if (r.empty() && (!pos.tiene(p) || pos.de(p) >= i)) r = describe(i, x) + ": refers to a later or unknown element";
    };
    recorre_dependencias(x, atras);
    if (usa_lista_de_clase(x))
      for (const elem* p : {x->padre1, x->padre2, x->padre3})
        if (p) atras(p);
    if (!r.empty()) return r;
    // Only membership is asked of a colour source, not order: it may stand after the element it
    // colours.
    if (x->colorpar && !pos.tiene(x->colorpar)) return describe(i, x) + ": colour source is not in the list";
    if (!(r = comprueba_etiqueta(i, x, pos)).empty()) return r;
    if (!(r = comprueba_subelementos(i, x, pos)).empty()) return r;
  }
  return {};
}

// Checks the pointers kept outside the list: selection, hover, click, calculator, traces and
// animations. It walks sig without a circle test, so comprueba_lista must have passed first.
// Without a document the set is empty, and a pointer still held is reported.
std::string comprueba_poseedores() {
  // Every element of a list and its sub-elements.
  const auto de_la_lista = [](elem* primero) {
    // Only membership matters here, so each entry gets the same index 0.
    posiciones p;
    for (elem* x = primero; x; x = x->sig) {
      p.indice[x] = 0;
      recorre_subelementos(x, [&](elem* s) { p.indice[s] = 0; });
    }
    return p;
  };
  const posiciones pos = de_la_lista(doc_actual ? doc_actual->primero() : nullptr);
  // The calculator's lists may also keep elements of the list an undo put
  // away: the windows check each one before they use it, and the second
  // undo brings them back.
  const posiciones guardados = de_la_lista(doc_actual ? doc_actual->lista_deshacer.primero : nullptr);
  std::string r;
  auto vivo = [&](const elem* e, const char* quien) {
    if (r.empty() && e && !pos.tiene(e)) r = std::string(quien) + " holds an element that is not in the list";
  };
  // An array ends at its first null or at cap, whichever comes first; what lies behind a null is
  // not looked at.
  auto arreglo = [&](elem* const* l, int cap, const char* quien) {
    for (int k = 0; k < cap && l[k]; ++k) vivo(l[k], quien);
  };
  auto arreglo_calculadora = [&](elem* const* l, int cap, const char* quien) {
    for (int k = 0; k < cap && l[k]; ++k)
      if (r.empty() && !pos.tiene(l[k]) && !guardados.tiene(l[k]))
        r = std::string(quien) + " holds an element that is neither in the list nor in its undo";
  };
  // The hover may also hold a crossing it found, a record of its own that
  // must hang from two curves of the list.
  auto en_hover = [&](const elem* e, const char* quien) {
    // The crossing itself is not in the list, so its two parents are checked in its place. If one
    // is missing, e is passed instead, which fails the membership test and so gets reported.
    if (e && es_interseccion_temporal(e)) {
      vivo(e->padre1 ? e->padre1 : e, quien);
      vivo(e->padre2 ? e->padre2 : e, quien);
    } else {
      vivo(e, quien);
    }
  };
  arreglo(lista_excluidos, cap_excluidos, "lista_excluidos");
  arreglo(lista_eleccion, cap_lista, "lista_eleccion");
  for (int k = 0; k < cap_lista && elem_bajo_cursor[k]; ++k) en_hover(elem_bajo_cursor[k], "elem_bajo_cursor");
  for (int k = 0; k < cap_lista && clic.elementos[k]; ++k) en_hover(clic.elementos[k], "clic");
  arreglo_calculadora(lista_param_calc, max_variables_calc, "lista_param_calc");
  arreglo_calculadora(lista_func_calc, max_funciones_calc, "lista_func_calc");
  en_hover(elem_senalado, "elem_senalado");
  vivo(boton_pulsado, "boton_pulsado");
  // Only the parents of the new element are checked; the element itself need not be in the list.
  if (elem_nuevo)
    for (const elem* p : {elem_nuevo->padre1, elem_nuevo->padre2, elem_nuevo->padre3}) vivo(p, "elem_nuevo");
  if (doc_actual) {
    arreglo(doc_actual->lista_trazas, max_trazas, "lista_trazas");
    for (int k = 0; k < max_animaciones && doc_actual->animaciones[k].elemento; ++k)
      vivo(doc_actual->animaciones[k].elemento, "animaciones");
  }
  return r;
}

namespace {

// Unused when NDEBUG is defined, because both callers then have empty bodies.
[[maybe_unused]] void falla_invariante(const char* donde, const std::string& r) {
  std::fprintf(stderr, "List invariant broken after %s: %s\n", donde, r.c_str());
  std::abort();
}

}  // namespace

// The list is checked before its holders: comprueba_poseedores follows sig to the end and relies
// on there being one.
void verifica_listas([[maybe_unused]] const char* donde) {
#ifndef NDEBUG
  if (!doc_actual) return;
  std::string r = comprueba_lista(doc_actual->primero(), doc_actual->ultimo());
  if (r.empty()) r = comprueba_poseedores();
  if (!r.empty()) falla_invariante(donde, r);
#endif
}

// For a list given by itself: only its inner links are checked, since the holders are compared
// with the current document.
void verifica_lista([[maybe_unused]] const lista_elem& l, [[maybe_unused]] const char* donde) {
#ifndef NDEBUG
  const std::string r = comprueba_lista(l.primero, l.ultimo);
  if (!r.empty()) falla_invariante(donde, r);
#endif
}
