/*
 * Turns the value of a number element into a colour and stores it in the element that depends on
 * it. The value is reduced to a position from 0 to 1, the scheme makes hue, saturation and value
 * of it, and the conversion to RGB clamps each component before the three are packed. A negative
 * scheme number selects the same colours but sends the result to the fill.
 */
#include "kernel/color_parametro.h"

#include <cmath>

#include "kernel/elementos.h"

namespace {

// The position in the scheme of a source value: its fraction toward zero,
// with whole values alternating between the two ends so that a parameter
// stepping through integers does not stay on one colour.
double posicion_en_escala(const elem* fuente) {
  if (fuente->subtipo == sin_valor) return 0.0;
  const double x = fuente->x;
  if (!std::isfinite(x)) return 0.0;
  const double entero = std::trunc(x);
  double t = std::fabs(x - entero);
  // 3.25 has already given 0.25; of the whole values, 4 gives 0.0 because its half is whole, and 3
  // gives 1.0.
  if (t < 0.0001) {
    const double mitad = entero * 0.5;
    t = std::fabs(mitad - std::trunc(mitad)) < 0.0001 ? 0.0 : 1.0;
  }
  return t;
}

int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace

void color_por_parametro(elem* e) {
  if (!e || !e->colorpar) return;
  const double t = posicion_en_escala(e->colorpar);
  const int32_t c = escala_color(e->modo_colorpar, t);
  // The fill is set with alterna at 0, so a repeated update with an unchanged colour does not
  // clear it.
  if (e->modo_colorpar < 0)
    cambia_color_relleno(e, c, 0);
  else
    e->color = c;
}

int32_t escala_color(int esquema, double t) {
  if (!std::isfinite(t)) t = 0.0;
  const int k = esquema < 0 ? -esquema : esquema;
  int r = 0, g = 0, b = 0;
  if (k == 1) {
    double h = t * 360.0;
    if (h < 0) h += 360.0;
    // The factor 0.84 ends the circle at 302.4 degrees, so t = 1 does not return to the red of t =
    // 0.
    hsv_a_rgb(h * 0.84, 1.0, 1.0, r, g, b);
  } else if (k == 2) {
    hsv_a_rgb(0.0, 0.0, 1.0 - t, r, g, b);
  } else {
    const double h = (k - 3) / 97.0 * 0.84 * 360.0;
    hsv_a_rgb(h, t, 1.0, r, g, b);
  }
  return rgb(r, g, b);
}

void cambia_color_relleno(elem* e, int32_t color, int alterna) {
  if (!e) return;
  const int32_t clase = clase_de(e);
  int32_t* campo = nullptr;
  if (clase == clase_poligono || clase == clase_circunferencia || clase == clase_angulo)
    campo = &e->subtipo;
  else if (es_objeto(e))
    campo = &e->estilo;
  if (!campo) return;
  *campo = (alterna && *campo == color) ? -1 : color;
}

void hsv_a_rgb(double h, double s, double v, int& r, int& g, int& b) {
  const double hh = h / 60.0;
  double R, G, B;
  if (s == 0.0) {
    R = G = B = v;
  } else {
    // p is the lowest component and q the span above it: hue 90 with s = v = 1 gives hh = 1.5 and
    // (127, 255, 0).
    const double p = v * (1.0 - s), q = s * v;
    if (hh > 5) {
      R = v, G = p, B = p + (6 - hh) * q;
    } else if (hh <= 1) {
      R = v, B = p, G = p + hh * q;
    } else if (hh < 2) {
      G = v, B = p, R = p + (2 - hh) * q;
    } else if (hh <= 3) {
      G = v, R = p, B = p + (hh - 2) * q;
    } else if (hh < 4) {
      B = v, R = p, G = p + (4 - hh) * q;
    } else {
      B = v, G = p, R = p + (hh - 4) * q;
    }
  }
  // A component outside [0, 1] (a value or saturation out of range, from a
  // file) must not wrap into another colour.
  auto componente = [](double c) {
    // The negated test also catches NaN, whose cast to int would be undefined.
    if (!(c > 0.0)) return 0;
    if (c >= 1.0) return 255;
    return static_cast<int>(c * 255.0);
  };
  r = componente(R);
  g = componente(G);
  b = componente(B);
}

void rgb_a_hsv(int r, int g, int b, double& h, double& s, double& v) {
  const double R = r / 255.0, G = g / 255.0, B = b / 255.0;
  const double mx = std::fmax(R, std::fmax(G, B));
  const double mn = std::fmin(R, std::fmin(G, B));
  v = mx;
  s = mx != 0.0 ? (mx - mn) / mx : 0.0;
  if (s == 0.0) {
    // A grey has no hue: -1 marks it, and returning here avoids a division by zero below.
    h = -1.0;
    return;
  }
  const double d = mx - mn;
  if (R == mx)
    h = (G - B) / d;
  else if (G == mx)
    h = 2 + (B - R) / d;
  else
    h = 4 + (R - G) / d;
  h *= 60.0;
  if (h < 0) h += 360.0;
}
