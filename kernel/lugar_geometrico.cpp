// Loci: the validity test of the locus tool, the stored sweep and its grid
// walk, and the position on a locus for a given driving parameter.
#include "kernel/lugar_geometrico.h"

#include <cmath>

#include "kernel/listas.h"
#include "kernel/lugar_barrido.h"
#include "kernel/memoria.h"
#include "kernel/pendiente.h"
#include "kernel/primitivas.h"
#include "kernel/color_parametro.h"
#include "kernel/recalculo.h"

// The depth shared by all sweeps. Refused levels raise it too, and their destructors lower it
// again, so it is back at 0 once the outermost sweep ends.
int nivel_barrido::actual = 0;

namespace {

elem* cabeza() { return doc_actual ? doc_actual->lista_elementos.primero : nullptr; }

// Sets numero to 1 on the driver and what depends on it, the set that repaso_marcados recomputes.
// Old marks go first, or elements of another sweep would be recomputed too.
void marca_motor(elem* motor) {
  borra_marcas2();
  pon_marca2(motor, 1);
  marca_descendientes2(motor);
}

// For an object that is itself a locus the answer is its stored subtipo, so pon_cerrado must have
// run on that one before.
bool clase_cerrada(const elem* o) {
  if (!o) return false;
  switch (clase_de(o)) {
    case clase_circunferencia:
    case clase_conica:
    case clase_poligono:
      return true;
    case clase_lugar_geometrico:
      return o->subtipo == 1;
    case clase_punto: case clase_recta: case clase_semirecta: case clase_segmento: case clase_arco:
    case clase_angulo: case clase_texto: case clase_nombre: case clase_numero: case clase_funcion:
    case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
    case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap: case clase_vector:
      return false;
  }
  return false;
}

double longitud_padres(const elem* recta) {
  if (!recta->padre1 || !recta->padre2) return 0.0;
  return distancia({recta->padre1->x, recta->padre1->y}, {recta->padre2->x, recta->padre2->y});
}

// The stored arrays hold at least n_muestras entries before a sweep writes.
void asegura_capacidad(curva* c) {
  // Only grows the arrays: larger ones are kept, unlike in acota_muestras, which asks for the
  // exact size. A negative count is taken as zero.
  const size_t n = static_cast<size_t>(c->n_muestras < 0 ? 0 : c->n_muestras);
  if (c->muestras.size() < n || c->muestras2.size() < n || c->parametros.size() < n || c->estados.size() < n)
    c->dimensiona(c->n_muestras);
}

// The grid nodes of the view, row by row from the top, each row from the
// left: with `lugar` null only counted, otherwise each is a step of the sweep.
int recorre_nodos(curva* lugar, elem* motor, const elem* rejilla, int& ultima) {
  // The nodes need the axes the grid hangs from; without them there are none, and the locus ends
  // up with no samples.
  const elem* e = rejilla->padre1;
  if (!e || e->registro != reg_ejes || !doc_actual) return 0;
  const ejes* a = como<ejes>(e);
  const double sx = paso_escala(a->unidad_x) * a->unidad_x;
  const double sy = paso_escala(a->unidad_y) * a->unidad_y;
  const double* v = doc_actual->ventana;
  int cuenta = 0;
  // The limit in both loops also ends the walk when a step is zero and the position never leaves
  // the view.
  for (int j = 0; cuenta < muestras_maximas; ++j) {
    const double y = v[1] - j * sy;
    // Rows stop before the lower edge, while columns go on to less than one step past the right
    // edge. With v from (0, 10) to (10, 0) and steps of 2, y takes 10, 8, 6, 4, 2 and x takes 0 to
    // 10: 5 rows of 6, 30 nodes. The first row and column are always taken.
    if (j > 0 && !(y > v[3])) break;
    for (int k = 0; cuenta < muestras_maximas; ++k) {
      const double x = v[0] + k * sx;
      if (k > 0 && !(x < v[2] + sx)) break;
      ++cuenta;
      if (!lugar) continue;
      punto nodo;
      // The rows start at the corner of the view, which need not lie on a node, so each position
      // is snapped to the grid before the driver gets it.
      ajusta_a_cuadricula(rejilla, nodo, {x, y});
      motor->x2 = nodo.x;
      motor->y2 = nodo.y;
      // With 0 as last argument an undefined step stores nothing, so fewer samples than nodes may
      // result.
      muestra_lugar(doc_actual, lugar, ultima, 0);
    }
  }
  return cuenta;
}

// Recomputes the marked stretch with the driver where the sweep left it.
void repaso_marcados(curva* lugar, elem* motor, bool reconstruye) {
  // One pass in list order is enough, because elements stand after those they depend on.
  elem* fin = fin_del_repaso(lugar);
  for (elem* x = cabeza(); x && x != fin; x = x->sig) {
    if (x->numero != 1 || !se_repasa(x, lugar)) continue;
    recalcula(x);
    // Such an intersection may have swept another locus, which reset the
    // marks for its own driver.
    if (reconstruye && x->tipo == k_punto_interseccion && x->subtipo == 42) marca_motor(motor);
  }
}

}  // namespace

