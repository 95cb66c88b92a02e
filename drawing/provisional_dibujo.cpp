// Minimal body for the main-window service declared in provisional_dibujo.h.
#include "drawing/provisional_dibujo.h"

#include <cmath>

#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"

void origen_vista(int& x, int& y) {
  x = datos_form1->ancho_panel_izquierdo;
  y = datos_form1->alto_panel_superior;
}
