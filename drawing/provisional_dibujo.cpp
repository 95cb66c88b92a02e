// Minimal body for the operation declared in provisional_dibujo.h.
#include "drawing/provisional_dibujo.h"

#include "kernel/estado.h"

void origen_vista(int& x, int& y) {
  x = datos_form1->ancho_panel_izquierdo;
  y = datos_form1->alto_panel_superior;
}
