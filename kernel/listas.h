// Operations on the current document's element list other than creation and
// copying: predecessor, deletion with dependants, the two marking schemes,
// scans, selection, the steps of the step-by-step replay, table rows, the
// axes finder, movement-button pairs, and the helpers for the null-terminated
// element arrays and animation arrays passed around the program.
//
// Everything works on doc_actual unless a list is passed. Fixed-capacity
// arrays are kept within their capacity: an addition that would pass it is
// refused (the result says so) and the array is left as it was.
#pragma once

#include <cstddef>
#include <string>

#include "kernel/documento.h"
#include "kernel/elementos.h"

// --- predecessor and deletion ------------------------------------------------

// The element whose sig is e; null when e is the head or not in the list.
elem* elemento_anterior(const elem* e);
// Removes e from the document's list and frees it. Every holder of element
// pointers (traces, animations, the construction state, the calculator's
// lists, the hover and button state) drops e and its sub-elements first.
// An element that is not in the list is left alone.
void elimina_elemento(elem* e);
// Deletes every element that depends on e, then e.
void elimina_con_dependientes(elem* e);
// Deletes every selected element of the document with its dependants.
void elimina_seleccionados(elem* lista);
// Deletes, with their dependants, the loci after p driven by p.
void elimina_lugares_de(elem* p);
// Drops e and its sub-elements from every holder outside the list (see
// elimina_elemento), the hover's crossings of e with them; the element
// itself is not touched. Freeing an element does it first.
void olvida_elemento(const elem* e);
// One of the crossings the hit test keeps for the cursor (intersecciones_temp),
// a record of no list.
bool es_interseccion_temporal(const elem* e);
// Forgets what the cursor is over: the elements under it, their count, the
// flags and the pointed element, and what the last press acts on. For
// whoever frees or swaps away the list they come from; a redraw keeps them.
void olvida_bajo_cursor();
// Forgets every pointer into the current document's elements kept outside
// it: the hover, the picks and the template's parents of the construction,
// the calculator's lists and the pressed button. For a document that stops
// being current or is freed.
void olvida_referencias_documento();

// --- marks -------------------------------------------------------------------

void pon_marca(elem* e, int v);
void pon_marca2(elem* e, int v);
void borra_marcas();
void borra_marcas2();
void marca_descendientes(elem* e);
void marca_descendientes2(elem* e);
// Marks (in numero) everything e depends on, colour sources included; not e.
void marca_ascendientes(elem* e);
// Marks (in numero) e's geometric ancestors, not e: no number is marked or
// followed, a locus is followed through its traced element only.
void marca_ascendientes_geom(elem* e);

// --- scans -------------------------------------------------------------------

elem* primer_marcado();
elem* primer_no_marcado();
elem* siguiente_no_marcado(const elem* e);
elem* ultimo_marcado();
elem* ultimo_no_marcado();
elem* busca_lugar(const elem* e);
elem* punto_motor(const elem* lugar);

// --- selection ---------------------------------------------------------------

void selecciona_todo(int v);
// A new null-terminated array (delete[] it) of the selected elements.
int lista_seleccionados(elem* lista, elem**& seleccion);
int cuenta_seleccionados(const elem* lista);
int solo_puntos_en_elemento(const elem* lista);
int siguiente_seleccionado(elem* e, elem*& hallado);
int hay_texto_seleccionado(const elem* lista);
void selecciona_lista(elem* const* lista);

// --- steps of the step-by-step replay ------------------------------------------

int cuenta_como_paso(const elem* e);
elem* primer_paso(elem* e);
elem* paso_anterior(const elem* e);
int numero_de_pasos();
elem* paso_n(int n);

// --- tables, axes and movement buttons ---------------------------------------

void tabla_anota_fila(tabla* t, int r);
int tabla_cambia(const tabla* t);
int busca_o_crea_ejes(elem*& ejes_hallados, int crear);
int comprueba_pares(elem* const* pares);

