/*
 * Draws coordinate axes and grids, working in plane coordinates that a_pantalla turns into pixels
 * at the last moment. Axes and grid both start from the same step, paso_escala times the unit, so
 * on the screen the rectangular grid lines up with the ticks. The canvas decides the limits: the
 * window borders for the screen, the plane borders for anything else. The axis lines go down
 * first, then the numbers (screen only), then the ticks over them.
 */
#include "kernel/constantes.h"
#include "drawing/dibujo_ejes.h"

#include <cmath>
#include <cstdio>

#include "drawing/dibujo_lineas.h"
#include "kernel/estado.h"

using plataforma::estilo_brocha;
using plataforma::estilo_pluma;
using plataforma::TCanvas;

namespace {

// Bounds the dots and ticks of one drawing whatever the units a file holds.
constexpr double max_pasos = 100000.0;
}  // namespace

void marca_eje_x(TCanvas* l, int32_t color, punto p) {
  const punto_pantalla s = a_pantalla(p);
  l->Pen.Color = color;
  l->Pen.Style = estilo_pluma::solida;
  l->Pen.Width = 1;
  l->Brush.Color = color;
  l->Brush.Style = estilo_brocha::solida;
  // Pixels of the screen, at the canvas's scale (a printer's).
  const double k = l->escala();
  // At scale 1 this runs from one pixel above the axis to two below; LineTo leaves out its end
  // pixel, so three pixels centred on the axis are painted.
  l->MoveTo(s.x, s.y - static_cast<int>(std::lround(k)));
  l->LineTo(s.x, s.y + static_cast<int>(std::lround(2 * k)));
}

void marca_eje_y(TCanvas* l, int32_t color, punto p) {
  const punto_pantalla s = a_pantalla(p);
  l->Pen.Color = color;
  l->Pen.Style = estilo_pluma::solida;
  l->Pen.Width = 1;
  l->Brush.Color = color;
  l->Brush.Style = estilo_brocha::solida;
  const double k = l->escala();
  l->MoveTo(s.x - static_cast<int>(std::lround(k)), s.y);
  l->LineTo(s.x + static_cast<int>(std::lround(2 * k)), s.y);
}

void dibuja_numero_eje(TCanvas* l, double valor, punto p) {
  const punto_pantalla s = a_pantalla(p);
  // A fresh TFont keeps the attributes of earlier text out of the number.
  l->Font = plataforma::TFont{};
  l->Font.Name = "MS Sans Serif";
  l->Font.Size = 8;
  l->Font.Color = color_fondo_actual() == 0xFFFFFF ? 0x0000FF : datos_form1->fuente_numeros.Color;
  l->SetBkMode(plataforma::fondo_transparente);
  char texto[64];
  // Fifteen significant digits print a step of 0.1 as 0.1, without binary noise; from 1e7 up the
  // value is written whole, with no exponent.
  if (valor < 1e7)
    std::snprintf(texto, sizeof texto, "%.15g", valor);
  else
    std::snprintf(texto, sizeof texto, "%.0f", valor);
  l->TextOut(s.x, s.y, texto);
}

void dibuja_ejes(TCanvas* l, ejes* a, int32_t color, int estilo) {
  if (!l || !a || !a->padre1 || !a->eje_x || !a->eje_y) return;
  const double sx = paso_escala(a->unidad_x), sy = paso_escala(a->unidad_y);
  const double tx = sx * a->unidad_x, ty = sy * a->unidad_y;
  const punto o = {a->padre1->x, a->padre1->y};
  const punto x = {a->eje_x->x2, a->eje_x->y2};
  const punto y = {a->eje_y->x2, a->eje_y->y2};
  dibuja_recta(l, color, estilo, o, x);
  dibuja_recta(l, color, estilo, o, y);
  const bool vista = es_lienzo_pantalla(l);
  const segmento* bordes = vista ? bordes_ventana : bordes_plano;
  if (vista) {
    dibuja_numero_eje(l, sx, {o.x + tx - 2.0, o.y - 4.0});
    dibuja_numero_eje(l, sy, {o.x + 4.0, o.y + ty + 8.0});
  }
  const int32_t color_marca = datos_form1->color_clase[clase_segmento];
  punto h;
  if (tx > 0 && corta_recta_segmento({o, x}, bordes[borde_izquierdo], h)) {
    const segmento& b = bordes[borde_inferior];
    // One step more than fits in the width, because x0 may lie up to a step away from the border.
    // The cap keeps a minute tx from making the loop endless in practice.
    const double n = std::min(std::trunc(distancia(b.p1, b.p2) / tx) + 1, max_pasos);
    // Whole steps back from the origin keep the ticks in phase with it: with o.x = 10, h.x = -100
    // and tx = 30, three steps fit and x0 is -80.
    const double x0 = o.x - std::trunc((o.x - h.x) / tx) * tx;
    for (int i = 0; i <= n; ++i) {
      const double xi = x0 + i * tx;
      if (std::fabs(xi - o.x) > 0.0001) marca_eje_x(l, color_marca, {xi, o.y});
    }
  }
  if (ty > 0 && corta_recta_segmento({o, y}, bordes[borde_inferior], h)) {
    const segmento& b = bordes[borde_izquierdo];
    const double n = std::min(std::trunc(distancia(b.p1, b.p2) / ty) + 1, max_pasos);
    const double y0 = o.y - std::trunc((o.y - h.y) / ty) * ty;
    for (int i = 0; i <= n; ++i) {
      const double yi = y0 + i * ty;
      if (std::fabs(yi - o.y) > 0.0001) marca_eje_y(l, color_marca, {o.x, yi});
    }
  }
}

