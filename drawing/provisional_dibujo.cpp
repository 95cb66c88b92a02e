// Minimal bodies for the operations declared in provisional_dibujo.h: the
// hit test finds nothing yet.
#include "drawing/provisional_dibujo.h"

#include "kernel/estado.h"

int elementos_en_punto(const int32_t*, elem** out, punto) {
  if (out) out[0] = nullptr;
  return 0;
}

void origen_vista(int& x, int& y) {
  x = datos_form1->ancho_panel_izquierdo;
  y = datos_form1->alto_panel_superior;
}