// --- shared by the two sweeps -------------------------------------------------------

bool hay_barrido(const elem* o) {
  // Must agree with paso_barrido: a class accepted here without a range there would get 0.0 at
  // every step.
  if (!o) return false;
  switch (clase_de(o)) {
    case clase_recta:
    case clase_semirecta:
    case clase_circunferencia:
    case clase_conica:
    case clase_segmento:
    case clase_vector:
    case clase_arco:
    case clase_lugar_geometrico:
    case clase_poligono:
      return true;
    case clase_punto: case clase_angulo: case clase_texto: case clase_nombre: case clase_numero:
    case clase_funcion: case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas:
    case clase_propiedad: case clase_interseccion: case clase_cuadricula: case clase_boton:
    case clase_bitmap:
      return false;
  }
  return false;
}

double paso_barrido(const elem* o, int i, int n) {
  switch (clase_de(o)) {
    case clase_recta:
      if (o->tipo == k_recta_por_2_puntos) {
        // For a line through two points the parameter is measured in units of the distance between
        // them. At a distance of 100, T is 30 and the sweep runs from -15 towards 15, the same
        // 3000 units of length as for other lines.
        const double T = 3000.0 / longitud_padres(o);
        return i * T / n - T / 2.0;
      }
      return i * (3000.0 / n) - 1500.0;
    case clase_semirecta:
      // A half-line starts at its origin and goes one way: with its points 100 apart, from 0
      // towards 15.
      if (o->tipo == k_semirecta_por_2_puntos) return i * (1500.0 / longitud_padres(o)) / n;
      return i * (1500.0 / n);
    case clase_circunferencia:
      // The full turn is not reached, so the first point is not stored twice: n = 4 gives 0, pi/2,
      // pi and 3pi/2.
      return i * 2.0 * pi / n;
    case clase_conica:
      return i * 120.0 / n;
    case clase_poligono:
      // Runs from 0 towards n_lados without reaching it: 4 sides and n = 8 give 0, 0.5 and so on
      // to 3.5.
      return o->registro == reg_poligono ? double(i) * como<poligono>(o)->n_lados / n : 0.0;
    // For n = 5 the factor is 1.25 / 5, so the steps are 0, 0.25, 0.5, 0.75 and 1. Fewer than two
    // steps would divide by zero, hence the test.
    case clase_segmento:
    case clase_vector:
    case clase_arco:
    case clase_lugar_geometrico:
      // Both ends visited: i/(n-1), written as the sweep has always taken it.
      return n < 2 ? 0.0 : i * (1.0 + 1.0 / (n - 1)) / n;
    case clase_punto: case clase_angulo: case clase_texto: case clase_nombre: case clase_numero:
    case clase_funcion: case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas:
    case clase_propiedad: case clase_interseccion: case clase_cuadricula: case clase_boton:
    case clase_bitmap:
      return 0.0;
  }
  return 0.0;
}

bool se_repasa(const elem* x, const curva* lugar) {
  if (x->tipo == k_punto_interseccion && (x->padre1 == lugar || x->padre2 == lugar)) return false;
  return x->tipo != k_lugar_geometrico && x->tipo != k_nombre;
}

