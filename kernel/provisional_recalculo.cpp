// Stand-ins (see provisional_recalculo.h). Plain formulas, enough for the
// recomputation to run and be tested; the real operations replace them.
#include "kernel/provisional_recalculo.h"

#include <algorithm>
#include <cmath>

#include "kernel/documento.h"
#include "kernel/recalculo.h"

double pixeles_por_unidad = 1.0;

namespace {
punto mas(punto a, punto b) { return {a.x + b.x, a.y + b.y}; }
punto menos(punto a, punto b) { return {a.x - b.x, a.y - b.y}; }
punto por(punto a, double k) { return {a.x * k, a.y * k}; }
double cruz(punto a, punto b) { return a.x * b.y - a.y * b.x; }
double direccion(punto X, punto V) {
  double a = std::atan2(X.y - V.y, X.x - V.x);
  return a < 0 ? a + 2 * pi : a;
}
punto pos(const elem* e) { return {e->x, e->y}; }
punto pos2(const elem* e) { return {e->x2, e->y2}; }
bool en_segmento(segmento S, punto X, double holgura) {
  const double l = distancia(S.p1, S.p2) + holgura;
  return distancia(S.p1, X) <= l && distancia(S.p2, X) <= l;
}
}  // namespace

double distancia(punto P, punto Q) { return std::hypot(P.x - Q.x, P.y - Q.y); }
double distancia_a_circunferencia(punto Q, punto C, punto P) {
  return std::fabs(distancia(Q, C) - distancia(C, P));
}
punto punto_a_distancia(punto P, punto Q, double d) {
  return mas(P, por(menos(Q, P), d / std::max(distancia(P, Q), 1e-12)));
}
punto punto_medio(punto A, punto B) { return mas(A, por(menos(B, A), 0.5)); }
punto simetrico_central(punto P, punto C) { return mas(C, menos(C, P)); }
punto punto_homotetico(punto O, punto P, double k) { return mas(O, por(menos(P, O), k)); }
int punto_inverso(punto O, punto P, double k, punto& out) {
  const double d = distancia(O, P);
  if (d == 0.0) return 0;
  out = mas(O, por(menos(P, O), k / (d * d)));
  return 1;
}
punto gira_punto(punto C, punto P, double a) {
  if (distancia(C, P) < 0.0001) return P;
  const double r = distancia(C, P);
  const double t = std::atan2(P.y - C.y, P.x - C.x) + a;
  return {C.x + r * std::cos(t), C.y + r * std::sin(t)};
}
int circuncentro(punto A, punto B, punto C, punto& out) {
  if (distancia(A, B) < 0.0001 || distancia(B, C) < 0.0001) return 0;
  segmento l1;
  segmento l2;
  perpendicular(punto_medio(A, B), {A, B}, l1);
  perpendicular(punto_medio(B, C), {C, B}, l2);
  return corta_rectas(l1, l2, out);
}
int angulo_orientado(punto A, punto V, punto B, double& out) {
  if ((A.x == V.x && A.y == V.y) || (B.x == V.x && B.y == V.y)) return 0;
  double r = direccion(A, V) - direccion(B, V);
  if (std::fabs(r) < 1e-8) r = 0;
  if (r < 0) r += 2 * pi;
  out = r;
  return 1;
}
int angulo(punto A, punto V, punto B, double& out) {
  if ((A.x == V.x && A.y == V.y) || (B.x == V.x && B.y == V.y)) return 0;
  const punto u = menos(A, V);
  const punto w = menos(B, V);
  const double c = std::clamp((u.x * w.x + u.y * w.y) / (distancia(A, V) * distancia(B, V)), -1.0, 1.0);
  out = std::acos(c);
  return 1;
}
int compara_angulos(punto P1, punto P2, punto P3, punto V) {
  double a = 0, b = 0;
  angulo_orientado(P1, V, P3, a);
  angulo_orientado(P1, V, P2, b);
  return a < b ? 1 : 0;
}
int puntos_alineados(punto A, punto B, punto C) {
  if (distancia(A, B) < 0.0001 || distancia(A, C) < 0.0001 || distancia(B, C) < 0.0001) return 1;
  double t = 0;
  angulo(A, B, C, t);
  return (std::fabs(t - pi) < 0.0001 || std::fabs(t) < 0.0001) ? 1 : 0;
}
int esta_en_arco_puntos(punto P, punto A, punto M, punto C) {
  if (distancia(P, A) < 0.0001 || distancia(P, C) < 0.0001) return 1;
  punto x;
  return corta_segmentos({P, M}, {A, C}, x) ? 0 : 1;
}
int esta_en_arco(const elem* e, punto P) {
  return esta_en_arco_puntos(P, pos(e->padre1), pos(e->padre2), pos(e->padre3));
}
punto punto_en_arco_fraccion(const elem* e, double t) {
  const punto A = pos(e->padre1), B = pos(e->padre3), C = pos(e);
  double s = 0, a0 = 0;
  angulo_orientado(A, C, B, s);
  angulo_orientado(A, C, {C.x + 1, C.y}, a0);
  const double a = e->subtipo == 0 ? a0 - s * t : a0 + (2 * pi - s) * t;
  const double r = distancia(A, C);
  return {C.x + r * std::cos(a), C.y + r * std::sin(a)};
}
int longitud_arco_elemento(const elem* e, double& out) {
  const punto A = pos(e->padre1), B = pos(e->padre3), C = pos(e);
  double s = 0;
  angulo_orientado(A, C, B, s);
  const double th = e->subtipo == 0 ? s : 2 * pi - s;
  out = th * distancia(C, A) / doc_actual->pixeles_unidad;
  return 1;
}
double area_circulo(punto C, punto P) { return pi * distancia(C, P) * distancia(C, P); }
double area_poligono(const elem* e) {
  const poligono* p = como<poligono>(e);
  double s = 0;
  for (int i = 0; i < p->n_lados; ++i) {
    const punto a = pos(p->lados[i].padre1), b = pos(p->lados[(i + 1) % p->n_lados].padre1);
    s += cruz(a, b);
  }
  return std::fabs(s * 0.5);
}
double perimetro_poligono(const elem* e) {
  const poligono* p = como<poligono>(e);
  double s = 0;
  for (int i = 0; i < p->n_lados; ++i) s += distancia(pos(p->lados[i].padre1), pos(p->lados[i].padre2));
  return s;
}

