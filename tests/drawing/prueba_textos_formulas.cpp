// Display texts of equations, coordinates, expressions and names, under a
// "." and a "," decimal separator.
#include <gtest/gtest.h>

#include <string>

#include "kernel/numeros.h"
#include "drawing/textos_formulas.h"
#include "fixture_dibujo.h"
#include "platform/texto.h"

namespace {

// "²" and the middle dot written as readable placeholders in the tables.
std::string cp(char sep, std::string s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    // Comparing two characters at the last position is fine: std::string::compare shortens the
    // range to what is left, so a lone "^" simply fails to match. The extra ++i steps over the
    // "2"; "^3" has no placeholder and passes through as written.
    if (s.compare(i, 2, "^2") == 0) {
      r += '\xB2';
      ++i;
    } else if (s[i] == '~') {
      r += '\xB7';
    } else if (s[i] == '.') {
      // Every "." in an expected text becomes the separator, so "3.00" turns into "3,00" under
      // ",". A table text therefore cannot hold a full stop that should stay one.
      r += sep;
    } else {
      r += s[i];
    }
  }
  return r;
}

// Holds the decimal separator across each test. It is shared state outside the fixture, and the
// loops below end on ",", so without the restore in TearDown the next test would start with a
// comma.
class Formulas : public DibujoFixture {
 protected:
  void SetUp() override {
    DibujoFixture::SetUp();
    sep_antes_ = separador_decimal();
  }
  void TearDown() override {
    pon_separador_decimal(sep_antes_);
    DibujoFixture::TearDown();
  }
  nombre* etiqueta(elem* e, const std::string& texto) {
    nombre* n = agrega(nuevo_nombre());
    n->tipo = k_nombre;
    n->texto_nombre = texto;
    e->etiqueta = n;
    return n;
  }
  // Axes whose origin is at world (ox, oy), ux and uy world units per unit.
  ejes* axes(double ox, double oy, double ux, double uy) {
    // The origin is a point element that the axes reach through padre1, so it must exist before
    // them.
    elem* o = punto_libre(ox, oy);
    ejes* a = agrega(nuevo_ejes());
    a->tipo = k_ejes_coordenadas;
    a->padre1 = o;
    a->unidad_x = ux;
    a->unidad_y = uy;
    return a;
  }
  char sep_antes_ = '.';
};

// With subtipo 1 the line is y = mx + b, with x holding m and y holding b; with subtipo 0 it is
// vertical and only b is shown. A zero slope drops the x term, and a zero intercept after a slope
// leaves "y = 2.00x " with its final blank. The minus sign outlives rounding: -0.0009 gives
// "-0.00".
TEST_F(Formulas, LineEquations) {
  struct caso {
    double m, b;
    int subtipo;
    const char* texto;
  } casos[] = {
      {2, 3, 1, "y = 2.00x +3.00"},  {2, -3, 1, "y = 2.00x -3.00"},  {2, 0, 1, "y = 2.00x "},
      {0, 3, 1, "y = 3.00"},         {-0.5, 1, 1, "y = -0.50x +1.00"}, {1, 1, 1, "y = 1.00x +1.00"},
      {0, -2, 1, "y = -2.00"},       {0, 0, 1, "y = 0.00"},         {0, 0, 0, "x = 0.00"},
      {0, -0.0009, 0, "x = -0.00"},
  };
  ecuacion* e = agrega(nuevo_ecuacion());
  e->tipo = k_ecuacion_recta;
  e->decimales = 2;
  for (char sep : {'.', ','}) {
    pon_separador_decimal(sep);
    for (const caso& c : casos) {
      e->x = c.m;
      e->y = c.b;
      e->subtipo = c.subtipo;
      EXPECT_EQ(ecuacion_recta(e), cp(sep, c.texto)) << c.texto;
    }
  }
}

