/*
 * Runs the C library's maths functions so that a failure yields 0.0 and a set flag instead of an
 * infinity or a NaN. Each mat_ function hands a plain double wrapper to a guarded caller, which
 * makes the call while a guarda_fp is alive and then checks the result. Nothing here clears
 * error_en_calculo, so one failure stays visible through later calls that succeed.
 */
#include "platform/matematicas.h"

#include <cmath>

#include "platform/guarda_fp.h"

namespace plataforma {

int error_en_calculo = 0;

// Kept out of line and opaque to the optimiser so the call cannot move past
// the flag test (clang has no noipa: it gets the function unoptimised).
#if defined(__clang__)
#define ORVA_OPACA __attribute__((noinline, optnone))
#else
#define ORVA_OPACA __attribute__((noipa))
#endif

ORVA_OPACA double mat_protegida(double (*f)(double), double x) {
  guarda_fp g;
  fp_lava(x);
  double r = f(x);
  fp_fija(r);
  // A non-finite r fails even if the guard reports nothing: exp(1000) overflows to infinity, so it
  // gives 0.0 and sets the flag.
  if (g.fallo() || !std::isfinite(r)) {
    error_en_calculo = 1;
    return 0.0;
  }
  return r;
}

ORVA_OPACA double mat_protegida2(double (*f)(double, double), double x, double y) {
  guarda_fp g;
  fp_lava(x);
  fp_lava(y);
  double r = f(x, y);
  fp_fija(r);
  if (g.fallo() || !std::isfinite(r)) {
    error_en_calculo = 1;
    return 0.0;
  }
  return r;
}

namespace {
double f_sqrt(double x) { return std::sqrt(x); }
double f_log(double x) { return std::log(x); }
double f_log10(double x) { return std::log10(x); }
double f_exp(double x) { return std::exp(x); }
double f_sin(double x) { return std::sin(x); }
double f_cos(double x) { return std::cos(x); }
double f_tan(double x) { return std::tan(x); }
double f_asin(double x) { return std::asin(x); }
double f_acos(double x) { return std::acos(x); }
double f_atan(double x) { return std::atan(x); }
double f_pow(double x, double y) { return std::pow(x, y); }
}  // namespace

double mat_sqrt(double x) { return mat_protegida(f_sqrt, x); }
double mat_log(double x) { return mat_protegida(f_log, x); }
double mat_log10(double x) { return mat_protegida(f_log10, x); }
double mat_exp(double x) { return mat_protegida(f_exp, x); }
double mat_sin(double x) { return mat_protegida(f_sin, x); }
double mat_cos(double x) { return mat_protegida(f_cos, x); }
double mat_tan(double x) { return mat_protegida(f_tan, x); }
double mat_asin(double x) { return mat_protegida(f_asin, x); }
double mat_acos(double x) { return mat_protegida(f_acos, x); }
double mat_atan(double x) { return mat_protegida(f_atan, x); }
// A negative base with a fractional exponent fails: (-8, 1.0 / 3) is NaN in std::pow, so the
// result is 0.0, not -2.
double mat_pow(double x, double y) { return mat_protegida2(f_pow, x, y); }

}  // namespace plataforma
