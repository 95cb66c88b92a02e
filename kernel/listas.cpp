// Deletion and the marking passes over the current document's list.
#include "kernel/listas.h"

#include <functional>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "kernel/estado.h"
#include "kernel/memoria.h"

namespace {

using marca_de = int32_t elem::*;

elem* cabeza() { return doc_actual ? doc_actual->primero() : nullptr; }

void pon(elem* e, int v, marca_de m) {
  e->*m = v;
  recorre_subelementos(e, [&](elem* s) { s->*m = v; });
}

bool marcado(const elem* e, marca_de m) { return e->*m == 1; }

bool depende_de_marcado(const elem* x, marca_de m) {
  bool si = false;
  recorre_dependencias(x, [&](const elem* p) { si = si || marcado(p, m); });
  return si;
}

void pasada(elem* e, marca_de m) {
  for (elem* x = e->sig; x; x = x->sig)
    if (!marcado(x, m) && depende_de_marcado(x, m)) pon(x, 1, m);
}

void marca_desc(elem* e, marca_de m) {
  const int32_t antes = e->*m;
  pon(e, 1, m);
  pasada(e, m);
  // A colour source may stand after the elements it colours, so one forward
  // pass cannot reach them: every newly coloured dependant restarts the scan.
  for (bool otra = true; otra;) {
    otra = false;
    for (elem* x = cabeza(); x; x = x->sig)
      if (!marcado(x, m) && x->colorpar && marcado(x->colorpar, m)) {
        pon(x, 1, m);
        pasada(x, m);
        otra = true;
        break;
      }
  }
  pon(e, 0, m);
  e->*m = antes;
}

void borra(marca_de m) {
  for (elem* x = cabeza(); x; x = x->sig) pon(x, 0, m);
}

// Removes every occurrence of e from a null-terminated array of capacity n.
void quita_todas(const elem* e, elem** lista, int n) {
  int j = 0;
  for (int i = 0; i < n && lista[i]; ++i)
    if (lista[i] != e) lista[j++] = lista[i];
  if (j <= n) lista[j] = nullptr;
}

void quita_animaciones(const elem* e, animacion* anim, int n) {
  while (busca_animacion(e, anim, n) >= 0) quita_animacion(e, anim, n);
}

// The hover may hold a crossing of two curves it found under the cursor:
// a record of its own whose parents are the curves, gone with either.
bool cuelga_de(const elem* x, const elem* e) {
  return x == e || (es_interseccion_temporal(x) && (x->padre1 == e || x->padre2 == e));
}

// Takes out of a hover's candidates (room for cap_lista and the terminator)
// whatever hangs from e; their new count. The flags say the array holds
// what is under the cursor: an emptied array holds nothing.
int quita_colgados(const elem* e, elem** lista, int& uno, int& varios) {
  int j = 0;
  for (int i = 0; i < cap_lista && lista[i]; ++i)
    if (!cuelga_de(lista[i], e)) lista[j++] = lista[i];
  lista[j] = nullptr;
  if (j == 0) uno = varios = 0;
  return j;
}

void olvida_en_hover(const elem* e) {
  num_bajo_cursor = quita_colgados(e, elem_bajo_cursor, hay_bajo_cursor, varios_bajo_cursor);
  if (elem_senalado && cuelga_de(elem_senalado, e)) elem_senalado = nullptr;
  // What the press acts on, by the same rule: a step that goes on after
  // a window that deleted its element finds nothing there.
  clic.num = quita_colgados(e, clic.elementos, clic.uno, clic.varios);
}

void olvida_uno(const elem* e) {
  if (doc_actual) {
    quita_todas(e, doc_actual->lista_trazas, max_trazas);
    quita_animaciones(e, doc_actual->animaciones, max_animaciones);
  }
  quita_todas(e, lista_excluidos, cap_excluidos);
  quita_todas(e, lista_eleccion, cap_lista);
  olvida_en_hover(e);
  quita_todas(e, lista_param_calc, max_variables_calc);
  quita_todas(e, lista_func_calc, max_funciones_calc);
  if (boton_pulsado == e) boton_pulsado = nullptr;
  if (elem_nuevo) {
    if (elem_nuevo->padre1 == e) elem_nuevo->padre1 = nullptr;
    if (elem_nuevo->padre2 == e) elem_nuevo->padre2 = nullptr;
    if (elem_nuevo->padre3 == e) elem_nuevo->padre3 = nullptr;
  }
}

}  // namespace

// --- predecessor and deletion ------------------------------------------------

elem* elemento_anterior(const elem* e) {
  for (elem* x = cabeza(); x && x->sig; x = x->sig)
    if (x->sig == e) return x;
  return nullptr;
}

void olvida_elemento(const elem* e) {
  if (!e) return;
  olvida_uno(e);
  recorre_subelementos(const_cast<elem*>(e), [](elem* s) { olvida_uno(s); });
}

bool es_interseccion_temporal(const elem* e) {
  const std::less<const elem*> antes;
  return !antes(e, std::begin(intersecciones_temp)) && antes(e, std::end(intersecciones_temp));
}

void olvida_bajo_cursor() {
  bajo_raton.reinicia();
  clic.reinicia();
}