int perpendicular(punto P, segmento L, segmento& out) {
  if (distancia(L.p1, L.p2) < 0.0001) return 0;
  out = {P, {P.x + (L.p2.y - L.p1.y), P.y + (L.p1.x - L.p2.x)}};
  return 1;
}
int paralela(punto P, segmento L, segmento& out) {
  if (distancia(L.p1, L.p2) < 0.0001) return 0;
  out = {P, mas(P, menos(L.p2, L.p1))};
  return 1;
}
int bisectriz_angulo(punto A, punto V, punto B, segmento& out) {
  double t = 0;
  angulo(A, V, B, t);
  if (std::fabs(t - pi) < 0.001) return perpendicular(V, {V, A}, out), 1;
  out = {V, punto_medio(punto_a_distancia(V, A, 10.0), punto_a_distancia(V, B, 10.0))};
  return 1;
}
int distancia_punto_recta(segmento L, punto P, double& out) {
  if (distancia(L.p1, L.p2) < 0.0001) return 0;
  out = std::fabs(cruz(menos(L.p2, L.p1), menos(P, L.p1))) / distancia(L.p1, L.p2);
  return 1;
}
int detras_del_origen(punto X, punto O, punto D) {
  const punto u = menos(D, O), w = menos(X, O);
  return (u.x * w.x + u.y * w.y) < -0.0001 * pixeles_por_unidad * distancia(O, D) ? 1 : 0;
}
int corta_rectas(segmento L1, segmento L2, punto& out) {
  const punto u = menos(L1.p2, L1.p1), v = menos(L2.p2, L2.p1);
  const double det = cruz(u, v);
  if (std::fabs(det) < 1e-5) return 0;
  const double t = cruz(menos(L2.p1, L1.p1), v) / det;
  out = mas(L1.p1, por(u, t));
  return 1;
}
int corta_segmentos(segmento S1, segmento S2, punto& out) {
  punto x;
  if (!corta_rectas(S1, S2, x)) return 0;
  if (!en_segmento(S1, x, 0.0001 * pixeles_por_unidad) || !en_segmento(S2, x, 0.0001 * pixeles_por_unidad))
    return 0;
  out = x;
  return 1;
}
int corta_recta_segmento(segmento L, segmento S, punto& out) {
  punto x;
  if (!corta_rectas(L, S, x) || !en_segmento(S, x, 0.0001 * pixeles_por_unidad)) return 0;
  out = x;
  return 1;
}
int corta_semirrectas(segmento R1, segmento R2, punto& out) {
  punto x;
  if (!corta_rectas(R1, R2, x) || detras_del_origen(x, R1.p1, R1.p2) || detras_del_origen(x, R2.p1, R2.p2))
    return 0;
  out = x;
  return 1;
}
int corta_recta_semirrecta(segmento R, segmento L, punto& out) {
  punto x;
  if (!corta_rectas(R, L, x) || detras_del_origen(x, R.p1, R.p2)) return 0;
  out = x;
  return 1;
}
int corta_segmento_semirrecta(segmento R, segmento S, punto& out) {
  punto x;
  if (!corta_recta_segmento(R, S, x) || detras_del_origen(x, R.p1, R.p2)) return 0;
  out = x;
  return 1;
}
// Results in line order: p1 further along L.p1 -> L.p2.
int corta_recta_circunferencia(segmento L, punto C, punto Q, punto& p1, punto& p2) {
  const double r = distancia(C, Q);
  const double l = distancia(L.p1, L.p2);
  if (l < 0.0001) return 0;
  const punto u = por(menos(L.p2, L.p1), 1.0 / l);
  const double t0 = (C.x - L.p1.x) * u.x + (C.y - L.p1.y) * u.y;
  const punto F = mas(L.p1, por(u, t0));
  const double d = distancia(F, C);
  if (std::fabs(d - r) < 1e-8) {
    p1 = F;
    return 1;
  }
  if (d > r) return 0;
  const double h = std::sqrt(r * r - d * d);
  p1 = mas(F, por(u, h));
  p2 = mas(F, por(u, -h));
  return 2;
}
int corta_recta_conica(const double* k, segmento L, punto& p1, punto& p2) {
  const punto u = menos(L.p2, L.p1), o = L.p1;
  const double A = k[0] * u.y * u.y + k[1] * u.x * u.y + k[2] * u.x * u.x;
  const double B = 2 * k[0] * o.y * u.y + k[1] * (o.x * u.y + o.y * u.x) + 2 * k[2] * o.x * u.x +
                   k[3] * u.y + k[4] * u.x;
  const double K = valor_conica(o.x, o.y, k);
  if (std::fabs(A) < 1e-12) {
    if (B == 0) return 0;
    p1 = mas(o, por(u, -K / B));
    return 1;
  }
  const double disc = B * B - 4 * A * K;
  if (disc < 0) return 0;
  const double s = std::sqrt(disc);
  double t1 = (-B + s) / (2 * A), t2 = (-B - s) / (2 * A);
  if (t1 < t2) std::swap(t1, t2);
  p1 = mas(o, por(u, t1));
  p2 = mas(o, por(u, t2));
  return disc == 0 ? 1 : 2;
}
namespace {
template <class F>
int sobre_tramo(int n, punto& p1, punto& p2, int& flag, F sobrevive) {
  if (n == 0) return 0;
  if (n == 1) return sobrevive(p1) ? (flag = 0, 1) : 0;
  const bool a = sobrevive(p1), b = sobrevive(p2);
  if (a && b) return 2;
  if (a) return flag = 0, 1;
  if (b) return flag = 1, 1;
  return 0;
}
}  // namespace
int corta_segmento_circunferencia(segmento S, punto C, punto Q, punto& p1, punto& p2, int& flag) {
  return sobre_tramo(corta_recta_circunferencia(S, C, Q, p1, p2), p1, p2, flag,
                     [&](punto x) { return en_segmento(S, x, 0.001 * pixeles_por_unidad); });
}
int corta_semirrecta_circunferencia(segmento R, punto C, punto Q, punto& p1, punto& p2, int& flag) {
  return sobre_tramo(corta_recta_circunferencia(R, C, Q, p1, p2), p1, p2, flag,
                     [&](punto x) { return !detras_del_origen(x, R.p1, R.p2); });
}
int corta_segmento_conica(const double* k, segmento S, punto& p1, punto& p2, int& flag) {
  return sobre_tramo(corta_recta_conica(k, S, p1, p2), p1, p2, flag,
                     [&](punto x) { return en_segmento(S, x, 0.001 * pixeles_por_unidad); });
}
int corta_semirrecta_conica(const double* k, segmento R, punto& p1, punto& p2, int& flag) {
  return sobre_tramo(corta_recta_conica(k, R, p1, p2), p1, p2, flag,
                     [&](punto x) { return !detras_del_origen(x, R.p1, R.p2); });
}
// With two results p1 lies on the right of C1 -> C2.
int corta_circunferencias(punto C1, punto Q1, punto C2, punto Q2, punto& p1, punto& p2) {
  const double r1 = distancia(C1, Q1), r2 = distancia(C2, Q2), d = distancia(C1, C2);
  if (d < 0.0001) return 0;
  if (std::fabs(d - (r1 + r2)) < 1e-8) return p1 = punto_a_distancia(C1, C2, r1), 1;
  if (std::fabs(std::min(r1, r2) + d - std::max(r1, r2)) < 1e-8)
    return p1 = r1 <= r2 ? punto_a_distancia(C2, C1, r2) : punto_a_distancia(C1, C2, r1), 1;
  if (r1 + r2 < d || std::fabs(r1 - r2) > d) return 0;
  const double a = (r1 * r1 + d * d - r2 * r2) / (2 * d);
  const punto M = punto_a_distancia(C1, C2, a);
  const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
  const punto n = por(menos(C2, C1), 1.0 / d);
  const punto derecha{n.y, -n.x};
  p1 = mas(M, por(derecha, h));
  p2 = mas(M, por(derecha, -h));
  return 2;
}
int corta_curva_muestreada(const elem*, const elem*, punto&, punto&, punto&, punto&) { return 0; }

