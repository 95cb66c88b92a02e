// The elements under the cursor: one walk over the document's list with the
// test that fits each class, then a fixed sequence of priority rules that
// depend on the tool. The whole walk runs on every mouse move; there is no
// spatial index, so each test must stay a handful of arithmetic operations.
#include <cmath>

#include "drawing/deteccion.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/interseccion_muestreada.h"
#include "kernel/pendiente.h"
#include "kernel/primitivas.h"
#include "kernel/recalculo.h"

namespace {

modo_herramienta modo() { return datos_form1->modo; }

// Tools that pick a polygon's side rather than the polygon.
bool modo_de_lados() {
  switch (tabla_herramientas[modo()].lados) {
    case lados_si: return true;
    case lados_tras_primera: return num_elegidos == 1;
    case lados_no: break;
  }
  return false;
}

// The class the applied macro expects for its next initial element.
int clase_esperada_macro() {
  const macro* m = datos_form1->macro_actual;
  if (!m || num_elegidos < 0 || static_cast<size_t>(num_elegidos) >= m->clases.size()) return -1;
  return m->clases[static_cast<size_t>(num_elegidos)];
}

// Tools that act on a whole axes element rather than on one of its axes.
bool modo_ejes_enteros() {
  switch (tabla_herramientas[modo()].ejes_enteros) {
    case ejes_si: return true;
    case ejes_segun_macro: return clase_esperada_macro() == clase_ejes;
    case ejes_no: break;
  }
  return false;
}

// Tools that take one value of a coordinates element as a number.
bool modo_valores_coordenadas() { return tabla_herramientas[modo()].valores_coordenadas; }

// Tools for which two curves crossing under the cursor offer their crossing
// point rather than two elements.
bool modo_ofrece_cruces() { return tabla_herramientas[modo()].cruces; }

// Tools that may pick the same element more than once.
bool modo_conserva_elegidos() {
  const int m = modo();
  return m == modo_traza || m == modo_macro_iniciales || m == modo_macro_finales;
}

punto pos(const elem* e) { return e ? punto{e->x, e->y} : punto{}; }

bool es_punto(const elem* e) { return clase_de(e) == clase_punto; }

// Keeps, in order, the candidates that pass; returns the new count.
template <class F> int conserva(elem** out, int n, F pasa) {
  int k = 0;
  for (int i = 0; i < n; ++i)
    if (pasa(out[i])) out[k++] = out[i];
  return k;
}

template <class F> int cuenta(elem* const* out, int n, F pasa) {
  int k = 0;
  for (int i = 0; i < n; ++i) k += pasa(out[i]) ? 1 : 0;
  return k;
}

// The candidate e offers under P, or null: e itself, or the part of it the
// tool acts on (a polygon side, an axis, a coordinate value).
elem* prueba(elem* e, int32_t clase, punto P) {
  double d = 0.0;
  int i1 = 0, i2 = 0;
  switch (static_cast<clase_elemento>(clase)) {
    case clase_punto:
      return es_cercano(distancia(P, pos(e))) ? e : nullptr;
    case clase_recta:
      return distancia_recta(d, pos(e), {e->x2, e->y2}, P) && es_cercano(d) ? e : nullptr;
    case clase_semirecta:
      return distancia_semirecta(d, pos(e), {e->x2, e->y2}, P) && es_cercano(d) ? e : nullptr;
    case clase_segmento:
    case clase_vector:
      return cerca_segmento(P, pos(e->padre1), pos(e->padre2)) ? e : nullptr;
    case clase_poligono: {
      int s = 0;
      if (!cerca_poligono(e, s, P)) return nullptr;
      if (modo_de_lados()) return &como<poligono>(e)->lados[static_cast<size_t>(s)];
      // The side stays on the polygon for the intersection offer.
      e->x = s;
      return e;
    }
    case clase_circunferencia:
      return cerca_circunferencia(P, pos(e), {e->x2, e->y2}) ? e : nullptr;
    case clase_arco:
      return cerca_arco(e, d, P) && es_cercano(d) ? e : nullptr;
    case clase_angulo:
      return toca_marca_angulo(e, d, P) && es_cercano(d) ? e : nullptr;
    case clase_lugar_geometrico:
      return cerca_lugar(e, d, i1, i2, P) ? e : nullptr;
    case clase_nombre:
      return e->subtipo != 0 && en_nombre(e, P) ? e : nullptr;
    case clase_numero:
      return en_numero(e, P) ? e : nullptr;
    case clase_funcion:
      return en_funcion(e, P) ? e : nullptr;
    case clase_ejes: {
      int hallado = 0;
      elem* eje = cerca_ejes(e, hallado, P);
      if (!hallado) return nullptr;
      return modo_ejes_enteros() ? e : eje;
    }
    case clase_ecuacion:
      return en_ecuacion(e, P) ? e : nullptr;
    case clase_coordenadas: {
      if (!modo_valores_coordenadas()) return en_coordenadas(e, P) ? e : nullptr;
      coordenadas* c = como<coordenadas>(e);
      elem* hallado = nullptr;
      if (c->coord_x && en_numero(c->coord_x, P)) hallado = c->coord_x;
      if (c->coord_y && en_numero(c->coord_y, P)) hallado = c->coord_y;
      return hallado;
    }
    case clase_propiedad:
      return en_propiedad(e, P) ? e : nullptr;
    case clase_conica:
      return cerca_conica(e, d, i1, i2, P) ? e : nullptr;
    case clase_cuadricula: {
      const elem* ej = e->padre1;
      if (!ej || ej->registro != reg_ejes) return nullptr;
      const ejes* a = como<ejes>(ej);
      punto N;
      ajusta_a_cuadricula(e, N, P);
      const punto O = pos(a->padre1);
      const punto nodo{N.x * a->unidad_x + O.x, N.y * a->unidad_y + O.y};
      return es_cercano(distancia(P, nodo)) ? e : nullptr;
    }
    case clase_boton:
      return en_boton(e, P) ? e : nullptr;
    case clase_texto:
    case clase_tabla:
    case clase_interseccion:
    case clase_bitmap:
      // Areas: looked at only when nothing else is under the cursor.
      return nullptr;
  }
  return nullptr;
}

bool mostrado(const elem* e) {
  return e->visible != visible_interno && (e->visible != 0 || datos_form1->ver_ocultos);
}

// An element's test must never stop the walk: a failure is a miss.
template <class F> bool acierta(F&& f) {
  try {
    return f();
  } catch (...) {
    return false;
  }
}

}  // namespace