void dibuja_malla(TCanvas* l, elem* malla, int32_t color, int estilo) {
  if (!l || !malla || !malla->padre1 || malla->padre1->registro != reg_ejes) return;
  const ejes* a = como<ejes>(malla->padre1);
  if (!a->padre1) return;
  double tx = paso_escala(a->unidad_x) * a->unidad_x;
  double ty = paso_escala(a->unidad_y) * a->unidad_y;
  const punto o = {a->padre1->x, a->padre1->y};
  const bool vista = es_lienzo_pantalla(l);
  const segmento* bordes = vista ? bordes_ventana : bordes_plano;
  double delta, rmin, rmax;
  if (vista) {
    delta = pi / 6;
    const segmento v = caja_ventana();
    const punto c = {(v.p1.x + v.p2.x) / 2, (v.p1.y + v.p2.y) / 2};
    const double d = distancia(o, c), alto = v.p1.y - v.p2.y;
    // A whole number of steps, so that the rings keep their phase when the ones too near the
    // origin to reach the window are skipped.
    rmin = tx > 0 ? std::trunc((d - alto) / tx) * tx : 0.0;
    rmax = d + alto;
    if (punto_en_caja(o, v)) rmin = 0.0;
  } else {
    tx /= 2 * pixeles_por_unidad;
    ty /= 2 * pixeles_por_unidad;
    delta = pi / 12;
    rmin = 0.0;
    rmax = 9999.0;
  }
  // Written as negations so that a NaN step leaves here too, before the divisions and loops below
  // use it.
  if (!(tx > 0) || !(ty > 0) || !std::isfinite(tx) || !std::isfinite(ty)) return;
  const double izq = bordes[borde_izquierdo].p1.x, der = bordes[borde_derecho].p1.x;
  const double abajo = bordes[borde_inferior].p1.y, arriba = bordes[borde_superior].p1.y;
  if (!doc_actual || doc_actual->sistema_coord == 0) {
    // floor starts at or before the border: with o.x = 10, izq = -100 and tx = 30 it gives -4
    // steps, so x0 = -110.
    const double x0 = o.x + std::floor((izq - o.x) / tx) * tx;
    const double y0 = o.y + std::floor((abajo - o.y) / ty) * ty;
    if ((der - x0) / tx > max_pasos || (arriba - y0) / ty > max_pasos) return;
    for (int i = 0;; ++i) {
      const double x = x0 + i * tx;
      if (!(x < der)) break;
      for (int j = 0;; ++j) {
        const double y = y0 + j * ty;
        if (!(y < arriba)) break;
        dibuja_punto(l, color, estilo, {x, y});
      }
    }
    return;
  }
  if ((rmax - rmin) / tx > max_pasos) return;
  for (int i = 0;; ++i) {
    const double r = rmin + i * tx;
    if (!(r < rmax)) break;
    // Keeps neighbouring dots of a ring within about 60 units: at r = 120 a step of pi/6 spans
    // 62.8, so it drops to pi/12. The finer step stays for the larger rings that follow.
    if (vista && r * delta > 60.0) delta /= 2;
    for (int j = 0;; ++j) {
      const double t = j * delta;
      if (!(t <= 2 * pi)) break;
      // Scaling y by ty / tx makes each ring an ellipse that meets both axes at the same count of
      // steps.
      dibuja_punto(l, color, estilo, {o.x + r * std::cos(t), o.y + r * (ty / tx) * std::sin(t)});
    }
  }
}
