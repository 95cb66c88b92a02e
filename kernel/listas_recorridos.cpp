// Scans, selection, steps, table rows, axes and movement-button pairs over
// the current document's list.
#include <limits>

#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/recalculo.h"

namespace {

// Null without a document, so the scans built on it find nothing instead of failing.
elem* cabeza() { return doc_actual ? doc_actual->primero() : nullptr; }

// The search includes desde itself; a caller that wants the next match passes the sig of the last
// one.
template <class P> elem* primero_que(elem* desde, P&& p) {
  for (elem* x = desde; x; x = x->sig)
    if (p(x)) return x;
  return nullptr;
}

// Goes through the whole list and keeps the latest match, so p is called on every element.
template <class P> elem* ultimo_que(P&& p) {
  elem* r = nullptr;
  for (elem* x = cabeza(); x; x = x->sig)
    if (p(x)) r = x;
  return r;
}

}  // namespace

// --- scans -------------------------------------------------------------------

elem* primer_marcado() { return primero_que(cabeza(), [](elem* x) { return x->marca == 1; }); }
// Any mark other than 1 counts as unmarked, not just 0.
elem* primer_no_marcado() { return primero_que(cabeza(), [](elem* x) { return x->marca != 1; }); }
elem* siguiente_no_marcado(const elem* e) {
  return e ? primero_que(e->sig, [](elem* x) { return x->marca != 1; }) : nullptr;
}
elem* ultimo_marcado() { return ultimo_que([](elem* x) { return x->marca == 1; }); }
elem* ultimo_no_marcado() { return ultimo_que([](elem* x) { return x->marca != 1; }); }

// Finds the first locus that traces e; further loci of the same element are not reported.
elem* busca_lugar(const elem* e) {
  return primero_que(cabeza(), [e](elem* x) { return x->tipo == k_lugar_geometrico && x->padre1 == e; });
}

// Follows loci of loci down to the outermost driver. If the driver Q of a locus lies on another
// locus, whose driver P lies on a circle, Q's padre1 is that locus and its padre2 is P, so P is
// returned.
elem* punto_motor(const elem* lugar) {
  if (!lugar) return nullptr;
  elem* p = lugar->padre2;
  // Bounded: a corrupt file could make the chain of loci circular.
  for (int i = 0; p && p->padre1 && p->padre1->tipo == k_lugar_geometrico && i < 100000; ++i)
    p = p->padre1->padre2;
  return p;
}

// --- selection ---------------------------------------------------------------

void selecciona_todo(int v) {
  for (elem* x = cabeza(); x; x = x->sig) {
    x->seleccionado = v;
    recorre_subelementos(x, [v](elem* s) { s->seleccionado = v; });
  }
}

// The caller owns the array and frees it with delete[]. It is allocated even when nothing is
// selected, and a null closes it, hence the n + 1 entries. Sub-elements are not listed.
int lista_seleccionados(elem* lista, elem**& seleccion) {
  int n = 0;
  for (elem* x = lista; x; x = x->sig) n += x->seleccionado ? 1 : 0;
  seleccion = new elem*[static_cast<size_t>(n) + 1];
  int i = 0;
  for (elem* x = lista; x; x = x->sig)
    if (x->seleccionado) seleccion[i++] = x;
  seleccion[i] = nullptr;
  return n;
}

// Labels with subtipo 0 are left out, so the result can be smaller than that of
// lista_seleccionados for the same list.
int cuenta_seleccionados(const elem* lista) {
  int n = 0;
  for (const elem* x = lista; x; x = x->sig)
    if (x->seleccionado && (x->tipo != k_nombre || x->subtipo != 0)) ++n;
  return n;
}

// An empty selection gives 0: the answer is 1 only if something is selected and all of it is
// points on elements.
int solo_puntos_en_elemento(const elem* lista) {
  int alguno = 0;
  for (const elem* x = lista; x; x = x->sig)
    if (x->seleccionado) {
      if (x->tipo != k_punto_en_elemento) return 0;
      alguno = 1;
    }
  return alguno;
}

// e itself can be the answer, so to go on a caller passes hallado->sig, not hallado.
int siguiente_seleccionado(elem* e, elem*& hallado) {
  hallado = primero_que(e, [](elem* x) { return x->seleccionado != 0; });
  return hallado ? 1 : 0;
}

int hay_texto_seleccionado(const elem* lista) {
  for (const elem* x = lista; x; x = x->sig)
    if (x->seleccionado && (x->tipo == k_texto || tiene_texto(x))) return 1;
  return 0;
}

// Clears the whole selection first, so a null or empty array leaves nothing selected. Only the
// listed elements are set, not their sub-elements.
void selecciona_lista(elem* const* lista) {
  selecciona_todo(0);
  for (int i = 0; lista && lista[i]; ++i) lista[i]->seleccionado = 1;
}

// --- steps -------------------------------------------------------------------

int cuenta_como_paso(const elem* e) {
  // A hidden element counts only while ver_ocultos is on, so step numbers shift with that setting.
  // Internal elements never count.
  return e->tipo != k_nombre && e->definido == 1 && e->visible != visible_interno &&
                 (e->visible != 0 || datos_form1->ver_ocultos)
             ? 1
             : 0;
}

elem* primer_paso(elem* e) { return primero_que(e, [](elem* x) { return cuenta_como_paso(x) != 0; }); }

// If e is null or not in the list, the walk reaches the end and the last step of all is returned.
elem* paso_anterior(const elem* e) {
  elem* r = nullptr;
  for (elem* x = cabeza(); x && x != e; x = x->sig)
    if (cuenta_como_paso(x)) r = x;
  return r;
}

