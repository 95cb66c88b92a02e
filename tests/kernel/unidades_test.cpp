// Unit suffixes and length factors in each document unit, the dimension of
// measures by kind, the exponent rounding of powers and the dimension update
// along a list.
#include <gtest/gtest.h>

#include <string>

#include "ayuda_expresiones.h"
#include "kernel/unidades.h"

namespace {

TEST(Unidades, SufijosYFactoresPorUnidadDelDocumento) {
  prueba::con_documento d;
  elem* longitud = prueba::crea_numero(k_longitud_segmento, 1, dim_longitud);
  elem* area = prueba::crea_numero(k_area_poligono, 1, dim_area);
  elem* angulo = prueba::crea_numero(k_valor_angulo, 1, dim_angulo);
  elem* coord = prueba::crea_numero(k_coordenada_x, 1, dim_longitud);
  elem* apagado = prueba::crea_numero(k_longitud_segmento, 1, dim_ninguna);  // unit switched off
  struct {
    int unidad_long;
    const char* longitud;
    const char* area;
    double factor;
  } longitudes[] = {
      {0, "mm", "mm\xB2", 10.0}, {1, "cm", "cm\xB2", 1.0}, {2, "m", "m\xB2", 0.01}, {3, "km", "km\xB2", 0.00001}};
  for (auto& l : longitudes) {
    d.doc.unidad_long = l.unidad_long;
    EXPECT_STREQ(texto_unidad(longitud), l.longitud);
    EXPECT_STREQ(texto_unidad(area), l.area);
    EXPECT_STREQ(texto_unidad(coord), "");
    EXPECT_STREQ(texto_unidad(apagado), "");
    EXPECT_EQ(factor_unidad(), l.factor);
  }
  const char* angulos[] = {"rd", "\xB0", "gr"};
  for (int u = 0; u < 3; ++u) {
    d.doc.unidad_ang = u;
    EXPECT_STREQ(texto_unidad(angulo), angulos[u]);
  }
  // Units outside the known ones (a damaged file) give no suffix.
  d.doc.unidad_long = 7;
  d.doc.unidad_ang = -1;
  EXPECT_STREQ(texto_unidad(longitud), "");
  EXPECT_STREQ(texto_unidad(angulo), "");
  EXPECT_EQ(factor_unidad(), 1.0);
  for (elem* e : {longitud, area, angulo, coord, apagado}) libera_elemento(e);
}

TEST(Unidades, DimensionDeCadaMedida) {
  struct {
    int32_t tipo;
    int dimension;
  } casos[] = {
      {k_distancia_puntos, 1},      {k_distancia_punto_recta, 1}, {k_longitud_segmento, 1},
      {k_longitud_circunferencia, 1}, {k_longitud_arco, 1},       {k_perimetro_poligono, 1},
      {k_area_circunferencia, 2},   {k_area_poligono, 2},         {k_valor_angulo, 3},
      {k_pendiente, 0},             {k_proporcion, 0},            {k_parametro, 0},
      {k_coordenada_x, 0},          {k_coordenada_y, 0},          {k_punto_libre, 0},
  };
  for (auto& c : casos) {
    elem* e = prueba::crea_numero(c.tipo, 1, 0);
    EXPECT_EQ(dimension_medida(e), c.dimension) << c.tipo;
    libera_elemento(e);
  }
  // A calculation with no dimensioned variable, and one whose record is not
  // a calculation record at all.
  funcion* f = prueba::crea_funcion(k_calculo, "2*PI", 0, {}, {});
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dimension_medida(f), 0);
  libera_elemento(f);
  elem* falso = prueba::crea_numero(k_calculo, 1, 0);
  EXPECT_EQ(dimension_medida(falso), 0);
  libera_elemento(falso);
}

TEST(Unidades, RedondeoDelExponente) {
  struct {
    double v;
    int r;
  } casos[] = {{2.0, 2},  {2.0000000001, 2}, {1.999999999, 2}, {1.5, 0},   {0.0, 0},
               {-2.0, -2}, {-1.999999999, 0}, {-2.0000000001, 0}, {1e99, 0}, {3.00000002, 0}};
  for (auto& c : casos) EXPECT_EQ(redondea_exponente(c.v), c.r) << c.v;
}

