// The reference check of a list just read from a file. Every other module
// trusts that a parent of a kind has the class its construction needs (a
// perimeter's parent is a polygon record, a graph's parent is a function
// record...): a file that breaks that would be a crash later, so it is
// refused here, before it reaches the document.
#include "documents/ficheros_validacion.h"

#include "kernel/expresiones.h"
#include "kernel/numeracion.h"

namespace {

constexpr uint32_t bit(int c) { return 1u << c; }
// The class sets of the kinds table.
using namespace padres_admitidos;

struct padres {
  uint32_t p1, p2, p3;
};

// The class each parent of a kind must have, from the kinds table. Parents
// a kind does not use may name anything earlier.
padres padres_de(int32_t t) {
  if (!tipo_valido(t)) return {NO, NO, NO};
  const info_tipo& k = tabla_tipos[t];
  return {k.padres[0], k.padres[1], k.padres[2]};
}

}  // namespace

comprobador_lista::comprobador_lista(bool es_macro, bool enlaza) : es_macro_(es_macro), enlaza_(enlaza) {}

void comprobador_lista::reserva(size_t n) {
  indice_.reserva(n);
  tabla_.reserve(n);
  posiciones_.reserve(n);
}

bool comprobador_lista::anade(elem* e) {
  const int i = n_elementos_++;
  // In a macro the numbers below the first copy's number name the initial
  // elements chosen when the macro is applied.
  if (i == 0) base_ = es_macro_ ? e->numero : 0;
  if (es_macro_ && base_ < 0) return false;
  // The element and its sub-elements share its place in the list.
  const int n = num_sub_elementos(e);
  for (int s = -1; s < n; ++s) {
    elem* x = s < 0 ? e : sub_elemento(e, s);
    // Every other number of a macro names one element of its own: one below
    // the first would also be an initial, one given twice two elements, and
    // such a macro is never applied. A run of zeros after a macro is records
    // of the number 0 one after another: the first of them ends the reading.
    if (es_macro_ && (x->numero < base_ || indice_.busca(x->numero) >= 0)) return false;
    indice_.anade(x->numero, static_cast<int32_t>(tabla_.size()));
    tabla_.push_back(x);
    posiciones_.push_back(i);
  }
  if (!valida_elemento(e, i)) return false;
  if (enlaza_ && e->registro == reg_elem) {
    // A plain record's references are its three parents, which the check
    // has linked as it found them; what stays is its colour source (linked
    // again, wherever it stands, by termina).
    const int32_t c = e->num_colorpar == -1 ? -1 : indice_.busca(e->num_colorpar);
    e->colorpar = c < 0 ? nullptr : tabla_[static_cast<size_t>(c)];
    e->etiqueta = nullptr;
    e->numero = static_cast<int32_t>(tabla_.size());
  } else if (enlaza_) {
    enlaza_con_indice(e, indice_, tabla_);
    // A document's list is numbered 1, 2, 3 ... as it is read; the index
    // keeps the numbers the file gave.
    const size_t k = tabla_.size() - static_cast<size_t>(n) - 1;
    for (int s = -1; s < n; ++s) (s < 0 ? e : sub_elemento(e, s))->numero = static_cast<int32_t>(k + static_cast<size_t>(s) + 2);
  }
  return true;
}

bool comprobador_lista::termina() {
  // The colour source may stand anywhere in the list, but it must be a number.
  for (elem* e : colores_) {
    const elem* c = elemento(e->num_colorpar);
    if (!c || clase_de(c) != clase_numero) return false;
    if (enlaza_) e->colorpar = const_cast<elem*>(c);
  }
  colores_.clear();
  return true;
}

elem* comprobador_lista::numerado(int32_t k) const {
  return k >= 1 && static_cast<size_t>(k) <= tabla_.size() ? tabla_[static_cast<size_t>(k) - 1] : nullptr;
}

elem* comprobador_lista::elemento(int32_t n, int* posicion) const {
  const int32_t s = indice_.busca(n);
  if (s < 0) return nullptr;
  if (posicion) *posicion = posiciones_[static_cast<size_t>(s)];
  return tabla_[static_cast<size_t>(s)];
}

// A reference from the element at position i: -1, an initial of a macro,
// or an earlier element of one of the classes in `clases`. With
// `obligatoria` the reference may not be empty.
bool comprobador_lista::referencia(int32_t n, int i, uint32_t clases, bool obligatoria, elem** a) const {
  if (a) *a = nullptr;
  if (n == -1) return !obligatoria;
  if (es_macro_ && n >= 0 && n < base_) return true;
  int posicion = 0;
  elem* x = elemento(n, &posicion);
  if (!x || posicion >= i) return false;
  if (a) *a = x;
  const int32_t c = clase_de(x);
  return c >= 0 && (clases & bit(c)) != 0;
}

// With `enlaza` a plain record's parents are linked as they are found (null
// for none); a list whose check fails is thrown away whole.
bool comprobador_lista::valida_padres(elem* e, int i) const {
  const padres p = padres_de(e->tipo);
  const bool liga = enlaza_ && e->registro == reg_elem;
  return (p.p1 == NO || referencia(e->num_padre1, i, p.p1, false, liga ? &e->padre1 : nullptr)) &&
         (p.p2 == NO || referencia(e->num_padre2, i, p.p2, false, liga ? &e->padre2 : nullptr)) &&
         (p.p3 == NO || referencia(e->num_padre3, i, p.p3, false, liga ? &e->padre3 : nullptr));
}

