#include "kernel/primitivas.h"

#include <algorithm>
#include <cmath>

#include "kernel/interseccion.h"
#include "kernel/documento.h"
#include "platform/guarda_fp.h"

namespace {

punto posicion(const elem* e) { return e ? punto{e->x, e->y} : punto{}; }

// a - b, taken as 0 when it faults: it overflows or is invalid (inf - inf).
// A difference that merely carries a non-finite operand along (inf - 1, a NaN)
// is no fault and stays as it is. Ordinary coordinates take the plain path: a
// difference of two finite numbers no larger than limite_resta cannot fault.
// Only the rare huge or non-finite operands pay for a guard, which also
// restores the caller's flags so that the fault it swallows does not fail the
// surrounding recomputation.
double resta_segura(double a, double b) {
  if (std::isfinite(a) && std::isfinite(b) && std::fabs(a) <= limite_resta &&
      std::fabs(b) <= limite_resta)
    return a - b;
  plataforma::guarda_fp g;
  plataforma::fp_lava(a);
  plataforma::fp_lava(b);
  double d = a - b;
  plataforma::fp_fija(d);
  if (g.fallo()) return 0.0;
  return d;
}

// Direction angle of X seen from V, counter-clockwise from +x, in [0, 2*pi).
double direccion(punto X, punto V) {
  const double dx = X.x - V.x;
  const double dy = X.y - V.y;
  if (dx == 0.0) return X.y > V.y ? pi / 2.0 : 3.0 * pi / 2.0;
  double t = std::atan(dy / dx);
  if (dx > 0.0) {
    if (X.y < V.y) t += 2.0 * pi;
    return t;
  }
  return t + pi;
}

}  // namespace

// --- distances and comparisons --------------------------------------------------

double distancia_guardada(punto P, punto Q) {
  const double dx = resta_segura(P.x, Q.x);
  const double dy = resta_segura(P.y, Q.y);
  return std::fabs(std::sqrt(std::fabs(dx * dx + dy * dy)));
}

double distancia_2(punto P, punto Q) {
  const double dy = resta_segura(P.y, Q.y);
  const double dx = resta_segura(P.x, Q.x);
  return std::fabs(std::sqrt(std::fabs(dx * dx + dy * dy)));
}

double distancia_a_circunferencia(punto Q, punto C, punto P) {
  return std::fabs(distancia(Q, C) - distancia(C, P));
}

double producto_escalar(punto u, punto v) { return u.x * v.x + u.y * v.y; }

double diferencia_cuadrados(punto C, punto A, punto B) {
  return producto_escalar({B.x - A.x, B.y - A.y}, {(C.x - A.x) + (C.x - B.x), (C.y - A.y) + (C.y - B.y)});
}

double diferencia_distancias(punto C, punto A, punto B) {
  const double s = distancia(C, A) + distancia(C, B);
  return s > 0.0 ? diferencia_cuadrados(C, A, B) / s : 0.0;
}

int mas_horizontal(punto P, punto Q) {
  return std::fabs(P.x - Q.x) > std::fabs(P.y - Q.y) ? 1 : 0;
}

// --- points from points ---------------------------------------------------------

punto simetrico_central(punto P, punto C) { return {C.x + (C.x - P.x), C.y + (C.y - P.y)}; }

punto punto_homotetico(punto O, punto P, double k) {
  return punto_a_distancia(O, P, k * distancia(O, P));
}

int punto_inverso(punto O, punto P, double k, punto& out) {
  const double d = distancia(O, P);
  if (d == 0.0) return 0;
  out = punto_a_distancia(O, P, k / d);
  return 1;
}

punto gira_punto(punto C, punto P, double a) {
  if (distancia(C, P) < 0.0001) return P;
  const double r = distancia(C, P);
  double t = 0.0;
  angulo({C.x + 1.0, C.y}, C, P, t);
  if (P.y < C.y) t = -t;
  t += a;
  return {C.x + r * std::cos(t), C.y + r * std::sin(t)};
}

