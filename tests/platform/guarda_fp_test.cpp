// The floating-point fault guard, checked in the optimised build too: GCC
// moves divisions past the flag test unless results are pinned.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/guarda_fp.h"
#include "platform/matematicas.h"

namespace {

using namespace plataforma;

// All five share one signature so that the table can hold them as plain function pointers; those
// that need a single operand ignore the second.
double divide(double a, double b) { return a / b; }
double raiz(double a, double) { return std::sqrt(a); }
double logaritmo(double a, double) { return std::log(a); }
double exponencial(double a, double) { return std::exp(a); }
double suma(double a, double b) { return a + b * 0.5; }

TEST(GuardaFp, FallosYCuentasNormales) {
  struct caso {
    const char* que;
    double (*f)(double, double);
    double a, b;
    int fallo;
  };
  // Division by zero, an invalid operand and overflow, as in exp(1000), count as faults. A merely
  // rounded result such as sqrt(2) does not.
  const caso casos[] = {
      {"1/0", divide, 1, 0, 1},          {"0/0", divide, 0, 0, 1},
      {"sqrt(-1)", raiz, -1, 0, 1},      {"log(0)", logaritmo, 0, 0, 1},
      {"exp(1000)", exponencial, 1000, 0, 1},
      {"3/4", divide, 3, 4, 0},          {"sqrt(2)", raiz, 2, 0, 0},
      {"1+1", suma, 1, 2, 0},            {"exp(1)", exponencial, 1, 0, 0},
  };
  for (const caso& c : casos) {
    // Neither of the expected values, so a check that never stores its outcome fails the row.
    int fallo = -1;
    fp_comprueba(fallo, c.f, c.a, c.b);
    EXPECT_EQ(fallo, c.fallo) << c.que;
  }
}

TEST(GuardaFp, ElGuardaAnidadoDejaElExteriorComoEstaba) {
  guarda_fp exterior;
  // Volatile operands and results keep the division at run time; folded or dropped by the
  // compiler, it would raise no flag.
  volatile double cero = 0.0;
  volatile double r = 1.0 / cero;
  (void)r;
  ASSERT_TRUE(exterior.fallo() & FE_DIVBYZERO);
  {
    // The inner guard lives only to the closing brace, and the last two checks need it already
    // destroyed. It raises a different flag from the outer one, so a leak can be told from the
    // fault that was there before.
    guarda_fp interior;
    EXPECT_EQ(interior.fallo(), 0) << "the inner guard starts clean";
    volatile double m = -1.0;
    volatile double s = std::sqrt(m);
    (void)s;
    EXPECT_TRUE(interior.fallo() & FE_INVALID);
  }
  EXPECT_TRUE(exterior.fallo() & FE_DIVBYZERO);
  EXPECT_FALSE(exterior.fallo() & FE_INVALID) << "the inner fault does not leak out";
}

TEST(GuardaFp, FuncionesMatematicasDanCeroYMarcanElError) {
  struct caso {
    const char* que;
    double (*f)();
    double valor;
    int error;
  };
  const caso casos[] = {
      {"sqrt(-4)", [] { return mat_sqrt(-4); }, 0.0, 1},
      {"log(0)", [] { return mat_log(0); }, 0.0, 1},
      {"exp(1000)", [] { return mat_exp(1000); }, 0.0, 1},
      {"acos(2)", [] { return mat_acos(2); }, 0.0, 1},
      {"pow(0,-1)", [] { return mat_pow(0, -1); }, 0.0, 1},
      {"sqrt(9)", [] { return mat_sqrt(9); }, 3.0, 0},
      {"pow(2,10)", [] { return mat_pow(2, 10); }, 1024.0, 0},
      {"cos(0)", [] { return mat_cos(0); }, 1.0, 0},
  };
  for (const caso& c : casos) {
    // The flag is shared by all the calls, so it is cleared for each row: sqrt(9) expects 0 right
    // after pow(0,-1) has set it to 1.
    error_en_calculo = 0;
    EXPECT_DOUBLE_EQ(c.f(), c.valor) << c.que;
    EXPECT_EQ(error_en_calculo, c.error) << c.que;
  }
  // Leaves the flag clear for later code even when a row has failed.
  error_en_calculo = 0;
}

}  // namespace
