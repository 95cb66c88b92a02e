/*
 * Turns plane geometry into strokes on a canvas. Lines and rays are first cut at the borders into
 * a finite piece; that piece, like polygon sides and vector shafts, goes through dibuja_segmento,
 * which tests visibility, clips to the plane, converts to pixels and only then strokes. The pen of
 * a stroke comes from a pluma_estilo object, which has to stay alive until the stroke is done.
 * Point marks and arrowheads set a fine solid pen of their own, so line styles do not affect them.
 */
#include "drawing/dibujo_lineas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/estado.h"

using plataforma::estilo_brocha;
using plataforma::estilo_pluma;
using plataforma::TCanvas;
using plataforma::TPoint;

pluma_estilo::pluma_estilo(TCanvas* lienzo, int32_t color, int estilo) : lienzo_(lienzo) {
  // With no canvas both flags stay false, so the destructor does not touch the null pointer.
  if (!lienzo_) return;
  anterior_ = lienzo_->Pen;
  plataforma::TPen& p = lienzo_->Pen;
  switch (estilo) {
    case -2: p.Width = 5; p.Style = estilo_pluma::solida; ancha_ = true; break;
    case -1:
    case 2: p.Width = 3; p.Style = estilo_pluma::solida; ancha_ = true; break;
    case 1: p.Width = 1; p.Style = estilo_pluma::solida; break;
    case 3: p.Width = 1; p.Style = estilo_pluma::punteada; break;
    case 4: p.Width = 1; p.Style = estilo_pluma::raya_punto; break;
    // Leaves before the colour is set: the pen is unchanged and the object tests false, which
    // callers take as nothing to draw.
    default: return;
  }
  p.Color = color;
  valida_ = true;
}

pluma_estilo::~pluma_estilo() {
  // Thin pens are left on the canvas, so code that draws next must set its own pen and not count
  // on the earlier one.
  if (ancha_) lienzo_->Pen = anterior_;
}

int32_t color_fondo_actual() { return doc_actual ? doc_actual->color_fondo : 0xFFFFFF; }

static void pluma_fina(TCanvas* l, int32_t color) {
  l->Pen.Color = color;
  l->Pen.Style = estilo_pluma::solida;
  l->Pen.Width = 1;
}

static void brocha(TCanvas* l, int32_t color, estilo_brocha estilo) {
  l->Brush.Color = color;
  l->Brush.Style = estilo;
}

void dibuja_punto(TCanvas* l, int32_t color, int forma, punto p) {
  if (!l || !punto_en_caja(p, caja_ventana())) return;
  const punto_pantalla s = a_pantalla(p);
  const int x = s.x, y = s.y;
  // The marks are pixels of the screen: a canvas that draws those larger
  // (the dots of a printed grid) takes them at its scale.
  const double k = l->escala();
  const auto d = [k](int n) { return static_cast<int>(std::lround(n * k)); };
  pluma_fina(l, color);
  brocha(l, color, estilo_brocha::solida);
  switch (forma) {
    case -2:
    case -1: l->Ellipse(x - d(3), y - d(3), x + d(4), y + d(4)); break;
    // Right and bottom edges are exclusive, hence the extra unit: at scale 1, x - 1 to x + 2
    // covers three pixels centred on x.
    case 1: l->Rectangle(x - d(1), y - d(1), x + d(2), y + d(2)); break;
    case 2: l->Ellipse(x - d(2), y - d(2), x + d(3), y + d(3)); break;
    case 3:
      // The ring is filled with the background colour, so lines passing under the point do not
      // show inside it.
      brocha(l, color_fondo_actual(), estilo_brocha::solida);
      l->Ellipse(x - d(2), y - d(2), x + d(3), y + d(3));
      break;
    case 4:
      l->MoveTo(x - d(2), y - d(2));
      l->LineTo(x + d(3), y + d(3));
      l->MoveTo(x - d(2), y + d(2));
      l->LineTo(x + d(3), y - d(3));
      break;
    default: break;
  }
}

