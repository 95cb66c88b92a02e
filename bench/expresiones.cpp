// Compiling and evaluating a typical calculation: the calculator compiles
// once per Enter, while a function graph evaluates once per sample on every
// redraw of a drag, so evaluation is the figure that matters.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "kernel/estado.h"
#include "kernel/evaluacion.h"
#include "kernel/expresiones.h"

namespace {

const char* const expresion = "2*sin(a)+sqr(b^2+1)/3-abs(c)";

int compila(int32_t* postfijo) {
  char texto[128];
  std::strcpy(texto, expresion);
  quita_espacios(texto);
  a_mayusculas(texto);
  int32_t infijo[cap_codigo];
  return traduce_expresion(texto, "ABC", 0, infijo, 0) && a_postfija(infijo, postfijo) &&
         valida_postfija(postfijo);
}

void BM_compila(benchmark::State& estado) {
  int32_t postfijo[cap_codigo];
  for (auto _ : estado) benchmark::DoNotOptimize(compila(postfijo));
}
BENCHMARK(BM_compila);

void BM_evalua(benchmark::State& estado) {
  int32_t postfijo[cap_codigo];
  if (!compila(postfijo)) {
    estado.SkipWithError("does not compile");
    return;
  }
  double celdas[cap_celdas] = {};
  llena_constantes("2*SIN(A)+SQR(B^2+1)/3-ABS(C)", 3, celdas);
  celdas[1] = 0.5;
  celdas[2] = 3.0;
  celdas[3] = -1.0;
  for (auto _ : estado) benchmark::DoNotOptimize(evalua(postfijo, celdas, 0.0, 3, nullptr));
}
BENCHMARK(BM_evalua);

void BM_evalua_constante(benchmark::State& estado) {
  for (auto _ : estado) {
    std::string t = "3*(2+1)-sin(30)^2";
    double v;
    benchmark::DoNotOptimize(evalua_constante(t, v));
  }
}
BENCHMARK(BM_evalua_constante);

}  // namespace
