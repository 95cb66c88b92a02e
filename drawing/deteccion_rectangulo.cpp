// The rubber band: an element is selected when the part of it that is drawn
// meets the band. Curves are tested against the band's four edges, so a band
// drawn inside a large circle or polygon, touching no outline, selects
// nothing.
#include "drawing/deteccion.h"
#include "kernel/estado.h"
#include "kernel/pendiente.h"
#include "kernel/primitivas.h"

namespace {

// Builds a band from two opposite corners and asks whether one element meets it, choosing the test
// by the element's class. Lines, outlines and curves are intersected with the band's edges;
// elements that occupy a box, such as texts, tables and buttons, have their rectangle compared
// with the band's. Edge crossings alone miss a figure lying wholly inside, so bounded figures also
// have characteristic points tested for being inside. The band lives for one call only.
punto pos(const elem* e) { return e ? punto{e->x, e->y} : punto{}; }

struct banda {
  segmento lados[4];
  segmento caja;

  // The edges form a closed loop starting and ending at B. With A = (0,0) and B = (4,2) they are
  // (4,2)-(0,2), (0,2)-(0,0), (0,0)-(4,0) and (4,0)-(4,2); caja keeps just the diagonal.
  banda(punto A, punto B)
      : lados{{B, {A.x, B.y}}, {{A.x, B.y}, A}, {A, {B.x, A.y}}, {{B.x, A.y}, B}}, caja{A, B} {}

  bool dentro(punto P) const { return punto_en_caja_segmento(P, caja) != 0; }

  template <class F> bool algun_lado(F&& f) const {
    for (const segmento& s : lados)
      if (f(s)) return true;
    return false;
  }

  bool toca_segmento(punto a, punto b) const {
    punto X;
    // The end tests catch a segment that lies wholly inside the band and so crosses no edge.
    return algun_lado([&](const segmento& s) { return corta_segmentos({a, b}, s, X) != 0; }) || dentro(a) ||
           dentro(b);
  }

  bool solapa(punto a, punto b) const { return segmento_toca_rectangulo(caja, {a, b}) != 0; }

