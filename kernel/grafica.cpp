// Function graphs: sampling, one sample per form, the range from the view and
// the rule that breaks a graph at poles and jumps.
#include "kernel/grafica.h"

#include <cmath>
#include <vector>

#include "kernel/documento.h"
#include "kernel/evaluacion.h"
#include "kernel/interseccion.h"
#include "kernel/pendiente.h"

namespace {

funcion* funcion_de(const curva* g) {
  elem* f = g->padre1;
  return f && f->registro == reg_funcion ? como<funcion>(f) : nullptr;
}
ejes* ejes_de(const curva* g) {
  elem* a = g->padre2;
  return a && a->registro == reg_ejes ? como<ejes>(a) : nullptr;
}
// 0 is none of the forms, so a graph without a function falls to the default branch of a switch.
int forma_de(const curva* g) {
  const funcion* f = funcion_de(g);
  return f ? f->subtipo : 0;
}

// The function at v: true with its value, false when the evaluation fails or
// is refused.
bool evalua_en(funcion* f, double v, double& r) {
  // The cycle check comes before the evaluation, and a refused function leaves r as the caller set
  // it.
  if (funcion_circular(f)) return false;
  const bool ok = evalua_funcion(f, v) == -1;
  r = f->celdas.empty() ? 0.0 : f->celdas[0];
  return ok;
}

double a_radianes_doc(double w) {
  switch (doc_actual ? doc_actual->unidad_ang : 0) {
    case 1: return w / grados_por_radian;
    case 2: return w / gradianes_por_radian;
    default: return w;
  }
}

// Crossings of an axis with two edges of the view: false when either fails.
bool cortes_con_bordes(const elem* eje, segmento b1, segmento b2, punto& c1, punto& c2) {
  if (!eje) return false;
  // Only the axis's two points matter: it is cut as an endless line, so it may stop short of the
  // view's edges.
  const segmento L{{eje->x, eje->y}, {eje->x2, eje->y2}};
  return corta_rectas(L, b1, c1) && corta_rectas(L, b2, c2);
}

}  // namespace

int funcion_circular(const elem* inicio) {
  if (!inicio || inicio->registro != reg_funcion) return 0;
  // Depth-first walk over the document functions called; a function met again
  // while it is still on the walk's path closes a cycle.
  struct nodo {
    const funcion* f;
    size_t siguiente;
  };
  // en_camino mirrors pila, entry for entry. terminadas holds functions already walked to the end,
  // so one called from two places is neither walked twice nor taken for a cycle.
  std::vector<const funcion*> en_camino, terminadas;
  std::vector<nodo> pila{{como<funcion>(inicio), 0}};
  en_camino.push_back(como<funcion>(inicio));
  auto contiene = [](const std::vector<const funcion*>& v, const funcion* f) {
    for (const funcion* x : v)
      if (x == f) return true;
    return false;
  };
  while (!pila.empty()) {
    nodo& n = pila.back();
    const size_t total = n.f->referencias.size();
    // The first n_variables references are passed over: with 2 variables and 5 references the walk
    // looks at indices 2, 3 and 4.
    const size_t desde = n.f->n_variables > 0 ? static_cast<size_t>(n.f->n_variables) : 0;
    if (n.siguiente < desde) n.siguiente = desde;
    if (n.siguiente >= total) {
      terminadas.push_back(n.f);
      en_camino.pop_back();
      pila.pop_back();
      continue;
    }
    // siguiente advances before the push below, because push_back may move the stack's storage and
    // leave n dangling; n must not be used after it.
    const elem* r = n.f->referencias[n.siguiente++];
    if (!r || r->registro != reg_funcion) continue;
    const funcion* g = como<funcion>(r);
    if (contiene(en_camino, g)) return 1;
    if (contiene(terminadas, g)) continue;
    en_camino.push_back(g);
    pila.push_back({g, 0});
  }
  return 0;
}

int evalua_muestra(curva* g, punto& W, punto& F, double t) {
  funcion* f = funcion_de(g);
  const ejes* a = ejes_de(g);
  if (!f || !a || !a->padre1) return 0;
  const punto O{a->padre1->x, a->padre1->y};
  // t runs from 0 to 1 across the range: with y = -5, x2 = 5 and t = 0.25, v is -2.5.
  const double v = g->y + (g->x2 - g->y) * t;
  double r = 0.0;
  // A failure is not returned at once, since the switch still has to work out the X that a failed
  // sample keeps.
  const bool ok = evalua_en(f, v, r);
  double X = 0.0, Y = 0.0;
  switch (f->subtipo) {
    case 1:
      X = v, Y = r;
      break;
    case 2:
      X = r, Y = v;
      break;
    case 3:
    case 4: {
      const double radio = f->subtipo == 3 ? r : v;
      const double w = f->subtipo == 3 ? v : r;
      // In both polar forms this is the function's value: the radius in form 3, the angle in form
      // 4. Past the limit only W is written and F keeps its earlier content.
      const double grande = f->subtipo == 3 ? radio : w;
      if (grande > muestra_polar_lejana) {
        W = {muestra_polar_lejana, muestra_polar_lejana};
        return 0;
      }
      const double wr = a_radianes_doc(w);
      X = radio * std::cos(wr), Y = radio * std::sin(wr);
      break;
    }
    default:
      return 0;
  }
  if (ok) {
    // Axis units scale first, then the origin shifts: (2, 3) with units of 10 and origin (100, 50)
    // lands on (120, 80).
    W = {X * a->unidad_x + O.x, Y * a->unidad_y + O.y};
    F = {X, Y};
    return 1;
  }
  W = {X * a->unidad_x + O.x, y_muestra_fallida};
  F = {X, y_muestra_fallida};
  return 0;
}

