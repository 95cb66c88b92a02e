#include "kernel/provisional_primitivas.h"

#include <cmath>

#include "kernel/documento.h"
#include "kernel/primitivas.h"

double pixeles_por_unidad = 1.0;

double paso_escala(double u) {
  const double s = 60.0 / u;
  if (!(s > 0.0) || !std::isfinite(s)) return 1.0;
  const double e = std::floor(std::log10(s));
  const double p = std::pow(10.0, e);
  const int d = static_cast<int>(std::fabs(s) / p);
  const double m = d == 1 ? 1.0 : (d >= 2 && d <= 4) ? 2.0 : 5.0;
  return m * p;
}

int longitud_arco(int reflejo, double& out, punto A, punto O, punto B) {
  double a = 0.0;
  angulo_orientado(A, O, B, a);
  if (reflejo) a = 2.0 * pi - a;
  const double pu = doc_actual ? doc_actual->pixeles_unidad : 40;
  out = a * distancia(O, A) / pu;
  return 1;
}

int cerca_conica(const elem*, double&, int&, int&, punto) {
  // Without the hit test nothing counts as near; the position on a conic then
  // takes its chord from the nearest sample.
  return 0;
}
