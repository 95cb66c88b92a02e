#include "kernel/posiciones.h"

#include <algorithm>
#include <cmath>

#include "kernel/interseccion.h"
#include "kernel/listas.h"

namespace {

punto posicion(const elem* e) { return e ? punto{e->x, e->y} : punto{}; }

// Lines, rays and segments measure along an axis-parallel line through P: a
// vertical one when the object is closer to horizontal, else a horizontal
// one. Dragging along a nearly horizontal line then follows the mouse's x.
segmento linea_auxiliar(punto A, punto B, punto P) {
  if (mas_horizontal(A, B)) return {P, {P.x, P.y + 1.0}};
  return {P, {P.x + 1.0, P.y}};
}

// The foot of the perpendicular from P on the line AB.
int pie(punto A, punto B, punto P, punto& F) {
  segmento N;
  if (!perpendicular(P, {A, B}, N)) return 0;
  return corta_rectas({A, B}, N, F);
}

// The fraction of F along the chord A->B, kept below 1 so that the whole part
// of a parameter always names the chord's first sample.
double fraccion_cuerda(punto A, punto B, punto F) {
  const double f = distancia(A, F) / distancia(A, B);
  return f >= 1.0 ? 0.9999 : f;
}

// Nearest of the samples for which `vale` holds: index, or -1 when none.
template <class V> int muestra_mas_cercana(const punto* s, int n, punto P, V vale) {
  double mejor = 999999.0;
  int k = -1;
  for (int i = 0; i < n; ++i) {
    if (!vale(i)) continue;
    const double d = distancia(s[i], P);
    if (d < mejor) {
      mejor = d;
      k = i;
    }
  }
  return k;
}

// The neighbour m of sample k whose chord is nearer to P, k itself on a tie;
// `ultima` closes the chain back to sample 0.
int vecino_mas_cercano(const punto* s, int k, int ultima, punto P) {
  int m1, m2;
  if (k == 0) {
    m1 = ultima;
    m2 = 1;
  } else if (k == ultima) {
    m1 = ultima - 1;
    m2 = 0;
  } else {
    m1 = k + 1;
    m2 = k - 1;
  }
  switch (cuerda_mas_cercana(P, {s[k], s[m1]}, {s[k], s[m2]})) {
    case 1: return m1;
    case 2: return m2;
    default: return k;
  }
}

// The chord of a conic's sample chain (i, i+1), or the closing chord
// (0, 119), nearest to P, measured to the nearest point of each chord; the
// first in table order wins a tie. When that point is one of the chord's
// ends, extremo is that sample.
struct cuerda_cercana {
  int i = 0, j = 1;
  int extremo = -1;
};

cuerda_cercana cuerda_de_conica_mas_cercana(const punto* s, punto P) {
  constexpr int ult = muestras_por_conica - 1;
  cuerda_cercana r;
  double mejor = 0.0;
  bool hay = false;
  auto prueba = [&](int a, int b) {
    const punto A = s[a], B = s[b];
    const double dx = B.x - A.x, dy = B.y - A.y, l2 = dx * dx + dy * dy;
    double u = l2 > 0.0 ? ((P.x - A.x) * dx + (P.y - A.y) * dy) / l2 : 0.0;
    int extremo = -1;
    if (!(u > 0.0)) {
      u = 0.0;
      extremo = a;
    } else if (u >= 1.0) {
      u = 1.0;
      extremo = b;
    }
    const double ex = A.x + u * dx - P.x, ey = A.y + u * dy - P.y, d2 = ex * ex + ey * ey;
    if (hay && !(d2 < mejor)) return;
    hay = true;
    mejor = d2;
    r = {a, b, extremo};
  };
  for (int k = 0; k < ult; ++k) prueba(k, k + 1);
  prueba(0, ult);
  return r;
}

}  // namespace

punto primer_punto(const elem* e, punto& out) {
  out = {e->x, e->y};
  return out;
}

// --- from a world position ------------------------------------------------------

double parametro_en_objeto(elem* e, double& dist, punto P) {
  const elem* o = e->padre1;
  if (!o || !tipo_valido(o->tipo)) {
    dist = 0.0;
    return 0.0;
  }
  switch (static_cast<clase_elemento>(clase_de(o))) {
    case clase_recta: return parametro_en_recta(o, dist, P);
    case clase_semirecta: return parametro_en_semirrecta(o, dist, P);
    case clase_segmento:
    case clase_vector: return parametro_en_segmento(o, dist, P);
    case clase_poligono: {
      const double t = parametro_en_poligono(o, dist, P);
      if (std::isfinite(t)) e->subtipo = static_cast<int32_t>(t);
      return t;
    }
    case clase_circunferencia: return parametro_en_circunferencia(o, dist, P);
    case clase_arco: return parametro_en_arco(o, dist, P);
    case clase_lugar_geometrico: return parametro_en_lugar(o, dist, P);
    case clase_conica: return parametro_en_conica(o, dist, P);
    // A point can be put only on the classes above.
    case clase_punto: case clase_angulo: case clase_texto: case clase_nombre: case clase_numero:
    case clase_funcion: case clase_ejes: case clase_tabla: case clase_ecuacion:
    case clase_coordenadas: case clase_propiedad: case clase_interseccion: case clase_cuadricula:
    case clase_boton: case clase_bitmap:
      break;
  }
  dist = 0.0;
  return 0.0;
}

