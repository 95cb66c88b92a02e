// Two drag rules that need more than a move: a point traced by a locus is
// dragged by searching its driving point's parameter, and a name label slides
// along its element within a bounded distance.
#include <algorithm>
#include <cmath>

#include "drawing/vista.h"
#include "kernel/constantes.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/grafica.h"
#include "kernel/interseccion.h"
#include "kernel/listas.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/posiciones.h"
#include "kernel/recalculo.h"
#include "control/arrastre.h"

namespace {

// Works out where two kinds of dragged element go when moving the coordinates directly is not
// enough. For a point traced by a locus, the stored samples give a rough parameter interval, and
// the figure is then recomputed at trial values inside it to find the best driver position. For a
// name label, the class of the labelled element decides an anchor on it, a parameter for that
// anchor and a bounded label position. Both write only parameters and offsets, reading the drag
// state left by the caller, and neither draws. Elements recomputed during the search still hold
// the last trial's positions on return, so a recomputation must follow.
punto pos(const elem* e) { return {e->x, e->y}; }
punto pos2(const elem* e) { return {e->x2, e->y2}; }

// The trial positions of the locus search: the interval's two ends and 99
// steps between them.
constexpr int pasos_busqueda = 100;

}  // namespace

// Coarse search over the samples, then a fine one between the neighbours of the nearest. G's y2 is
// the driving parameter; G and its descendants stay marked on return.
void busca_en_lugar(elem* E, curva* L, punto W) {
  elem* G = L->padre2;
  if (!G || !doc_actual) return;
  G->marca = 1;
  marca_descendientes(G);
  // The samples, parameters and states are parallel arrays, so the shortest one bounds every
  // index.
  const int n = std::min({L->n_calculadas, static_cast<int32_t>(L->muestras.size()),
                          static_cast<int32_t>(L->parametros.size()), static_cast<int32_t>(L->estados.size())});
  double mejor = 9999.0;
  int b = -1;
  // Starts at 1 because the interval below opens at b - 1.
  for (int i = 1; i < n; ++i) {
    if (L->estados[i] == muestra_indefinida) continue;
    const double d = distancia(W, L->muestras[i]);
    if (d < mejor) {
      mejor = d;
      b = i;
    }
  }
  // No sample near enough: the driver stays where it is.
  if (b < 0) return;
  const double t0 = L->parametros[b - 1];
  double t1 = L->parametros[b];
  // The last sample has no successor, so a circle or conic driver extends the interval to a fixed
  // end; for other drivers it ends at the sample itself.
  if (b < n - 1) t1 = L->parametros[b + 1];
  else if (G->padre1 && clase_de(G->padre1) == clase_circunferencia) t1 = 2 * pi;
  else if (G->padre1 && clase_de(G->padre1) == clase_conica) t1 = 120.0;
  // With neighbours at 0.4 and 0.6 the step is 0.002, and trial 50 lands on 0.5.
  double paso = std::fabs(t0 - t1) * 0.01;
  if (t0 > t1) paso = -paso;
  // An empty, descending or non-finite interval ends the search with the driver untouched.
  if (!(paso > 0.0) || !std::isfinite(paso) || !std::isfinite(t0)) return;
  const double antes = G->y2;
  bool hallado = false;
  double t_mejor = antes;
  mejor = 9999.0;
  for (int i = 0; i <= pasos_busqueda; ++i) {
    // The final trial takes t1 itself, so rounding in i * paso cannot miss the end.
    const double t = i == pasos_busqueda ? t1 : t0 + i * paso;
    if (t > t1) break;
    G->y2 = t;
    for (elem* e = doc_actual->primero(); e; e = e->sig) {
      // Loci driven by G are left out of each trial, and the walk stops at E because only its
      // position is measured.
      if (e->marca && !(e->tipo == k_lugar_geometrico && e->padre2 == G)) recalcula(e);
      if (e == E) break;
    }
    if (E->definido) {
      const double d = distancia(W, pos(E));
      if (d < mejor) {
        mejor = d;
        t_mejor = t;
        hallado = true;
      }
    }
  }
  // Where no trial defines the traced point the driver goes back.
  G->y2 = hallado ? t_mejor : antes;
}

