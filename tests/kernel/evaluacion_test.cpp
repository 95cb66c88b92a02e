// Calculations and functions from text to value and dimension: the compiler,
// the evaluator in each angle unit and the dimension analysis, run over
// calculation and function elements built as the element factory builds
// them, with segment lengths, an angle, a dimensionless parameter and an area
// as variables and four document functions.
#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ayuda_expresiones.h"
#include "kernel/constantes.h"
#include "kernel/evaluacion.h"
#include "kernel/unidades.h"
#include "kernel/validacion.h"
#include "platform/matematicas.h"

namespace {

enum esperado { invalida, falla, vale };
constexpr int todas = -1;  // the same in radians, degrees and grads

struct caso {
  const char* texto;
  int unidad;  // 0 radians, 1 degrees, 2 grads, or todas
  esperado resultado;
  double valor;
  int dimension;
  int forma = 0;
  double x = 0.0;
};

// A = 3 and B = 4 are segment lengths, C = 30 an angle value, D = -8 a
// parameter, E = 2 a polygon area. F1(x) = x^2, F2(x) = 1/x,
// F3(x) = F1(x) + 1, F4(x) = A*x.
const caso casos[] = {
    // Precedence and associativity.
    {"2^3^2", todas, vale, 64, 0},
    {"-2^2", todas, vale, -4, 0},
    {"2*-3", todas, vale, -6, 0},
    {"2-3", todas, vale, -1, 0},
    {"(2)-3", todas, vale, -1, 0},
    {"2-3-4", todas, vale, -5, 0},
    {"8/4/2", todas, vale, 1, 0},
    {"2+3*4", todas, vale, 14, 0},
    {"(2+3)*4", todas, vale, 20, 0},
    {"2*3^2", todas, vale, 18, 0},
    {"--2", todas, vale, 2, 0},
    {"2^-1", todas, vale, 0.5, 0},
    {"(2+3", todas, vale, 5, 0},
    {"2+3)", todas, vale, 5, 0},
    {"2)*(3", todas, invalida, 0, 0},
    {"2,5*2", todas, vale, 5, 0},
    {"2.5*2", todas, vale, 5, 0},
    {"1,2,3", todas, invalida, 0, 0},
    {"1E5", todas, invalida, 0, 0},
    {"PI2", todas, invalida, 0, 0},
    {"2*PI", todas, vale, 2 * pi, 0},
    // Division, products and powers beyond 10^99.
    {"1/0", todas, falla, 0, 0},
    {"0/0", todas, falla, 0, 0},
    {"0/5", todas, vale, 0, 0},
    {"10^99", todas, vale, 1e99, 0},
    {"10^100", todas, falla, 0, 0},
    {"10^-99", todas, vale, 1e-99, 0},
    {"10^-100", todas, falla, 0, 0},
    {"0^0", todas, vale, 1, 0},
    {"0^2", todas, vale, 0, 0},
    {"0^-1", todas, falla, 0, 0},
    {"(-8)^(1/3)", todas, vale, -2, 0},
    {"(-8)^(2/3)", todas, vale, 4, 0},
    {"(-8)^0.5", todas, falla, 0, 0},
    {"(-8)^0.25", todas, falla, 0, 0},
    {"(-2)^3", todas, vale, -8, 0},
    {"(-32)^0.4", todas, vale, 4, 0},
    {"10^60*10^60", todas, falla, 0, 0},
    {"10^60*10^-30", todas, vale, 1e30, 0},
    {"10^60/10^-60", todas, falla, 0, 0},
    {"10^60/10^-30", todas, vale, 1e90, 0},
    // Functions without angles.
    {"LN(0)", todas, falla, 0, 0},
    {"LN(EXP(2))", todas, vale, 2, 0},
    {"LOG(-1)", todas, falla, 0, 0},
    {"LOG(1000)", todas, vale, 3, 0},
    {"SQR(-0,0001)", todas, falla, 0, 0},
    {"SQR(0)", todas, vale, 0, 0},
    {"SQR(16)", todas, vale, 4, 0},
    {"ABS(-3)", todas, vale, 3, 0},
    {"INT(-2.7)", todas, vale, -2, 0},
    {"FLOOR(-2.7)", todas, vale, -3, 0},
    {"CEIL(-2.2)", todas, vale, -2, 0},
    {"ROUND(2.5)", todas, vale, 3, 0},
    {"ROUND(2.4)", todas, vale, 2, 0},
    {"ROUND(-2.5)", todas, vale, -2, 0},
    {"ROUND(-2.6)", todas, vale, -3, 0},
    {"SGN(-0.5)", todas, vale, -1, 0},
    {"SGN(0)", todas, vale, 0, 0},
    {"SGN(7)", todas, vale, 1, 0},
    {"INT(2147483647,9)", todas, vale, 2147483647, 0},
    {"INT(2147483648)", todas, falla, 0, 0},
    {"INT(-2147483648)", todas, vale, -2147483648.0, 0},
    {"INT(-2147483649)", todas, falla, 0, 0},
    {"ROUND(2147483646.5)", todas, vale, 2147483647, 0},
    {"ROUND(2147483647.5)", todas, falla, 0, 0},
    {"EXP(1000)", todas, falla, 0, 0},
    {"SINH(1000)", todas, falla, 0, 0},
    {"COSH(1000)", todas, falla, 0, 0},
    {"TANH(1000)", todas, vale, 1, 0},
    {"SINH(0)+COSH(0)", todas, vale, 1, 0},
    // Sums beyond the largest double: only the fault guard sees them.
    {"EXP(709)+EXP(709)", todas, vale, 2 * std::exp(709.0), 0},
    {"EXP(709)+EXP(709)+EXP(709)", todas, falla, 0, 0},
    {"-EXP(709)-EXP(709)-EXP(709)", todas, falla, 0, 0},
    // Angles in each unit.
    {"SIN(PI)", 0, vale, 0, 0},
    {"COSEC(PI)", 0, vale, 1 / std::sin(pi), 0},
    {"COSEC(0)", todas, falla, 0, 0},
    {"SEC(0)", todas, vale, 1, 0},
    {"COTG(0)", todas, falla, 0, 0},
    {"COTG(PI/4)", 0, vale, 1, 0},
    {"TAN(PI/4)", 0, vale, 1, 0},
    {"ATAN(1)", 0, vale, pi / 4, 3},
    {"ACOS(-1)", 0, vale, pi, 3},
    {"ASIN(1,0001)", todas, falla, 0, 3},
    {"SIN(90)", 1, vale, 1, 0},
    {"ASIN(1)", 1, vale, 90, 3},
    {"COS(180)", 1, vale, -1, 0},
    {"TAN(45)", 1, vale, 1, 0},
    {"ATAN(1)", 1, vale, 45, 3},
    {"SEC(60)", 1, vale, 2, 0},
    {"COSEC(30)", 1, vale, 2, 0},
    {"COTG(45)", 1, vale, 1, 0},
    {"ACOS(0.5)", 1, vale, 60, 3},
    {"ASIN(0.5)", 1, vale, 30, 3},
    {"SIN(C)", 1, vale, 0.5, 0},
    {"C+ASIN(1)", 1, vale, 120, 3},
    {"COS(200)", 2, vale, -1, 0},
    {"SIN(100)", 2, vale, 1, 0},
    {"ASIN(1)", 2, vale, 100, 3},
    {"ATAN(1)", 2, vale, 50, 3},
    // Variables and their dimensions.
    {"A*B", todas, vale, 12, 2},
    {"A/B", todas, vale, 0.75, 0},
    {"A+B", todas, vale, 7, 1},
    {"A+2", todas, vale, 5, 0},
    {"A^2", todas, vale, 9, 2},
    {"SQR(A*B)", todas, vale, std::sqrt(12.0), 1},
    {"SQR(A)", todas, vale, std::sqrt(3.0), 0},
    {"2/A", todas, vale, 2.0 / 3, 0},
    {"E/A", todas, vale, 2.0 / 3, 1},
    {"E*A", todas, vale, 6, 0},
    {"SQR(E)", todas, vale, std::sqrt(2.0), 1},
    {"A*C", todas, vale, 90, 0},
    {"C+C", todas, vale, 60, 3},
    {"-A", todas, vale, -3, 1},
    {"ABS(A-B)", todas, vale, 1, 1},
    {"A*D", todas, vale, -24, 1},
    {"A^D", todas, vale, std::pow(3.0, -8.0), 0},
    {"A^(1+1)", todas, vale, 9, 0},
    {"D^(1/3)", todas, vale, -2, 0},
    {"2*3", todas, vale, 6, 0},
    {"A+E", todas, vale, 5, 0},
    {"a+f", todas, invalida, 0, 0},
    {"F", todas, invalida, 0, 0},
    {"G", todas, invalida, 0, 0},
    {"X", todas, invalida, 0, 0},
    // Document functions.
    {"F1(3)", todas, vale, 9, 0},
    {"F1(A)", todas, vale, 9, 2},
    {"F2(4)", todas, vale, 0.25, 0},
    {"F2(0)", todas, falla, 0, 0},
    {"F1(F2(0))", todas, falla, 0, 0},
    {"F3(2)", todas, vale, 5, 0},
    {"F4(2)", todas, vale, 6, 1},
    {"f4(b)-a", todas, vale, 9, 0},
    {"F5(1)", todas, invalida, 0, 0},
    {"F1-2", todas, invalida, 0, 0},
    // Function forms and their variable.
    {"X^2", todas, vale, 9, 0, 1, 3},
    {"(2*-X)^2", todas, vale, 36, 0, 1, 3},
    {"-(X)^2", todas, vale, 9, 0, 1, 3},
    {"-X^2", todas, vale, -9, 0, 1, 3},
    {"-SIN(X)*2", 0, vale, -2, 0, 1, pi / 2},
    {"sin(x)", 1, vale, 1, 0, 1, 90},
    {"1/X", todas, falla, 0, 0, 1, 0},
    {"A*X+F1(X)", todas, vale, 10, 0, 1, 2},
    {"Y+1", todas, vale, 2, 0, 2, 1},
    {"W*2", todas, vale, 10, 0, 3, 5},
    {"R", todas, vale, 5, 0, 4, 5},
    {"Y", todas, invalida, 0, 0, 1, 0},
    {"X", todas, invalida, 0, 0, 4, 0},
};

class Calculos : public ::testing::Test {
 protected:
  void SetUp() override {
    using prueba::crea_funcion;
    using prueba::crea_numero;
    vars = {crea_numero(k_longitud_segmento, 3, 1), crea_numero(k_longitud_segmento, 4, 1),
            crea_numero(k_valor_angulo, 30, 3), crea_numero(k_parametro, -8, 0),
            crea_numero(k_area_poligono, 2, 2)};
    funcion* f1 = crea_funcion(k_funcion, "x^2", 1, {}, {});
    funcion* f2 = crea_funcion(k_funcion, "1/x", 1, {}, {});
    funcion* f3 = crea_funcion(k_funcion, "f1(x)+1", 1, {}, {f1});
    funcion* f4 = crea_funcion(k_funcion, "a*x", 1, {vars[0]}, {});
    ASSERT_TRUE(f1 && f2 && f3 && f4);
    ASSERT_EQ(copia_valores_referencias(f4->referencias.data(), f4->n_variables, f4->celdas.data()), 1);
    funcs = {f1, f2, f3, f4};
  }
  void TearDown() override {
    for (elem* e : funcs) libera_elemento(e);
    for (elem* e : vars) libera_elemento(e);
  }