double parametro_en_recta(const elem* recta, double& dist, punto P) {
  const punto A{recta->x, recta->y}, B{recta->x2, recta->y2};
  punto F;
  if (!corta_rectas(linea_auxiliar(A, B, P), {A, B}, F)) {
    // Only a line without direction gets here: stay at its first point.
    dist = distancia(P, A);
    return 0.0;
  }
  double t = distancia(A, F);
  if (recta->tipo == k_recta_por_2_puntos) t /= distancia(A, B);
  if (detras_del_origen(F, A, B)) t = -t;
  dist = distancia(F, P);
  return t;
}

double parametro_en_semirrecta(const elem* semirrecta, double& dist, punto P) {
  const punto A{semirrecta->x, semirrecta->y}, B{semirrecta->x2, semirrecta->y2};
  punto F;
  if (!corta_recta_semirrecta({A, B}, linea_auxiliar(A, B, P), F)) {
    dist = distancia(P, A);
    return 0.0;
  }
  double t = distancia(A, F);
  if (semirrecta->tipo == k_semirecta_por_2_puntos) t /= distancia(A, B);
  dist = distancia(F, P);
  return t;
}

double parametro_en_segmento(const elem* seg, double& dist, punto P) {
  return proyecta_en_segmento(dist, posicion(seg->padre1), posicion(seg->padre2), P);
}

double proyecta_en_segmento(double& dist, punto A, punto B, punto P) {
  const double l = distancia(A, B);
  if (l < 0.0001) {
    dist = distancia(P, A);
    return 0.0;
  }
  const segmento aux = linea_auxiliar(A, B, P);
  punto F;
  if (corta_recta_segmento(aux, {A, B}, F)) {
    dist = distancia(F, P);
    return distancia(A, F) / l;
  }
  // Beyond an end: the nearer end of the segment's line wins, B on a tie.
  if (corta_rectas(aux, {A, B}, F) && distancia(F, B) > distancia(F, A)) {
    dist = distancia(P, A);
    return 0.0;
  }
  dist = distancia(P, B);
  return 1.0;
}

double parametro_en_poligono(const elem* pol, double& dist, punto P) {
  const poligono* p = como<poligono>(pol);
  const int n = std::min<int>(p->n_lados, static_cast<int>(p->lados.size()));
  double mejor = 99999.0;
  int indice = 0;
  double fraccion = 0.0;
  // Sides by the perpendicular foot, then vertices, which win a tie.
  for (int i = 0; i < n; ++i) {
    const elem& l = p->lados[static_cast<size_t>(i)];
    if (l.definido != 1) continue;
    const punto A{l.x, l.y}, B{l.x2, l.y2};
    segmento N;
    punto F;
    if (!perpendicular(P, {A, B}, N) || !corta_recta_segmento(N, {A, B}, F)) continue;
    const double d = distancia(F, P);
    if (d < mejor) {
      mejor = d;
      indice = i;
      fraccion = distancia(A, F) / distancia(A, B);
    }
  }
  for (int i = 0; i < n; ++i) {
    const elem& l = p->lados[static_cast<size_t>(i)];
    const punto V = l.padre1 ? posicion(l.padre1) : punto{l.x, l.y};
    const double d = distancia(V, P);
    if (d <= mejor) {
      mejor = d;
      indice = i;
      fraccion = 0.0;
    }
  }
  dist = mejor;
  return indice + fraccion;
}

double parametro_en_circunferencia(const elem* circ, double& dist, punto P) {
  const punto C{circ->x, circ->y}, Q{circ->x2, circ->y2};
  dist = distancia_a_circunferencia(P, C, Q);
  double t = 0.0;
  angulo_orientado(P, C, {C.x + 1.0, C.y}, t);
  return t;
}