// Early returns leave the label exactly as it was, since E and its offsets are written only at the
// end.
void mueve_nombre(elem* E, punto W, punto C) {
  if (E->registro != reg_nombre || !E->padre1) return;
  nombre* et = como<nombre>(E);
  elem* N = E->padre1;
  const double dn = dist_nombre;
  punto F;
  double y2 = E->y2;
  // C brought within dist_nombre of the anchor.
  auto tira = [&F, dn](punto P) { return distancia(F, P) > dn ? punto_a_distancia(F, P, dn) : P; };
  punto T;
  switch (clase_de(N)) {
    case clase_punto:
      F = pos(N);
      T = tira(C);
      break;
    case clase_angulo:
      F = pos(E);
      T = tira(C);
      break;
    case clase_segmento:
    case clase_vector: {
      const punto A = N->padre1 ? pos(N->padre1) : pos(N);
      const punto B = N->padre2 ? pos(N->padre2) : pos2(N);
      segmento perp;
      if (!perpendicular(C, {A, B}, perp)) return;  // a segment of no length has no foot
      if (corta_recta_segmento(perp, {A, B}, F)) {
        // For A (0, 0), B (10, 0) and a foot at (4, 0), y2 is 0.4; a foot at (12, 0) is nearer B
        // and gives 1.
        y2 = distancia(A, F) / distancia(A, B);
      } else {
        if (!corta_rectas(perp, {A, B}, F)) return;
        y2 = distancia(B, F) > distancia(A, F) ? 0.0 : 1.0;
      }
      T = tira(C);
      break;
    }
    case clase_recta:
    case clase_semirecta: {
      const punto A = pos(N), B = pos2(N);
      segmento perp;
      if (!perpendicular(C, {A, B}, perp) || !corta_rectas(perp, {A, B}, F)) return;
      y2 = abscisa(B, A, F);
      if (clase_de(N) == clase_semirecta && y2 < 0.0) y2 = 0.0;
      T = tira(C);
      break;
    }
    case clase_circunferencia: {
      const punto O = pos(N);
      // The angle is taken from the horizontal through the centre, using a reference point one
      // unit to its right.
      if (!angulo_orientado(C, O, {O.x + 1.0, O.y}, y2)) return;
      F = punto_en_circunferencia(N, y2);
      T = tira(C);
      break;
    }
    case clase_arco: {
      if (!N->padre1 || !N->padre3) return;
      const punto O = pos(N), P1 = pos(N->padre1), P3 = pos(N->padre3);
      punto q1, q2;
      int flag = 0;
      if (!corta_semirrecta_circunferencia({O, W}, O, P1, q1, q2, flag)) return;
      F = flag == 1 ? q2 : q1;
      if (esta_en_arco(N, F)) {
        y2 = angulos_arco(N, F);
      } else if (distancia(P3, F) > distancia(P1, F)) {
        F = P1;
        y2 = 0.0;
      } else {
        F = P3;
        y2 = 1.0;
      }
      T = tira(C);
      break;
    }
    case clase_poligono:
    case clase_conica:
    case clase_lugar_geometrico: {
      double d = 0.0;
      bool hay = false;
      if (clase_de(N) == clase_poligono && N->registro == reg_poligono) {
        y2 = parametro_en_poligono(N, d, W);
        hay = punto_de_parametro_poligono(N, F, y2) != 0;
      } else if (clase_de(N) == clase_conica && N->registro == reg_conica) {
        y2 = parametro_en_conica(N, d, W);
        hay = punto_de_parametro_conica(N, F, y2) != 0;
      } else if (N->registro == reg_curva) {
        y2 = parametro_en_lugar(N, d, W);
        if (N->tipo == k_representacion_funcion) {
          punto f;
          hay = evalua_muestra(como<curva>(N), F, f, y2) != 0;
        } else {
          hay = posicion_en_lugar(como<curva>(N), F, y2) != 0;
        }
      }
      if (!hay) return;
      // With the cursor exactly on the anchor there is no direction to move along, so the anchor
      // itself is used.
      const punto P = distancia(F, W) > 0.0 ? punto_a_distancia(F, W, std::min(d, dn)) : F;
      T = {P.x - desp_arrastre[0], P.y - desp_arrastre[1]};
      break;
    }
    case clase_texto: case clase_nombre: case clase_numero: case clase_funcion: case clase_ejes:
    case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
    case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap:
      // No rule for this class: the label keeps its offset.
      return;
  }
  // The vertical offset is stored with its sign reversed: F (2, 3) and T (5, 1) give dx 3 and dy
  // 2.
  const double dx = T.x - F.x, dy = F.y - T.y;
  if (!std::isfinite(y2) || !std::isfinite(dx) || !std::isfinite(dy)) return;
  E->y2 = y2;
  et->dx = dx;
  et->dy = dy;
  et->ancla_x = T.x;
  et->ancla_y = T.y;
}
