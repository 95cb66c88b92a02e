// The nearness rule of the cursor and the proximity measures the kernel
// shares with the hit tests.
//
// Lines, rays and segments are not measured perpendicularly: a measuring line
// parallel to an axis is drawn through the cursor, vertical for an element
// more horizontal than vertical, and the distance is taken along it. That is
// what a user sees on a pixel grid, and it keeps the test cheap enough to run
// over the whole list on every mouse move.
#include "kernel/cercania.h"

#include "kernel/estado.h"
#include "kernel/interseccion.h"
#include "kernel/primitivas.h"

namespace {

// The crossing of the line AB with the axis-parallel measuring line through P.
int cruce_medida(punto A, punto B, punto P, punto& X) {
  const segmento medida = mas_horizontal(A, B) ? segmento{P, {P.x, P.y + 1.0}} : segmento{P, {P.x + 1.0, P.y}};
  return corta_rectas({A, B}, medida, X);
}

int cruce_medida_semirrecta(punto A, punto B, punto P, punto& X) {
  const segmento medida = mas_horizontal(A, B) ? segmento{P, {P.x, P.y + 1.0}} : segmento{P, {P.x + 1.0, P.y}};
  return corta_recta_semirrecta({A, B}, medida, X);
}

}  // namespace

int es_cercano(double d) { return d * pixeles_por_unidad < dist_deteccion ? 1 : 0; }

int cerca_segmento(punto P, punto A, punto B) {
  const double l = distancia(A, B);
  if (l < 0.0001) return 0;
  punto X;
  if (!cruce_medida(A, B, P, X)) return 0;
  if (distancia(A, X) > l + 2.0 || distancia(B, X) > l + 2.0) return 0;
  return es_cercano(distancia(X, P));
}

int distancia_recta(double& d, punto A, punto B, punto P) {
  if (distancia(A, B) < 0.0001) return 0;
  punto X;
  if (!cruce_medida(A, B, P, X)) return 0;
  d = distancia(X, P);
  return 1;
}

int distancia_semirecta(double& d, punto A, punto B, punto P) {
  if (distancia(A, B) < 0.0001) return 0;
  punto X;
  if (!cruce_medida_semirrecta(A, B, P, X)) return 0;
  d = distancia(X, P);
  return 1;
}

int cerca_conica(const elem* e, double& d, int& i1, int& i2, punto P) {
  const conica* c = como<conica>(e);
  const punto* s = c->muestras_conica;
  if (c->tipo_conica == 4 || c->tipo_conica == 5) {
    // A line pair: samples 0-1 and 2-3 are its two lines.
    for (int k = 0; k < 4; k += 2) {
      double dk = 0.0;
      if (distancia_recta(dk, s[k], s[k + 1], P) && es_cercano(dk)) {
        d = dk;
        i1 = k;
        i2 = k + 1;
        return 1;
      }
    }
    return 0;
  }
  for (int i = 0; i + 1 < muestras_por_conica; ++i) {
    if (cerca_segmento(P, s[i], s[i + 1]) || es_cercano(distancia(P, s[i]))) {
      i1 = i;
      i2 = i + 1;
      return 1;
    }
  }
  if (cerca_segmento(P, s[muestras_por_conica - 1], s[0])) {
    i1 = 0;
    i2 = muestras_por_conica - 1;
    return 1;
  }
  return 0;
}