int elementos_en_punto(const int32_t* filtro, elem** out, punto P) {
  int n = 0;
  elem* primero = doc_actual ? doc_actual->primero() : nullptr;

  // 1. The walk.
  for (elem* e = primero; e && n < max_bajo_cursor; e = e->sig) {
    const int32_t c = clase_de(e);
    if (c < 0 || !filtro[c] || !e->definido || !mostrado(e)) continue;
    elem* candidato = nullptr;
    if (acierta([&] { return (candidato = prueba(e, c, P)) != nullptr; })) out[n++] = candidato;
  }

  // 2. Animation: only what has a free parameter to run.
  if (modo() == modo_animacion) n = conserva(out, n, [](const elem* x) { return tiene_parametro_libre(x) == 1; });

  // 3. Points first; the select tool takes one, preferring the last movable.
  if (cuenta(out, n, es_punto) > 0) {
    n = conserva(out, n, es_punto);
    if (modo() == modo_mover) {
      elem* elegido = out[0];
      for (int i = 0; i < n; ++i)
        if (es_movible(out[i])) elegido = out[i];
      out[0] = elegido;
      n = 1;
    }
  }

  // 4. Texts and values over curves.
  if (n > 0 && !es_punto(out[0])) {
    const auto objeto = [](const elem* x) {
      switch (clase_de(x)) {
        case clase_nombre: case clase_numero: case clase_funcion: case clase_coordenadas:
        case clase_propiedad: case clase_boton:
          return true;
        case clase_ejes:
          return como<ejes>(x)->marca_bajo_cursor != 0;
        case clase_punto: case clase_recta: case clase_semirecta: case clase_segmento: case clase_poligono:
        case clase_circunferencia: case clase_arco: case clase_angulo: case clase_lugar_geometrico:
        case clase_texto: case clase_tabla: case clase_ecuacion: case clase_conica: case clase_interseccion:
        case clase_cuadricula: case clase_bitmap: case clase_vector:
          return false;
      }
      return false;
    };
    if (cuenta(out, n, objeto) > 0) n = conserva(out, n, objeto);
  }

  // 5. Areas, when nothing else is there or only a locus is.
  if ((n == 0 || out[0]->tipo == k_lugar_geometrico) && (filtro[clase_tabla] || filtro[clase_texto] || filtro[clase_bitmap])) {
    for (elem* e = primero; e && n < max_bajo_cursor; e = e->sig) {
      if (!mostrado(e)) continue;
      const int32_t c = clase_de(e);
      bool si = false;
      if (c == clase_tabla && filtro[clase_tabla]) si = acierta([&] { return en_tabla(e, P) != 0; });
      else if (c == clase_texto && filtro[clase_texto]) si = acierta([&] { return en_texto(e, P) != 0; });
      else if (c == clase_bitmap && filtro[clase_bitmap]) si = acierta([&] { return en_bitmap(e, P) != 0; });
      if (si) out[n++] = e;
    }
  }

  // 6. Selected elements first.
  if (n > 0 && !es_punto(out[0])) {
    const auto sel = [](const elem* x) { return x->seleccionado != 0; };
    if (cuenta(out, n, sel) > 0) n = conserva(out, n, sel);
  }

  // 7. Two curves crossing under the cursor offer their crossing.
  const int m = modo();
  if ((m == modo_punto || filtro[clase_punto]) && n >= 2 && modo_ofrece_cruces()) {
    if (elem* c = interseccion_en_punto(out, P)) {
      out[0] = c;
      n = 1;
    }
  }

  // 8. What the tool has picked already, except a polygon's first vertex,
  // which closes it.
  if (!modo_conserva_elegidos()) {
    for (int k = 0; k < cap_excluidos && lista_excluidos[k]; ++k) {
      const elem* x = lista_excluidos[k];
      if (m == modo_poligono && k == 0) continue;
      n = conserva(out, n, [x](const elem* y) { return y != x; });
    }
  }

  out[n] = nullptr;
  return n;
}

