// The on-demand sweep of a locus of curves: at every step of its driver the
// traced curve is handed to the caller, which draws it or tests it against a
// point; nothing is stored.
#include "kernel/documento.h"
#include "kernel/lugar_barrido.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/listas.h"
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

}  // namespace

int recorre_lugar_objeto(curva* lugar, const paso_lugar& paso) {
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
        repaso_completo(lugar);
        elem* t = lugar->padre1;
        if (!t->definido) continue;
        ++ultima;
        if (paso && paso(t)) toca = 1;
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
