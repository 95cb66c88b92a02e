#include "kernel/numeracion.h"

#include <algorithm>
#include <vector>

#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/memoria.h"

// --- sub-elements --------------------------------------------------------------

elem* sub_elemento(elem* e, int i) {
  if (!e || i < 0 || i >= num_sub_elementos(e)) return nullptr;
  switch (e->registro) {
    case reg_poligono: return &como<poligono>(e)->lados[static_cast<size_t>(i)];
    case reg_ejes: return i == 0 ? como<ejes>(e)->eje_x : como<ejes>(e)->eje_y;
    case reg_coordenadas: return i == 0 ? como<coordenadas>(e)->coord_x : como<coordenadas>(e)->coord_y;
    default: return nullptr;
  }
}

// --- number index ---------------------------------------------------------------

void indice_numeros::reserva(size_t n) { directo_.reserve(n + 1); }

void indice_numeros::anade(int32_t n, int32_t s) {
  if (n == sin_numero) return;
  ++cuenta_;
  if (!con_base_) {
    con_base_ = true;
    base_ = n;
  }
  const int64_t d = int64_t{n} - base_;
  const int64_t limite = 4 * static_cast<int64_t>(cuenta_) + 1024;
  // A number lives in one of the two tables: one that went to the map while
  // it lay out of the direct range stays there.
  if (d >= 0 && d < limite && (resto_.empty() || resto_.find(n) == resto_.end())) {
    const size_t i = static_cast<size_t>(d);
    if (i >= directo_.size())
      directo_.resize(std::max(i + 1, std::min(2 * directo_.size(), static_cast<size_t>(limite))), 0);
    if (directo_[i] == 0) directo_[i] = s + 1;
    return;
  }
  resto_.emplace(n, s);
}

// --- numbering ------------------------------------------------------------------

void numera(elem* head) {
  int32_t k = 0;
  for (elem* e = head; e; e = e->sig) {
    e->numero = ++k;
    const int n = num_sub_elementos(e);
    for (int i = 0; i < n; ++i) sub_elemento(e, i)->numero = ++k;
  }
}

void borra_numeros(elem* head) {
  for (elem* e = head; e; e = e->sig) {
    e->numero = 0;
    const int n = num_sub_elementos(e);
    for (int i = 0; i < n; ++i) sub_elemento(e, i)->numero = 0;
  }
}

namespace {

inline int32_t num_de(const elem* r) { return r ? r->numero : -1; }

// Where a kind keeps its references: the class list of its record, or the
// three parents. The colour source is handled apart by every caller.
template <class F> void por_referencia(elem* e, F&& f) {
  switch (e->registro) {
    case reg_funcion: {
      funcion* g = como<funcion>(e);
      const size_t n = std::min(g->referencias.size(), g->num_referencias.size());
      for (size_t i = 0; i < n && static_cast<int>(i) < g->n_referencias; ++i) f(g->referencias[i], g->num_referencias[i]);
      return;
    }
    case reg_boton: {
      boton* b = como<boton>(e);
      const size_t n = std::min(b->elementos.size(), b->num_elementos.size());
      for (size_t i = 0; i < n && static_cast<int>(i) < b->n_elementos; ++i) f(b->elementos[i], b->num_elementos[i]);
      return;
    }
    case reg_conica: {
      conica* c = como<conica>(e);
      for (int i = 0; i < 5; ++i) f(c->puntos5[i], c->num_puntos5[i]);
      return;
    }
    case reg_tabla: {
      tabla* t = como<tabla>(e);
      const size_t n = std::min(t->columnas.size(), t->num_columnas.size());
      for (size_t i = 0; i < n && static_cast<int>(i) < t->n_columnas; ++i) f(t->columnas[i], t->num_columnas[i]);
      return;
    }
    case reg_elem: case reg_poligono: case reg_curva: case reg_ejes: case reg_coordenadas:
    case reg_ecuacion: case reg_texto: case reg_nombre: case reg_comprop: case reg_parametro:
    case reg_imagen:
      break;
  }
  f(e->padre1, e->num_padre1);
  f(e->padre2, e->num_padre2);
  f(e->padre3, e->num_padre3);
}

// Resolves e's references (and colour source) with a number -> element lookup.
template <class B> void enlaza_con(elem* e, B&& busca) {
  por_referencia(e, [&](elem*& p, int32_t n) { p = busca(n); });
  e->colorpar = busca(e->num_colorpar);
}

}  // namespace