elem* interseccion_en_punto(elem** cand, punto P) {
  elem* const hallado0 = cand[0];
  elem* const hallado1 = cand[1];
  if (!hallado0 || !hallado1) return nullptr;
  const auto lado = [](elem* e) -> elem* {
    if (e->tipo != k_poligono) return e;
    poligono* p = como<poligono>(e);
    const double s = std::trunc(e->x);
    if (!(s >= 0.0) || s >= p->n_lados || s >= static_cast<double>(p->lados.size())) return nullptr;
    return &p->lados[static_cast<size_t>(s)];
  };
  elem* A = lado(hallado0);
  elem* B = lado(hallado1);
  if (!A || !B) return nullptr;

  elem& r0 = intersecciones_temp[0];
  r0.padre1 = A;
  r0.padre2 = B;
  if (tipo_interseccion(&r0, 0) < 0) return nullptr;
  A = r0.padre1;
  B = r0.padre2;

  const auto prepara = [](elem& r) {
    r.padre3 = nullptr;
    r.sig = nullptr;
    r.etiqueta = nullptr;
    r.colorpar = nullptr;
    r.definido = 1;
    r.visible = 1;
    r.seleccionado = 0;
    r.subtipo3 = 0;
  };

  const bool curva0 = clase_de(hallado0) == clase_lugar_geometrico;
  if (curva0 || clase_de(hallado1) == clase_lugar_geometrico) {
    elem* c = curva0 ? hallado0 : hallado1;
    elem* otro = curva0 ? lado(hallado1) : lado(hallado0);
    punto* cortes = nullptr;
    const int k = interseca_curva(como<curva>(c), otro, cortes);
    int mejor = -1;
    double dm = 9999.0;
    for (int i = 0; i < k && cortes; ++i) {
      const double di = distancia(P, cortes[i]);
      if (di < dm && es_cercano(di)) {
        dm = di;
        mejor = i;
      }
    }
    const punto X = mejor >= 0 ? cortes[mejor] : punto{};
    delete[] cortes;
    if (mejor < 0) return nullptr;
    prepara(r0);
    r0.tipo = k_interseccion;
    r0.padre1 = c;
    r0.padre2 = otro;
    r0.x = X.x;
    r0.y = X.y;
    r0.subtipo = 42;
    r0.subtipo2 = mejor;
    return &r0;
  }

  const int32_t ca = clase_de(A), cb = clase_de(B);
  int k = 1;
  if (ca == clase_conica || cb == clase_conica) k = 4;
  else if (ca == clase_circunferencia || ca == clase_arco || cb == clase_circunferencia || cb == clase_arco) k = 2;
  elem* mejor = nullptr;
  double dm = 9999.0;
  for (int i = 0; i < k; ++i) {
    elem& r = intersecciones_temp[i];
    prepara(r);
    r.tipo = k_punto_interseccion;
    r.padre1 = A;
    r.padre2 = B;
    r.subtipo = tipo_interseccion(&r, i);
    // A solution that does not exist stays undefined instead of taking the
    // other solution of its case.
    r.subtipo2 = marca_candidato;
    recalcula(&r);
    r.tipo = k_interseccion;
    if (!r.definido) continue;
    const double di = distancia(P, pos(&r));
    if (di < dm && es_cercano(di)) {
      dm = di;
      mejor = &r;
    }
  }
  return mejor;
}