double parametro_en_arco(const elem* arco, double& dist, punto P) {
  const punto C{arco->x, arco->y};
  const punto A = posicion(arco->padre1), M = posicion(arco->padre2), E = posicion(arco->padre3);
  punto p1, p2;
  int flag = 0;
  const int n = corta_semirrecta_circunferencia({C, P}, C, A, p1, p2, flag);
  if (n == 0) {
    // P at the centre: no ray to project along; take the first point.
    dist = distancia(P, A);
    return 0.0;
  }
  const punto X = (n == 1 && flag == 1) ? p2 : p1;
  if (esta_en_arco_puntos(X, A, M, E)) {
    dist = distancia(P, X);
    return angulos_arco(arco, X);
  }
  if (distancia(X, E) < distancia(X, A)) {
    dist = distancia(P, E);
    return 1.0;
  }
  dist = distancia(P, A);
  return 0.0;
}

int cuerda_mas_cercana(punto P, segmento C1, segmento C2) {
  auto d = [P](segmento C) {
    segmento N;
    punto F;
    if (perpendicular(P, C, N) && corta_recta_segmento(N, C, F)) return distancia(F, P);
    return 99999.0;
  };
  const double d1 = d(C1), d2 = d(C2);
  if (d1 < d2) return 1;
  if (d2 < d1) return 2;
  return 0;
}

double parametro_en_conica(const elem* con, double& dist, punto P) {
  const conica* q = como<conica>(con);
  const punto* s = q->muestras_conica;
  constexpr int ult = muestras_por_conica - 1;
  int i = 0, j = 0;
  if (q->tipo_conica == 4 || q->tipo_conica == 5) {
    // A line pair: the nearer of its two lines, also where they cross, so
    // that a point dragged along one of them through the crossing stays on it.
    double d1 = 99999.0, d2 = 99999.0;
    distancia_punto_recta({s[0], s[1]}, P, d1);
    distancia_punto_recta({s[2], s[3]}, P, d2);
    if (d1 < d2) {
      i = 0;
      j = 1;
    } else {
      i = 2;
      j = 3;
    }
  } else {
    // The chord nearest to P, the closing chord included. Taking the first
    // chord within the pick distance instead would put a point dragged
    // along the conic on whichever chord comes first in the table, up to
    // the pick distance away from the mouse, and a point picked up and let
    // go without moving would jump.
    const cuerda_cercana c = cuerda_de_conica_mas_cercana(s, P);
    if (c.extremo >= 0) {
      // Nearest at a sample, beyond both chords that meet there.
      dist = distancia(s[c.extremo], P);
      return c.extremo;
    }
    i = c.i;
    j = c.j;
  }
  const punto A = s[i], B = s[j];
  punto F;
  if (distancia(A, B) > 0.2 && pie(A, B, P, F)) {
    const double f = fraccion_cuerda(A, B, F);
    dist = distancia(F, P);
    if (i == 0 && j == ult) {
      // On the closing chord the fraction runs from sample 0; one too small
      // to show beside 119 would make the parameter sample 119, at the
      // chord's other end.
      const double t = ult + f;
      return t > ult ? t : 0.0;
    }
    return i + f;
  }
  dist = distancia(s[i], P);
  return i;
}

double parametro_en_lugar(const elem* cur, double& dist, punto P) {
  const curva* c = como<curva>(cur);
  const int n = std::min({c->n_calculadas, static_cast<int32_t>(c->muestras.size()),
                          static_cast<int32_t>(c->parametros.size()),
                          static_cast<int32_t>(c->estados.size())});
  const punto* s = c->muestras.data();
  auto definida = [c](int i) { return c->estados[static_cast<size_t>(i)] != muestra_indefinida; };
  const int k = muestra_mas_cercana(s, n, P, definida);
  if (k < 0) {
    // No defined sample: nothing to be near.
    dist = 999999.0;
    return 0.0;
  }
  int ultima = k;
  for (int i = n - 1; i > k; --i)
    if (definida(i)) {
      ultima = i;
      break;
    }
  // A single sample has no chord to choose.
  const int m = n > 1 ? vecino_mas_cercano(s, k, ultima, P) : k;
  const double* par = c->parametros.data();
  if (!definida(m)) {
    dist = distancia(s[k], P);
    return par[k];
  }
  const int lo = std::min(k, m), hi = std::max(k, m);
  const double pa = std::min(par[lo], par[hi]), pb = std::max(par[lo], par[hi]);
  const punto A = s[lo], B = s[hi];
  punto F;
  if (!(distancia(A, B) > 0.2 && pie(A, B, P, F))) {
    dist = distancia(s[lo], P);
    return pa;
  }
  const double f = fraccion_cuerda(A, B, F);
  dist = distancia(F, P);
  if (!(lo == 0 && hi == ultima)) return pa + (pb - pa) * f;
  if (c->subtipo != 1) return distancia(s[ultima], P) > distancia(s[0], P) ? pa : pb;
  // The closing chord of a closed curve wraps around the driver's range.
  const elem* motor = cur->tipo == k_lugar_geometrico ? punto_motor(cur) : nullptr;
  const elem* objeto = motor ? motor->padre1 : nullptr;
  switch (clase_de(objeto)) {
    case clase_circunferencia: return 2.0 * pi - (2.0 * pi - pb) * f;
    case clase_poligono: {
      const double np = como<poligono>(objeto)->n_lados;
      return np - (np - pb) * f;
    }
    case clase_conica: {
      double t = muestras_por_conica - (muestras_por_conica - pb) * f;
      // The conic's closing chord runs from sample 0 to sample 119.
      if (t > muestras_por_conica - 1) t = 2 * muestras_por_conica - 1 - t;
      return t;
    }
    case clase_punto: case clase_recta: case clase_semirecta: case clase_segmento: case clase_arco:
    case clase_angulo: case clase_lugar_geometrico: case clase_texto: case clase_nombre: case clase_numero:
    case clase_funcion: case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas:
    case clase_propiedad: case clase_interseccion: case clase_cuadricula: case clase_boton:
    case clase_bitmap: case clase_vector: return pa + (pb - pa) * f;
  }
  return pa + (pb - pa) * f;
}