TEST_F(Formulas, CircleAndEllipseEquationsInAxisUnits) {
  ejes* a = axes(100, 50, 40, 40);
  elem* circ = linea(k_circunferencia_centro_punto, 0, 0, 0, 0);
  ecuacion* e = agrega(nuevo_ecuacion());
  e->tipo = k_ecuacion_circunferencia;
  e->padre1 = circ;
  e->padre2 = a;
  e->decimales = 2;
  struct caso {
    double cx, cy;  // centre in axis units
    double x, y;
    int subtipo;
    const char* texto;
  } casos[] = {
      {2, -1, 3, 0, 1, "(x-2.00)^2+(y+1.00)^2=3.00^2"},
      {0, 0, 1, 0, 1, "x^2+y^2=1.00^2"},
      {0, 4, 2.5, 0, 1, "x^2+(y-4.00)^2=2.50^2"},
      {-1, 0, 2, 0, 1, "(x+1.00)^2+y^2=2.00^2"},
      {2, 0, 1.5, 3, 0, "(x-2.00)^2/1.50^2+y^2/3.00^2=1"},
      {0, -1, 1.5, 3, 0, "x^2/1.50^2+(y+1.00)^2/3.00^2=1"},
  };
  for (char sep : {'.', ','}) {
    pon_separador_decimal(sep);
    for (const caso& c : casos) {
      // The centre goes in as world coordinates and must come back in axis units: cx = 2 is stored
      // as 100 + 2 * 40 = 180 and reads "(x-2.00)", cy = -1 is stored as 10 and reads "(y+1.00)".
      // A zero centre coordinate loses its brackets.
      circ->x = 100 + c.cx * 40;
      circ->y = 50 + c.cy * 40;
      // Radii are already in axis units and are not scaled: subtipo 1 prints x as the one radius,
      // subtipo 0 prints x and y as the two semi-axes.
      e->x = c.x;
      e->y = c.y;
      e->subtipo = c.subtipo;
      EXPECT_EQ(ecuacion_circunferencia(e), cp(sep, c.texto)) << c.texto;
    }
  }
}

TEST_F(Formulas, ConicEquations) {
  struct caso {
    // Coefficients in the order y^2, xy, x^2, y, x, constant. Zero terms vanish and a factor of 1
    // or -1 shows only its sign. Only the y^2 term omits its plus, so a text without it starts
    // "+x^2". Each variable term brings its own blank, hence two before "=" when the constant is
    // 0.
    double c[6];
    const char* texto;
  } casos[] = {
      {{1, 0, 1, 0, 0, -4}, "y^2 +x^2 -4.00 = 0"},
      {{1, -2.5, 1, 0, 0, 1}, "y^2 -2.50xy +x^2 +1.00 = 0"},
      {{0, 0, 1, -1, 0, 0}, "+x^2 -y  = 0"},
      {{1, 0, 1, 0, 0, -1}, "y^2 +x^2 -1.00 = 0"},
      {{-1, 0, 1, 0, 0, -1}, "-y^2 +x^2 -1.00 = 0"},
      {{2, 0, 0, 0, 3.5, 0}, "2.00y^2 +3.50x  = 0"},
  };
  for (char sep : {'.', ','}) {
    pon_separador_decimal(sep);
    for (const caso& c : casos) EXPECT_EQ(ecuacion_conica(c.c, 2), cp(sep, c.texto)) << c.texto;
  }
}

TEST_F(Formulas, CoordinatesTextPlacesTheValueAnchorsInsideIt) {
  coordenadas* c = agrega(nuevo_coordenadas());
  c->tipo = k_coordenadas_punto;
  c->decimales = 1;
  c->fuente = new tFont{"Arial", 0, 10, 0, 0, 0, 0};
  c->coord_x->x = 1.5;
  // Both coordinate elements keep their value in x; this is the y coordinate, not a position.
  c->coord_y->x = -2;
  c->x2 = 20;
  c->y2 = 100;
  for (char sep : {'.', ','}) {
    pon_separador_decimal(sep);
    EXPECT_EQ(texto_coordenadas(lienzo(), c), cp(sep, "(1.5;-2.0)"));
  }
  etiqueta(c, "P");
  pon_separador_decimal('.');
  // This call also rewrites the anchors checked below, now shifted by the label, so it has to come
  // before those checks.
  EXPECT_EQ(texto_coordenadas(lienzo(), c), "P(1.5;-2.0)");
  // The widths must be measured at the size of the element's own font. The x value starts after
  // "P(", and the y value after the further "1.5;".
  lienzo()->Font.Size = 10;
  const int w_antes = lienzo()->TextWidth("P(");
  const int w_x = lienzo()->TextWidth("1.5;");
  EXPECT_EQ(c->coord_x->x2, 20 + w_antes);
  EXPECT_EQ(c->coord_y->x2, 20 + w_antes + w_x);
  EXPECT_EQ(c->coord_x->y2, 100);
  EXPECT_EQ(c->coord_y->y2, 100);
}

