// Recomputation of the number elements: measures of lengths, areas and
// angles, slope, proportion, calculations and functions.
#include <cstddef>

#include "kernel/documento.h"
#include "kernel/recalculo_casos.h"

namespace {

// A world length in the document's length unit.
double longitud(double d) { return d / doc_actual->pixeles_unidad * factor_unidad(); }
// A world area in the square of the document's length unit.
double superficie(double a) {
  const int pu = doc_actual->pixeles_unidad;
  const double f = factor_unidad();
  return a / (pu * pu) * (f * f);
}

void mide(elem* e, double v) {
  e->x = v;
  e->definido = 1;
}

void medida(elem* e) {
  const elem* a = e->padre1;
  const elem* b = e->padre2;
  switch (e->tipo) {
    case k_distancia_puntos:
      mide(e, longitud(distancia(pos_de(a), pos_de(b))));
      return;
    case k_distancia_punto_recta: {
      double d = 0.0;
      if (!distancia_punto_recta(tramo_de(b), pos_de(a), d)) {
        e->definido = 0;
        return;
      }
      mide(e, longitud(d));
      return;
    }
    case k_longitud_segmento:
      mide(e, longitud(distancia(pos_de(a), pos2_de(a))));
      return;
    case k_longitud_circunferencia:
      mide(e, longitud(2.0 * pi * distancia(pos_de(a), pos2_de(a))));
      return;
    case k_longitud_arco: {
      double l = 0.0;
      longitud_arco_elemento(a, l);
      mide(e, l * factor_unidad());
      return;
    }
    case k_perimetro_poligono:
      mide(e, longitud(perimetro_poligono(a)));
      return;
    case k_area_circunferencia:
      mide(e, superficie(area_circulo(pos_de(a), pos2_de(a))));
      return;
    case k_area_poligono:
      mide(e, superficie(area_poligono(a)));
      return;
    default:  // the other numbers are not measures
      return;
  }
}

void valor_angulo(elem* e) {
  const punto A = pos_de(e->padre1);
  const punto V = pos_de(e->padre2);
  const punto C = pos_de(e->padre3);
  if (distancia(A, V) < distintos || distancia(C, V) < distintos) {
    e->definido = 0;
    return;
  }
  double t = 0.0;
  // -1111 asks for the angle over the full turn.
  if (e->y == valor_indefinido) angulo_orientado(C, V, A, t);
  else angulo(C, V, A, t);
  mide(e, de_radianes(t));
}

void pendiente_de(elem* e) {
  double m = e->x;
  if (pendiente(m, tramo_de(e->padre1))) {
    e->x = m;
    e->subtipo = con_valor;
  } else {
    // A vertical line has no slope; the last value stays.
    e->subtipo = sin_valor;
  }
  e->definido = 1;
}

void proporcion(elem* e) {
  const elem* a = e->padre1;
  const elem* b = e->padre2;
  if (clase_de(a) == clase_punto) {
    const elem* c = e->padre3;
    if (!definidos(c)) {
      e->definido = 0;
      return;
    }
    const double dAB = distancia(pos_de(a), pos_de(b));
    const double dAC = distancia(pos_de(a), pos_de(c));
    const double dBC = distancia(pos_de(b), pos_de(c));
    e->definido = 1;
    if (dAC == 0.0) {
      e->subtipo = sin_valor;
      return;
    }
    // A between B and C (for aligned points) gives a negative ratio.
    e->x = (dBC > dAB && dBC > dAC) ? -(dAB / dAC) : dAB / dAC;
    e->subtipo = con_valor;
    return;
  }
  const double l2 = distancia(pos_de(b), pos2_de(b));
  e->x = l2;
  e->definido = 1;
  if (l2 == 0.0) {
    e->subtipo = sin_valor;
    return;
  }
  e->x = distancia(pos_de(a), pos2_de(a)) / l2;
  e->subtipo = con_valor;
}

void calculo(elem* e) {
  funcion* f = como<funcion>(e);
  e->definido = 1;
  // The counts come from files as well as from the calculator: they are
  // trusted only as far as the arrays reach.
  const int n = f->n_referencias;
  const bool cabe = n >= 0 && static_cast<size_t>(n) <= f->referencias.size() &&
                    static_cast<size_t>(n) + 1 <= f->celdas.size();
  const int hasta = cabe ? n : 0;
  for (int i = 0; i < hasta; ++i) {
    const elem* r = f->referencias[static_cast<size_t>(i)];
    if (!definidos(r)) {
      e->definido = 0;
      return;
    }
  }
  f->n_variables = cuenta_variables(f);
  bool posible = cabe;
  for (int i = 0; i < hasta; ++i) {
    const elem* r = f->referencias[static_cast<size_t>(i)];
    f->celdas[static_cast<size_t>(i) + 1] = r->x;
    if (r->subtipo == sin_valor) posible = false;
  }
  // A function is evaluated by the graph and by the calculations that call
  // it; here its cells are only made ready.
  if (e->tipo != k_calculo) return;
  if (posible && !f->codigo.empty() &&
      evalua(f->codigo.data(), f->celdas.data(), 0.0, f->n_variables, f->referencias.data()) == -1) {
    e->x = f->celdas[0];
    e->subtipo = con_valor;
  } else {
    e->subtipo = sin_valor;
  }
}

}  // namespace

void recalcula_medida(elem* e) {
  switch (e->tipo) {
    case k_calculo:
    case k_funcion:
      calculo(e);
      return;
    case k_distancia_puntos:
    case k_distancia_punto_recta:
    case k_valor_angulo:
    case k_proporcion:
      if (!definidos(e->padre1, e->padre2)) {
        e->definido = 0;
        return;
      }
      break;
    default:  // the rest hang on their first parent
      if (!definidos(e->padre1)) {
        e->definido = 0;
        return;
      }
      break;
  }
  switch (e->tipo) {
    case k_valor_angulo:
      if (!definidos(e->padre3)) e->definido = 0;
      else valor_angulo(e);
      return;
    case k_pendiente:
      pendiente_de(e);
      return;
    case k_proporcion:
      proporcion(e);
      return;
    default:
      medida(e);
      return;
  }
}