  prueba::con_documento documento;
  std::vector<elem*> vars;
  std::vector<elem*> funcs;
};

TEST_F(Calculos, TablaDeExpresiones) {
  for (const caso& c : casos) {
    for (int unidad = 0; unidad < 3; ++unidad) {
      if (c.unidad != todas && c.unidad != unidad) continue;
      documento.doc.unidad_ang = unidad;
      SCOPED_TRACE(::testing::Message() << '"' << c.texto << "\" in unit " << unidad);
      funcion* f = prueba::crea_funcion(c.forma ? k_funcion : k_calculo, c.texto, c.forma, vars, funcs);
      if (c.resultado == invalida) {
        EXPECT_EQ(f, nullptr);
        if (f) libera_elemento(f);
        continue;
      }
      ASSERT_NE(f, nullptr);
      ASSERT_EQ(copia_valores_referencias(f->referencias.data(), f->n_variables, f->celdas.data()), 1);
      f->celdas[0] = 777.0;
      int r = evalua_funcion(f, c.x);
      if (c.resultado == falla) {
        EXPECT_EQ(r, 0);
        EXPECT_EQ(f->celdas[0], 777.0);  // a failure leaves the result cell alone
      } else {
        EXPECT_EQ(r, -1);
        EXPECT_NEAR(f->celdas[0], c.valor, 1e-9 * std::max(1.0, std::fabs(c.valor)));
      }
      EXPECT_EQ(dimension_medida(f), c.forma ? 0 : c.dimension);
      libera_elemento(f);
    }
  }
}

TEST_F(Calculos, VariableSinValorNoSeEvalua) {
  funcion* f = prueba::crea_funcion(k_calculo, "A+B", 0, vars, {});
  ASSERT_NE(f, nullptr);
  vars[1]->subtipo = sin_valor;
  EXPECT_EQ(copia_valores_referencias(f->referencias.data(), f->n_variables, f->celdas.data()), 0);
  libera_elemento(f);
}

// A crafted code array from a file: the operand names a cell the element
// does not have. Evaluation and dimension analysis refuse it without reading
// outside the cells.
TEST_F(Calculos, CodigoManipuladoNoSeEjecuta) {
  funcion* f = prueba::crea_funcion(k_calculo, "A+1", 0, {vars[0]}, {});
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->n_celdas, 3);
  f->celdas[1] = 3.0;
  ASSERT_EQ(evalua_funcion(f, 0.0), -1);
  EXPECT_EQ(f->celdas[0], 4.0);
  struct {
    std::vector<int32_t> codigo;
  } manipulados[] = {
      {{-1, -3, 43, 0}},       // cell 3 of 3
      {{-1, -70, 43, 0}},
      {{-1, 1001, 0}},         // a function the element does not reference
      {{-1, -2, 43, -1, -1}},  // no terminator
      {{-1, 43, 0, 0}},        // an operator without its operands
  };
  for (auto& m : manipulados) {
    f->codigo = m.codigo;
    f->long_codigo = static_cast<int32_t>(m.codigo.size());
    f->celdas[0] = 777.0;
    EXPECT_EQ(evalua_funcion(f, 0.0), 0) << ::testing::PrintToString(m.codigo);
    EXPECT_EQ(f->celdas[0], 777.0);
    unimed u = unidad_funcion(f, unimed{});
    EXPECT_EQ(u.tipo, 0);
    EXPECT_EQ(u.exponente, 0);
  }
  libera_elemento(f);
}