// Sub-elements name their owner in the owner's slot (a side's third
// parent, an axis's or value's second) and points before the owner in the
// others; an axis or value has no third parent. These are the rules the list
// checker holds every list to, so a list read is a list the program could
// have built.
bool comprobador_lista::valida_subs(elem* e, int i) const {
  const int n = num_sub_elementos(e);
  const bool lados = e->registro == reg_poligono;
  // -1 is no element: an owner numbered so could not be named.
  if (n > 0 && e->numero == -1) return false;
  for (int s = 0; s < n; ++s) {
    const elem* x = sub_elemento(e, s);
    if (lados) {
      if (x->num_padre3 != e->numero || !referencia(x->num_padre1, i, P, false) ||
          !referencia(x->num_padre2, i, P, false))
        return false;
    } else if (x->num_padre2 != e->numero || x->num_padre3 != -1 || !referencia(x->num_padre1, i, P, false)) {
      return false;
    }
  }
  return true;
}

// Variables first, then the document functions the expression calls.
bool comprobador_lista::referencias_funcion(const funcion* g, int i, int& n_variables) const {
  n_variables = 0;
  bool en_funciones = false;
  for (int r = 0; r < g->n_referencias; ++r) {
    elem* a = nullptr;
    if (!referencia(g->num_referencias[static_cast<size_t>(r)], i, NUM | FUN, true, &a)) return false;
    const bool es_funcion = a ? clase_de(a) == clase_funcion : en_funciones;
    if (es_funcion) en_funciones = true;
    else if (en_funciones) return false;
    else ++n_variables;
  }
  return true;
}

bool comprobador_lista::valida_funcion(funcion* g, int i) const {
  int n_variables = 0;
  if (!referencias_funcion(g, i, n_variables)) return false;
  g->n_variables = n_variables;
  // The code: a terminator, known codes, operands that name existing
  // cells, calls that name listed functions, and a well-formed shape.
  return ::valida_funcion(g) == 1;
}

// The numbers already in stay where they are (the first element given a
// number keeps it), and what comes in before the record is whole is the
// record itself, which nothing of it may name: a reference judged now is
// judged as anade will judge it.
bool comprobador_lista::admite_vertice(int32_t n) const {
  return !puede_mirar() || referencia(n, n_elementos_, P, false);
}

bool comprobador_lista::admite_columna(int32_t n) const {
  return !puede_mirar() || referencia(n, n_elementos_, NUM, true);
}

bool comprobador_lista::admite_del_boton(const elem* b, int32_t n) const {
  return !puede_mirar() || referencia(n, n_elementos_, b->tipo == k_boton_movimiento ? P : ANY, true);
}

// The cells only hold values: with the code read, valida_funcion's checks
// of sizes hold by the way the reader counts, and the code is all it has
// left to look at.
bool comprobador_lista::admite_codigo(const funcion* g) const {
  if (!puede_mirar()) return true;
  int n_variables = 0;
  if (!referencias_funcion(g, n_elementos_, n_variables)) return false;
  return valida_codigo(g->codigo.data(), g->long_codigo, g->n_celdas, g->n_referencias - n_variables) == 1;
}

bool comprobador_lista::valida_elemento(elem* e, int i) {
  if (!valida_padres(e, i) || !valida_subs(e, i)) return false;
  // The colour source may name an element further on, so one whose number
  // is not in yet is checked when the whole list is.
  if (e->num_colorpar != -1 && !(es_macro_ && e->num_colorpar >= 0 && e->num_colorpar < base_)) {
    const elem* c = elemento(e->num_colorpar);
    if (!c) colores_.push_back(e);
    else if (clase_de(c) != clase_numero) return false;
  }
  switch (e->registro) {
    case reg_funcion:
      return valida_funcion(como<funcion>(e), i);
    case reg_boton: {
      const boton* b = como<boton>(e);
      const uint32_t c = e->tipo == k_boton_movimiento ? P : ANY;
      for (int r = 0; r < b->n_elementos; ++r)
        if (!referencia(b->num_elementos[static_cast<size_t>(r)], i, c, true)) return false;
      return true;
    }
    case reg_conica:
      for (int32_t n : como<conica>(e)->num_puntos5)
        if (!referencia(n, i, P, true)) return false;
      return true;
    case reg_tabla: {
      const tabla* t = como<tabla>(e);
      for (int r = 0; r < t->n_columnas; ++r)
        if (!referencia(t->num_columnas[static_cast<size_t>(r)], i, NUM, true)) return false;
      return true;
    }
    case reg_nombre: {
      // One label per element: the element keeps a single back link.
      const elem* x = e->num_padre1 != -1 ? elemento(e->num_padre1) : nullptr;
      return !x || nombrados_.insert(x).second;
    }
    case reg_curva: {
      // A locus of a locus may be sampled more coarsely.
      const curva* c = como<curva>(e);
      const elem* x = elemento(e->num_padre1);
      const bool de_lugar = e->tipo == k_lugar_geometrico && x && x->tipo == k_lugar_geometrico;
      return c->n_muestras >= (de_lugar ? 5 : 10) && c->n_muestras <= 10000;
    }
    case reg_elem: case reg_poligono: case reg_ejes: case reg_coordenadas: case reg_ecuacion:
    case reg_texto: case reg_comprop: case reg_parametro: case reg_imagen:
      return true;
  }
  return true;
}