void olvida_referencias_documento() {
  olvida_bajo_cursor();
  lista_excluidos[0] = nullptr;
  num_elegidos = 0;
  lista_eleccion[0] = nullptr;
  lista_param_calc[0] = nullptr;
  lista_func_calc[0] = nullptr;
  boton_pulsado = nullptr;
  if (elem_nuevo) elem_nuevo->padre1 = elem_nuevo->padre2 = elem_nuevo->padre3 = nullptr;
}

void elimina_elemento(elem* e) {
  if (!e || !doc_actual) return;
  try {
    elem*& primero = doc_actual->primero();
    elem*& ultimo = doc_actual->ultimo();
    elem* ant = nullptr;
    if (primero != e) {
      ant = elemento_anterior(e);
      // Freeing something that is not in the list (a sub-element, another
      // list's element) would corrupt memory; such a call does nothing.
      if (!ant) return;
    }
    if (!ant) {
      primero = e->sig;
      if (ultimo == e) ultimo = nullptr;
    } else {
      ant->sig = e->sig;
      if (ultimo == e) ultimo = ant;
    }
    delete e->fuente;
    e->fuente = nullptr;
    if (e->etiqueta) e->etiqueta->padre1 = nullptr;
    recorre_subelementos(e, [](elem* s) {
      if (s->etiqueta) s->etiqueta->padre1 = nullptr;
    });
    if (e->tipo == k_nombre && e->padre1 && e->padre1->etiqueta == e) e->padre1->etiqueta = nullptr;
    libera_elemento(e);
  } catch (...) {
    // Deletion never reports; the element may be left half removed.
  }
}

void elimina_con_dependientes(elem* e) {
  if (!e) return;
  try {
    borra_marcas();
    marca_descendientes(e);
    for (elem* x = cabeza(); x;) {
      elem* sig = x->sig;
      if (x != e && marcado(x, &elem::marca)) elimina_elemento(x);
      x = sig;
    }
  } catch (...) {
  }
  elimina_elemento(e);
  if (doc_actual) verifica_lista(doc_actual->lista_elementos, "a deletion");
}

void elimina_seleccionados(elem*) {
  for (;;) {
    elem* x = cabeza();
    while (x && !x->seleccionado) x = x->sig;
    if (!x) return;
    // Cleared first so that an element whose deletion fails cannot be found
    // again and keep the loop going for ever.
    x->seleccionado = 0;
    elimina_con_dependientes(x);
  }
}

void elimina_lugares_de(elem* p) {
  if (!p) return;
  for (;;) {
    borra_marcas();
    marca_descendientes(p);
    elem* l = p->sig;
    while (l && !(l->tipo == k_lugar_geometrico && l->padre2 == p && marcado(l, &elem::marca))) l = l->sig;
    if (!l) return;
    elimina_con_dependientes(l);
  }
}

// --- marks -------------------------------------------------------------------

void pon_marca(elem* e, int v) { pon(e, v, &elem::marca); }
void pon_marca2(elem* e, int v) { pon(e, v, &elem::numero); }
void borra_marcas() { borra(&elem::marca); }
void borra_marcas2() { borra(&elem::numero); }
void marca_descendientes(elem* e) {
  if (e) marca_desc(e, &elem::marca);
}
void marca_descendientes2(elem* e) {
  if (e) marca_desc(e, &elem::numero);
}

namespace {

// Marks the ancestors of e, not e itself, walking with an explicit stack so
// that a long chain of dependent points cannot exhaust the call stack. An
// ancestor already marked is not followed again.
template <class Padres> void marca_hacia_atras(elem* e, Padres&& padres) {
  if (!e) return;
  std::vector<elem*> pila;
  auto sigue = [&](elem* p) {
    if (p && p->numero != 1) pila.push_back(p);
  };
  padres(e, sigue);
  while (!pila.empty()) {
    elem* x = pila.back();
    pila.pop_back();
    if (x->numero == 1) continue;
    pon_marca2(x, 1);
    padres(x, sigue);
  }
}

}  // namespace

void marca_ascendientes(elem* e) {
  marca_hacia_atras(e, [](elem* x, auto&& sigue) {
    recorre_dependencias(x, sigue);
    // Records with a class list may still carry parents of their own.
    if (usa_lista_de_clase(x)) {
      sigue(x->padre1);
      sigue(x->padre2);
      sigue(x->padre3);
    }
    sigue(x->colorpar);
  });
}

void marca_ascendientes_geom(elem* e) {
  marca_hacia_atras(e, [](elem* x, auto&& sigue) {
    switch (x->registro) {
      case reg_poligono: case reg_conica:
        recorre_dependencias(x, sigue);
        return;
      case reg_curva:
        if (x->tipo == k_lugar_geometrico) {
          sigue(x->padre1);
          return;
        }
        break;
      case reg_elem: case reg_funcion: case reg_tabla: case reg_ejes: case reg_coordenadas:
      case reg_ecuacion: case reg_texto: case reg_nombre: case reg_comprop: case reg_parametro:
      case reg_boton: case reg_imagen:
        break;
    }
    for (elem* p : {x->padre1, x->padre2, x->padre3})
      if (p && clase_de(p) != clase_numero) sigue(p);
  });
}