int punto_de_parametro_recta(const elem* e, punto& out, double t) {
  const punto A = pos(e), B = pos2(e);
  if (e->tipo == k_recta_por_2_puntos || e->tipo == k_semirecta_por_2_puntos)
    out = mas(A, por(menos(B, A), t));
  else
    out = mas(A, por(menos(B, A), t / distancia(A, B)));
  return 1;
}
int punto_de_parametro_segmento(const elem* e, punto& out, double t) {
  out = t == 0.0 ? pos(e) : t == 1.0 ? pos2(e) : mas(pos(e), por(menos(pos2(e), pos(e)), t));
  return 1;
}
int punto_de_parametro_poligono(const elem* e, punto& out, double t) {
  const poligono* p = como<poligono>(e);
  const int i = std::clamp(static_cast<int>(t), 0, p->n_lados - 1);
  const elem& l = p->lados[i];
  out = l.definido ? mas(pos(&l), por(menos(pos2(&l), pos(&l)), t - static_cast<int>(t))) : pos(l.padre1);
  return 1;
}
int punto_de_parametro_circunferencia(const elem* e, punto& out, double t) {
  const double r = distancia(pos(e), pos2(e));
  out = {e->x + r * std::cos(t), e->y + r * std::sin(t)};
  return 1;
}
int punto_de_parametro_conica(const elem* e, punto& out, double t) {
  const conica* k = como<conica>(e);
  const int i = std::clamp(static_cast<int>(t), 0, muestras_por_conica - 1);
  out = k->muestras_conica[i];
  return 1;
}
int pendiente(double& m, segmento S) {
  const double dx = S.p2.x - S.p1.x;
  if (dx == 0.0) return 0;
  m = (S.p2.y - S.p1.y) / dx;
  return 1;
}