// Two functions that call each other (only a damaged file can make that)
// fail instead of recursing without end.
TEST_F(Calculos, FuncionesQueSeLlamanEnBucle) {
  funcion* g = prueba::crea_funcion(k_funcion, "f1(x)+1", 1, {}, {funcs[0]});
  ASSERT_NE(g, nullptr);
  g->referencias[0] = g;
  EXPECT_EQ(evalua_funcion(g, 1.0), 0);
  unimed u = unidad_funcion(g, unimed{1, 1, 0.0});
  EXPECT_EQ(u.tipo, 0);
  libera_elemento(g);
}

// The guard depends on how the optimiser orders the arithmetic around the
// flag test: these cases matter most in the optimised build.
TEST_F(Calculos, GuardaDeComaFlotante) {
  std::string suma = "exp(709)+exp(709)+exp(709)";
  double v = 0.0;
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(evalua_constante(suma, v), 0);
  // The fault stays inside the evaluation.
  EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0);

  // A fault raised before the evaluation neither fails it nor is lost.
  std::feraiseexcept(FE_DIVBYZERO);
  std::string simple = "2+3";
  EXPECT_EQ(evalua_constante(simple, v), 1);
  EXPECT_EQ(v, 5.0);
  EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
  std::feclearexcept(FE_ALL_EXCEPT);

  // A failed library function sets error_en_calculo, which fails the whole
  // expression even when later steps would hide the value.
  std::string oculto = "0*EXP(1000)+1";
  EXPECT_EQ(evalua_constante(oculto, v), 0);
  std::string despues = "1+2";
  EXPECT_EQ(evalua_constante(despues, v), 1);  // the flag is cleared at the start
  EXPECT_EQ(plataforma::error_en_calculo, 0);
}