elem* fin_del_repaso(const curva* lugar) {
  // Null makes the walk in repaso_marcados run to the end of the list, as no element compares
  // equal to it.
  return lugar->padre1 && lugar->padre1->colorpar ? nullptr : const_cast<curva*>(lugar);
}

// --- the locus ------------------------------------------------------------------------

void acota_muestras(curva* c) {
  // A locus of a locus may keep the coarser count its own minimum allows.
  const int minimo = c->tipo == k_lugar_geometrico ? minimo_puntos_lugar(c) : muestras_minimas;
  if (c->n_muestras < minimo) c->n_muestras = minimo;
  if (c->n_muestras > muestras_maximas) c->n_muestras = muestras_maximas;
  const size_t n = static_cast<size_t>(c->n_muestras);
  // All four arrays must have exactly n entries. After a resize the old samples no longer count,
  // so n_calculadas drops to 0 until the next sweep.
  if (c->muestras.size() != n || c->muestras2.size() != n || c->parametros.size() != n || c->estados.size() != n) {
    c->dimensiona(c->n_muestras);
    c->n_calculadas = 0;
  }
  if (c->n_calculadas > c->n_muestras) c->n_calculadas = c->n_muestras;
  if (c->n_calculadas < 0) c->n_calculadas = 0;
}

// Looks at the object of the locus's own driver, not at that of the outermost one: a locus over a
// closed locus is closed through the subtipo of the latter.
void pon_cerrado(curva* lugar) {
  const elem* motor = lugar->padre2;
  lugar->subtipo = motor && clase_cerrada(motor->padre1) ? 1 : 0;
}

int traza_curvas(const elem* t) {
  if (!t) return 0;
  switch (clase_de(t)) {
    case clase_lugar_geometrico:
    case clase_arco:
    case clase_conica:
    case clase_poligono:
      return 1;
    case clase_punto: case clase_recta: case clase_semirecta: case clase_segmento: case clase_circunferencia:
    case clase_angulo: case clase_texto: case clase_nombre: case clase_numero: case clase_funcion:
    case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
    case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap: case clase_vector:
      return 0;
  }
  return 0;
}

// Uses the marca fields and clears them again before it returns; a template turned down by the
// first two tests leaves them untouched.
int lugar_valido(elem* plantilla) {
  elem* trazado = plantilla ? plantilla->padre1 : nullptr;
  elem* motor = plantilla ? plantilla->padre2 : nullptr;
  if (!trazado || !motor) return 0;
  if (motor->tipo != k_punto_en_elemento && motor->tipo != k_punto_en_cuadricula) return 0;
  borra_marcas();
  marca_descendientes(motor);
  // The traced element must depend on the driver and cannot be the driver itself.
  int r = trazado->marca == 1 && trazado != motor ? 1 : 0;
  // A driver on a grid allows fewer kinds of traced element: points, lines, half-lines, segments,
  // vectors and circles.
  if (r && motor->tipo == k_punto_en_cuadricula) {
    switch (clase_de(trazado)) {
      case clase_punto:
      case clase_recta:
      case clase_semirecta:
      case clase_segmento:
      case clase_vector:
      case clase_circunferencia:
        break;
      case clase_poligono: case clase_arco: case clase_angulo: case clase_lugar_geometrico: case clase_texto:
      case clase_nombre: case clase_numero: case clase_funcion: case clase_ejes: case clase_tabla:
      case clase_ecuacion: case clase_coordenadas: case clase_propiedad: case clase_conica:
      case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap:
        r = 0;
    }
  }
  borra_marcas();
  return r;
}