// --- from a parameter ------------------------------------------------------------

int punto_de_parametro_recta(const elem* recta, punto& out, double t) {
  const punto A{recta->x, recta->y}, B{recta->x2, recta->y2};
  switch (recta->tipo) {
    case k_recta_por_2_puntos:
    case k_semirecta_por_2_puntos:
      out = {A.x + (B.x - A.x) * t, A.y + (B.y - A.y) * t};
      break;
    case k_recta_por_punto: case k_semirecta_por_punto: case k_recta_paralela:
    case k_recta_perpendicular: case k_bisectriz: case k_mediatriz: case k_eje_x: case k_eje_y: {
      const double l = distancia(A, B);
      out = {A.x + (B.x - A.x) / l * t, A.y + (B.y - A.y) / l * t};
      break;
    }
    default:
      break;
  }
  return 1;
}

int punto_de_parametro_segmento(const elem* seg, punto& out, double t) {
  const punto A{seg->x, seg->y}, B{seg->x2, seg->y2};
  // The two ends exactly, so that a point at an end sits on it bit for bit.
  if (t == 0.0) {
    out = A;
  } else if (t == 1.0) {
    out = B;
  } else {
    const double l = distancia(A, B);
    out = {A.x + (B.x - A.x) / l * (t * l), A.y + (B.y - A.y) / l * (t * l)};
  }
  return 1;
}

int punto_de_parametro_poligono(const elem* pol, punto& out, double t) {
  const poligono* p = como<poligono>(pol);
  const int n = std::min<int>(p->n_lados, static_cast<int>(p->lados.size()));
  if (n <= 0) return 1;
  const double w = std::trunc(t);
  // The index is limited to the sides (a parameter read from a file may lie
  // anywhere); the fraction still comes from the unlimited value.
  int i = 0;
  if (w >= n - 1) i = n - 1;
  else if (w > 0) i = static_cast<int>(w);
  const double f = t - w;
  const elem& l = p->lados[static_cast<size_t>(i)];
  if (l.definido == 1) {
    const punto A{l.x, l.y}, B{l.x2, l.y2};
    const double d = distancia(A, B);
    out = {A.x + (B.x - A.x) / d * (f * d), A.y + (B.y - A.y) / d * (f * d)};
  } else {
    out = posicion(l.padre1);
  }
  return 1;
}

int punto_de_parametro_circunferencia(const elem* circ, punto& out, double t) {
  out = punto_en_circunferencia(circ, t);
  return 1;
}

int punto_de_parametro_conica(const elem* con, punto& out, double t) {
  const conica* q = como<conica>(con);
  const punto* s = q->muestras_conica;
  constexpr int ult = muestras_por_conica - 1;
  // The sample index is kept inside the table whatever a file holds.
  int i = 0;
  if (!(t >= 0.0)) i = 0;
  else if (t >= ult) i = ult;
  else i = static_cast<int>(t);
  if (t == i) {
    out = s[i];
    return 1;
  }
  const punto A = i == ult ? s[0] : s[i];
  const punto B = i == ult ? s[ult] : s[i + 1];
  const punto X = punto_a_distancia(A, B, (t - i) * distancia(A, B));
  // Back onto the conic across the chord; between the branches of a
  // hyperbola the perpendicular may miss it, and the chord point stays.
  out = X;
  segmento N;
  if (!perpendicular(X, {A, B}, N)) return 1;
  punto p1, p2;
  const int n = corta_recta_conica(q->coeficientes, N, p1, p2);
  if (n == 2) out = distancia(p1, X) <= distancia(p2, X) ? p1 : p2;
  else if (n == 1) out = p1;
  return 1;
}