TEST(ExponenteRacional, FraccionesDeDenominadorImpar) {
  struct {
    double e;
    int r;
  } casos[] = {{1.0 / 3, 1}, {2.0 / 3, 2}, {0.4, 2}, {0.6, 1}, {0.2, 1}, {0.5, 0}, {0.25, 0}, {1.0 / 99, 1},
               {1.0 / 101, 0}, {-1.0 / 3, 1}, {-2.0 / 3, 2}};
  for (auto& c : casos) EXPECT_EQ(exponente_racional(c.e), c.r) << c.e;
}

TEST(EvaluaConstante, CamposDeDialogos) {
  struct {
    std::string texto;
    int ok;
    double valor;
    const char* queda;  // the text as the call leaves it
  } casos[] = {
      {"", 0, 0, ""},
      {"   ", 0, 0, "   "},
      {"2+", 0, 0, "2+"},
      {"x", 0, 0, "X"},
      {"a", 0, 0, "A"},
      {"f1(2)", 0, 0, "F1(2)"},
      {"3*(2+1)", 1, 9, "3*(2+1)"},
      {"2,5", 1, 2.5, "2,5"},
      {" sin (0) + pi ", 1, pi, "SIN(0)+PI"},
      {"  -7  ", 1, -7, "-7"},
      {std::string(101, '1'), 0, 0, nullptr},
      {std::string(100, '1'), 0, 0, nullptr},
      {std::string(99, '1'), 1, 1.1111111111111111e98, nullptr},
      {std::string(10000, '1'), 0, 0, nullptr},
      {std::string(10000, ' ') + "2" + std::string(10000, ' '), 1, 2, "2"},
      {std::string(98, '-') + "1", 0, 0, nullptr},
      {std::string(98, '(') + "1", 0, 0, nullptr},
      {"1/0", 0, 0, "1/0"},
  };
  for (auto& c : casos) {
    std::string t = c.texto;
    double v = -123.0;
    EXPECT_EQ(evalua_constante(t, v), c.ok) << c.texto.substr(0, 40);
    if (c.ok) {
      EXPECT_NEAR(v, c.valor, 1e-12 * std::max(1.0, std::fabs(c.valor))) << c.texto.substr(0, 40);
    } else {
      EXPECT_EQ(v, -123.0);
    }
    if (c.queda) {
      EXPECT_EQ(t, c.queda) << c.texto.substr(0, 40);
    }
  }
}