// The caller sets the driver first; this recomputes what depends on it and stores the result.
// ultima is the index of the last sample written, -1 before the first, and moves only when a
// sample is stored.
void muestra_lugar(Documento_orva*, curva* lugar, int& ultima, int guardar_indefinidas) {
  elem* motor = lugar->padre2;
  elem* t = lugar->padre1;
  repaso_marcados(lugar, motor, true);
  // Can only be asked after the recomputing above, which decides whether the traced element is
  // defined at this step.
  if (!t->definido && !guardar_indefinidas) return;
  // The arrays hold n_muestras entries; a sweep never writes past them.
  if (ultima + 1 >= static_cast<int>(lugar->muestras.size()) || ultima + 1 >= lugar->n_muestras) return;
  const size_t i = static_cast<size_t>(++ultima);
  if (!t->definido) {
    // The zeros only replace older contents; the state is what tells this entry from a real sample
    // at the origin.
    lugar->estados[i] = muestra_indefinida;
    lugar->parametros[i] = 0.0;
    lugar->muestras[i] = {0.0, 0.0};
    lugar->muestras2[i] = {0.0, 0.0};
    return;
  }
  lugar->parametros[i] = motor->y2;
  lugar->muestras[i] = {t->x, t->y};
  lugar->muestras2[i] = {t->x2, t->y2};
  // The colour is worked out before it is stored, so estados holds the colour for this very step.
  if (t->colorpar) color_por_parametro(t);
  lugar->estados[i] = t->color;
}

// The order matters: capacity and marks are settled before the first step, the driver is restored
// when the first try block ends, and only then does the last walk bring the dependent elements
// back to it. A missing driver, traced element or object leaves the old samples alone.
void calcula_lugar(curva* lugar) {
  elem* motor = lugar ? lugar->padre2 : nullptr;
  if (!motor || !lugar->padre1 || !doc_actual) return;
  nivel_barrido nivel;
  if (!nivel.ok) return;
  // The range comes from the object of the outermost driver, though the locus's own driver is the
  // one moved. A point on a locus carries that locus's driving parameter, so a locus over a locus
  // of a circle is swept from 0 towards 2 pi.
  const elem* D = punto_motor(lugar);
  const elem* objeto = D ? D->padre1 : nullptr;
  if (!objeto) return;
  pon_cerrado(lugar);
  asegura_capacidad(lugar);
  marca_motor(motor);
  int ultima = -1;
  try {
    guarda_motor guarda(motor);
    if (clase_de(objeto) == clase_cuadricula) {
      // The first walk only counts and moves nothing, so the arrays can be sized before the second
      // one fills them. n_muestras must be set by then, since muestra_lugar stops at it.
      const int n = recorre_nodos(nullptr, motor, objeto, ultima);
      lugar->n_muestras = n;
      lugar->n_calculadas = n;
      lugar->dimensiona(n);
      recorre_nodos(lugar, motor, objeto, ultima);
    } else if (hay_barrido(objeto)) {
      const int n = lugar->n_muestras;
      // Only a traced point keeps its undefined steps, so its sample i still belongs to step i.
      const int guardar = clase_de(lugar->padre1) == clase_punto ? 1 : 0;
      for (int i = 0; i < n; ++i) {
        motor->y2 = paso_barrido(objeto, i, n);
        muestra_lugar(doc_actual, lugar, ultima, guardar);
      }
    }
  } catch (...) {
    // The sweep stops where it failed; what it stored stays.
  }
  // Counts what was really stored, also after a failure half way; an object without a sweep gives
  // 0.
  lugar->n_calculadas = ultima + 1;
  // The driver is back (guarda_motor); now everything it moved follows it.
  try {
    repaso_marcados(lugar, motor, false);
  } catch (...) {
  }
}

// Moves the real driver to t, reads the traced element and puts everything back. On 0, out is left
// as it was.
int posicion_en_lugar(curva* lugar, punto& out, double t) {
  elem* motor = lugar ? lugar->padre2 : nullptr;
  elem* trazado = lugar ? lugar->padre1 : nullptr;
  if (!motor || !trazado) return 0;
  nivel_barrido nivel;
  if (!nivel.ok) return 0;
  // Recomputes each element from the driver up to the traced one, whether it depends on the driver
  // or not, so no marks are needed.
  auto repasa = [&] {
    for (elem* x = motor; x; x = x->sig) {
      recalcula(x);
      if (x == trazado) break;
    }
  };
  int r = 0;
  try {
    // The guard ends with this try block, so the second repasa below works with the driver's old
    // value and undoes the move in the elements between.
    guarda_motor guarda(motor);
    motor->y2 = t;
    repasa();
    if (trazado->definido) {
      out = {trazado->x, trazado->y};
      r = 1;
    }
  } catch (...) {
    r = 0;
  }
  try {
    repasa();
  } catch (...) {
  }
  return r;
}
