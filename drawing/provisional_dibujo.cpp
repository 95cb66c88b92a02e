// Minimal bodies for the operations declared in provisional_dibujo.h. The
// geometry ones compute what their owners' versions compute, without every
// refinement; the text drawers, colour by parameter, the hit test and the
// locus sweep do nothing yet.
#include "drawing/provisional_dibujo.h"

#include <cmath>

#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"

namespace {
constexpr double pi = 3.141592653589793;

double dir(punto v, punto x) {
  const double dx = x.x - v.x, dy = x.y - v.y;
  if (dx == 0.0) return x.y > v.y ? pi / 2 : 3 * pi / 2;
  const double t = std::atan(dy / dx);
  if (dx > 0) return x.y < v.y ? t + 2 * pi : t;
  return t + pi;
}

int corta_rectas(segmento l1, segmento l2, punto& out) {
  auto unitario = [](segmento& s) {
    const double d = distancia(s.p1, s.p2);
    if (d < 0.1) {
      const double k = 1.0 / std::max(d, 1e-12);
      s.p2 = {s.p1.x + (s.p2.x - s.p1.x) * k, s.p1.y + (s.p2.y - s.p1.y) * k};
    }
  };
  unitario(l1);
  unitario(l2);
  const double a1 = l1.p1.y - l1.p2.y, b1 = l1.p2.x - l1.p1.x, c1 = b1 * l1.p1.y + a1 * l1.p1.x;
  const double a2 = l2.p1.y - l2.p2.y, b2 = l2.p2.x - l2.p1.x, c2 = b2 * l2.p1.y + a2 * l2.p1.x;
  const double det = a1 * b2 - b1 * a2;
  if (std::fabs(det) < 1e-5) return 0;
  out = {(c1 * b2 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
  return 1;
}

int perpendicular(punto p, segmento l, segmento& out) {
  if (distancia(l.p1, l.p2) < 0.0001) return 0;
  out = {p, {p.x + (l.p2.y - l.p1.y), p.y + (l.p1.x - l.p2.x)}};
  return 1;
}

int detras_del_origen(punto x, punto o, punto d) {
  if (distancia(d, x) < distancia(o, x)) return 0;
  segmento n;
  if (!perpendicular(x, {o, d}, n)) return 0;
  punto c;
  return corta_recta_segmento(n, {o, d}, c) ? 0 : 1;
}
}  // namespace

double distancia(punto p, punto q) {
  double dx = p.x - q.x, dy = p.y - q.y;
  if (!std::isfinite(dx)) dx = 0.0;
  if (!std::isfinite(dy)) dy = 0.0;
  return std::fabs(std::sqrt(std::fabs(dx * dx + dy * dy)));
}

int angulo_orientado(punto a, punto v, punto b, double& out) {
  if ((a.x == v.x && a.y == v.y) || (b.x == v.x && b.y == v.y)) return 0;
  double r = dir(v, a) - dir(v, b);
  if (std::fabs(r) < 1e-8) r = 0;
  if (r < 0) r += 2 * pi;
  out = r;
  return 1;
}

punto gira_punto(punto c, punto p, double a) {
  if (distancia(c, p) < 0.0001) return p;
  const double r = distancia(c, p);
  const double t = std::atan2(p.y - c.y, p.x - c.x) + a;
  return {c.x + r * std::cos(t), c.y + r * std::sin(t)};
}

int punto_en_caja(punto p, segmento caja) {
  return caja.p1.x - 1.0 < p.x && p.x < caja.p2.x + 1.0 && caja.p2.y - 1.0 < p.y && p.y < caja.p1.y + 1.0;
}

int circuncentro(punto a, punto b, punto c, punto& out) {
  if (distancia(a, b) < 0.0001 || distancia(b, c) < 0.0001) return 0;
  segmento l1, l2;
  perpendicular({(a.x + b.x) / 2, (a.y + b.y) / 2}, {a, b}, l1);
  perpendicular({(b.x + c.x) / 2, (b.y + c.y) / 2}, {c, b}, l2);
  return corta_rectas(l1, l2, out);
}

int esta_en_arco_puntos(punto p, punto a, punto m, punto c) {
  if (distancia(p, a) < 0.0001 || distancia(p, c) < 0.0001) return 1;
  punto x;
  return corta_segmentos({p, m}, {a, c}, x) ? 0 : 1;
}

int corta_segmentos(segmento s1, segmento s2, punto& out) {
  punto x;
  if (!corta_rectas(s1, s2, x)) return 0;
  const double lim1 = distancia(s1.p1, s1.p2) + 0.0001 * pixeles_por_unidad;
  const double lim2 = distancia(s2.p1, s2.p2) + 0.0001 * pixeles_por_unidad;
  if (distancia(s1.p1, x) > lim1 || distancia(s1.p2, x) > lim1 || distancia(s2.p1, x) > lim2 ||
      distancia(s2.p2, x) > lim2)
    return 0;
  out = x;
  return 1;
}

int corta_recta_segmento(segmento l, segmento s, punto& out) {
  punto x;
  if (!corta_rectas(l, s, x)) return 0;
  const double lim = distancia(s.p1, s.p2) + 0.0001 * pixeles_por_unidad;
  if (distancia(s.p1, x) > lim || distancia(s.p2, x) > lim) return 0;
  out = x;
  return 1;
}

int corta_segmento_semirrecta(segmento r, segmento s, punto& out) {
  punto x;
  if (!corta_recta_segmento(r, s, x)) return 0;
  if (detras_del_origen(x, r.p1, r.p2)) return 0;
  out = x;
  return 1;
}

int corta_circunferencias(punto c1, punto q1, punto c2, punto q2, punto& p1, punto& p2) {
  const double r1 = distancia(c1, q1), r2 = distancia(c2, q2), d = distancia(c1, c2);
  if (d < 0.0001) return 0;
  const double ux = (c2.x - c1.x) / d, uy = (c2.y - c1.y) / d;
  if (std::fabs(d - (r1 + r2)) < 1e-8) {
    p1 = {c1.x + ux * r1, c1.y + uy * r1};
    return 1;
  }
  if (std::fabs(std::min(r1, r2) + d - std::max(r1, r2)) < 1e-8) {
    if (r1 <= r2)
      p1 = {c2.x - ux * r2, c2.y - uy * r2};
    else
      p1 = {c1.x + ux * r1, c1.y + uy * r1};
    return 1;
  }
  if (r1 + r2 < d || std::fabs(r1 - r2) > d) return 0;
  const double a = (r1 * r1 + d * d - r2 * r2) / (2 * d);
  const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
  const punto m = {c1.x + ux * a, c1.y + uy * a};
  // p1 on the right of C1->C2 (y upwards), p2 on its left.
  p1 = {m.x + uy * h, m.y - ux * h};
  p2 = {m.x - uy * h, m.y + ux * h};
  return 2;
}

int centro_circunferencia(const double c[6], punto& centro) {
  if (std::fabs(c[0] - 1) < 0.0001 && std::fabs(c[1]) < 0.0001 && std::fabs(c[2] - 1) < 0.0001) {
    centro = {-c[4] / 2, -c[3] / 2};
    return 1;
  }
  return 0;
}

int une_muestras(curva*, int) { return 1; }

int recorre_lugar_objeto(plataforma::TCanvas*, curva*, int32_t, double&, punto, int, int) { return 0; }

punto punto_medio_arco(punto p, punto q, punto c) {
  const punto m = {(p.x + q.x) / 2, (p.y + q.y) / 2};
  const double r = distancia(c, q);
  const double d = std::max(distancia(c, m), 1e-12);
  return {c.x + (m.x - c.x) * r / d, c.y + (m.y - c.y) * r / d};
}

void posicion_medida(elem*) {}
void color_por_parametro(elem*) {}
void dibuja_texto(plataforma::TCanvas*, elem*, int32_t, int32_t) {}
void dibuja_nombre(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_medida(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_funcion(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_coordenadas(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_comprobacion(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_ecuacion(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_tabla(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_boton(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_imagen(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_panel_variables() {}

int elementos_en_punto(const int32_t*, elem** out, punto) {
  if (out) out[0] = nullptr;
  return 0;
}

void centro_vista(plataforma::TCanvas* lienzo, punto& v, double& dv) {
  if (es_lienzo_pantalla(lienzo) && doc_actual) {
    const double* w = doc_actual->ventana;
    v = {(w[0] + w[2]) / 2, (w[1] + w[3]) / 2};
    dv = distancia(v, {w[0], w[3]});
  } else {
    const double h = datos_form1->tam_plano / 2;
    v = {0, 0};
    dv = distancia(v, {-h, -h});
  }
}

void origen_vista(int& x, int& y) {
  x = datos_form1->ancho_panel_izquierdo;
  y = datos_form1->alto_panel_superior;
}
