// Colour schemes at their ends and middle, the position a source value gives,
// and the fill colour with and without toggling.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/color_parametro.h"
#include "kernel/elementos.h"
#include "kernel/memoria.h"

namespace {

struct rgb {
  int r, g, b;
};
// A packed colour holds red in the lowest byte, then green, then blue, so 0x00FF00 is pure green
// and 0x0000FF pure red.
rgb partes(int32_t c) { return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; }

// A negative scheme gives the same colours as its positive number: -1 matches 1 and -3 matches 3.
// Components are truncated and not rounded, as 255 * 0.5 = 127.5 shows by giving 127.
TEST(ColorParametro, SchemesAtTheirEndsAndMiddle) {
  struct caso {
    int esquema;
    double t;
    rgb esperado;
  } casos[] = {
      {1, 0, {255, 0, 0}},       {1, 0.25, {188, 255, 0}},   {1, 0.5, {0, 255, 132}},  {1, 1, {255, 0, 244}},
      {2, 0, {255, 255, 255}},   {2, 0.5, {127, 127, 127}},  {2, 1, {0, 0, 0}},        {3, 0, {255, 255, 255}},
      {3, 0.5, {255, 127, 127}}, {3, 1, {255, 0, 0}},        {100, 1, {255, 0, 244}},  {50, 1, {0, 255, 112}},
      {-1, 0.5, {0, 255, 132}},  {-3, 1, {255, 0, 0}},
  };
  for (const caso& c : casos) {
    const rgb x = partes(escala_color(c.esquema, c.t));
    EXPECT_EQ(x.r, c.esperado.r) << c.esquema << " t=" << c.t;
    EXPECT_EQ(x.g, c.esperado.g) << c.esquema << " t=" << c.t;
    EXPECT_EQ(x.b, c.esperado.b) << c.esquema << " t=" << c.t;
  }
}

// The position is the fractional part of the absolute value, so 5.3 and -5.3 both give 0.3. Whole
// numbers go by parity, odd to 1 and even to 0, and 5.00005 is close enough to 5 to count as
// whole. A source without a value, or one that is huge or infinite, gives 0.
TEST(ColorParametro, SourceValuesGivePositions) {
  inicia_tablas_tipo();
  elem* fuente = nuevo_elem();
  fuente->tipo = k_parametro;
  fuente->subtipo = con_valor;
  elem* e = nuevo_elem();
  e->tipo = k_segmento;
  e->colorpar = fuente;
  e->modo_colorpar = 2;  // grey: the colour shows t directly
  struct caso {
    double x;
    int32_t subtipo;
    double t;
  } casos[] = {
      {4.0, con_valor, 0},    {5.0, con_valor, 1},   {5.00005, con_valor, 1}, {5.3, con_valor, 0.3},
      {-5.3, con_valor, 0.3}, {-3.0, con_valor, 1},  {0.0, con_valor, 0},     {5.5, sin_valor, 0},
      {1e300, con_valor, 0},  {HUGE_VAL, con_valor, 0},
  };
  for (const caso& c : casos) {
    fuente->x = c.x;
    fuente->subtipo = c.subtipo;
    color_por_parametro(e);
    EXPECT_EQ(e->color, escala_color(2, c.t)) << c.x;
  }
  // Neither element was put into a document's list, so the test has to free them itself.
  delete e;
  delete fuente;
}

TEST(ColorParametro, FillAndBackgroundColours) {
  inicia_tablas_tipo();
  elem* fuente = nuevo_elem();
  fuente->tipo = k_parametro;
  fuente->subtipo = con_valor;
  fuente->x = 0.5;
  elem* circulo = nuevo_elem();
  circulo->tipo = k_circunferencia_centro_punto;
  circulo->subtipo = -1;
  circulo->color = 0x123456;
  circulo->colorpar = fuente;
  // A negative mode sends the colour to the fill, which a circle keeps in subtipo, and leaves the
  // outline colour alone. The positive mode of the previous test wrote to color instead.
  circulo->modo_colorpar = -3;
  color_por_parametro(circulo);
  EXPECT_EQ(circulo->subtipo, escala_color(3, 0.5));
  EXPECT_EQ(circulo->color, 0x123456);
  // The colour by parameter never clears a fill, however often it runs.
  color_por_parametro(circulo);
  EXPECT_EQ(circulo->subtipo, escala_color(3, 0.5));

  elem* numero = nuevo_elem();
  numero->tipo = k_distancia_puntos;
  // A number keeps its background in estilo, where -1 means none.
  numero->estilo = -1;
  cambia_color_relleno(numero, 0x00FF00, 1);
  EXPECT_EQ(numero->estilo, 0x00FF00);
  cambia_color_relleno(numero, 0x00FF00, 1);  // the fill tool on the same colour removes it
  EXPECT_EQ(numero->estilo, -1);

  // A segment has no fill, and its subtipo and estilo carry other meanings, so the call must leave
  // both as they were.
  elem* segmento = nuevo_elem();
  segmento->tipo = k_segmento;
  segmento->subtipo = 7;
  segmento->estilo = 1;
  cambia_color_relleno(segmento, 0x00FF00, 1);
  EXPECT_EQ(segmento->subtipo, 7);
  EXPECT_EQ(segmento->estilo, 1);
  for (elem* x : {fuente, circulo, numero, segmento}) delete x;
}

TEST(ColorParametro, HsvRoundTrip) {
  for (int r : {0, 37, 128, 255})
    for (int g : {0, 90, 255})
      for (int b : {0, 200, 255}) {
        double h, s, v;
        rgb_a_hsv(r, g, b, h, s, v);
        int r2, g2, b2;
        // A negative hue is replaced by 0 before converting back. For greys such as 0,0,0 the
        // saturation is 0 and the hue has no effect.
        hsv_a_rgb(h < 0 ? 0 : h, s, v, r2, g2, b2);
        // Truncation may lose one step per component.
        EXPECT_NEAR(r2, r, 1) << r << "," << g << "," << b;
        EXPECT_NEAR(g2, g, 1) << r << "," << g << "," << b;
        EXPECT_NEAR(b2, b, 1) << r << "," << g << "," << b;
      }
}

}  // namespace
