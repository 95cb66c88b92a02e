// Minimal bodies for the operations declared in provisional_dibujo.h: the
// circle test of a conic and the middle of an arc compute what their owners'
// versions compute; the text drawers, colour by parameter, the hit test and
// the locus sweep do nothing yet, and every graph sample may be joined.
#include "drawing/provisional_dibujo.h"

#include <cmath>

#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"

int centro_circunferencia(const double c[6], punto& centro) {
  if (std::fabs(c[0] - 1) < 0.0001 && std::fabs(c[1]) < 0.0001 && std::fabs(c[2] - 1) < 0.0001) {
    centro = {-c[4] / 2, -c[3] / 2};
    return 1;
  }
  return 0;
}

int une_muestras(curva*, int) { return 1; }

int recorre_lugar_objeto(plataforma::TCanvas*, curva*, int32_t, double&, punto, int, int) { return 0; }

int elementos_en_punto(const int32_t*, elem** out, punto) {
  if (out) out[0] = nullptr;
  return 0;
}

void origen_vista(int& x, int& y) {
  x = datos_form1->ancho_panel_izquierdo;
  y = datos_form1->alto_panel_superior;
}