// --- element arrays ----------------------------------------------------------
// The pointer forms take the capacity (entries before the terminator); the
// array forms deduce it from the array's size.

int busca_en_lista(const elem* e, const elem* const* lista, int capacidad);
// 1 when e is an element (or a sub-element of one) of the current document's
// list. Windows keep element pointers across Undo and document switches and
// check them with this before each use.
int en_documento_actual(const elem* e);
int indice_en_lista(const elem* e, const elem* const* lista, int capacidad);
int long_lista(const elem* const* lista, int capacidad);
int talla_lista(const elem* const* lista, int capacidad);
// Appends e and a new terminator: 1, or 0 when the array is full.
int anade_a_lista(elem* e, elem** lista, int capacidad);
void quita_de_lista(const elem* e, elem** lista, int capacidad);

template <size_t N> int busca_en_lista(const elem* e, elem* const (&l)[N]) {
  return busca_en_lista(e, l, static_cast<int>(N) - 1);
}
template <size_t N> int indice_en_lista(const elem* e, elem* const (&l)[N]) {
  return indice_en_lista(e, l, static_cast<int>(N) - 1);
}
template <size_t N> int long_lista(elem* const (&l)[N]) { return long_lista(l, static_cast<int>(N) - 1); }
template <size_t N> int talla_lista(elem* const (&l)[N]) { return talla_lista(l, static_cast<int>(N) - 1); }
template <size_t N> int anade_a_lista(elem* e, elem* (&l)[N]) {
  return anade_a_lista(e, l, static_cast<int>(N) - 1);
}
template <size_t N> void quita_de_lista(const elem* e, elem* (&l)[N]) {
  quita_de_lista(e, l, static_cast<int>(N) - 1);
}

void copia_n_enteros(const int32_t* src, int32_t* dst, int n);
void copia_n(const int32_t* src, int32_t* dst, int n);
int cuenta_variables(const funcion* f);
int relacion_directa(const elem* a, const elem* b);
int es_primer_padre(const elem* a, const elem* b);

// --- animation arrays --------------------------------------------------------

int busca_animacion(const elem* e, const animacion* anim, int capacidad);
// Appends {e, 1, 1, 15} and a terminating entry: 1, or 0 when full.
int anade_animacion(elem* e, animacion* anim, int capacidad);
void quita_animacion(const elem* e, animacion* anim, int capacidad);
int cuenta_animaciones(const animacion* anim, int capacidad);

template <size_t N> int busca_animacion(const elem* e, const animacion (&a)[N]) {
  return busca_animacion(e, a, static_cast<int>(N) - 1);
}
template <size_t N> int anade_animacion(elem* e, animacion (&a)[N]) {
  return anade_animacion(e, a, static_cast<int>(N) - 1);
}
template <size_t N> void quita_animacion(const elem* e, animacion (&a)[N]) {
  quita_animacion(e, a, static_cast<int>(N) - 1);
}
template <size_t N> int cuenta_animaciones(const animacion (&a)[N]) {
  return cuenta_animaciones(a, static_cast<int>(N) - 1);
}

// --- invariants ----------------------------------------------------------------

// Checks a list: head and tail consistent and acyclic; every reference points
// to an element (or sub-element) earlier in the list, except colorpar, which
// may point anywhere in it; sub-elements point to their owner; a label and
// its element are linked back; counts fit their arrays. Empty when sound,
// else a description of the first fault.
std::string comprueba_lista(const elem* primero, const elem* ultimo);
// Checks that the holders of element pointers outside the list (construction
// state, calculator lists, hover and button state, the document's traces and
// animations) hold only elements of the current document's list.
std::string comprueba_poseedores();
// In debug and sanitizer builds, stops the program with the fault's
// description when the current document's list or the holders break an
// invariant, so that a stale link fails where it was made; `donde` names
// the operation just done. Run where a user's command has finished (the
// holders may lag behind inside one). Nothing in optimised builds.
void verifica_listas(const char* donde);
// The same for one list's own links alone, also inside a command.
void verifica_lista(const lista_elem& l, const char* donde);

