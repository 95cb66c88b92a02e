#include "drawing/provisional_form1.h"

#include <QPainter>

#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/recalculo.h"
#include "platform/colores.h"

namespace {
void rellena(plataforma::TBitmap* b, int32_t color) {
  if (!b || b->Empty()) return;
  b->imagen().fill(plataforma::a_qcolor(color));
}
}  // namespace

void dibuja_todo_vista(elem*) {
  rellena(bitmap_dibujo, doc_actual ? doc_actual->color_fondo : plataforma::cl_blanco);
}

void recalcula_y_dibuja_vista(elem* fin, int) {
  hay_bajo_cursor = 0;
  if (doc_actual)
    for (elem* e = doc_actual->lista_elementos.primero; e && e != fin; e = e->sig) recalcula(e);
  dibuja_todo_vista(fin);
}

void borra_fondo_traza() {
  int32_t c = (doc_actual && doc_actual->color_fondo != 0) ? plataforma::cl_blanco : plataforma::cl_negro;
  rellena(bitmap_traza, c);
  if (doc_actual) doc_actual->hay_trazas = 0;
}
