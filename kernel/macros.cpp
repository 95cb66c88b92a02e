#include "kernel/macros.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "kernel/estado.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/numeracion.h"

namespace {

elem* cabeza() { return doc_actual ? doc_actual->primero() : nullptr; }

int cuenta(const elem* const* lista) {
  int n = 0;
  if (lista)
    while (lista[n]) ++n;
  return n;
}

size_t acota(int n, size_t tam) {
  return n < 0 ? 0 : std::min(static_cast<size_t>(n), tam);
}

// The element whose membership a reference counts through: sub-elements are
// built with their owner, so a polygon side counts through its polygon, an
// axis through its axes element, a coordinate value through its coordinates.
elem* dueno(const elem* x) {
  switch (x->tipo) {
    case k_lado_poligono: return x->padre3;
    case k_eje_x: case k_eje_y: case k_coordenada_x: case k_coordenada_y: return x->padre2;
    default:
      break;
  }
  return nullptr;
}

// Calls f on each reference completa_macro and marca_ascendientes_macro
// follow: a polygon's vertices, a conic's points, an expression's references,
// a button's elements, the parents of every other kind. Nulls are skipped.
template <class F> void referencias_macro(elem* e, F&& f) {
  switch (e->registro) {
    case reg_poligono: {
      poligono* p = como<poligono>(e);
      for (size_t i = 0, n = acota(p->n_lados, p->lados.size()); i < n; ++i)
        if (p->lados[i].padre1) f(p->lados[i].padre1);
      return;
    }
    case reg_conica:
      for (elem* q : como<conica>(e)->puntos5)
        if (q) f(q);
      return;
    case reg_funcion: {
      funcion* g = como<funcion>(e);
      for (size_t i = 0, n = acota(g->n_referencias, g->referencias.size()); i < n; ++i)
        if (g->referencias[i]) f(g->referencias[i]);
      return;
    }
    case reg_boton: {
      boton* b = como<boton>(e);
      for (size_t i = 0, n = acota(b->n_elementos, b->elementos.size()); i < n; ++i)
        if (b->elementos[i]) f(b->elementos[i]);
      return;
    }
    case reg_elem: case reg_curva: case reg_tabla: case reg_ejes: case reg_coordenadas: case reg_ecuacion:
    case reg_texto: case reg_nombre: case reg_comprop: case reg_parametro: case reg_imagen:
      break;
  }
  if (e->padre1) f(e->padre1);
  if (e->padre2) f(e->padre2);
  if (e->padre3) f(e->padre3);
}

// Calls f on every number field the relinking of a macro copy resolves, the
// colour source's apart (es_color true).
template <class F> void numeros_resueltos(const elem* e, F&& f) {
  switch (e->registro) {
    case reg_funcion: {
      const funcion* g = como<funcion>(e);
      for (size_t i = 0, n = acota(g->n_referencias, g->num_referencias.size()); i < n; ++i)
        f(g->num_referencias[i], false);
      break;
    }
    case reg_boton: {
      const boton* b = como<boton>(e);
      for (size_t i = 0, n = acota(b->n_elementos, b->num_elementos.size()); i < n; ++i) f(b->num_elementos[i], false);
      break;
    }
    case reg_conica:
      for (int32_t k : como<conica>(e)->num_puntos5) f(k, false);
      break;
    case reg_tabla: {
      const tabla* t = como<tabla>(e);
      for (size_t i = 0, n = acota(t->n_columnas, t->num_columnas.size()); i < n; ++i) f(t->num_columnas[i], false);
      break;
    }
    case reg_elem: case reg_poligono: case reg_curva: case reg_ejes: case reg_coordenadas: case reg_ecuacion:
    case reg_texto: case reg_nombre: case reg_comprop: case reg_parametro: case reg_imagen:
      f(e->num_padre1, false);
      f(e->num_padre2, false);
      f(e->num_padre3, false);
      break;
  }
  f(e->num_colorpar, true);
}

}  // namespace

int numero_de_macros() {
  if (!doc_actual) return 0;
  int n = 0;
  while (n < max_macros && doc_actual->macros[n].lista) ++n;
  return n;
}

int esta_en_lista(const elem* e, const elem* const* lista) {
  if (!e || !lista) return 0;
  for (int i = 0; lista[i]; ++i)
    if (lista[i] == e) return 1;
  return 0;
}