// --- sub-elements ----------------------------------------------------------------

// Calls f on each sub-element of e: polygon sides, the two axes, the two
// coordinate values. Marking and clearing passes treat them with their owner.
template <class F> void recorre_subelementos(elem* e, F&& f) {
  switch (e->registro) {
    case reg_poligono: {
      poligono* p = como<poligono>(e);
      int n = p->n_lados;
      if (n > static_cast<int>(p->lados.size())) n = static_cast<int>(p->lados.size());
      for (int i = 0; i < n; ++i) f(&p->lados[static_cast<size_t>(i)]);
      break;
    }
    case reg_ejes:
      if (como<ejes>(e)->eje_x) f(como<ejes>(e)->eje_x);
      if (como<ejes>(e)->eje_y) f(como<ejes>(e)->eje_y);
      break;
    case reg_coordenadas:
      if (como<coordenadas>(e)->coord_x) f(como<coordenadas>(e)->coord_x);
      if (como<coordenadas>(e)->coord_y) f(como<coordenadas>(e)->coord_y);
      break;
    case reg_elem: case reg_curva: case reg_funcion: case reg_tabla: case reg_ecuacion: case reg_texto:
    case reg_nombre: case reg_comprop: case reg_conica: case reg_parametro: case reg_boton: case reg_imagen:
      break;
  }
}

// Calls f on every element a record refers to through its class list
// (conic points, polygon vertices, table columns, expression references,
// button elements), or through padre1..padre3 for every other record. Null
// entries are skipped.
template <class F> void recorre_dependencias(const elem* x, F&& f) {
  auto acota = [](int n, size_t tam) { return n < 0 ? 0 : (static_cast<size_t>(n) > tam ? tam : static_cast<size_t>(n)); };
  switch (x->registro) {
    case reg_conica:
      for (elem* p : como<conica>(x)->puntos5)
        if (p) f(p);
      return;
    case reg_poligono: {
      const poligono* p = como<poligono>(x);
      for (size_t i = 0, n = acota(p->n_lados, p->lados.size()); i < n; ++i)
        if (p->lados[i].padre1) f(p->lados[i].padre1);
      return;
    }
    case reg_tabla: {
      const tabla* t = como<tabla>(x);
      for (size_t i = 0, n = acota(t->n_columnas, t->columnas.size()); i < n; ++i)
        if (t->columnas[i]) f(t->columnas[i]);
      return;
    }
    case reg_funcion: {
      const funcion* g = como<funcion>(x);
      for (size_t i = 0, n = acota(g->n_referencias, g->referencias.size()); i < n; ++i)
        if (g->referencias[i]) f(g->referencias[i]);
      return;
    }
    case reg_boton: {
      const boton* b = como<boton>(x);
      for (size_t i = 0, n = acota(b->n_elementos, b->elementos.size()); i < n; ++i)
        if (b->elementos[i]) f(b->elementos[i]);
      return;
    }
    case reg_elem: case reg_curva: case reg_ejes: case reg_coordenadas: case reg_ecuacion: case reg_texto:
    case reg_nombre: case reg_comprop: case reg_parametro: case reg_imagen:
      break;
  }
  if (x->padre1) f(x->padre1);
  if (x->padre2) f(x->padre2);
  if (x->padre3) f(x->padre3);
}

// True for the records whose references are a class list rather than
// padre1..padre3 (conics, polygons, tables, calculations and functions,
// buttons).
inline bool usa_lista_de_clase(const elem* x) {
  switch (x->registro) {
    case reg_conica: case reg_poligono: case reg_tabla: case reg_funcion: case reg_boton:
      return true;
    case reg_elem: case reg_curva: case reg_ejes: case reg_coordenadas: case reg_ecuacion: case reg_texto:
    case reg_nombre: case reg_comprop: case reg_parametro: case reg_imagen:
      return false;
  }
  return false;
}
