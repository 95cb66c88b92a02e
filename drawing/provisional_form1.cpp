/*
 * Fills the per-class pick filters and clears the view and trace bitmaps to their backgrounds; a
 * full redraw recomputes the current document's elements first and then clears the view.
 */
#include "drawing/provisional_form1.h"

#include <QPainter>

#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/recalculo.h"
#include "platform/colores.h"

void pon_filtro(int32_t* filtro, const uint16_t* patron) {
  for (int c = 0; c < num_clases; ++c) filtro[c] = patron[c] > 0 ? 1 : 0;
}

void filtro_categoria(int32_t c, int32_t* filtro) {
  for (int k = 0; k < num_clases; ++k) filtro[k] = 0;
  switch (c) {
    case clase_punto:
      // This range depends on the order of the class constants: a class inserted between these two
      // would be accepted as well.
      for (int k = clase_punto; k <= clase_arco; ++k) filtro[k] = 1;
      filtro[clase_conica] = 1;
      filtro[clase_vector] = 1;
      break;
    case clase_recta:
      filtro[clase_recta] = 1;
      filtro[clase_ejes] = 1;
      break;
    case clase_numero:
      filtro[clase_numero] = 1;
      filtro[clase_coordenadas] = 1;
      break;
    default:
      // A class out of range leaves the filter all zero, so it accepts nothing.
      if (c >= 0 && c < num_clases) filtro[c] = 1;
      break;
  }
}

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
  // Recomputing can move elements, so the old hover no longer holds.
  hay_bajo_cursor = 0;
  if (doc_actual)
    for (elem* e = doc_actual->lista_elementos.primero; e && e != fin; e = e->sig) recalcula(e);
  dibuja_todo_vista(fin);
}

void borra_fondo_traza() {
  // dibuja_todo merges traces with OR over a black document and AND over others, so the neutral
  // background is black or white to match.
  int32_t c = (doc_actual && doc_actual->color_fondo != 0) ? plataforma::cl_blanco : plataforma::cl_negro;
  rellena(bitmap_traza, c);
  if (doc_actual) doc_actual->hay_trazas = 0;
}