void anade_puntos_definidores(elem** lista, int capacidad) {
  if (!lista) return;
  const int n = long_lista(lista, capacidad);
  auto anade = [&](elem* p) {
    if (p) anade_a_lista(p, lista, capacidad);
  };
  for (int i = 0; i < n; ++i) {
    elem* e = lista[i];
    const int32_t c = clase_de(e);
    if (c < 0) continue;
    switch (static_cast<clase_elemento>(c)) {
      case clase_segmento: case clase_vector:
        anade(e->padre1);
        anade(e->padre2);
        break;
      case clase_circunferencia:
        anade(e->padre1);
        break;
      case clase_arco:
        anade(e->padre1);
        anade(e->padre2);
        anade(e->padre3);
        break;
      case clase_ejes:
        anade(e->padre1);
        if (e->registro == reg_ejes) {
          anade(como<ejes>(e)->eje_x);
          anade(como<ejes>(e)->eje_y);
        }
        break;
      case clase_conica:
        if (e->registro == reg_conica)
          for (elem* q : como<conica>(e)->puntos5) anade(q);
        break;
      case clase_punto: case clase_recta: case clase_semirecta: case clase_poligono: case clase_angulo:
      case clase_lugar_geometrico: case clase_texto: case clase_nombre: case clase_numero: case clase_funcion:
      case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
      case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap:
        break;
    }
  }
}

void completa_macro(elem** conjunto, int capacidad) {
  if (!conjunto || !doc_actual) return;
  borra_marcas();
  const int k = long_lista(conjunto, capacidad);
  // While the pass runs, marca says exactly which list elements it appended,
  // so membership is a look at the mark or at the few initial entries.
  auto inicial = [&](const elem* x) {
    for (int i = 0; i < k; ++i)
      if (conjunto[i] == x) return true;
    return false;
  };
  auto dentro = [&](const elem* x) { return x->marca == 1 || inicial(x); };
  auto cuenta_dentro = [&](const elem* x) {
    if (dentro(x)) return true;
    const elem* d = dueno(x);
    return d && dentro(d);
  };
  for (elem* e = cabeza(); e; e = e->sig) {
    if (e->marca == 1 || inicial(e)) continue;
    int r = 0, en = 0;
    referencias_macro(e, [&](elem* x) {
      ++r;
      if (cuenta_dentro(x)) ++en;
    });
    if (r > 0 && en == r && anade_a_lista(e, conjunto, capacidad)) e->marca = 1;
  }
  // An element coloured by something outside the set cannot be rebuilt with
  // its look, and neither can anything built on it.
  for (elem* e = cabeza(); e; e = e->sig) {
    if (!e->colorpar || e->marca != 1 || esta_en_lista(e->colorpar, conjunto)) continue;
    e->marca = 0;
    borra_marcas2();
    marca_descendientes2(e);
    for (elem* x = cabeza(); x; x = x->sig)
      if (x->numero == 1) x->marca = 0;
  }
  conjunto[k] = nullptr;
}

void marca_ascendientes_macro(elem* e, elem* const* iniciales) {
  if (!e) return;
  // An explicit stack: a long chain of dependent points must not exhaust the
  // call stack.
  std::vector<elem*> pila;
  auto sigue = [&](elem* p) {
    if (p && p->numero != 1 && !esta_en_lista(p, iniciales)) pila.push_back(p);
  };
  auto padres = [&](elem* x) {
    referencias_macro(x, sigue);
    sigue(x->colorpar);
  };
  padres(e);
  while (!pila.empty()) {
    elem* x = pila.back();
    pila.pop_back();
    if (x->numero == 1) continue;
    pon_marca2(x, 1);
    padres(x);
  }
}

void copia_base(const elem* e, elem* copia) {
  copia_datos(e, copia);
  const int n = std::min(num_sub_elementos(e), num_sub_elementos(copia));
  for (int i = 0; i < n; ++i) copia_base_sub(sub_elemento(const_cast<elem*>(e), i), sub_elemento(copia, i));
}

void copia_base_sub(const elem* s, elem* c) {
  c->tipo = s->tipo;
  c->numero = s->numero;
  c->num_padre1 = s->num_padre1;
  c->num_padre2 = s->num_padre2;
  c->num_padre3 = s->num_padre3;
  c->num_colorpar = s->num_colorpar;
  c->modo_colorpar = s->modo_colorpar;
  c->color = s->color;
  c->estilo = s->estilo;
}

elem* duplica_elemento(const elem* e) {
  if (!e) return nullptr;
  elem* c = nuevo_como(e);
  copia_base(e, c);
  c->sig = nullptr;
  return c;
}

