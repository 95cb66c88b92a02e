/*
 * Turns stored coefficients into readable equation text, appending one term at a time so that
 * signs, zero terms and unit coefficients read naturally. The functions keep no state and only
 * read their input. The line and circle builders take their numbers from element fields, which
 * must be computed beforehand, while the conic builder receives its coefficients directly.
 */
#include "kernel/ecuaciones.h"

#include <cmath>

#include "kernel/numeros.h"
#include "kernel/primitivas.h"

namespace {

constexpr double casi_cero = 1e-8;
const char* const cuadrado = "\xB2";

// The signed term of a centre coordinate: "-a" for a > 0, "+|a|" otherwise.
std::string termino_centro(int d, double a) {
  // The sign flips because the centre is subtracted: 3 gives "-3" and -2 gives "+2". The absolute
  // value prevents a doubled sign.
  return std::string(a > 0 ? "-" : "+") + num_texto(d, std::fabs(a));
}

}  // namespace

std::string ecuacion_recta(const elem* e) {
  const double m = e->x, b = e->y;
  const int d = e->decimales;
  // Subtype 0 is a vertical line, whose abscissa is kept in the y field.
  if (e->subtipo == 0) return "x = " + num_texto(d, e->y);
  std::string s = "y = ";
  if (std::fabs(m) > casi_cero) s += num_texto(d, m) + "x ";
  // A zero constant is left out only when a slope term was written, so m = 0 and b = 0 still give
  // a right-hand side.
  if (!(std::fabs(b) <= casi_cero && std::fabs(m) >= casi_cero)) {
    if (b > 0 && std::fabs(m) > casi_cero) s += "+";
    s += num_texto(d, b);
  }
  return s;
}

std::string ecuacion_circunferencia(const elem* e) {
  punto c{0, 0};
  if (e->padre1) c = {e->padre1->x, e->padre1->y};
  // Without its axes the centre is taken as it stands.
  if (e->padre2 && e->padre2->registro == reg_ejes && e->padre2->padre1) c = coordenadas_en_ejes(e->padre2, c);
  const double a = c.x, b = c.y;
  const int d = e->decimales;
  std::string s;
  // A nonzero subtype is a circle with its radius in x; otherwise x and y are the two semi-axes of
  // an ellipse.
  if (e->subtipo != 0) {
    s = a != 0 ? "(x" + termino_centro(d, a) + ")" : "x";
    s += cuadrado;
    s += "+";
    s += b != 0 ? "(y" + termino_centro(d, b) + ")" : "y";
    s += cuadrado;
    s += "=" + num_texto(d, e->x) + cuadrado;
    return s;
  }
  s = a != 0 ? "(x" + termino_centro(d, a) + ")" + cuadrado + "/" : std::string("x") + cuadrado + "/";
  s += num_texto(d, e->x);
  s += cuadrado;
  s += b != 0 ? "+(y" + termino_centro(d, b) + ")" + cuadrado + "/" : std::string("+y") + cuadrado + "/";
  s += num_texto(d, e->y);
  s += cuadrado;
  s += "=1";
  return s;
}

std::string ecuacion_conica(const double c[6], int d) {
  static const char* const terminos[5] = {"y\xB2 ", "xy ", "x\xB2 ", "y ", "x "};
  std::string s;
  for (int i = 0; i < 5; ++i) {
    const double k = c[i];
    if (!(std::fabs(k) > casi_cero)) continue;
    if (i > 0 && k > 0) s += "+";
    // A coefficient of -1 leaves just its sign and 1 leaves no number, as in "-x²" and "y²". Other
    // negative values bring their own minus from num_texto.
    if (std::fabs(k + 1) < casi_cero)
      s += "-";
    else if (!(std::fabs(k - 1) <= casi_cero))
      s += num_texto(d, k);
    s += terminos[i];
  }
  if (std::fabs(c[5]) > casi_cero) {
    if (c[5] > 0) s += "+";
    s += num_texto(d, c[5]);
  }
  s += " = 0";
  return s;
}
