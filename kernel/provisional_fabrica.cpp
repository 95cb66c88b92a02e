#include "kernel/provisional_fabrica.h"

#include <cctype>
#include <cmath>

#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"

// The middle of the document's view window on the view canvases; the
// origin and the plane's corner on any other canvas (null: the main view).
void centro_vista(plataforma::TCanvas* lienzo, punto& V, double& dV) {
  if (lienzo && !es_lienzo_pantalla(lienzo)) {
    const double h = datos_form1->tam_plano * 0.5;
    V = punto{};
    dV = std::hypot(h, h);
    return;
  }
  if (!doc_actual) {
    V = punto{};
    dV = 0.0;
    return;
  }
  const double* w = doc_actual->ventana;
  V = punto{(w[0] + w[2]) * 0.5, (w[1] + w[3]) * 0.5};
  dV = std::hypot(V.x - w[0], V.y - w[3]);
}