// Typed numbers never depend on the process locale: under a Spanish locale
// (decimal comma) both separators still read 2.5.
TEST(Locale, ComaYPuntoConLocaleEspanol) {
  std::string anterior = std::setlocale(LC_ALL, nullptr);
  const char* puesto = std::setlocale(LC_ALL, "es_ES.UTF-8");
  std::filesystem::path dir;
  if (!puesto) {
    // Not installed: build it into a private folder, which glibc reads
    // through LOCPATH at each setlocale.
    dir = std::filesystem::temp_directory_path() / ("orva_locale_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string orden = "localedef -i es_ES -f UTF-8 '" + (dir / "es_ES.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(orden.c_str()) == 0) {
      setenv("LOCPATH", dir.c_str(), 1);
      puesto = std::setlocale(LC_ALL, "es_ES.UTF-8");
    }
  }
  if (!puesto) {
    if (!dir.empty()) std::filesystem::remove_all(dir);
    GTEST_SKIP() << "no es_ES.UTF-8 locale on this machine";
  }
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");

  for (const char* texto : {"2,5", "2.5"}) {
    std::string t = texto;
    double v = 0.0;
    EXPECT_EQ(evalua_constante(t, v), 1) << texto;
    EXPECT_EQ(v, 2.5) << texto;
    v = 0.0;
    EXPECT_EQ(es_real(texto, v), 1) << texto;
    EXPECT_EQ(v, 2.5) << texto;
    std::string calc = std::string(texto) + "*2";
    int32_t post[cap_codigo];
    ASSERT_EQ(prueba::compila(calc, 0, 0, 0, post), 1);
    double celdas[cap_celdas];
    ASSERT_EQ(llena_constantes(calc.c_str(), 0, celdas), 2);
    EXPECT_EQ(celdas[1], 2.5) << texto;
  }

  std::setlocale(LC_ALL, anterior.c_str());
  if (!dir.empty()) {
    unsetenv("LOCPATH");
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
