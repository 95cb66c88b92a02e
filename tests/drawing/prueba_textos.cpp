// Text drawers on the drawing bitmap (antialiasing off): the ink of every
// text inside the box it is measured with, text elements with font runs
// (also runs that do not match their text), buttons, tables and the
// calculator's tags. World (x, y) is pixel (x, 150 - y).
#include <gtest/gtest.h>

#include <string>

#include "kernel/numeros.h"
#include "drawing/textos.h"
#include "drawing/textos_valores.h"
#include "fixture_dibujo.h"
#include "kernel/fuentes.h"
#include "platform/colores.h"
#include "platform/texto.h"

namespace {

class Textos : public DibujoFixture {
 protected:
  void SetUp() override {
    DibujoFixture::SetUp();
    sep_ = separador_decimal();
    pon_separador_decimal('.');
  }
  void TearDown() override {
    pon_separador_decimal(sep_);
    DibujoFixture::TearDown();
  }
  // Ink only inside [x0, x1) x [y0, y1) pixels.
  ::testing::AssertionResult tinta_en(int x0, int y0, int x1, int y1) {
    int a = ancho, b = alto, c = -1, d = -1;
    for (int y = 0; y < alto; ++y)
      for (int x = 0; x < ancho; ++x)
        if (tinta(x, y)) {
          a = std::min(a, x), b = std::min(b, y), c = std::max(c, x), d = std::max(d, y);
        }
    if (c < 0 || (a >= x0 && c < x1 && b >= y0 && d < y1)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "ink " << a << "," << b << " to " << c << "," << d << " outside "
                                         << x0 << "," << y0 << " to " << x1 - 1 << "," << y1 - 1;
  }
  int cuenta_color(QRgb c) {
    int n = 0;
    for (int y = 0; y < alto; ++y)
      for (int x = 0; x < ancho; ++x) n += imagen().pixel(x, y) == c;
    return n;
  }
  texto* texto_de(std::initializer_list<const char*> lineas, std::initializer_list<FWordTxt> tramos) {
    texto* t = agrega(nuevo_texto(static_cast<int>(lineas.size()), static_cast<int>(tramos.size())));
    t->tipo = k_texto;
    t->subtipo = static_cast<int32_t>(lineas.size());
    t->n_tramos = static_cast<int32_t>(tramos.size());
    size_t i = 0;
    for (const char* l : lineas) t->lineas[i++] = l;
    i = 0;
    for (const FWordTxt& w : tramos) t->tramos[i++] = w;
    *t->fuente_base = tFont{"Arial", 0, 10, 0, 0, 0, 0};
    t->x = 10;
    t->y = 140;
    t->estilo = -1;
    return t;
  }
  char sep_ = '.';
};

const tFont arial10{"Arial", 0x0000FF, 10, 0, 0, 0, 0};
const tFont times14b{"Times New Roman", 0xFF0000, 14, 1, 0, 0, 0};
const tFont courier8{"Courier New", 0x008000, 8, 0, 0, 0, 0};

TEST(AjustaFuente, ScalesPointSizesTo96PixelsPerInch) {
  struct caso {
    int ppp, puntos, esperado;
  } casos[] = {{96, 10, 10}, {96, 7, 7}, {120, 10, 8}, {120, 11, 9}, {120, 13, 10}, {120, 5, 4}, {144, 9, 6}};
  for (const caso& c : casos) {
    plataforma::TFont f;
    f.Size = c.puntos;
    ajusta_fuente(f, c.ppp);
    EXPECT_EQ(f.Size, c.esperado) << c.puntos << " pt at " << c.ppp;
  }
}

TEST_F(Textos, InkOfEveryLabelLiesInsideItsMeasuredBox) {
  elem* e = agrega(nuevo_elem());
  e->tipo = k_distancia_puntos;
  e->estilo = -1;
  const std::string textos[] = {"AB = 3.50 cm", plataforma::utf8_a_cp1252("x²+y²=2·r  45°"), "Wg|jQ_()",
                                plataforma::utf8_a_cp1252("ÁÑ ¿ñ? ÿ")};
  for (const tFont* f : {&arial10, &times14b, &courier8})
    for (const std::string& s : textos) {
      limpia();
      dibuja_rotulo(lienzo(), *f, e, 0x0000FF, s, 20, 30);
      const int w = lienzo()->TextWidth(s), h = lienzo()->TextHeight(s);
      EXPECT_GT(cuenta_tinta(), 0) << s;
      EXPECT_TRUE(tinta_en(20, 30, 20 + w, 30 + h)) << f->name << " [" << s << "]";
      EXPECT_EQ(lienzo()->Pen.Style, plataforma::estilo_pluma::nula);
    }
}

TEST_F(Textos, HiddenElementsAndTablesInTheirOwnColours) {
  elem* e = agrega(nuevo_elem());
  e->tipo = k_distancia_puntos;
  e->estilo = 0x00FFFF;  // yellow background
  e->visible = 0;
  dibuja_rotulo(lienzo(), arial10, e, 0x0000FF, "Wg", 20, 30);
  EXPECT_GT(cuenta_color(qRgb(0xFF, 0xFF, 0x00)), 0) << "opaque background";
  EXPECT_EQ(cuenta_color(qRgb(0xFF, 0, 0)), 0) << "hidden: not in its colour";
  EXPECT_GT(cuenta_color(plataforma::a_qcolor(datos_.color_ocultos).rgb()), 0);
  limpia();
  e->tipo = k_tabla;
  e->visible = 1;
  dibuja_rotulo(lienzo(), arial10, e, 0x0000FF, "Wg", 20, 30);
  EXPECT_EQ(cuenta_color(qRgb(0xFF, 0xFF, 0x00)), 0) << "a table's cells have no background of their own";
}

TEST_F(Textos, RunsSpanLinesAndKeepTheElementsCounts) {
  tFont rojo = arial10, azul = arial10;
  rojo.color = 0x0000FF;
  azul.color = 0xFF0000;
  texto* t = texto_de({"ab", "c"}, {{1, rojo}, {4, azul}});
  dibuja_texto(lienzo(), t, 0, -1);
  EXPECT_EQ(t->tramos[0].n, 1);
  EXPECT_EQ(t->tramos[1].n, 4);
  int rojo_der = -1, azul_izq = ancho, azul_abajo = -1;
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) {
      const QRgb p = imagen().pixel(x, y);
      if (p == qRgb(0xFF, 0, 0)) rojo_der = std::max(rojo_der, x);
      if (p == qRgb(0, 0, 0xFF)) {
        azul_izq = std::min(azul_izq, x);
        azul_abajo = std::max(azul_abajo, y);
      }
    }
  ASSERT_GE(rojo_der, 0) << "a in the first font";
  ASSERT_LT(azul_izq, ancho) << "b and c in the second";
  EXPECT_LE(azul_izq, 12) << "c starts the second line in the second font";
  const int h = lienzo()->TextHeight("Wg");
  EXPECT_GT(azul_abajo, 10 + h) << "c is on the second line";
  // The box: the widest line and the two line heights.
  EXPECT_EQ(t->x2, 10 + lienzo()->TextWidth("a") + lienzo()->TextWidth("b"));
  EXPECT_EQ(t->y2, 140 - 2 * h);
  EXPECT_TRUE(tinta_en(10, 10, static_cast<int>(t->x2), 10 + 2 * h));

