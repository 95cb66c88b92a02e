// Intersection points: the case of a pair of parents, and the recomputation
// of each case with the choice of solution that keeps every element on its
// own crossing as the figure moves.
#include <cmath>
#include <memory>
#include <utility>

#include "kernel/puntos_comunes.h"
#include "kernel/recalculo.h"
#include "kernel/recalculo_casos.h"

namespace {

// The straight classes as the cases group them.
enum recto { no_recto = -1, r_recta = 0, r_segmento = 1, r_semirrecta = 2 };

recto forma_recta(int32_t clase) {
  switch (clase) {
    case clase_recta:
      return r_recta;
    case clase_segmento:
    case clase_vector:
      return r_segmento;
    case clase_semirecta:
      return r_semirrecta;
    default:
      return no_recto;
  }
}

int impar(int solucion) { return solucion != 0 ? 1 : 0; }

}  // namespace

int tipo_interseccion(elem* e, int solucion) {
  if (!e || !e->padre1 || !e->padre2) return -1;
  const int32_t c1 = clase_de(e->padre1);
  const int32_t c2 = clase_de(e->padre2);
  auto cambia = [&] { std::swap(e->padre1, e->padre2); };
  if (c1 == clase_lugar_geometrico || c2 == clase_lugar_geometrico) return 42;
  const recto r1 = forma_recta(c1);
  const recto r2 = forma_recta(c2);
  if (r1 != no_recto && r2 != no_recto) {
    if (r1 == r2) return r1 == r_recta ? 0 : r1 == r_segmento ? 3 : 5;
    if (r1 == r_recta || r2 == r_recta) {
      if (r1 != r_recta) cambia();
      return (r1 == r_segmento || r2 == r_segmento) ? 1 : 2;
    }
    // A segment or vector with a ray: the segment first.
    if (r1 != r_segmento) cambia();
    return 4;
  }
  // Each curve with a straight element: the curve first.
  const struct {
    int32_t clase;
    int base;
  } con_recto[] = {{clase_circunferencia, 6}, {clase_arco, 14}, {clase_conica, 24}};
  for (const auto& c : con_recto) {
    if (c1 == c.clase && r2 != no_recto) return c.base + 2 * r2 + impar(solucion);
    if (c2 == c.clase && r1 != no_recto) {
      cambia();
      return c.base + 2 * r1 + impar(solucion);
    }
  }
  if (c1 == clase_arco && c2 == clase_circunferencia) {
    cambia();
    return 22 + impar(solucion);
  }
  if (c1 == clase_circunferencia && c2 == clase_arco) return 22 + impar(solucion);
  if (c1 == clase_circunferencia && c2 == clase_circunferencia) return 12 + impar(solucion);
  if (c1 == clase_arco && c2 == clase_arco) return 20 + impar(solucion);
  if (solucion < 0 || solucion > 3) return -1;
  if (c1 == clase_conica && c2 == clase_conica) return 30 + solucion;
  for (const auto& [clase, base] : {std::pair{clase_circunferencia, 34}, std::pair{clase_arco, 38}}) {
    if (c1 == clase_conica && c2 == clase) return base + solucion;
    if (c2 == clase_conica && c1 == clase) {
      cambia();
      return base + solucion;
    }
  }
  return -1;
}

