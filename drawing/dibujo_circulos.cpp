#include "kernel/constantes.h"
#include "drawing/dibujo_circulos.h"

#include <algorithm>
#include <cmath>

#include "drawing/colocacion.h"
#include "drawing/dibujo_lineas.h"

using plataforma::estilo_brocha;
using plataforma::estilo_pluma;
using plataforma::TCanvas;

namespace {

// No chain of chords is longer than this many links, whatever the input.
constexpr int max_cuerdas = 200000;

bool es_ancho(int estilo) { return estilo == -2 || estilo == -1 || estilo == 2; }

void brocha(TCanvas* l, int32_t color, estilo_brocha e) {
  l->Brush.Color = color;
  l->Brush.Style = e;
}

punto_pantalla px(punto p) { return a_pantalla(p); }
}  // namespace

void dibuja_circunferencia(TCanvas* l, int32_t color, int estilo, punto c, punto p, int32_t relleno) {
  if (!l) return;
  punto v;
  double dv;
  centro_vista(l, v, dv);
  const double r = distancia(c, p);
  // d − r, d = |cv|, without subtracting two huge distances.
  if (diferencia_distancias(c, v, p) >= dv) return;
  const punto_pantalla s = px(c);
  const int32_t R = redondea(r * pixeles_por_unidad);
  if (R <= 0) {
    brocha(l, color_fondo_actual(), estilo_brocha::nula);
    l->Pen.Color = color;
    l->Pen.Width = 1;
    l->Pen.Style = estilo_pluma::solida;
    l->SetPixel(s.x, s.y, color);
    return;
  }
  if (relleno >= 0) {
    brocha(l, relleno, estilo_brocha::solida);
    estilo = 1;  // a filled circle always has a thin solid outline
  } else {
    brocha(l, color_fondo_actual(), estilo_brocha::nula);
  }
  pluma_estilo pluma(l, color, estilo);
  if (!pluma) return;
  const double limite = es_ancho(estilo) ? 1999.0 : 3999.0;
  if (r > limite)
    dibuja_circunferencia_grande(l, color, c, p);
  else
    l->Ellipse(s.x - R, s.y - R, s.x + R + 1, s.y + R + 1);
}

void dibuja_circunferencia_grande(TCanvas* l, int32_t color, punto c, punto p) {
  const double r = distancia(c, p);
  punto v;
  double dv;
  centro_vista(l, v, dv);
  punto i1, i2;
  const int k = corta_circunferencias(v, {v.x + dv, v.y}, c, p, i1, i2);
  if (k == 2) {
    dibuja_arco_poligonal(l, color, c, i1, punto_medio_arco(i1, i2, c), i2);
  } else if (dv > r) {
    const punto_pantalla s = px(c);
    const double R = r * pixeles_por_unidad;
    l->Ellipse(static_cast<int>(s.x - R), static_cast<int>(s.y - R), static_cast<int>(s.x + 1 + R),
               static_cast<int>(s.y + 1 + R));
  }
}

void dibuja_arco(TCanvas* l, int32_t color, int estilo, punto a, punto b, punto c) {
  if (!l) return;
  punto v;
  double dv;
  centro_vista(l, v, dv);
  punto o;
  if (!circuncentro(a, b, c, o)) return;
  const double r = distancia(a, o);
  if (diferencia_distancias(o, v, a) >= dv) return;
  const punto_pantalla so = px(o);
  const int32_t R = redondea(r * pixeles_por_unidad);
  double phi = 0.0;
  angulo_orientado(a, b, c, phi);
  const punto_pantalla inicio = phi > pi ? px(c) : px(a);
  const punto_pantalla fin = phi > pi ? px(a) : px(c);
  brocha(l, color_fondo_actual(), estilo_brocha::nula);
  pluma_estilo pluma(l, color, estilo);
  if (!pluma) return;
  if (r > 9.0)
    dibuja_arco_grande(l, color, a, b, c, o);
  else
    l->Arc(so.x - R, so.y - R, so.x + R + 1, so.y + R + 1, inicio.x, inicio.y, fin.x, fin.y);
}

