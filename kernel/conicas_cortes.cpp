// The crossing of a sampled conic with a circle, an arc or another conic:
// the conic's samples are joined into chords of at least 3 units and each
// chord is cut with the other curve. The refinement onto the exact curves is
// the caller's.
#include <cmath>

#include "kernel/conicas.h"
#include "kernel/interseccion.h"

namespace {

// Room for the points of one crossing: never more than two per chord.
constexpr int cap_cortes = 2 * muestras_por_conica + 4;

struct cortes {
  punto p[cap_cortes];
  int n = 0;
  void anade(punto q) {
    if (n < cap_cortes) p[n++] = q;
  }
  void anade_si_nuevo(punto q) {
    if (punto_nuevo(n, p, q)) anade(q);
  }
};

bool es_conica(const elem* E) { return E->registro == reg_conica; }

// A chord of K with E as a segment.
void corta_cuerda(const elem* E, segmento S, cortes& lista) {
  punto p1, p2;
  int flag = 0;
  const int n = es_conica(E) ? corta_segmento_conica(como<conica>(E)->coeficientes, S, p1, p2, flag)
                             : corta_segmento_circunferencia(S, {E->x, E->y}, {E->x2, E->y2}, p1, p2, flag);
  if (n == 2) {
    lista.anade_si_nuevo(p1);
    lista.anade_si_nuevo(p2);
  } else if (n == 1) {
    lista.anade_si_nuevo(flag == 0 ? p1 : p2);
  }
}

}  // namespace

int punto_nuevo(int n, const punto* lista, punto P) {
  for (int i = 0; i < n; ++i)
    if (std::fabs(P.x - lista[i].x) < 0.001 && std::fabs(P.y - lista[i].y) < 0.001) return 0;
  return 1;
}

int corta_curva_muestreada(const elem* K, const elem* E, punto& out1, punto& out2, punto& out3,
                           punto& out4) {
  if (!K || !E || K->registro != reg_conica) return 0;
  const conica* k = como<conica>(K);
  const punto* s = k->muestras_conica;
  cortes lista;
  if (k->tipo_conica == 4 || k->tipo_conica == 5) {
    for (int l = 0; l < 2; ++l) {
      const segmento L{s[2 * l], s[2 * l + 1]};
      punto p1, p2;
      const int n = es_conica(E) ? corta_recta_conica(como<conica>(E)->coeficientes, L, p1, p2)
                                 : corta_recta_circunferencia(L, {E->x, E->y}, {E->x2, E->y2}, p1, p2);
      if (n >= 1) lista.anade(p1);
      if (n == 2) lista.anade(p2);
    }
  } else {
    const int ultima = muestras_por_conica - 1;
    const bool hiperbola = k->tipo_conica == 2;
    const int mitad = muestras_por_conica / 2;
    int i = 0;
    while (i < ultima) {
      int j = i + 1;
      while (j < ultima && distancia(s[i], s[j]) <= 3.0) ++j;
      // The two branches of a hyperbola are never joined.
      if (!(hiperbola && i < mitad && j >= mitad)) corta_cuerda(E, {s[i], s[j]}, lista);
      i = j;
    }
    if (!hiperbola) corta_cuerda(E, {s[0], s[ultima]}, lista);
  }
  punto* salida[4] = {&out1, &out2, &out3, &out4};
  for (int i = 0; i < 4 && i < lista.n; ++i) *salida[i] = lista.p[i];
  return lista.n;
}