punto punto_en_circunferencia(const elem* e, double a) {
  const punto C{e->x, e->y};
  const double r = distancia(C, {e->x2, e->y2});
  return {C.x + r * std::cos(a), C.y + r * std::sin(a)};
}

int circuncentro(punto A, punto B, punto C, punto& out) {
  if (distancia(A, B) < 0.0001 || distancia(B, C) < 0.0001) return 0;
  segmento L1, L2;
  if (!perpendicular(punto_medio(A, B), {A, B}, L1)) return 0;
  if (!perpendicular(punto_medio(B, C), {C, B}, L2)) return 0;
  return corta_rectas(L1, L2, out);
}

// --- angles -----------------------------------------------------------------------

int angulo_orientado(punto A, punto V, punto B, double& out) {
  if ((A.x == V.x && A.y == V.y) || (B.x == V.x && B.y == V.y)) return 0;
  double r = direccion(A, V) - direccion(B, V);
  if (std::fabs(r) < 1e-8) r = 0.0;
  if (r < 0.0) r += 2.0 * pi;
  out = r;
  return 1;
}

int angulo(punto A, punto V, punto B, double& out) {
  if ((A.x == V.x && A.y == V.y) || (B.x == V.x && B.y == V.y)) return 0;
  const punto u{A.x - V.x, A.y - V.y};
  const punto w{B.x - V.x, B.y - V.y};
  double c = producto_escalar(u, w) / (distancia_2(A, V) * distancia_2(B, V));
  // Rounding can push the cosine of a straight or null angle just past +-1.
  if (c >= 1.0) c = 1.0;
  if (c <= -1.0) c = -1.0;
  out = std::acos(c);
  return 1;
}

int compara_angulos(punto P1, punto P2, punto P3, punto V) {
  double a3 = 0.0, a2 = 0.0;
  angulo_orientado(P1, V, P3, a3);
  angulo_orientado(P1, V, P2, a2);
  return a3 < a2 ? 1 : 0;
}

int puntos_alineados(punto A, punto B, punto C) {
  if (distancia(A, B) < 0.0001 || distancia(A, C) < 0.0001 || distancia(B, C) < 0.0001) return 1;
  double t = 0.0;
  angulo(A, B, C, t);
  return (std::fabs(t - pi) < 0.0001 || std::fabs(t) < 0.0001) ? 1 : 0;
}

// --- positions on lines and arcs ------------------------------------------------------

double abscisa(punto D, punto O, punto X) {
  const double d = distancia(O, X);
  return detras_del_origen(X, O, D) ? -d : d;
}

int esta_en_arco_puntos(punto P, punto A, punto M, punto C) {
  if (distancia(P, A) < 0.0001 || distancia(P, C) < 0.0001) return 1;
  // A point of the circle is on the arc exactly when it is on the same side of
  // the chord as the middle point.
  punto X;
  return corta_segmentos({P, M}, {A, C}, X) ? 0 : 1;
}

int esta_en_arco(const elem* e, punto P) {
  return esta_en_arco_puntos(P, posicion(e->padre1), posicion(e->padre2), posicion(e->padre3));
}

punto punto_en_arco_fraccion(const elem* e, double t) {
  const punto A = posicion(e->padre1);
  const punto B = posicion(e->padre3);
  const punto C{e->x, e->y};
  double s = 0.0, a0 = 0.0;
  angulo_orientado(A, C, B, s);
  angulo_orientado(A, C, {C.x + 1.0, C.y}, a0);
  const double a = e->subtipo == 0 ? a0 - s * t : a0 + (2.0 * pi - s) * t;
  const double r = distancia(A, C);
  return {C.x + r * std::cos(a), C.y + r * std::sin(a)};
}

