/*
 * Builds and destroys the element records and answers questions about them, such as whether one
 * can be moved. Each constructor here records its real type in registro and sizes its arrays,
 * treating negative counts as empty, while the destructors free the objects a record owns and
 * leave referenced elements alone. The predicates check the kind or class first and then read the
 * type tables; es_movible may also look at parents, because many elements move only when the
 * points they rest on are free.
 */
#include "kernel/elementos.h"

#include "kernel/documento.h"
#include "kernel/listas.h"
#include "kernel/patrones.h"
#include "platform/mapa_bits.h"


// --- records -----------------------------------------------------------------

elem::~elem() { delete fuente; }

// Allocates one record more than the sides: n = 4 gives 5. n_lados stays 0 until the caller sets
// it.
poligono::poligono(int n) : lados(static_cast<size_t>(n < 0 ? 1 : n + 1)) { registro = reg_poligono; }

curva::curva(int n) {
  registro = reg_curva;
  dimensiona(n);
}

void curva::dimensiona(int n) {
  // One length for all four arrays keeps an index valid in each of them. The sample counters are
  // not touched, so the caller must update them.
  size_t m = static_cast<size_t>(n < 0 ? 0 : n);
  muestras.assign(m, punto{});
  muestras2.assign(m, punto{});
  parametros.assign(m, 0.0);
  estados.assign(m, 0);
}

funcion::funcion(int nrefs, int nceldas, int ncodigo)
    : codigo(static_cast<size_t>(ncodigo < 0 ? 0 : ncodigo), 0),
      celdas(static_cast<size_t>(nceldas < 0 ? 0 : nceldas), 0.0),
      referencias(static_cast<size_t>(nrefs < 0 ? 0 : nrefs), nullptr),
      num_referencias(static_cast<size_t>(nrefs < 0 ? 0 : nrefs), -1) {
  registro = reg_funcion;
}

// valores is one block of n times filas_tabla cells, so 3 columns take 300, and row r of column c
// lies at c * 100 + r.
tabla::tabla(int n)
    : columnas(static_cast<size_t>(n < 0 ? 0 : n), nullptr),
      num_columnas(static_cast<size_t>(n < 0 ? 0 : n), -1),
      valores(static_cast<size_t>(n < 0 ? 0 : n) * filas_tabla, 0.0) {
  registro = reg_tabla;
}

// The two axis records belong to this object and are freed with it; other code may point to them
// but must not delete them.
ejes::ejes() : eje_x(new elem), eje_y(new elem) { registro = reg_ejes; }
ejes::~ejes() {
  delete eje_x;
  delete eje_y;
}

coordenadas::coordenadas() : coord_x(new elem), coord_y(new elem) { registro = reg_coordenadas; }
coordenadas::~coordenadas() {
  delete coord_x;
  delete coord_y;
}

texto::texto(int nlineas, int ntramos)
    : fuente_base(new tFont),
      lineas(static_cast<size_t>(nlineas < 0 ? 0 : nlineas)),
      tramos(static_cast<size_t>(ntramos < 0 ? 0 : ntramos)) {
  registro = reg_texto;
}
// Frees only the base font; the base destructor runs afterwards and frees fuente, so the two
// pointers must never share a font.
texto::~texto() { delete fuente_base; }

boton::boton(int n)
    : elementos(static_cast<size_t>(n < 0 ? 0 : n), nullptr),
      num_elementos(static_cast<size_t>(n < 0 ? 0 : n), -1),
      ocultos(static_cast<size_t>(n < 0 ? 0 : n), 0) {
  registro = reg_boton;
}

imagen::imagen() : bitmap(new plataforma::TBitmap) { registro = reg_imagen; }
imagen::~imagen() { delete bitmap; }

// --- tables --------------------------------------------------------------------

void inicia_tablas_tipo() {
  // Allocated only once, so a repeated call keeps the existing template and any pointers to it.
  if (!elem_nuevo) elem_nuevo = new elem;
  inicia_patrones();
}

// --- predicates ------------------------------------------------------------------

namespace {

// A missing parent counts as not free, which makes the element depending on it immovable.
bool es_libre(const elem* p) { return p && p->tipo == k_punto_libre; }

}  // namespace

int es_movible(const elem* e) {
  if (!e || !tipo_valido(e->tipo)) return 0;
  // A point drawn on a locus is moved along it.
  if (clase_de(e) == clase_punto && e->tipo != k_punto_en_elemento) {
    const elem* l = busca_lugar(e);
    // A point tied to a locus is movable whatever its table row says, unless the locus has a grid
    // point as padre2; then the table below decides.
    if (l && !(l->padre2 && l->padre2->tipo == k_punto_en_cuadricula)) return 1;
  }
  switch (tabla_tipos[e->tipo].movil) {
    case mov_no:
      return 0;
    case mov_si:
      return 1;
    case mov_dos_padres:
      return es_libre(e->padre1) && es_libre(e->padre2) ? 1 : 0;
    case mov_tres_padres:
      return es_libre(e->padre1) && es_libre(e->padre2) && es_libre(e->padre3) ? 1 : 0;
    case mov_padre2:
      return es_libre(e->padre2) ? 1 : 0;
    case mov_ejes:
      // Axes can also be dragged by a mark under the cursor, even when their origin is not free.
      return es_libre(e->padre1) || como<ejes>(e)->marca_bajo_cursor ? 1 : 0;
    case mov_vertices: {
      const poligono* p = como<poligono>(e);
      // One vertex of any other kind is enough to fix the whole polygon.
      for (int i = 0; i < p->n_lados; ++i) {
        const elem* v = p->lados[static_cast<size_t>(i)].padre1;
        if (!v || (v->tipo != k_punto_libre && v->tipo != k_vertice_poligono_regular)) return 0;
      }
      return 1;
    }
    case mov_puntos5: {
      const conica* q = como<conica>(e);
      // All five slots must hold free points; an empty slot also answers 0.
      for (const elem* v : q->puntos5)
        if (!es_libre(v)) return 0;
      return 1;
    }
    case mov_imagen:
      // An image with no parent moves freely, and one attached to a point may move too; any other
      // parent holds it in place.
      return !e->padre1 || clase_de(e->padre1) == clase_punto ? 1 : 0;
  }
  return 0;
}

int tiene_parametro_libre(const elem* e) {
  return e && tipo_valido(e->tipo) && tabla_tipos[e->tipo].parametro_libre ? 1 : 0;
}

int es_objeto(const elem* e) {
  const clase_elemento c = clase_de(e);
  // The class is tested first because sin_clase is -1 and would index before the start of the
  // table.
  return c != sin_clase && tabla_clases[c].objeto ? 1 : 0;
}

int es_curva(const elem* e) {
  const clase_elemento c = clase_de(e);
  return c != sin_clase && tabla_clases[c].curva ? 1 : 0;
}