void imprime_punto(int32_t color, int forma, punto p) {
  TCanvas* l = lienzo_impresora;
  if (!l) return;
  const punto_pantalla s = a_pantalla(p);
  const int x = s.x, y = s.y;
  // At 600 dots per inch u is 8, which makes the square 15 dots wide and the disc 17.
  const int u = l->ppp_x() / 72;  // printer dots per typographic point
  pluma_fina(l, color);
  switch (forma) {
    case 1:
      brocha(l, color, estilo_brocha::solida);
      l->Rectangle(x - u + 1, y - u + 1, x + u, y + u);
      break;
    case 2:
      brocha(l, color, estilo_brocha::solida);
      l->Ellipse(x - u, y - u, x + u + 1, y + u + 1);
      break;
    case 3:
      brocha(l, color_fondo_actual(), estilo_brocha::solida);
      l->Ellipse(x - u, y - u, x + u + 1, y + u + 1);
      break;
    case 4:
      l->MoveTo(x - u, y - u);
      l->LineTo(x + u + 1, y + u + 1);
      l->MoveTo(x - u, y + u);
      l->LineTo(x + u + 1, y - u - 1);
      break;
    default: break;
  }
}

// Moves each end that lies outside the plane to where the segment crosses its border; ends inside
// stay put, and so does an end when no crossing is found. With h = 100, (-300, 0) to (300, 0)
// becomes (-100, 0) to (100, 0). Both points are changed in place.
void recorta_segmento(punto& a, punto& b) {
  const double h = datos_form1->tam_plano * 0.5;
  const segmento caja = {{-h, h}, {h, -h}};
  const segmento s = {a, b};  // crossings are taken on the segment as given
  const segmento lados[4] = {bordes_plano[borde_superior], bordes_plano[borde_inferior],
                             bordes_plano[borde_izquierdo], bordes_plano[borde_derecho]};
  auto recorta_extremo = [&](punto& e) {
    if (punto_en_caja(e, caja)) return;
    int n = 0;
    punto c1, c2, x;
    for (const segmento& lado : lados) {
      if (!corta_segmentos(s, lado, x)) continue;
      if (n == 0)
        c1 = x;
      else
        c2 = x;
      ++n;
    }
    if (n == 1)
      e = c1;
    else if (n == 2)
      // The nearer of the two to e, compared without taking e's distances:
      // from a far end both are the same number to the last digit.
      e = diferencia_cuadrados(e, c1, c2) < 0.0 ? c1 : c2;
  };
  recorta_extremo(a);
  recorta_extremo(b);
}

void dibuja_segmento(TCanvas* l, int32_t color, int estilo, punto a, punto b) {
  if (!l || !segmento_visible(l, a, b)) return;
  recorta_segmento(a, b);
  const punto_pantalla pa = a_pantalla(a), pb = a_pantalla(b);
  brocha(l, color_fondo_actual(), estilo_brocha::nula);
  pluma_estilo pluma(l, color, estilo);
  if (!pluma) return;
  l->MoveTo(pa.x, pa.y);
  l->LineTo(pb.x, pb.y);
  // LineTo stops short of its last pixel, so it is painted here; a segment of zero length still
  // shows as one dot.
  l->SetPixel(pb.x, pb.y, color);
}

void dibuja_tramo(TCanvas* l, int32_t color, int estilo, punto a, punto b, bool& en_cadena) {
  if (!l || !segmento_visible(l, a, b)) {
    // Clearing the flag on a link that was not drawn makes the next visible one start with its own
    // MoveTo.
    en_cadena = false;
    return;
  }
  recorta_segmento(a, b);
  const punto_pantalla pa = a_pantalla(a), pb = a_pantalla(b);
  brocha(l, color_fondo_actual(), estilo_brocha::nula);
  pluma_estilo pluma(l, color, estilo);
  if (!pluma) {
    en_cadena = false;
    return;
  }
  // Straight on from the link before, the canvas carries a dash pattern on.
  const TPoint en = l->PenPos();
  // The position is checked as well as the flag, because clipping may have moved the start of this
  // link away from the end of the last one.
  if (!en_cadena || en.x != pa.x || en.y != pa.y) l->MoveTo(pa.x, pa.y);
  l->LineTo(pb.x, pb.y);
  en_cadena = true;
}

void dibuja_vector(TCanvas* l, int32_t color, int estilo, punto o, punto t) {
  dibuja_segmento(l, color, estilo, o, t);
  dibuja_punta_vector(l, color, t, o);
}

