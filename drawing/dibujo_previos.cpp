/*
 * Draws previews of polygons under construction and of the selection rectangle, and chooses which
 * regular polygon the mouse is asking for. elige_poligono_regular turns the angle at the centre
 * into n and k, the form that dibuja_poligono_regular_previo takes. Star shapes are picked from a
 * table built at compile time.
 */
#include "kernel/constantes.h"
#include "drawing/dibujo_previos.h"

#include <cmath>
#include <numeric>
#include <string>

#include "drawing/dibujo_lineas.h"
#include "kernel/estado.h"

namespace {


constexpr int cuenta_estrellas() {
  int c = 0;
  for (int n = 5; n <= 30; ++n)
    for (int k = 2; 2 * k < n; ++k)
      if (std::gcd(n, k) == 1) ++c;
  return c;
}
// Ties the declared size to the loops: changing their range without changing num_estrellas stops
// the build. hace_estrellas must keep the same loops and test, or it would overrun or underfill
// the array.
static_assert(cuenta_estrellas() == num_estrellas);

constexpr std::array<par_estrella, num_estrellas> hace_estrellas() {
  std::array<par_estrella, num_estrellas> t{};
  int i = 0;
  for (int n = 5; n <= 30; ++n)
    for (int k = 2; 2 * k < n; ++k)
      if (std::gcd(n, k) == 1) t[i++] = {n, k};
  return t;
}
}  // namespace

const std::array<par_estrella, num_estrellas> tabla_estrellas = hace_estrellas();

// The vertex list ends at its first null. The side that would close the polygon from m is dotted;
// the one from the last vertex to m has the requested style.
void dibuja_poligono_previo(plataforma::TCanvas* l, elem* const* vertices, int32_t color, int estilo, punto m) {
  if (!l || !vertices || !vertices[0]) return;
  const elem* ultimo = vertices[0];
  for (int i = 1; vertices[i] && i <= cap_lista; ++i) {
    dibuja_segmento(l, color, estilo, {ultimo->x, ultimo->y}, {vertices[i]->x, vertices[i]->y});
    ultimo = vertices[i];
  }
  dibuja_segmento(l, color, 3, {vertices[0]->x, vertices[0]->y}, m);
  dibuja_segmento(l, color, estilo, {ultimo->x, ultimo->y}, m);
}

int elige_poligono_regular(int& n, int& k, punto c, punto v1, punto m) {
  double alfa = 0.0;
  angulo_orientado(v1, c, m, alfa);
  // Also covers an angle left at zero, which would otherwise divide by zero below.
  if (alfa < 0.0001) alfa = 0.0001;
  if (alfa < pi) {
    k = 1;
    // An angle of 1.3 gives 4.83, hence a square; the result is held between 3 and 30.
    const double q = std::trunc(2 * pi / alfa);
    n = q < 3 ? 3 : (q > 30 ? 30 : static_cast<int>(q));
    return n;
  }
  // From half a turn on, the star whose step 2 * pi * k / n is nearest wins: an angle of 4 leaves
  // 2.283, which selects 11/4.
  const double objetivo = 2 * pi - alfa;
  double mejor = 9.0;
  for (const par_estrella& p : tabla_estrellas) {
    const double d = std::fabs(2 * pi * p.k / p.n - objetivo);
    if (d < mejor) {
      mejor = d;
      n = p.n;
      k = p.k;
    }
  }
  return n;
}

void dibuja_poligono_regular_previo(plataforma::TCanvas* l, int n, int k, punto c, punto v1, int32_t color,
                                    int estilo) {
  if (!l || n < 1 || n > 1000) return;
  const double beta = 2 * pi * k / n;
  punto anterior = v1;
  for (int i = 1; i <= n; ++i) {
    // Each vertex is turned from v1 itself, so rounding does not build up, and i = n comes back to
    // v1 to close the figure.
    const punto v = gira_punto(c, v1, i * beta);
    dibuja_segmento(l, color, estilo, anterior, v);
    anterior = v;
  }
  for (int i = 1; i <= n; ++i)
    dibuja_punto(l, datos_form1->color_clase[clase_punto], datos_form1->estilo_clase[clase_punto],
                 gira_punto(c, v1, i * beta));
  l->Font = plataforma::TFont{};
  l->Font.Name = "MS Sans Serif";
  l->Font.Size = 14;
  l->Font.Color = datos_form1->color_seleccion;
  l->SetBkMode(plataforma::fondo_transparente);
  const std::string texto = k == 1 ? std::to_string(n) : std::to_string(n) + "/" + std::to_string(k);
  const punto_pantalla s = a_pantalla(c);
  l->TextOut(s.x, s.y, texto);
}

void dibuja_rect_seleccion() {
  TForm1_datos* f = datos_form1;
  if (!f->rectangulo_valido && !f->rectangulo_activo) return;
  if (desplazando_vista) {
    // Panning drops the selection rectangle.
    f->rectangulo_valido = 0;
    f->rectangulo_activo = 0;
    return;
  }
  dibuja_rectangulo(lienzo_dibujo(), f->color_seleccion, 3, {f->rectangulo_sel[0], f->rectangulo_sel[1]},
                    {f->rectangulo_sel[2], f->rectangulo_sel[3]});
}