void dibuja_arco_grande(TCanvas* l, int32_t color, punto a, punto b, punto c, punto o) {
  const double r = distancia(o, a);
  punto v;
  double dv;
  centro_vista(l, v, dv);
  auto dentro = [&](punto q) { return distancia(q, v) <= dv; };
  punto i1, i2;
  const int k = corta_circunferencias(v, {v.x + dv, v.y}, o, a, i1, i2);
  const bool en1 = k >= 1 && esta_en_arco_puntos(i1, a, b, c);
  const bool en2 = k == 2 && esta_en_arco_puntos(i2, a, b, c);
  auto pieza = [&](punto s, punto e) { dibuja_arco_poligonal(l, color, o, s, punto_medio_arco(s, e, o), e); };
  if (k != 0 && (en1 || en2) && r >= dv) {
    const bool a_dentro = dentro(a);
    if (en1 && en2) {
      if (!a_dentro) {
        pieza(i1, i2);
      } else if (distancia(i1, c) <= distancia(i1, a)) {
        pieza(i1, c);
        pieza(i2, a);
      } else {
        pieza(i1, a);
        pieza(i2, c);
      }
    } else if (en1) {
      pieza(i1, a_dentro ? a : c);
    } else {
      pieza(i2, a_dentro ? a : c);
    }
    return;
  }
  if (dentro(a) || dentro(c) || (r < dv && distancia(v, o) < 2 * dv)) dibuja_arco_poligonal(l, color, o, a, b, c);
}

void dibuja_arco_poligonal(TCanvas* l, int32_t color, punto o, punto s, punto m, punto e) {
  // The sweep below turns E counter-clockwise onto S. M lies on that sweep
  // exactly when the turn at M from M->E to M->S is more than half a turn;
  // otherwise the ends are exchanged so that the piece through M is drawn
  // and not its complement.
  double giro = 0.0;
  if (angulo_orientado(s, m, e, giro) && giro < pi) std::swap(s, e);
  double theta = 0.0;
  angulo_orientado(s, o, e, theta);
  const double r = distancia(o, s);
  double largo = 0.0;
  longitud_arco(0, largo, s, o, e);
  largo *= doc_actual && doc_actual->pixeles_unidad > 0 ? doc_actual->pixeles_unidad : 1;
  // Chords of about r/50 + 1 units, but never so long that they stray more
  // than half a pixel from the circle: on a huge circle r/50 would leave the
  // chain tens of pixels inside the true curve.
  const double paso = std::max(1.0, std::min(std::trunc(r * 0.02) + 1.0, std::sqrt(4.0 * r / pixeles_por_unidad)));
  const double cuenta = std::trunc(largo / paso) + 2.0;
  const int n = cuenta > max_cuerdas ? max_cuerdas : static_cast<int>(cuenta);
  // One chain of chords, each from where the last one ended, so that a
  // dotted or dash-dot pattern runs on along the arc.
  punto ultimo = e;
  const punto_pantalla p0 = px(ultimo);
  l->MoveTo(p0.x, p0.y);
  for (int i = 0; i < n; ++i) {
    const punto q = gira_punto(o, e, theta * i / n);
    if (distancia(q, ultimo) > 5.0) {
      const punto_pantalla p1 = px(q);
      l->LineTo(p1.x, p1.y);
      ultimo = q;
    }
  }
  const punto_pantalla p1 = px(s);
  l->LineTo(p1.x, p1.y);
  l->SetPixel(p1.x, p1.y, color);
}

void dibuja_angulo(TCanvas* l, int32_t color, int estilo, int32_t relleno, double r, punto a, punto v, punto b) {
  if (!l) return;
  const punto_pantalla pa = px(a), pv = px(v), pb = px(b);
  const double R = std::min(r * pixeles_por_unidad, 10000.0);
  brocha(l, color_fondo_actual(), estilo_brocha::nula);
  if (relleno >= 0) {
    brocha(l, relleno, estilo_brocha::solida);
    estilo = 1;
  }
  l->Pen.Color = color;
  l->Pen.Width = 1;
  l->Pen.Style = estilo_pluma::solida;
  const double u = pixeles_por_unidad;
  // Boxes centred on the vertex pixel, of the given radius.
  auto caja = [&](double radio, bool sector) {
    const int q = static_cast<int>(radio);
    if (q <= 0) return;
    if (sector)
      l->Pie(pv.x - q, pv.y - q, pv.x + q + 1, pv.y + q + 1, pa.x, pa.y, pb.x, pb.y);
    else
      l->Arc(pv.x - q, pv.y - q, pv.x + q + 1, pv.y + q + 1, pa.x, pa.y, pb.x, pb.y);
  };
  switch (estilo) {
    case 1: caja(R, true); break;
    case 2:
      caja(R + 2 * u, false);
      caja(R - u, true);
      break;
    case 3:
      caja(R, false);
      caja(R + 3 * u, false);
      caja(R - 3 * u, true);
      break;
    case -2:
    case -1:
      caja(R - u, false);
      caja(R + u, false);
      break;
    default: break;
  }
}
