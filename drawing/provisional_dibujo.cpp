// Minimal bodies for the operations declared in provisional_dibujo.h: the
// circle test of a conic and the middle of an arc compute what their owners'
// versions compute; the text drawers, colour by parameter, the hit test and
// the locus sweep do nothing yet, and every graph sample may be joined.
#include "drawing/provisional_dibujo.h"

#include <cmath>

#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"

void origen_vista(int& x, int& y) {
  x = datos_form1->ancho_panel_izquierdo;
  y = datos_form1->alto_panel_superior;
}
