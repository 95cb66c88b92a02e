// Integers and reals typed into dialog fields.
#include <gtest/gtest.h>

#include <string>

#include "kernel/validacion.h"

namespace {

// Accepted text is one exact spelling of a signed 32-bit value: no plus sign, no leading zeros, no
// minus zero. Spaces and control bytes around it are skipped, but byte 0xA0 is not, and a space
// between digits is refused. 2147483647 passes and 2147483648, one more, does not.
TEST(TextoTecleado, EsEntero) {
  struct {
    std::string texto;
    int ok;
  } casos[] = {
      {"12", 1},          {"-7", 1},          {"0", 1},          {"2147483647", 1}, {"-2147483648", 1},
      {" 42 ", 1},        {"\t42\r\n", 1},    {"\x01" "42\x1F", 1}, {"+5", 0},       {"007", 0},
      {"-0", 0},          {"1.0", 0},         {"12a", 0},        {"", 0},           {"   ", 0},
      {"2147483648", 0},  {"-2147483649", 0}, {"4294967296", 0}, {"99999999999999999999", 0},
      {"4 2", 0},         {"-", 0},           {"--1", 0},        {"\xA0" "1", 0},   {"08", 0},
  };
  for (auto& c : casos) EXPECT_EQ(es_entero(c.texto), c.ok) << '"' << c.texto << '"';
  int32_t v = 0;
  ASSERT_EQ(lee_entero(" -2147483648 ", v), 1);
  EXPECT_EQ(v, INT32_MIN);
}

// Comma and point both serve as the decimal separator, once at most. Empty text, a lone sign or a
// lone separator counts as 0. Length is limited too: 255 nines pass, 256 fail although a double
// could hold them.
TEST(TextoTecleado, EsReal) {
  struct {
    std::string texto;
    int ok;
    double valor;
  } casos[] = {
      {"3,5", 1, 3.5},  {"3.5", 1, 3.5},  {"-,5", 1, -0.5}, {"+2", 1, 2.0},   {" 7 ", 1, 7.0},
      {"1.", 1, 1.0},   {"", 1, 0.0},     {"-", 1, 0.0},    {",", 1, 0.0},    {"0012", 1, 12.0},
      {"1e3", 0, 0},    {"1.2.3", 0, 0},  {"1,2.3", 0, 0},  {"--1", 0, 0},    {"+-1", 0, 0},
      {"1 2", 0, 0},    {"abc", 0, 0},    {"1\xB5", 0, 0},
      {std::string(255, '9'), 1, 1e255}, {std::string(256, '9'), 0, 0},
  };
  for (auto& c : casos) {
    // A value no row expects, so a refused text that still wrote its result shows up.
    double v = -123.0;
    EXPECT_EQ(es_real(c.texto, v), c.ok) << '"' << c.texto << '"';
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.valor) << '"' << c.texto << '"';
    } else {
      EXPECT_EQ(v, -123.0) << "value written on failure";
    }
  }
}

}  // namespace