void muestrea_funcion(curva* g) {
  const int n = g->n_muestras;
  g->subtipo = 0;
  // Fewer than two samples would make the step below divide by zero or run backwards, so the graph
  // is marked as having none.
  if (n < 2) {
    g->n_calculadas = 0;
    return;
  }
  // The four arrays are indexed together, so one of the wrong size is enough to dimension them all
  // again.
  if (g->muestras.size() != static_cast<size_t>(n) || g->muestras2.size() != static_cast<size_t>(n) ||
      g->parametros.size() != static_cast<size_t>(n) || g->estados.size() != static_cast<size_t>(n))
    g->dimensiona(n);
  const double bajo = g->y, alto = g->x2;
  const double paso = (alto - bajo) / (n - 1);
  g->n_calculadas = n;
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    g->parametros[k] = i * paso / (alto - bajo);
    // The result is not needed here: a failed sample is known later by the sentinels in its
    // points.
    evalua_muestra(g, g->muestras[k], g->muestras2[k], g->parametros[k]);
  }
}

void rango_visible(elem* e) {
  if (!e || e->registro != reg_curva || !doc_actual) return;
  curva* g = como<curva>(e);
  const funcion* f = funcion_de(g);
  const ejes* a = ejes_de(g);
  if (!f || !a || !a->padre1) return;
  const punto O{a->padre1->x, a->padre1->y};
  // The view window's edges, as the transform keeps them.
  const double* v = doc_actual->ventana;
  const double xl = v[0], yt = v[1], xr = v[2], yb = v[3];
  const segmento izquierdo{{xl, yb}, {xl, yt}}, derecho{{xr, yb}, {xr, yt}};
  const segmento inferior{{xl, yb}, {xr, yb}}, superior{{xl, yt}, {xr, yt}};
  punto c1, c2;
  switch (f->subtipo) {
    case 1:
      // The range is where the axis meets the left and right edges, in axis units: origin 100,
      // unit 20 and a crossing at 300 give 10. If either crossing fails, the old range stays.
      if (cortes_con_bordes(a->eje_x, izquierdo, derecho, c1, c2)) {
        g->y = (c1.x - O.x) / a->unidad_x;
        g->x2 = (c2.x - O.x) / a->unidad_x;
      }
      return;
    case 2:
      if (cortes_con_bordes(a->eje_y, inferior, superior, c1, c2)) {
        g->y = (c1.y - O.y) / a->unidad_y;
        g->x2 = (c2.y - O.y) / a->unidad_y;
      }
      return;
    case 3:
      // One full turn in the document's angle unit; the view plays no part. An unknown unit leaves
      // x2 as it was.
      g->y = 0.0;
      switch (doc_actual->unidad_ang) {
        case 0: g->x2 = 2.0 * pi; break;
        case 1: g->x2 = 360.0; break;
        case 2: g->x2 = 400.0; break;
        default: break;
      }
      return;
    case 4:
      g->y = 0.0;
      // The radius starts at 0 and reaches the farther of the two edges: crossings at -3 and 8
      // give 8.
      if (cortes_con_bordes(a->eje_x, izquierdo, derecho, c1, c2))
        g->x2 = std::fmax(std::fabs((c1.x - O.x) / a->unidad_x), std::fabs((c2.x - O.x) / a->unidad_x));
      return;
    default:
      return;
  }
}

int hay_salto(elem* fe, double a, double b, double fa, double fb) {
  if (!fe || fe->registro != reg_funcion) return 1;
  double m = 0.0;
  if (!pendiente(m, {{a, fa}, {b, fb}})) return 1;
  double medio = 0.0;
  // The midpoint is evaluated whatever the slope, so a function undefined there breaks the graph
  // even where it is nearly flat.
  if (!evalua_en(como<funcion>(fe), a + (b - a) * 0.5, medio)) return 1;
  const double menor = fa < fb ? fa : fb, mayor = fa < fb ? fb : fa;
  // A steep stretch is continuous only if its middle value lies strictly between the ends. From
  // (0, 0) to (0.1, 1) the slope is 10: a middle of 0.5 joins, while a step still at 0 breaks.
  if (std::fabs(m) > 4.0 && (medio <= menor || medio >= mayor)) return 1;
  return 0;
}

int une_muestras(curva* g, int i) {
  if (i < 0 || i + 1 >= g->n_calculadas || static_cast<size_t>(i + 1) >= g->muestras.size() ||
      static_cast<size_t>(i + 1) >= g->muestras2.size())
    return 0;
  const size_t k = static_cast<size_t>(i);
  const punto p = g->muestras2[k], q = g->muestras2[k + 1];
  switch (forma_de(g)) {
    // hay_salto needs the variable first and the value second, so form 2 passes Y before X.
    case 1: return hay_salto(g->padre1, p.x, q.x, p.y, q.y) ? 0 : 1;
    case 2: return hay_salto(g->padre1, p.y, q.y, p.x, q.x) ? 0 : 1;
    case 3:
    // Polar samples are judged by world distance alone, without evaluating the function again; a
    // sentinel beside an ordinary sample normally exceeds the limit and breaks the line.
    case 4: return distancia(g->muestras[k], g->muestras[k + 1]) > 999.0 ? 0 : 1;
    default: return 1;
  }
}