  // No inside test is needed: an infinite line that enters the band must also cross its edges. The
  // points a and b only fix its direction and may lie far away.
  bool toca_recta(punto a, punto b) const {
    punto X;
    return algun_lado([&](const segmento& s) { return corta_recta_segmento({a, b}, s, X) != 0; });
  }
};

bool toca_marca_angulo_banda(const elem* e, const banda& r) {
  const punto V = pos(e->padre2);
  const double radio = e->x2;
  const punto M1 = punto_a_distancia(V, pos(e->padre1), radio);
  const punto M3 = punto_a_distancia(V, pos(e->padre3), radio);
  segmento bis;
  bisectriz_angulo(M3, V, M1, bis);
  double a = 0.0;
  angulo_orientado(M3, V, M1, a);
  // A reflex angle drawn as such has the middle of its mark on the far side.
  const double sentido = (a > pi && e->y2 == valor_indefinido) ? -radio : radio;
  // With a = 3π/2 and y2 equal to valor_indefinido the distance is -radio, which puts M2 opposite
  // the bisector point. M2 decides which of the two arcs between M3 and M1 is tested below.
  const punto M2 = punto_a_distancia(V, bis.p2, sentido);
  const bool corta = r.algun_lado([&](const segmento& s) {
    punto p1, p2;
    int flag = 0;
    const int n = corta_segmento_circunferencia(s, V, M3, p1, p2, flag);
    // The crossings are with the whole circle around V, so each must also lie on the arc from M3
    // through M2 to M1.
    if (n == 2) return esta_en_arco_puntos(p1, M3, M2, M1) || esta_en_arco_puntos(p2, M3, M2, M1);
    // With a single crossing, flag tells which output holds it: p2 when flag is 1, p1 otherwise.
    if (n == 1) return esta_en_arco_puntos(flag == 1 ? p2 : p1, M3, M2, M1) != 0;
    return false;
  });
  return corta || r.dentro(M3) || r.dentro(M2) || r.dentro(M1);
}

bool toca_lugar_banda(const elem* e, const banda& r) {
  const curva* c = como<curva>(e);
  // An envelope of lines or circles has no drawn outline of its own to meet.
  if (e->tipo != k_representacion_funcion && clase_de(e->padre1) != clase_punto) return false;
  // Both arrays are indexed below, so the shortest length rules: 100 calculated, 80 samples and 90
  // states give 80. A negative count gives 0.
  const int n = std::max(0, std::min({c->n_calculadas, static_cast<int32_t>(c->muestras.size()),
                                      static_cast<int32_t>(c->estados.size())}));
  for (int i = 0; i + 1 < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    const punto a = c->muestras[k], b = c->muestras[k + 1];
    // Samples this far apart are not joined, matching the limit used when a locus of points is
    // drawn.
    if (distancia(a, b) >= 200.0) continue;
    if (c->estados[k] == muestra_indefinida || c->estados[k + 1] == muestra_indefinida) continue;
    punto X;
    // Testing only a is enough: if b is inside and a is not, the link crosses an edge.
    if (r.algun_lado([&](const segmento& s) { return corta_segmentos({a, b}, s, X) != 0; }) || r.dentro(a))
      return true;
  }
  return false;
}

bool toca_rectangulo(elem* e, const banda& r) {
  punto a, b;
  switch (static_cast<clase_elemento>(clase_de(e))) {
    case clase_punto:
      return r.dentro(pos(e));
    case clase_recta:
      return r.toca_recta(pos(e), {e->x2, e->y2});
    case clase_semirecta: {
      punto X;
      // A ray starting inside the band must leave it through an edge, so its origin needs no test
      // of its own.
      return r.algun_lado([&](const segmento& s) { return corta_segmento_semirrecta({pos(e), {e->x2, e->y2}}, s, X) != 0; });
    }
    case clase_segmento:
    case clase_vector:
      return r.toca_segmento(pos(e), {e->x2, e->y2});
    case clase_poligono: {
      const poligono* p = como<poligono>(e);
      const int n = std::min<int>(p->n_lados, static_cast<int>(p->lados.size()));
      for (int i = 0; i < n; ++i) {
        const elem& s = p->lados[static_cast<size_t>(i)];
        if (r.toca_segmento(pos(&s), {s.x2, s.y2})) return true;
      }
      return false;
    }
    case clase_circunferencia: {
      const punto C = pos(e), Q{e->x2, e->y2};
      const bool corta = r.algun_lado([&](const segmento& s) {
        punto p1, p2;
        int flag = 0;
        return corta_segmento_circunferencia(s, C, Q, p1, p2, flag) > 0;
      });
      // Catches a circle wholly inside the band. For centre (5,5) and Q = (8,5), a band from (0,0)
      // to (10,10) selects it, while one from (4,4) to (6,6) holds the centre but not Q and does
      // not.
      return corta || (r.dentro(C) && r.dentro(Q));
    }
    case clase_arco: {
      const punto C = pos(e), Q{e->x2, e->y2};
      const bool corta = r.algun_lado([&](const segmento& s) {
        punto p1, p2;
        int flag = 0;
        const int n = corta_segmento_circunferencia(s, C, Q, p1, p2, flag);
        if (n == 2) return esta_en_arco(e, p1) || esta_en_arco(e, p2);
        if (n == 1) return esta_en_arco(e, flag == 1 ? p2 : p1) != 0;
        return false;
      });
      // An arc wholly inside crosses no edge, but the three points that define it are then inside.
      return corta || r.dentro(pos(e->padre1)) || r.dentro(pos(e->padre2)) || r.dentro(pos(e->padre3));
    }
    case clase_angulo:
      return toca_marca_angulo_banda(e, r);
    case clase_lugar_geometrico:
      return toca_lugar_banda(e, r);
    case clase_texto:
      rect_texto(e, a, b);
      return r.solapa(a, b);
    case clase_nombre:
      if (e->subtipo == 0) return false;
      rect_nombre(e, a, b);
      return r.solapa(a, b);
    case clase_numero:
      rect_numero(e, a, b);
      return r.solapa(a, b);
    case clase_funcion:
      rect_funcion(e, a, b);
      return r.solapa(a, b);
    case clase_ecuacion:
      rect_ecuacion(e, a, b);
      return r.solapa(a, b);
    case clase_coordenadas:
      rect_coordenadas(e, a, b);
      return r.solapa(a, b);
    case clase_propiedad:
      rect_propiedad(e, a, b);
      return r.solapa(a, b);
    case clase_boton:
      rect_boton(e, a, b);
      return r.solapa(a, b);
    case clase_tabla:
      rect_tabla(e, a, b);
      return r.solapa(a, b);
    case clase_bitmap:
      return r.solapa(pos(e), {e->x2, e->y2});
    case clase_ejes: {
      const ejes* x = como<ejes>(e);
      for (const elem* eje : {x->eje_x, x->eje_y})
        if (eje && r.toca_recta(pos(eje), {eje->x2, eje->y2})) return true;
      return false;
    }
    case clase_conica: {
      const conica* c = como<conica>(e);
      const bool corta = r.algun_lado([&](const segmento& s) {
        punto p1, p2;
        int flag = 0;
        return corta_segmento_conica(c->coeficientes, s, p1, p2, flag) > 0;
      });
      if (corta) return true;
      // Without a crossing, the conic is still selected when one of its defining points is inside;
      // empty slots are skipped.
      for (const elem* p : c->puntos5)
        if (p && r.dentro(pos(p))) return true;
      return false;
    }
    case clase_interseccion:
      return false;
    case clase_cuadricula: {
      const elem* ej = e->padre1;
      // The parent's registro is checked before the cast to ejes.
      if (!ej || ej->registro != reg_ejes) return false;
      const ejes* x = como<ejes>(ej);
      punto N;
      ajusta_a_cuadricula(e, N, punto_medio(r.caja.p1, r.caja.p2));
      const punto O = pos(x->padre1);
      // N counts grid units, so it is scaled and shifted by the origin: N = (2,1), units of 50 and
      // O = (100,100) give (200,150). Only the node found for the band's centre is tested.
      return r.dentro({N.x * x->unidad_x + O.x, N.y * x->unidad_y + O.y});
    }
  }
  return false;
}

}  // namespace

int elemento_en_rectangulo(elem* e, punto A, punto B) {
  if (!e) return 0;
  try {
    return toca_rectangulo(e, banda(A, B)) ? 1 : 0;
  } catch (...) {
    // An exception during the test counts as not selected and does not reach the caller.
    return 0;
  }
}