TEST(Unidades, AnalisisDePotenciasYFunciones) {
  // A^3 is a length cubed ({1, 3}), which no dimension code names; its
  // square root halves the exponent towards zero.
  unimed celdas[4] = {{}, {1, 1, 0.0}, {0, 0, 3.0}, {0, 0, 2.0}};
  const int32_t cubo[] = {-1, -2, 94, 0};
  ASSERT_EQ(evalua_unidades(cubo, celdas, unimed{}, 1, nullptr), -1);
  EXPECT_EQ(celdas[0].tipo, 1);
  EXPECT_EQ(celdas[0].exponente, 3);
  const int32_t raiz[] = {-1, -2, 94, 113, 0};
  ASSERT_EQ(evalua_unidades(raiz, celdas, unimed{}, 1, nullptr), -1);
  EXPECT_EQ(celdas[0].exponente, 1);
  // The variable of a function carries the dimension it is called with.
  const int32_t x_por_2[] = {-1001, -3, 42, 0};
  ASSERT_EQ(evalua_unidades(x_por_2, celdas, unimed{3, 1, 0.0}, 1, nullptr), -1);
  EXPECT_EQ(celdas[0].tipo, 3);
  // A dimensionless number over a length, and the sum of a length and a
  // number, do not fit together.
  const int32_t dos_entre_a[] = {-3, -1, 47, 0};
  EXPECT_EQ(evalua_unidades(dos_entre_a, celdas, unimed{}, 1, nullptr), 0);
  const int32_t a_mas_2[] = {-1, -3, 43, 0};
  EXPECT_EQ(evalua_unidades(a_mas_2, celdas, unimed{}, 1, nullptr), 0);
  // A document function without a function record behind it fails.
  elem* no_funcion = prueba::crea_numero(k_longitud_segmento, 1, 1);
  elem* refs[] = {no_funcion};
  const int32_t llamada[] = {-1, 1001, 0};
  EXPECT_EQ(evalua_unidades(llamada, celdas, unimed{}, 0, refs), 0);
  libera_elemento(no_funcion);
}

TEST(Unidades, ActualizaDimensionesALoLargoDeLaLista) {
  elem* a = prueba::crea_numero(k_longitud_segmento, 3, 0);
  elem* b = prueba::crea_numero(k_longitud_segmento, 4, 0);
  elem* punto = prueba::crea_numero(k_punto_libre, 0, 0);
  punto->subtipo3 = 55;  // not a number: left alone
  // The calculation refers to A and B, whose dimensions are set before it
  // in the same pass because they stand before it in the list.
  funcion* c = prueba::crea_funcion(k_calculo, "A*B", 0, {a, b}, {});
  ASSERT_NE(c, nullptr);
  a->sig = b;
  b->sig = punto;
  punto->sig = c;
  actualiza_dimensiones(a);
  EXPECT_EQ(a->subtipo3, dim_longitud);
  EXPECT_EQ(b->subtipo3, dim_longitud);
  EXPECT_EQ(punto->subtipo3, 55);
  EXPECT_EQ(c->subtipo3, dim_area);
  for (elem* e : {a, b, punto, static_cast<elem*>(c)}) libera_elemento(e);
}

TEST(Unidades, ExponentesQueNoCabenEn32BitsNoDanDimension) {
  // Sums and differences of exponents beyond 32 bits. Wrapped around, the
  // first would come back as 2, an area; the analysis refuses them instead,
  // and what fits keeps its dimension.
  struct {
    const char* expresion;
    int dimension;
  } casos[] = {
      {"A^2147483646*A^2147483646*A^6", dim_ninguna},
      {"A^2147483646*A^2147483646/A^2147483646", dim_ninguna},
      {"A/A^2147483646/A^2147483646/A^2147483646*A^4", dim_ninguna},
      {"A^2147483646/A^2147483645", dim_longitud},
      {"A^2147483646/A^2147483646*A*A", dim_area},
  };
  for (auto& c : casos) {
    elem* a = prueba::crea_numero(k_longitud_segmento, 3, dim_longitud);
    funcion* f = prueba::crea_funcion(k_calculo, c.expresion, 0, {a}, {});
    ASSERT_NE(f, nullptr) << c.expresion;
    EXPECT_EQ(dimension_medida(f), c.dimension) << c.expresion;
    libera_elemento(f);
    libera_elemento(a);
  }
}

}  // namespace
