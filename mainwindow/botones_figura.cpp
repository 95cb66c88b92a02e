// What the two kinds of button element do when pressed: show or hide the
// elements they control, or move points onto their targets.
#include <algorithm>

#include "kernel/listas.h"
#include "kernel/posiciones.h"
#include "mainwindow/form1.h"

namespace {

void mueve_a_destino(Documento_orva* d, elem* p, elem* destino) {
  punto P, Q;
  primer_punto(destino, Q);
  switch (p->tipo) {
    case k_punto_libre:
      p->x = Q.x;
      p->y = Q.y;
      return;
    case k_punto_en_elemento: {
      double dist = 0.0;
      p->y2 = parametro_en_objeto(p, dist, Q);
      return;
    }
    default:
      break;
  }
  // A point fixed by its construction moves with the free points it is
  // built from, all by the same vector.
  primer_punto(p, P);
  const double dx = Q.x - P.x, dy = Q.y - P.y;
  borra_marcas2();
  marca_ascendientes_geom(p);
  for (elem* e = d->primero(); e; e = e->sig)
    if (e->tipo == k_punto_libre && e->numero == 1) {
      e->x += dx;
      e->y += dy;
    }
}

}  // namespace

void TForm1::accion_boton(elem* b, int s) {
  if (!b || b->registro != reg_boton) return;
  boton* B = como<boton>(b);
  const size_t n = std::min(static_cast<size_t>(std::max(B->n_elementos, 0)), B->elementos.size());
  if (b->tipo == k_boton_ocultar_ver) {
    for (size_t i = 0; i < n && i < B->ocultos.size(); ++i)
      if (elem* e = B->elementos[i]) e->visible = s == 1 ? B->ocultos[i] : (B->ocultos[i] == 0 ? 1 : 0);
    return;
  }
  if (b->tipo != k_boton_movimiento) return;
  boton_pulsado = B;
  temporizador_boton->start();
  if (s != 0 || !doc_actual) return;
  // Whole pairs only: an odd last element has no target.
  for (size_t i = 0; i + 1 < n; i += 2) {
    elem* p = B->elementos[i];
    elem* destino = B->elementos[i + 1];
    if (p && destino) mueve_a_destino(doc_actual, p, destino);
  }
}