int crea_macro(const std::string& nombre, elem* const* iniciales, elem* const* finales, int n_iniciales) {
  if (!doc_actual || !iniciales || !finales) return 0;
  const int slot = numero_de_macros();
  if (slot >= max_macros) return 0;
  elem* head = cabeza();

  // Keep only what the finals need.
  borra_numeros(head);
  for (int i = 0; finales[i]; ++i) marca_ascendientes_macro(finales[i], iniciales);
  bool alguno = false;
  for (elem* e = head; e; e = e->sig) {
    if (e->marca == 1 && e->numero == 0 && !esta_en_lista(e, finales)) e->marca = 0;
    alguno = alguno || e->marca == 1;
  }
  if (!alguno) return 0;

  // Number: the initials 0, 1, 2 ..., then the kept elements. What is not
  // kept gets -1, so that no stray reference can pass for an initial.
  for (elem* e = head; e; e = e->sig) {
    e->numero = -1;
    recorre_subelementos(e, [](elem* s) { s->numero = -1; });
  }
  // An element that stands twice among the initials (an object and one of
  // its own defining points, which the defining points bring along again)
  // keeps the number of its first entry: that is its pick, and applying the
  // macro puts the element picked there in that place.
  const int k = cuenta(iniciales);
  for (int i = 0; i < k; ++i)
    if (iniciales[i]->numero == -1) iniciales[i]->numero = i;
  int32_t n = k;
  for (elem* e = head; e; e = e->sig) {
    if (e->marca != 1) continue;
    e->numero = n++;
    recorre_subelementos(e, [&](elem* s) { s->numero = n++; });
  }
  for (elem* e = head; e; e = e->sig) referencias_a_numeros(e);

  macro& m = doc_actual->macros[slot];
  doc_actual->macros[slot + 1].lista = nullptr;
  const int picks = std::clamp(n_iniciales, 0, k);
  m.n_iniciales = picks;
  m.clases.assign(static_cast<size_t>(picks), 0);
  for (int i = 0; i < picks; ++i) m.clases[static_cast<size_t>(i)] = static_cast<uint16_t>(std::max<int>(0, clase_de(iniciales[i])));

  elem* ultimo = nullptr;
  for (elem* e = head; e; e = e->sig) {
    if (e->marca != 1) continue;
    elem* c = duplica_elemento(e);
    if (!esta_en_lista(e, finales)) c->visible = visible_interno;
    if (ultimo) ultimo->sig = c; else m.lista = c;
    ultimo = c;
  }
  m.nombre_macro = nombre;
  m.n_lineas = 0;
  m.lineas_macro.clear();
  m.version = 400;
  return 1;
}

int macro_aplicable(const macro* m) {
  if (!m || !m->lista || m->n_iniciales < 0 || m->clases.size() < static_cast<size_t>(m->n_iniciales)) return 0;
  for (int i = 0; i < m->n_iniciales; ++i)
    if (m->clases[static_cast<size_t>(i)] >= num_clases) return 0;
  const int k = long_lista(lista_excluidos);
  if (k < m->n_iniciales) return 0;

  // Where each number of the list stands: an element's own position, or the
  // position of the element owning a sub-element. A number below k would be
  // taken for an initial, and a repeated one would make the lookup ambiguous.
  std::unordered_map<int32_t, int> posicion;
  int pos = 0;
  for (const elem* e = m->lista; e; e = e->sig, ++pos) {
    if (e->numero < k || !posicion.emplace(e->numero, pos).second) return 0;
    const int ns = num_sub_elementos(e);
    for (int i = 0; i < ns; ++i) {
      const int32_t s = sub_elemento(const_cast<elem*>(e), i)->numero;
      if (s < k || !posicion.emplace(s, pos).second) return 0;
    }
  }
  auto valido = [&](int32_t r, bool es_color, int hasta) {
    if (r == -1 || (r >= 0 && r < k)) return true;
    auto it = posicion.find(r);
    if (it == posicion.end()) return false;
    return es_color || it->second <= hasta;
  };
  pos = 0;
  bool bien = true;
  for (const elem* e = m->lista; e && bien; e = e->sig, ++pos) {
    // An element refers only to what stands before it; its sub-elements
    // also to their owner.
    numeros_resueltos(e, [&](int32_t r, bool c) { bien = bien && valido(r, c, pos - 1); });
    const int ns = num_sub_elementos(e);
    for (int i = 0; i < ns && bien; ++i)
      numeros_resueltos(sub_elemento(const_cast<elem*>(e), i), [&](int32_t r, bool c) { bien = bien && valido(r, c, pos); });
  }
  return bien ? 1 : 0;
}

int duplica_lista(const macro* m) {
  if (!doc_actual || !macro_aplicable(m)) return 0;
  const punto M = a_mundo(raton_abajo[0], raton_abajo[1]);
  const int muestra = datos_form1->ocultar_intermedios;
  lista_elem& l = doc_actual->lista_elementos;
  elem* T = l.ultimo;
  elem* primero_nuevo = nullptr;
  for (const elem* x = m->lista; x; x = x->sig) {
    elem* d = duplica_elemento(x);
    if (d->visible != 0 && es_objeto(d)) {
      d->x2 = M.x;
      d->y2 = M.y;
    }
    if (muestra == 0) d->visible = 1;
    if (l.ultimo) l.ultimo->sig = d; else l.primero = d;
    l.ultimo = d;
    if (!primero_nuevo) primero_nuevo = d;
  }
  l.ultimo->sig = nullptr;
  for (elem* c = T ? T->sig : l.primero; c; c = c->sig) {
    enlaza_por_numeros(primero_nuevo, c);
    c->etiqueta = nullptr;
    recorre_subelementos(c, [&](elem* s) {
      enlaza_por_numeros(primero_nuevo, s);
      s->etiqueta = nullptr;
    });
  }
  return 1;
}