int numero_de_pasos() {
  int n = 0;
  for (elem* x = cabeza(); x; x = x->sig) n += cuenta_como_paso(x);
  return n;
}

// Steps count from 1. When n is below 1 or beyond the last step, the tail of the list is returned,
// which need not be a step itself.
elem* paso_n(int n) {
  int k = 0;
  for (elem* x = cabeza(); x; x = x->sig)
    if (cuenta_como_paso(x) && ++k == n) return x;
  return doc_actual ? doc_actual->ultimo() : nullptr;
}

// --- tables ------------------------------------------------------------------

void tabla_anota_fila(tabla* t, int r) {
  if (!t || r < 0 || r >= filas_tabla) return;
  for (int c = 0; c < t->n_columnas && static_cast<size_t>(c) < t->columnas.size(); ++c) {
    // Values are stored column by column, filas_tabla entries each: row 3 of column 2 is at 2 *
    // filas_tabla + 3, whatever n_filas is.
    size_t i = static_cast<size_t>(c) * filas_tabla + static_cast<size_t>(r);
    if (i >= t->valores.size()) return;
    const elem* col = t->columnas[static_cast<size_t>(c)];
    // Infinity stands for a cell without a value.
    t->valores[i] = (!col || col->subtipo == sin_valor) ? std::numeric_limits<double>::infinity() : col->x;
  }
}

int tabla_cambia(const tabla* t) {
  if (!t) return 0;
  // A table without a stored row has nothing to compare with: any column
  // is news.
  if (t->n_filas <= 0) return t->n_columnas > 0 ? 1 : 0;
  // The comparison is with the last stored row: 5 rows give r = 4. The count is first held to
  // filas_tabla, so r stays within a column.
  const int r = (t->n_filas > filas_tabla ? filas_tabla : t->n_filas) - 1;
  for (int c = 0; c < t->n_columnas && static_cast<size_t>(c) < t->columnas.size(); ++c) {
    size_t i = static_cast<size_t>(c) * filas_tabla + static_cast<size_t>(r);
    const elem* col = t->columnas[static_cast<size_t>(c)];
    if (i < t->valores.size() && col && col->x != t->valores[i]) return 1;
  }
  return 0;
}

// --- axes --------------------------------------------------------------------

int busca_o_crea_ejes(elem*& ejes_hallados, int crear) {
  ejes_hallados = nullptr;
  int todos = 0, vistos = 0;
  elem* visto = nullptr;
  for (elem* x = cabeza(); x; x = x->sig) {
    if (x->tipo != k_ejes_coordenadas || x->definido != 1 || x->visible == visible_interno) continue;
    if (!ejes_hallados) ejes_hallados = x;
    ++todos;
    if (x->visible == 1) {
      ++vistos;
      if (!visto) visto = x;
    }
  }
  // A single visible set of axes wins even if hidden ones exist: one visible out of three returns
  // 1. With two visible out of three the result is 3, and ejes_hallados is the first of the three
  // in list order.
  if (vistos == 1) {
    ejes_hallados = visto;
    return 1;
  }
  if (todos > 0 || !crear || !doc_actual) return todos;

  const punto v = centro_area_dibujo();
  // One template serves both calls: first it describes the free point at the centre of the drawing
  // area, then the axes that take this point as padre1. The origin must exist before the axes that
  // refer to it.
  elem plantilla;
  plantilla.tipo = k_punto_libre;
  plantilla.subtipo = -1;
  plantilla.estilo = -1;
  plantilla.x = v.x;
  plantilla.y = v.y;
  elem* origen = crea_elemento(&plantilla);
  if (!origen) return 0;
  origen->visible = 0;
  plantilla.tipo = k_ejes_coordenadas;
  plantilla.padre1 = origen;
  elem* nuevos = crea_elemento(&plantilla);
  if (!nuevos) return 0;
  recalcula(nuevos);
  ejes_hallados = nuevos;
  return 1;
}

// --- movement-button pairs ---------------------------------------------------------

int comprueba_pares(elem* const* pares) {
  // The array holds pairs of moved point and target, ended by a null where a pair would begin. An
  // empty array is not valid.
  if (!pares || !pares[0]) return 0;
  for (int i = 0; pares[i]; i += 2) {
    elem* p = pares[i];
    elem* t = pares[i + 1];
    if (!t || t == p || p->tipo == k_punto_en_cuadricula) return 0;
    if (clase_de(p) != clase_punto || clase_de(t) != clase_punto) return 0;
    // The marks are made anew for each pair; those left by the previous one would turn down valid
    // targets.
    borra_marcas2();
    // For a point on an element the ancestors stay unmarked, so by itself being an ancestor does
    // not bar a target.
    if (p->tipo != k_punto_en_elemento) marca_ascendientes_geom(p);
    marca_descendientes2(p);
    // Moving P onto an ancestor of P, or onto something that follows P or
    // those ancestors, would make the move chase itself.
    if (t->numero == 1) return 0;
  }
  return 1;
}

// e is only compared, never read, so the question can be asked about a pointer whose element may
// have gone.
int en_documento_actual(const elem* e) {
  if (!e || !doc_actual) return 0;
  for (elem* x = doc_actual->primero(); x; x = x->sig) {
    if (x == e) return 1;
    bool hallado = false;
    recorre_subelementos(x, [&](elem* s) { hallado = hallado || s == e; });
    if (hallado) return 1;
  }
  return 0;
}
