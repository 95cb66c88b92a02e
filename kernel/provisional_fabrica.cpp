#include "kernel/provisional_fabrica.h"

#include <cctype>
#include <cmath>

#include "kernel/documento.h"

// The graph keeps the range its template gave it.
void rango_visible(elem*) {}

// The main view at one pixel per world unit.
punto a_mundo(int px, int py) {
  if (!doc_actual) return punto{static_cast<double>(px), -static_cast<double>(py)};
  return punto{px + doc_actual->ventana[0], -static_cast<double>(py) + doc_actual->ventana[1]};
}

// The middle of the document's view window.
void centro_vista(plataforma::TCanvas*, punto& V, double& dV) {
  if (!doc_actual) {
    V = punto{};
    dV = 0.0;
    return;
  }
  const double* w = doc_actual->ventana;
  V = punto{(w[0] + w[2]) * 0.5, (w[1] + w[3]) * 0.5};
  dV = std::hypot(V.x - w[0], V.y - w[3]);
}