double valor_conica(double x, double y, const double* c) {
  return c[0] * y * y + c[1] * x * y + c[2] * x * x + c[3] * y + c[4] * x + c[5];
}
int conica_de_circunferencia(const elem*, double*) { return 0; }
int refina_corte_conicas(const double*, const double*, punto&) { return 1; }
int conicas_iguales(const double* a, const double* b) {
  for (int i = 0; i < 6; ++i)
    if (std::fabs(a[i] - b[i]) > 0.0001) return 0;
  return 1;
}
int interseca_curva(curva*, elem*, punto*& out) {
  out = nullptr;
  return 0;
}
int posicion_en_lugar(curva*, punto&, double) { return 0; }
int evalua_muestra(curva*, punto&, punto&, double) { return 0; }

int evalua(const int32_t*, double*, double, int, elem* const*) { return 0; }
double factor_unidad() {
  switch (doc_actual->unidad_long) {
    case 0:
      return 10.0;
    case 2:
      return 0.01;
    case 3:
      return 0.00001;
    default:
      return 1.0;
  }
}
int cuenta_variables(const funcion* f) {
  int n = 0;
  while (n < f->n_referencias && f->referencias[n] && f->referencias[n]->tipo != k_funcion) ++n;
  return n;
}

// The cases of the kinds with larger records: until they are in place the
// element keeps what it has.
void recalcula_ejes(elem*) {}
void recalcula_cuadricula(elem*) {}
void recalcula_coordenadas(elem*) {}
void recalcula_ecuacion_recta(elem*) {}
void recalcula_ecuacion_circunferencia(elem*) {}
void recalcula_ecuacion_conica(elem*) {}
void recalcula_nombre(elem*) {}
void recalcula_bitmap(elem*) {}
void recalcula_conica(elem*) {}
void recalcula_lugar(elem*) {}
void recalcula_representacion_funcion(elem*) {}
