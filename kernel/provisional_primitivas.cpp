#include "kernel/provisional_primitivas.h"

#include <cmath>

#include "kernel/documento.h"
#include "kernel/primitivas.h"

// pixeles_por_unidad is defined with the view (drawing/vista.cpp).

double paso_escala(double u) {
  const double s = 60.0 / u;
  if (!(s > 0.0) || !std::isfinite(s)) return 1.0;
  const double e = std::floor(std::log10(s));
  const double p = std::pow(10.0, e);
  const int d = static_cast<int>(std::fabs(s) / p);
  const double m = d == 1 ? 1.0 : (d >= 2 && d <= 4) ? 2.0 : 5.0;
  return m * p;
}

// longitud_arco is the arc drawers' (drawing/dibujo_circulos.cpp).

int cerca_conica(const elem*, double&, int&, int&, punto) {
  // Without the hit test nothing counts as near; the position on a conic then
  // takes its chord from the nearest sample.
  return 0;
}