// Outer blanks go, and so does a final "=" with the blanks before it; an "=" inside the name
// stays, as in "d=e".
TEST_F(Formulas, NamesFromLabels) {
  struct caso {
    const char* dentro;
    const char* fuera;
  } casos[] = {{"", ""}, {"=", ""}, {"  AB = ", "AB"}, {"d=e", "d=e"}, {"r =  ", "r"}, {" x ", "x"}};
  for (const caso& c : casos) EXPECT_EQ(limpia_nombre(c.dentro), c.fuera) << c.dentro;
}

// A, B and C stand for referencias 0, 1 and 2. Only a whole identifier is replaced, so "AB" and
// "BA" stay; C also stays because its element has no label. Blanks are dropped and "*" becomes the
// middle dot.
TEST_F(Formulas, ExpressionTextsNameTheirVariables) {
  elem* a = agrega(nuevo_elem());
  elem* b = agrega(nuevo_elem());
  elem* c = agrega(nuevo_elem());
  etiqueta(a, "lado = ");
  etiqueta(b, "h");
  funcion* f = agrega(nuevo_funcion(3, 4, 10));
  f->tipo = k_calculo;
  f->n_variables = 3;
  f->referencias = {a, b, c};
  struct caso {
    const char* expresion;
    const char* texto;
  } casos[] = {
      {"2*A+SIN(B)", "2~lado+SIN(h)"}, {"A*B", "lado~h"}, {"AB", "AB"},       {"a * b", "lado~h"},
      {"C+A", "C+lado"},               {"A", "lado"},      {"(A)^3", "(lado)^3"}, {"BA+1", "BA+1"},
  };
  for (const caso& k : casos) {
    f->expresion = k.expresion;
    EXPECT_EQ(texto_expresion(f), cp('.', k.texto)) << k.expresion;
  }
  // More variables claimed than the function holds: only the real ones.
  f->n_variables = 50;
  f->expresion = "A+B";
  EXPECT_EQ(texto_expresion(f), "lado+h");

  f->tipo = k_funcion;
  // subtipo picks the prefix and the variable: 1 gives "y = " and x, 4 gives r, 7 gives neither.
  // The body keeps its capital X.
  f->subtipo = 1;
  f->expresion = "2*X";
  EXPECT_EQ(prefijo_funcion(f), cp('.', "y = 2~X"));
  EXPECT_EQ(variable_funcion(f), "x");
  f->subtipo = 4;
  EXPECT_EQ(variable_funcion(f), "r");
  f->subtipo = 7;
  EXPECT_EQ(prefijo_funcion(f), cp('.', "2~X"));
  EXPECT_EQ(variable_funcion(f), "");
}

TEST_F(Formulas, MenuTextsAndInsertions) {
  plataforma::copia_a_ranura(datos_.nombres_tipo[k_segmento], tam_texto_corto, "Segmento");
  plataforma::copia_a_ranura(datos_.nombre_unidad, tam_texto_corto, "unidad");
  elem* s = linea(k_segmento, 0, 0, 1, 1);
  // The type name is followed by a blank even when there is no label to add.
  EXPECT_EQ(texto_menu_elemento(s), "Segmento ");
  etiqueta(s, " s = ");
  EXPECT_EQ(texto_menu_elemento(s), "Segmento s");
  ejes* a = axes(0, 0, 40, 40);
  // With this mark set, the axes are named by nombre_unidad instead of their type.
  a->marca_bajo_cursor = 1;
  EXPECT_EQ(texto_menu_elemento(a), "unidad ");
  funcion* f = agrega(nuevo_funcion(0, 1, 10));
  f->tipo = k_funcion;
  f->subtipo = 1;
  f->expresion = "X^2";
  curva* g = agrega(nuevo_curva(10));
  g->tipo = k_representacion_funcion;
  // The curve has no expression of its own; its menu text comes from the function in padre1, with
  // "^2" left as typed.
  g->padre1 = f;
  EXPECT_EQ(texto_menu_elemento(g), "y = X^2 ");

  std::string t = "abc";
  EXPECT_EQ(subcadena(t, "XY", 1), "aXYbc");
  // subcadena changes t itself, so this position counts from the earlier result: 5 is the end of
  // "aXYbc" and the insertion appends.
  EXPECT_EQ(subcadena(t, "!", 5), "aXYbc!");
  EXPECT_EQ(t, "aXYbc!");
  // Six bytes hold five characters and the terminator, so "ab123cd" loses its "cd".
  char buf[6];
  inserta_texto(buf, sizeof buf, "abcd", "123", 2);
  EXPECT_STREQ(buf, "ab123");  // cut to the room there is
}

}  // namespace