namespace {

bool es_candidato(const elem* e) { return e->subtipo2 == marca_candidato; }

bool finito(punto p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void define_en(elem* e, punto p) {
  pon_pos(e, p);
  e->definido = 1;
}

// With two solutions and exactly one point K common to both parents by
// construction, the solution that is not K. Returns false when the rule does
// not apply.
[[gnu::always_inline]] inline bool otra_que_la_comun(const elem* e, punto s1, punto s2,
                                                     punto& elegida) {
  punto k;
  punto k2;
  if (comunes_por_construccion(e->padre1, e->padre2, k, k2) != 1) return false;
  elegida = distancia(k, s1) < distintos ? s2 : s1;
  return true;
}

void rectas(elem* e) {
  const segmento a = tramo_de(e->padre1);
  const segmento b = tramo_de(e->padre2);
  punto x;
  int ok = 0;
  switch (e->subtipo) {
    case 0:
      ok = corta_rectas(a, b, x);
      break;
    case 1:
      ok = corta_recta_segmento(a, b, x);
      break;
    case 2:
      ok = corta_recta_semirrecta(b, a, x);
      break;
    case 3:
      ok = corta_segmentos(a, b, x);
      break;
    case 4:
      ok = corta_segmento_semirrecta(b, a, x);
      break;
    case 5:
      ok = corta_semirrectas(a, b, x);
      break;
    default:
      return;
  }
  if (ok) define_en(e, x);
  else e->definido = 0;
}

// Circle (cases 6..11) or conic (24..29) with a line, segment or ray.
void curva_y_recta(elem* e, bool conica_1) {
  const int base = conica_1 ? 24 : 6;
  const int forma = (e->subtipo - base) / 2;
  const int paridad = e->subtipo & 1;
  const elem* c = e->padre1;
  const segmento s = tramo_de(e->padre2);
  punto p1;
  punto p2;
  int flag = 0;
  int n = 0;
  if (conica_1) {
    const double* k = como<conica>(c)->coeficientes;
    n = forma == r_recta      ? corta_recta_conica(k, s, p1, p2)
        : forma == r_segmento ? corta_segmento_conica(k, s, p1, p2, flag)
                              : corta_semirrecta_conica(k, s, p1, p2, flag);
  } else {
    const punto C = pos_de(c);
    const punto Q = pos2_de(c);
    n = forma == r_recta      ? corta_recta_circunferencia(s, C, Q, p1, p2)
        : forma == r_segmento ? corta_segmento_circunferencia(s, C, Q, p1, p2, flag)
                              : corta_semirrecta_circunferencia(s, C, Q, p1, p2, flag);
  }
  if (n <= 0) {
    e->definido = 0;
    return;
  }
  if (n == 1) {
    // Both document elements sit on a single crossing; under the cursor only
    // the one whose slot holds it is offered.
    if (paridad != flag && es_candidato(e)) e->definido = 0;
    else define_en(e, flag ? p2 : p1);
    return;
  }
  punto elegida = paridad ? p2 : p1;
  otra_que_la_comun(e, p1, p2, elegida);
  define_en(e, elegida);
}

void circunferencias(elem* e) {
  punto p1;
  punto p2;
  const elem* a = e->padre1;
  const elem* b = e->padre2;
  const int n = corta_circunferencias(pos_de(a), pos2_de(a), pos_de(b), pos2_de(b), p1, p2);
  if (n <= 0 || (n == 1 && (e->subtipo & 1))) {
    e->definido = 0;
    return;
  }
  punto elegida = (e->subtipo & 1) ? p2 : p1;
  if (n == 2) otra_que_la_comun(e, p1, p2, elegida);
  define_en(e, elegida);
}

// The known-point rule where only a solution on the arc may be taken; it
// moves the point but does not change whether it is defined.
void comun_en_arco(elem* e, punto p1, punto p2, bool (*aceptable)(const elem*, punto)) {
  punto elegida;
  if (otra_que_la_comun(e, p1, p2, elegida) && aceptable(e, elegida)) pon_pos(e, elegida);
}

bool en_arco_padre1(const elem* e, punto p) { return esta_en_arco(e->padre1, p) != 0; }

// Arc (cases 14..19) with a line, segment or ray: as the circle, keeping only
// crossings on the arc.
void arco_y_recta(elem* e) {
  const int forma = (e->subtipo - 14) / 2;
  const int paridad = e->subtipo & 1;
  const elem* arco = e->padre1;
  const segmento s = tramo_de(e->padre2);
  const punto C = pos_de(arco);
  const punto Q = pos2_de(arco);
  punto p1;
  punto p2;
  int flag = 0;
  const int n = forma == r_recta      ? corta_recta_circunferencia(s, C, Q, p1, p2)
                : forma == r_segmento ? corta_segmento_circunferencia(s, C, Q, p1, p2, flag)
                                      : corta_semirrecta_circunferencia(s, C, Q, p1, p2, flag);
  if (n <= 0) {
    e->definido = 0;
    return;
  }
  if (n == 1) {
    const punto S = flag ? p2 : p1;
    if (paridad != flag && es_candidato(e)) e->definido = 0;
    else if (en_arco_padre1(e, S)) define_en(e, S);
    else e->definido = 0;
    return;
  }
  e->definido = 0;
  const punto primera = paridad ? p2 : p1;
  const punto segunda = paridad ? p1 : p2;
  if (en_arco_padre1(e, primera)) define_en(e, primera);
  else if (en_arco_padre1(e, segunda)) define_en(e, segunda);
  comun_en_arco(e, p1, p2, en_arco_padre1);
}

bool aceptable_arcos(const elem* e, punto p) {
  if (!esta_en_arco(e->padre2, p)) return false;
  return e->subtipo > 21 || esta_en_arco(e->padre1, p);
}

// Arc with arc (20, 21) or circle with arc (22, 23).
void arcos(elem* e) {
  const elem* a = e->padre1;
  const elem* b = e->padre2;
  punto p1;
  punto p2;
  const int n = corta_circunferencias(pos_de(a), pos2_de(a), pos_de(b), pos2_de(b), p1, p2);
  if (n <= 0) {
    e->definido = 0;
    return;
  }
  const bool candidato = es_candidato(e);
  e->definido = 0;
  if ((e->subtipo & 1) == 0) {
    if (aceptable_arcos(e, p1)) define_en(e, p1);
    else if (n == 2 && !candidato && aceptable_arcos(e, p2)) define_en(e, p2);
  } else if (n == 2) {
    if (aceptable_arcos(e, p2)) define_en(e, p2);
    else if (!candidato && aceptable_arcos(e, p1)) define_en(e, p1);
  }
  if (n == 2) comun_en_arco(e, p1, p2, aceptable_arcos);
}

// A conic with a conic (30..33), a circle (34..37) or an arc (38..41): a
// crossing of the sampled curves, refined on the two equations.
void conicas(elem* e) {
  const conica* k = como<conica>(e->padre1);
  const elem* otro = e->padre2;
  punto q[4];
  const int n = corta_curva_muestreada(e->padre1, otro, q[0], q[1], q[2], q[3]);
  const int indice = (e->subtipo - 30) % 4;
  if (n <= indice) {
    e->definido = 0;
    return;
  }
  punto P = q[indice];
  bool definido = true;
  if (e->subtipo < 34) {
    refina_corte_conicas(k->coeficientes, como<conica>(otro)->coeficientes, P);
  } else {
    if (e->subtipo >= 38 && !esta_en_arco(otro, P)) definido = false;
    double forma[6];
    if (conica_de_circunferencia(otro, forma)) {
      // The same curve twice has no isolated common points.
      if (conicas_iguales(forma, k->coeficientes)) {
        e->definido = 0;
        return;
      }
      refina_corte_conicas(k->coeficientes, forma, P);
    }
  }
  if (std::fabs(valor_conica(P.x, P.y, k->coeficientes)) > 0.001) definido = false;
  else pon_pos(e, P);
  e->definido = definido ? 1 : 0;
}

bool mismo_par(const elem* q, const elem* e) {
  return q->tipo == k_punto_interseccion && q->subtipo == 42 &&
         ((q->padre1 == e->padre1 && q->padre2 == e->padre2) ||
          (q->padre1 == e->padre2 && q->padre2 == e->padre1));
}

// A sampled curve with anything: the first element of a pair computes the
// points once in the pass and sets its later siblings.
void con_curva(elem* e) {
  if (e->subtipo3 != 0) {
    e->subtipo3 = 0;
    return;
  }
  elem* c = e->padre1;
  elem* otro = e->padre2;
  if (clase_de(c) != clase_lugar_geometrico) std::swap(c, otro);
  punto* bruto = nullptr;
  const int n = interseca_curva(como<curva>(c), otro, bruto);
  std::unique_ptr<punto[]> puntos(bruto);
  for (elem* q = e; q; q = q->sig) {
    if (!mismo_par(q, e)) continue;
    const int i = q->subtipo2;
    if (i >= 0 && i < n && finito(puntos[static_cast<size_t>(i)]))
      define_en(q, puntos[static_cast<size_t>(i)]);
    else
      q->definido = 0;
    if (q != e) q->subtipo3 = 1;
  }
}

}  // namespace

void recalcula_interseccion(elem* e) {
  if (!definidos(e->padre1, e->padre2)) {
    e->definido = 0;
    return;
  }
  const int caso = e->subtipo;
  if (caso < 0 || caso > 42) return;
  if (caso <= 5) rectas(e);
  else if (caso <= 11) curva_y_recta(e, false);
  else if (caso <= 13) circunferencias(e);
  else if (caso <= 19) arco_y_recta(e);
  else if (caso <= 23) arcos(e);
  else if (caso <= 29) curva_y_recta(e, true);
  else if (caso <= 41) conicas(e);
  else con_curva(e);
}
