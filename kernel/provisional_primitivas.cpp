#include "kernel/provisional_primitivas.h"

#include <cmath>

#include "kernel/documento.h"
#include "kernel/primitivas.h"

// pixeles_por_unidad is defined with the view (drawing/vista.cpp).

double paso_escala(double u) {
  const double s = 60.0 / u;
  if (!(s > 0.0) || !std::isfinite(s)) return 1.0;
  const double e = std::floor(std::log10(s));
  const double p = std::pow(10.0, e);
  const int d = static_cast<int>(std::fabs(s) / p);
  const double m = d == 1 ? 1.0 : (d >= 2 && d <= 4) ? 2.0 : 5.0;
  return m * p;
}

// longitud_arco is the arc drawers' (drawing/dibujo_circulos.cpp).

int cerca_conica(const elem*, double&, int&, int&, punto) {
  // Without the hit test nothing counts as near; the position on a conic then
  // takes its chord from the nearest sample.
  return 0;
}

namespace {

void borra_numero(elem* e) {
  e->numero = 0;
  switch (e->registro) {
    case reg_poligono: {
      poligono* p = como<poligono>(e);
      for (elem& l : p->lados) l.numero = 0;
      break;
    }
    case reg_ejes: {
      ejes* a = como<ejes>(e);
      if (a->eje_x) a->eje_x->numero = 0;
      if (a->eje_y) a->eje_y->numero = 0;
      break;
    }
    case reg_coordenadas: {
      coordenadas* c = como<coordenadas>(e);
      if (c->coord_x) c->coord_x->numero = 0;
      if (c->coord_y) c->coord_y->numero = 0;
      break;
    }
    default:
      break;
  }
}

void marca(elem* p) {
  if (!p || p->numero == 1) return;
  p->numero = 1;
  marca_ascendientes_geom(p);
}

}  // namespace

void borra_marcas2() {
  if (!doc_actual) return;
  for (elem* e = doc_actual->lista_elementos.primero; e; e = e->sig) borra_numero(e);
}

void marca_ascendientes_geom(elem* e) {
  if (!e) return;
  if (e->tipo == k_poligono) {
    poligono* p = como<poligono>(e);
    for (int i = 0; i < p->n_lados && i < static_cast<int>(p->lados.size()); ++i)
      marca(p->lados[static_cast<size_t>(i)].padre1);
    return;
  }
  if (e->tipo == k_conica_5_puntos) {
    for (elem* v : como<conica>(e)->puntos5) marca(v);
    return;
  }
  if (e->tipo == k_lugar_geometrico) {
    marca(e->padre1);
    return;
  }
  for (elem* p : {e->padre1, e->padre2, e->padre3})
    if (p && clase_de(p) != clase_numero) marca(p);
}

elem* punto_motor(elem* lugar) {
  elem* d = lugar ? lugar->padre2 : nullptr;
  // Bounded so that a corrupt cycle cannot hang.
  for (int i = 0; d && d->padre1 && d->padre1->tipo == k_lugar_geometrico && i < 10000; ++i)
    d = d->padre1->padre2;
  return d;
}
