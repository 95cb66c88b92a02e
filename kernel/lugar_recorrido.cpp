// The on-demand sweep of a locus of curves: at every step of its driver the
// traced curve is drawn, or tested against a point, and nothing is stored.
#include <cmath>

#include "drawing/vista.h"
#include "kernel/estado.h"
#include "kernel/lugar_barrido.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/listas.h"
#include "drawing/dibujo_circulos.h"
#include "drawing/dibujo_curvas.h"
#include "drawing/dibujo_lineas.h"
#include "drawing/color_parametro.h"
#include "drawing/provisional_dibujo.h"
#include "drawing/deteccion.h"
#include "drawing/vista.h"
#include "kernel/recalculo.h"

namespace {

elem* cabeza() { return doc_actual ? doc_actual->lista_elementos.primero : nullptr; }

// Recomputes the stretch before the locus at the driver's current value. A
// traced locus is swept in full, since the walk skips loci otherwise.
void repaso_completo(curva* lugar) {
  elem* fin = fin_del_repaso(lugar);
  elem* trazado = lugar->padre1;
  for (elem* x = cabeza(); x && x != fin; x = x->sig) {
    if (x == trazado && x->tipo == k_lugar_geometrico) {
      const elem* m = x->padre2;
      if (m && m->padre1 && m->padre1->definido) {
        x->definido = 1;
        calcula_lugar(como<curva>(x));
      } else {
        x->definido = 0;
      }
      continue;
    }
    if (se_repasa(x, lugar)) recalcula(x);
  }
}

punto pos(const elem* e) { return e ? punto{e->x, e->y} : punto{}; }

}  // namespace

int dibuja_muestra(Documento_orva*, curva* lugar, int& ultima, plataforma::TCanvas* lienzo, int32_t color,
                   int estilo, int probar, punto P, double& dist) {
  repaso_completo(lugar);
  elem* t = lugar->padre1;
  if (!t->definido) return 0;
  ++ultima;
  if (probar) {
    int i1 = 0, i2 = 0;
    switch (t->tipo) {
      case k_lugar_geometrico:
      case k_representacion_funcion:
        return cerca_lugar(t, dist, i1, i2, P);
      case k_poligono: {
        int lado = 0;
        return cerca_poligono(t, lado, P);
      }
      case k_arco_3_puntos:
        return cerca_arco(t, dist, P) && dist * pixeles_por_unidad < dist_deteccion ? 1 : 0;
      case k_conica_5_puntos:
        return cerca_conica(t, dist, i1, i2, P);
      default:
        return 0;
    }
  }
  if (t->colorpar && estilo != -1 && estilo != -2) {
    color_por_parametro(t);
    color = t->color;
  }
  switch (t->tipo) {
    case k_representacion_funcion:
      dibuja_traza(lienzo, como<curva>(t), color, estilo);
      break;
    case k_lugar_geometrico:
      dibuja_lugar(lienzo, como<curva>(t), color, estilo);
      break;
    case k_arco_3_puntos:
      dibuja_arco(lienzo, color, estilo, pos(t->padre1), pos(t->padre2), pos(t->padre3));
      break;
    case k_poligono:
      if (t->registro == reg_poligono) dibuja_poligono(lienzo, como<poligono>(t), color, estilo, -1);
      break;
    case k_conica_5_puntos:
      if (t->registro == reg_conica) dibuja_conica(lienzo, como<conica>(t), color, estilo);
      break;
    default:
      break;
  }
  return 0;
}

int recorre_lugar_objeto(plataforma::TCanvas* lienzo, curva* lugar, int32_t color, double& dist, punto P,
                         int probar, int estilo) {
  elem* motor = lugar ? lugar->padre2 : nullptr;
  if (!motor || !lugar->padre1 || !doc_actual) return 0;
  nivel_barrido nivel;
  if (!nivel.ok) return 0;
  pon_cerrado(lugar);
  const elem* D = punto_motor(lugar);
  const elem* objeto = D ? D->padre1 : nullptr;
  int ultima = -1;
  int toca = 0;
  try {
    guarda_motor guarda(motor);
    if (hay_barrido(objeto)) {
      const int n = lugar->n_muestras;
      for (int i = 0; i < n && !toca; ++i) {
        motor->y2 = paso_barrido(objeto, i, n);
        if (dibuja_muestra(doc_actual, lugar, ultima, lienzo, color, estilo, probar, P, dist) && probar) toca = 1;
      }
    }
  } catch (...) {
  }
  lugar->n_calculadas = ultima + 1;
  try {
    repaso_completo(lugar);
  } catch (...) {
  }
  return toca;
}
