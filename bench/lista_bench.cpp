// Filling the construction list for the 10,000-element figure of the drag
// benchmark (2,000 named anchors, each with a segment to the driver, its
// midpoint, a circle and a line): the rows, their numbers and their second
// texts, as the list does each time it is shown and after each edit from it.
// Counter ms_llenado (goal: under 50 ms). The list's opening from the main
// window is weighed with the other windows' in aperturas_bench.cpp.
#include <benchmark/benchmark.h>

#include "construccion_bench.h"

#include <QApplication>
#include <chrono>

#include "dialogs/v_lista.h"
#include "documents/ajustes.h"
#include "documents/textos.h"
#include "kernel/documento.h"
#include "kernel/memoria.h"

namespace {

struct figura {
  Documento_orva doc;
  figura() {
    inicia_tablas_tipo();
    opciones_por_defecto(1);
    textos_por_defecto(datos_form1);
    doc_actual = &doc;
    figura_de_lista(true);
  }
  ~figura() {
    libera_lista_elementos(doc.primero());
    doc_actual = nullptr;
  }
};

void BM_LlenaListaConstruccion(benchmark::State& state) {
  if (!hay_aplicacion_de_ventanas()) {
    state.SkipWithError("no widget application");
    return;
  }
  figura f;
  TV_lista v;
  double total = 0;
  using reloj = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto t0 = reloj::now();
    v.llena_lista();
    benchmark::DoNotOptimize(v.ListBox1->count());
    total += std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
  }
  state.counters["filas"] = v.ListBox1->count();
  state.counters["ms_llenado"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LlenaListaConstruccion)->Unit(benchmark::kMillisecond);

}  // namespace