double angulos_arco(const elem* e, punto P) {
  const punto A = posicion(e->padre1);
  const punto B = posicion(e->padre3);
  const punto C{e->x, e->y};
  double s = 0.0, q = 0.0;
  angulo_orientado(A, C, B, s);
  angulo_orientado(A, C, P, q);
  if (e->subtipo != 0) {
    s = 2.0 * pi - s;
    q = 2.0 * pi - q;
  }
  // A defined arc never spans 0; an undefined one must not fault here.
  if (s == 0.0) return 0.0;
  return q / s;
}

int longitud_arco_elemento(const elem* e, double& out) {
  longitud_arco(e->subtipo, out, posicion(e->padre1), {e->x, e->y}, posicion(e->padre3));
  return 1;
}

// --- measures ------------------------------------------------------------------------

double area_circulo(punto C, punto P) {
  const double r = distancia(C, P);
  return pi * r * r;
}

double area_poligono(const elem* e) {
  const poligono* p = como<poligono>(e);
  const int n = std::min<int>(p->n_lados, static_cast<int>(p->lados.size()));
  if (n <= 0) return 0.0;
  auto v = [&](int i) { return posicion(p->lados[static_cast<size_t>(i)].padre1); };
  double S = 0.0;
  for (int i = 0; i + 1 < n; ++i) {
    const punto a = v(i), b = v(i + 1);
    S += a.x * b.y - b.x * a.y;
  }
  const punto u = v(n - 1), c = v(0);
  S += u.x * c.y - c.x * u.y;
  return std::fabs(S * 0.5);
}

double perimetro_poligono(const elem* e) {
  const poligono* p = como<poligono>(e);
  const int n = std::min<int>(p->n_lados, static_cast<int>(p->lados.size()));
  double s = 0.0;
  for (int i = 0; i < n; ++i) {
    const elem& l = p->lados[static_cast<size_t>(i)];
    s += distancia_2(posicion(l.padre1), posicion(l.padre2));
  }
  return s;
}

punto coordenadas_en_ejes(const elem* e, punto P) {
  const ejes* a = como<ejes>(e);
  const punto O = posicion(a->padre1);
  return {(P.x - O.x) / a->unidad_x, (P.y - O.y) / a->unidad_y};
}

// --- boxes ----------------------------------------------------------------------------

int punto_en_caja(punto P, segmento caja) {
  return (caja.p1.x - 1.0 < P.x && P.x < caja.p2.x + 1.0 && caja.p2.y - 1.0 < P.y &&
          P.y < caja.p1.y + 1.0)
             ? 1
             : 0;
}

int punto_en_caja_segmento(punto P, segmento S) {
  const segmento caja{{std::fmin(S.p1.x, S.p2.x), std::fmax(S.p1.y, S.p2.y)},
                      {std::fmax(S.p1.x, S.p2.x), std::fmin(S.p1.y, S.p2.y)}};
  return punto_en_caja(P, caja);
}

int longitud_arco(int reflejo, double& out, punto a, punto o, punto b) {
  double alfa = 0.0;
  angulo_orientado(a, o, b, alfa);
  if (reflejo) alfa = 2 * pi - alfa;
  const int pu = doc_actual && doc_actual->pixeles_unidad > 0 ? doc_actual->pixeles_unidad : 1;
  out = alfa * distancia(o, a) / pu;
  return 1;
}

int primera_cifra(double x) {
  if (x == 0.0 || !std::isfinite(x)) return 0;
  const double a = std::fabs(x);
  return static_cast<int>(a / std::pow(10.0, std::floor(std::log10(a))));
}

double paso_escala(double u) {
  const double s = 60.0 / u;
  // A unit of 0, negative or not a number has no step; 1 keeps the callers'
  // loops finite.
  if (!(s > 0.0) || !std::isfinite(s)) return 1.0;
  const double e = std::floor(std::log10(s));
  const int d = primera_cifra(s);
  const double m = d == 1 ? 1.0 : (d >= 2 && d <= 4 ? 2.0 : 5.0);
  return m * std::pow(10.0, e);
}
