// The number formatter: value texts under both decimal separators, halves
// away from zero, the short scientific form, table cells and equation
// coefficients.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kernel/numeros.h"

namespace {

// Runs the body with the given separator and puts the previous one back.
class Separador {
 public:
  explicit Separador(char c) : antes_(separador_decimal()) { pon_separador_decimal(c); }
  ~Separador() { pon_separador_decimal(antes_); }

 private:
  char antes_;
};

// Swaps the "." of an expected text for the separator in force.
std::string con(char sep, std::string s) {
  for (char& c : s)
    if (c == '.') c = sep;
  return s;
}

struct caso_valor {
  double v;
  int d;
  const char* texto;  // with "."
};

const caso_valor casos_valor[] = {
    {3.14159, 2, "3.14"},
    {2.5, 2, "2.50"},
    {-0.004, 2, "-0.00"},
    {-0.0009, 2, "0.00"},
    {0.0, 2, "0.00"},
    {-0.0, 2, "0.00"},
    {10000000.0, 2, "10000000.00"},
    {10000000.5, 2, "1E7"},
    {12345678.0, 2, "1.2E7"},
    {10000001.0, 2, "1E7"},
    {99999999.0, 2, "1E8"},
    {-25000000.0, 2, "-2.5E7"},
    {1.5e300, 0, "1.5E300"},
    {0.5, 0, "1"},
    {0.75, 3, "0.750"},
    {123.456, 0, "123"},
    {-123.456, 1, "-123.5"},
    {9.995, 2, "10.00"},
    {-9.995, 2, "-10.00"},
    {999.9999, 3, "1000.000"},
    {1.0 / 3.0, 20, "0.333333333333333000"},  // at most 18 decimals, past the 15th digit 0
};

TEST(Numeros, ValueTextsUnderBothSeparators) {
  for (char sep : {'.', ','}) {
    Separador s(sep);
    for (const caso_valor& c : casos_valor)
      EXPECT_EQ(texto_valor(c.v, c.d), con(sep, c.texto)) << c.v << " d=" << c.d << " sep " << sep;
  }
}

TEST(Numeros, HalvesGoAwayFromZero) {
  Separador s('.');
  // printf would give 2, 0.12, 0.38 and -2 here (halves to even, or the
  // binary value just below the half).
  const caso_valor casos[] = {
      {2.5, 0, "3"},      {-2.5, 0, "-3"},    {0.5, 0, "1"},       {-0.5, 0, "-1"},    {1.5, 0, "2"},
      {0.125, 2, "0.13"}, {0.375, 2, "0.38"}, {-0.125, 2, "-0.13"}, {2.675, 2, "2.68"}, {1.005, 2, "1.01"},
      {1.45, 1, "1.5"},   {0.045, 2, "0.05"},
  };
  for (const caso_valor& c : casos) EXPECT_EQ(texto_valor(c.v, c.d), c.texto) << c.v;
}

TEST(Numeros, FixedNotationForTablesIgnoresTheScientificForm) {
  Separador s(',');
  EXPECT_EQ(texto_fijo(25000000.0, 1), "25000000,0");
  EXPECT_EQ(texto_fijo(HUGE_VAL, 2), "INF");
  EXPECT_EQ(texto_fijo(-HUGE_VAL, 2), "-INF");
  EXPECT_EQ(texto_fijo(std::nan(""), 2), "NAN");
  // Beyond the fifteenth significant digit only zeros.
  EXPECT_EQ(texto_fijo(123456789.123456789, 8), "123456789,12345700");
  // Silly decimals from a file give a bounded text.
  EXPECT_EQ(texto_fijo(1.0, -5), "1");
  EXPECT_EQ(texto_fijo(1.0, 1000000), "1," + std::string(18, '0'));
}

TEST(Numeros, EquationCoefficientsAlwaysShowTheirSign) {
  Separador s('.');
  EXPECT_EQ(num_texto(2, -0.0009), "-0.00");
  EXPECT_EQ(num_texto(2, 3.0), "3.00");
  EXPECT_EQ(num_texto(2, -3.0), "-3.00");
  EXPECT_EQ(num_texto(0, -0.2), "-0");
  EXPECT_EQ(num_texto(2, 0.0), "0.00");
}

}  // namespace