void dibuja_punta_vector(TCanvas* l, int32_t color, punto t, punto o) {
  if (!l || !punto_en_caja(t, caja_ventana())) return;
  double a;
  // The angle of the shaft is measured at o from the direction of +x; when none can be found, no
  // head is drawn.
  if (!angulo_orientado({o.x + 1.0, o.y}, o, t, a)) return;
  const double theta = -a;
  // Arrowhead pointing along +x with its tip at the origin: the notch 8 back, the barbs 12 back
  // and 4 to each side. It is turned about the tip, then moved to t.
  static const punto forma[4] = {{-8, 0}, {-12, -4}, {0, 0}, {-12, 4}};
  TPoint pts[4];
  for (int i = 0; i < 4; ++i) {
    const punto g = gira_punto({0, 0}, forma[i], theta);
    const punto_pantalla s = a_pantalla({g.x + t.x, g.y + t.y});
    pts[i] = {s.x, s.y};
  }
  pluma_fina(l, color);
  brocha(l, color, estilo_brocha::solida);
  l->Polygon(pts, 4);
}

void dibuja_poligono(TCanvas* l, poligono* pol, int32_t color, int estilo, int32_t relleno) {
  if (!l || !pol) return;
  const int n = std::min<int>(pol->n_lados, static_cast<int>(pol->lados.size()));
  // A negative relleno means no fill. The fill goes first so that the sides drawn afterwards stay
  // visible on top of it.
  if (relleno >= 0 && n > 0) {
    std::vector<TPoint> pts;
    pts.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
      const elem* v = pol->lados[i].padre1;
      if (!v) continue;
      const punto_pantalla s = a_pantalla({v->x, v->y});
      pts.push_back({s.x, s.y});
    }
    if (!pts.empty()) pts.push_back(pts.front());
    brocha(l, relleno, estilo_brocha::solida);
    const plataforma::TPen anterior = l->Pen;
    l->Pen.Color = color;
    // The null pen keeps Polygon from outlining the shape; the sides get their own style below,
    // and the saved pen is put back.
    l->Pen.Style = estilo_pluma::nula;
    l->Polygon(pts.data(), static_cast<int>(pts.size()));
    l->Pen = anterior;
  }
  for (int i = 0; i < n; ++i) {
    const elem& lado = pol->lados[i];
    dibuja_segmento(l, color, estilo, {lado.x, lado.y}, {lado.x2, lado.y2});
  }
}

static const segmento* bordes_de(TCanvas* l) { return es_lienzo_pantalla(l) ? bordes_ventana : bordes_plano; }

void dibuja_recta(TCanvas* l, int32_t color, int estilo, punto a, punto b) {
  if (!l) return;
  // Two equal points give no direction, so a vertical line through them is drawn instead.
  if (a.x == b.x && a.y == b.y) b.y = a.y + 1.0;
  const segmento recta = {a, b};  // the line itself never changes
  const segmento* bordes = bordes_de(l);
  bool hallado = false;
  for (int i = 0; i < 4; ++i) {
    punto x;
    if (!corta_recta_segmento(recta, bordes[i], x)) continue;
    // The right border always supplies b, whatever its place in the order. A horizontal line in a
    // window from -100 to 100 gets a at the left, b at the right, and is drawn after the loop.
    if (i == borde_derecho) {
      b = x;
    } else if (!hallado) {
      a = x;
      hallado = true;
    } else {
      b = x;
      // A second crossing at the first one is the line through a corner.
      if (distancia(a, b) > 4.0) {
        dibuja_segmento(l, color, estilo, a, b);
        return;
      }
    }
  }
  if (hallado) dibuja_segmento(l, color, estilo, a, b);
}

// Seen from inside the window a ray crosses one border, so o stays and p moves out to the
// crossing. From outside it crosses two, and both ends are replaced. With no crossing the original
// points go to dibuja_segmento, whose visibility test decides.
void dibuja_semirrecta(TCanvas* l, int32_t color, int estilo, punto o, punto p) {
  if (!l) return;
  if (o.x == p.x && o.y == p.y) p.y = o.y + 1.0;
  const segmento rayo = {o, p};
  const segmento* bordes = bordes_de(l);
  bool hallado = false;
  for (int i = 0; i < 4; ++i) {
    punto x;
    if (!corta_segmento_semirrecta(rayo, bordes[i], x)) continue;
    if (!hallado) {
      p = x;
      hallado = true;
    } else {
      o = x;
      if (distancia(o, p) > 4.0) {
        dibuja_segmento(l, color, estilo, o, p);
        return;
      }
    }
  }
  // Two crossings at one spot mean the ray leaves through a corner; o was overwritten by the
  // second and gets its real start back.
  if (distancia(o, p) < 0.0001) o = rayo.p1;
  dibuja_segmento(l, color, estilo, o, p);
}