void referencias_a_numeros(elem* e) {
  if (!e) return;
  por_referencia(e, [](elem*& p, int32_t& n) { n = num_de(p); });
  e->num_colorpar = num_de(e->colorpar);
  const int n = num_sub_elementos(e);
  for (int i = 0; i < n; ++i) {
    elem* s = sub_elemento(e, i);
    s->num_padre1 = num_de(s->padre1);
    s->num_padre2 = num_de(s->padre2);
    // Axes and coordinate values name only their point and their owner.
    s->num_padre3 = e->registro == reg_poligono ? num_de(s->padre3) : -1;
  }
}

void serializa_lista(elem* head) {
  numera(head);
  for (elem* e = head; e; e = e->sig) referencias_a_numeros(e);
}

// --- walkers ----------------------------------------------------------------------

int longitud_lista(const elem* head) {
  int n = 0;
  for (; head; head = head->sig) ++n;
  return n;
}

int longitud_lista_sub(const elem* head) {
  int n = 0;
  for (; head; head = head->sig) n += 1 + num_sub_elementos(head);
  return n;
}

elem* ultimo_elemento(elem* head) {
  if (!head) return nullptr;
  while (head->sig) head = head->sig;
  return head;
}

// --- relinking --------------------------------------------------------------------

void enlaza_con_indice(elem* e, const indice_numeros& indice, const std::vector<elem*>& tabla) {
  auto busca = [&](int32_t k) -> elem* {
    if (k == -1) return nullptr;
    const int32_t i = indice.busca(k);
    return i < 0 ? nullptr : tabla[static_cast<size_t>(i)];
  };
  // A sub-element that names its owner's number belongs to its owner, even
  // where an earlier element carries that number too (a hand-made or damaged
  // file): resolved through the index it would hang from that other element,
  // and the list would save as a file that no longer reads.
  auto busca_sub = [&](int32_t k) -> elem* { return k != -1 && k == e->numero ? e : busca(k); };
  const int n = num_sub_elementos(e);
  for (int i = 0; i < n; ++i) {
    elem* s = sub_elemento(e, i);
    s->padre1 = busca_sub(s->num_padre1);
    s->padre2 = busca_sub(s->num_padre2);
    s->padre3 = busca_sub(s->num_padre3);
    s->etiqueta = nullptr;
    s->colorpar = nullptr;
  }
  enlaza_con(e, busca);
  e->etiqueta = nullptr;
  // A label announces itself to what it names; a label whose element did
  // not resolve (a macro copy bound to nothing) has nobody to tell.
  if (e->tipo == k_nombre && e->padre1) e->padre1->etiqueta = e;
}

void enlaza_copia(elem* head) {
  // The number table: every element and sub-element in numbering order. A
  // number resolves to the first entry that carries it (-100 to none); the
  // index makes that a lookup rather than a scan, since a read document may
  // hold tens of thousands of elements.
  std::vector<elem*> tabla;
  indice_numeros indice;
  for (elem* e = head; e; e = e->sig) {
    const int n = num_sub_elementos(e);
    for (int i = -1; i < n; ++i) {
      elem* x = i < 0 ? e : sub_elemento(e, i);
      indice.anade(x->numero, static_cast<int32_t>(tabla.size()));
      tabla.push_back(x);
    }
  }
  for (elem* e = head; e; e = e->sig) enlaza_con_indice(e, indice, tabla);
}

elem* busca_por_numero(elem* lista, int k) {
  if (k == -1) return nullptr;
  if (k >= 0) {
    int n = 0;
    while (n < cap_excluidos && lista_excluidos[n]) ++n;
    if (k < n) return lista_excluidos[k];
  }
  for (elem* e = lista; e; e = e->sig) {
    if (e->numero == k) return e;
    const int n = num_sub_elementos(e);
    for (int i = 0; i < n; ++i)
      if (sub_elemento(e, i)->numero == k) return sub_elemento(e, i);
  }
  return nullptr;
}

void enlaza_por_numeros(elem* lista, elem* e) {
  if (!e) return;
  enlaza_con(e, [&](int32_t k) { return busca_por_numero(lista, k); });
}

