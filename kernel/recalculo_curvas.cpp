// Recomputation of the sampled curves: conics through five points, loci and
// function graphs.
#include "kernel/conicas.h"
#include "kernel/estado.h"
#include "kernel/grafica.h"
#include "kernel/listas.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/recalculo.h"
#include "kernel/recalculo_casos.h"

void recalcula_conica(elem* e) {
  conica* k = como<conica>(e);
  e->definido = 1;
  punto cinco[5];
  for (int i = 0; i < 5; ++i) {
    if (!definidos(k->puntos5[i])) {
      e->definido = 0;
      return;
    }
    cinco[i] = pos_de(k->puntos5[i]);
  }
  if (!conica_por_cinco_puntos(cinco, k->coeficientes)) {
    e->definido = 0;
    return;
  }
  k->tipo_conica = clasifica_conica(e, k->coeficientes);
  double reducida[6];
  punto desplazamiento;
  double angulo = 0.0;
  reduce_conica(k->tipo_conica, k->coeficientes, reducida, desplazamiento, angulo);
  if (k->tipo_conica >= 1 && k->tipo_conica <= 3) {
    k->tipo_conica = tipo_reducida(reducida);
    punto s[muestras_por_conica];
    puntos_conica(e, reducida, muestras_por_conica, s);
    for (int i = 0; i < muestras_por_conica; ++i)
      k->muestras_conica[i] = punto_desde_reducida(s[i], angulo, desplazamiento);
    return;
  }
  for (punto& m : k->muestras_conica) m = {lejos_conica, lejos_conica};
  if (!rectas_degeneradas(e, k->muestras_conica)) e->definido = 0;
}

void recalcula_lugar(elem* e) {
  curva* l = como<curva>(e);
  elem* motor = e->padre2;
  elem* trazado = e->padre1;
  if (!trazado || !motor || (motor->tipo != k_punto_en_elemento && motor->tipo != k_punto_en_cuadricula) ||
      !definidos(motor->padre1)) {
    e->definido = 0;
    return;
  }
  e->definido = 1;
  acota_muestras(l);
  // A locus of curves is swept whenever it is drawn or hit-tested.
  if (traza_curvas(trazado)) return;
  if (clase_de(trazado) == clase_punto || motor->tipo == k_punto_en_cuadricula) {
    calcula_lugar(l);
    return;
  }
  // An envelope costs a full sweep: while an unselected element is dragged
  // the sweep waits when that element is the driver, or is the traced element
  // (not itself a point on an element) and this is its first locus.
  elem* arrastrado = elem_bajo_cursor[0];
  if (arrastrando && arrastrado && !arrastrado->seleccionado) {
    if (arrastrado == motor) return;
    if (arrastrado == trazado && arrastrado->tipo != k_punto_en_elemento && busca_lugar(trazado) == e) return;
  }
  calcula_lugar(l);
}

void recalcula_representacion_funcion(elem* e) {
  curva* g = como<curva>(e);
  if (!definidos(e->padre1, e->padre2) || e->padre1->registro != reg_funcion || e->padre2->registro != reg_ejes ||
      !e->padre2->padre1) {
    e->definido = 0;
    return;
  }
  // A function that calls itself has no value anywhere: refused, not recursed.
  if (funcion_circular(e->padre1)) {
    e->definido = 0;
    return;
  }
  e->definido = 1;
  acota_muestras(g);
  muestrea_funcion(g);
}