  // Colour by parameter overrides every run.
  limpia();
  elem fuente;
  t->colorpar = &fuente;
  t->color = 0x00FF00;
  dibuja_texto(lienzo(), t, 0, -1);
  EXPECT_EQ(cuenta_color(qRgb(0xFF, 0, 0)) + cuenta_color(qRgb(0, 0, 0xFF)), 0);
  EXPECT_GT(cuenta_color(qRgb(0, 0xFF, 0)), 0);
  t->colorpar = nullptr;

  // A black background is opaque black; another canvas leaves the box alone.
  limpia();
  dibuja_texto(lienzo(), t, 0, 0);
  EXPECT_GT(cuenta_color(qRgb(0, 0, 0)), 0);
  QImage otra(100, 100, QImage::Format_RGB32);
  otra.fill(Qt::white);
  plataforma::TCanvas vista_previa(&otra);
  t->x2 = t->y2 = 777;
  dibuja_texto(&vista_previa, t, 0, -1);
  EXPECT_EQ(t->x2, 777);
  EXPECT_EQ(t->y2, 777);
}

TEST_F(Textos, RunCountsThatDoNotMatchTheTextNeverLoopOrOverrun) {
  // Three lines of 3, 2 and 4 characters: 13 with the line ends; the old
  // format counts one fewer per line.
  const std::initializer_list<FWordTxt> variantes[] = {
      {{10, arial10}},                                    // old format, one run
      {{3, arial10}, {2, times14b}, {3, courier8}},       // old format, a run per line
      {{2, arial10}, {1, times14b}, {3, courier8}},       // short of every line end
      {{0, arial10}},                                     // an empty run
      {{-5, arial10}, {0, times14b}},                     // negative counts
      {{1000, courier8}},                                 // far too long
      {{1, arial10}, {1, times14b}, {1, courier8}, {1, arial10}},
      {},                                                 // no runs at all
  };
  int caso = 0;
  for (const auto& tramos : variantes) {
    limpia();
    texto* t = texto_de({"abc", "de", "fghi"}, tramos);
    dibuja_texto(lienzo(), t, 0, -1);
    EXPECT_GT(cuenta_tinta(), 0) << caso;
    EXPECT_GT(t->x2, t->x) << caso;
    EXPECT_LT(t->y2, t->y) << caso;
    EXPECT_TRUE(tinta_en(10, 10, static_cast<int>(t->x2) + 1, static_cast<int>(150 - t->y2) + 1)) << caso;
    ++caso;
  }
  // More lines claimed than held, and runs claimed beyond the array.
  limpia();
  texto* t = texto_de({"abc"}, {{5, arial10}});
  t->subtipo = 40;
  t->n_tramos = 9;
  dibuja_texto(lienzo(), t, 0, -1);
  EXPECT_GT(cuenta_tinta(), 0);
}

TEST_F(Textos, ButtonCaptions) {
  plataforma::copia_a_ranura(datos_.mensajes[1104 - 1000], tam_mensaje, "Ocultar");
  boton* b = agrega(nuevo_boton(0));
  b->tipo = k_boton_ocultar_ver;
  b->fuente = new tFont(arial10);
  b->estilo = 0xC0C0C0;
  b->subtipo2 = 1;
  b->x2 = 20;
  b->y2 = 120;
  const int w = [&] {
    pon_fuente(lienzo(), arial10);
    return lienzo()->TextWidth(" Ocultar ");
  }();
  for (const char* rotulo : {"", "  Ocultar   "}) {
    limpia();
    b->rotulo = rotulo;
    dibuja_boton(lienzo(), b, 0);
    // The face spans the caption with one blank each side, whatever blanks
    // the caption had: the black right edge is at 20 + W + 1.
    EXPECT_EQ(imagen().pixel(20 + w + 1, 35), qRgb(0, 0, 0)) << rotulo;
    EXPECT_TRUE(tinta_en(18, 28, 20 + w + 3, 30 + 4 + altura_caracter(lienzo()) + 1)) << rotulo;
  }
  // Pressed: light grey caption on a dark grey face.
  limpia();
  b->subtipo2 = 0;
  dibuja_boton(lienzo(), b, 0);
  EXPECT_GT(cuenta_color(qRgb(0x80, 0x80, 0x80)), 0);
  EXPECT_GT(cuenta_color(qRgb(0xC0, 0xC0, 0xC0)), 0);
}

TEST_F(Textos, NameLabelsOutsideThePlaneAreNotDrawn) {
  nombre* n = agrega(nuevo_nombre());
  n->tipo = k_nombre;
  n->subtipo = 1;
  n->texto_nombre = "A";
  n->ancla_x = 20;
  n->ancla_y = 100;
  dibuja_nombre(lienzo(), n, 0);
  EXPECT_GT(cuenta_tinta(), 0);
  limpia();
  datos_.tam_plano = 100;  // the plane ends at 50
  pon_bordes_plano();
  dibuja_nombre(lienzo(), n, 0);
  EXPECT_EQ(cuenta_tinta(), 0);
}

TEST_F(Textos, ValueTextsOfNumbers) {
  plataforma::copia_a_ranura(datos_.mensajes[1092 - 1000], tam_mensaje, "no existente");
  elem* d = agrega(nuevo_elem());
  d->tipo = k_distancia_puntos;
  d->x = 3.5;
  d->subtipo = con_valor;
  nombre* n = agrega(nuevo_nombre());
  n->texto_nombre = "AB = ";
  d->etiqueta = n;
  EXPECT_EQ(texto_medida(d), "AB = 3.50");
  pon_separador_decimal(',');
  d->subtipo3 = 1;
  const std::string con_unidad = texto_medida(d);
  EXPECT_EQ(con_unidad.substr(0, 10), "AB = 3,50 ");
  EXPECT_GT(con_unidad.size(), 10u) << "a unit follows";
  d->subtipo = sin_valor;
  EXPECT_EQ(texto_medida(d), "AB = no existente");

  // A coordinate value is shown with its coordinates element's decimals.
  coordenadas* c = agrega(nuevo_coordenadas());
  c->decimales = 1;
  elem* v = c->coord_x;
  v->tipo = k_coordenada_x;
  v->padre2 = c;
  v->decimales = 4;
  v->x = 2.25;
  v->subtipo = con_valor;
  EXPECT_EQ(texto_medida(v), "2,3");
}

TEST_F(Textos, TablesLayOutTheirCells) {
  tabla* t = agrega(nuevo_tabla(2));
  t->tipo = k_tabla;
  t->fuente = new tFont(arial10);
  t->n_columnas = 2;
  t->n_filas = 3;
  t->decimales = 2;
  t->estilo = -1;
  t->x2 = 30;
  t->y2 = 130;
  for (int i = 0; i < 2 * filas_tabla; ++i) t->valores[static_cast<size_t>(i)] = 1.5;
  t->valores[1] = HUGE_VAL;
  elem* col = agrega(nuevo_elem());
  nombre* largo = agrega(nuevo_nombre());
  largo->texto_nombre = "un nombre muy largo = ";
  col->etiqueta = largo;
  t->columnas = {col, col};
  dibuja_tabla(lienzo(), t, 0);
  pon_fuente(lienzo(), arial10);
  const int w_inf = lienzo()->TextWidth("INF");
  const int w_cab = lienzo()->TextWidth("un nombre muy largo");
  EXPECT_EQ(t->x, std::max(w_inf, w_cab) + 7);
  EXPECT_EQ(t->y, altura_caracter(lienzo()) + 3);
  // Transposed, the headers stand before the rows and do not widen cells.
  limpia();
  t->subtipo = -100;
  dibuja_tabla(lienzo(), t, 0);
  EXPECT_EQ(t->x, std::max(w_inf, lienzo()->TextWidth("1.50")) + 7);
  EXPECT_EQ(ancho_cabecera(lienzo(), col), w_cab);
  // A table claiming more columns than it holds draws what it holds.
  t->n_columnas = 50;
  t->n_filas = 5000;
  dibuja_tabla(lienzo(), t, 0);
}

TEST_F(Textos, CalculatorTagsSkipInternalElements) {
  elem* interno = agrega(nuevo_elem());
  interno->tipo = k_parametro;
  interno->visible = visible_interno;
  elem* n = agrega(nuevo_elem());
  n->tipo = k_parametro;
  n->subtipo = con_valor;
  n->x = 12345678;
  n->fuente = new tFont(arial10);
  n->x2 = 20;
  n->y2 = 100;
  lista_param_calc[0] = interno;
  lista_param_calc[1] = n;
  lista_param_calc[2] = nullptr;
  lista_func_calc[0] = nullptr;
  dibuja_panel_variables();
  lista_param_calc[0] = nullptr;
  pon_fuente(lienzo(), arial10);
  const int w = lienzo()->TextWidth("1.2E7");
  // The frame is exactly as wide as the short scientific text.
  EXPECT_TRUE(tinta(20 + w, 60));
  EXPECT_FALSE(tinta(20 + w + 1, 60));
  EXPECT_TRUE(tinta(19, 60));
}

}  // namespace