void sustituye_referencia(elem* e, elem* viejo, elem* nuevo) {
  if (!e) return;
  auto cambia = [&](elem*& p) {
    if (p == viejo) p = nuevo;
  };
  switch (e->registro) {
    case reg_funcion: for (elem*& r : como<funcion>(e)->referencias) cambia(r); break;
    case reg_boton: for (elem*& r : como<boton>(e)->elementos) cambia(r); break;
    case reg_conica: for (elem*& r : como<conica>(e)->puntos5) cambia(r); break;
    case reg_tabla: for (elem*& r : como<tabla>(e)->columnas) cambia(r); break;
    case reg_poligono: case reg_ejes: case reg_coordenadas: {
      const int n = num_sub_elementos(e);
      for (int i = 0; i < n; ++i) {
        elem* s = sub_elemento(e, i);
        cambia(s->padre1);
        cambia(s->padre2);
        if (e->registro == reg_poligono) cambia(s->padre3);
      }
      break;
    }
    case reg_elem: case reg_curva: case reg_ecuacion: case reg_texto: case reg_nombre:
    case reg_comprop: case reg_parametro: case reg_imagen:
      break;
  }
  cambia(e->padre1);
  cambia(e->padre2);
  cambia(e->padre3);
  cambia(e->etiqueta);
  cambia(e->colorpar);
}

// --- copying ------------------------------------------------------------------------

namespace {

// Every element and sub-element of a list in numbering order: entry k - 1
// carries the number k.
std::vector<elem*> numerados(elem* head) {
  std::vector<elem*> v;
  v.reserve(static_cast<size_t>(longitud_lista_sub(head)));
  for (elem* e = head; e; e = e->sig) {
    v.push_back(e);
    const int n = num_sub_elementos(e);
    for (int i = 0; i < n; ++i) v.push_back(sub_elemento(e, i));
  }
  return v;
}

// The document's traced and animation lists, named in the copy: each entry
// goes by its number, as a save writes it and a reading finds it again, so
// that a traced axis or polygon side is the copy's axis or side, as a
// traced element is the copy's element. The entries keep the order of the
// document's lists, so that undoing twice gives back the same lists entry
// for entry (and the same file).
void copia_trazas(Documento_orva* d, elem* head, elem* copia) {
  if (!d->lista_trazas[0] && !d->animaciones[0].elemento) return;
  const std::vector<elem*> fuente = numerados(head), destino = numerados(copia);
  auto copia_de = [&](const elem* e) -> elem* {
    const int32_t k = e->numero;
    if (k < 1 || static_cast<size_t>(k) > fuente.size() || fuente[static_cast<size_t>(k) - 1] != e) return nullptr;
    return destino[static_cast<size_t>(k) - 1];
  };
  // Both undo lists have the capacity of the lists they copy.
  int n = 0;
  for (int i = 0; i < max_trazas && d->lista_trazas[i]; ++i)
    if (elem* c = copia_de(d->lista_trazas[i])) d->trazas_deshacer[n++] = c;
  d->trazas_deshacer[n] = nullptr;
  n = 0;
  for (int i = 0; i < max_animaciones && d->animaciones[i].elemento; ++i) {
    const animacion& a = d->animaciones[i];
    if (elem* c = copia_de(a.elemento)) d->animaciones_deshacer[n++] = animacion{c, a.en_marcha, a.sentido, a.velocidad};
  }
  d->animaciones_deshacer[n] = animacion{};
}

}  // namespace

elem* copia_lista(elem* head, int con_trazas) {
  Documento_orva* d = con_trazas == 1 ? doc_actual : nullptr;
  if (d) {
    d->trazas_deshacer[0] = nullptr;
    d->animaciones_deshacer[0] = animacion{};
  }
  serializa_lista(head);
  elem* copia = nullptr;
  elem* ultimo = nullptr;
  for (elem* s = head; s; s = s->sig) {
    elem* c = nuevo_como(s);
    copia_datos(s, c);
    c->sig = nullptr;
    if (ultimo) ultimo->sig = c; else copia = c;
    ultimo = c;
  }
  enlaza_copia(copia);
  if (d) copia_trazas(d, head, copia);
  return copia;
}
