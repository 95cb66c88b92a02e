// Reading the text editor into a text element (lee_texto_ventana) for one
// pasted line of n characters, n from 12,800 to 204,800: the cuts into lines
// a file can hold and the runs. Counter ns_caracter: the time per character,
// which stays flat when the reading is linear in the text's length (goal: a
// 204,800-character line well under a second).
#include <benchmark/benchmark.h>

#include "construccion_bench.h"

#include <QApplication>
#include <QTextEdit>
#include <chrono>

#include "dialogs/v_texto.h"
#include "kernel/fabrica.h"
#include "kernel/memoria.h"

namespace {

void BM_LeeTextoLineaLarga(benchmark::State& state) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    state.SkipWithError("no widget application");
    return;
  }
  const int n = static_cast<int>(state.range(0));
  QString linea;
  linea.reserve(n);
  for (int i = 0; i < n; ++i) linea += QChar(u'a' + i % 26);
  documento_bench d(true);
  TVTexto v(nullptr);
  VTexto = &v;
  v.Memo1->setPlainText(QStringLiteral("x"));
  elem_nuevo->tipo = k_texto;
  elem* t = crea_elemento(elem_nuevo);
  double segundos = 0;
  for (auto _ : state) {
    v.Memo1->setPlainText(linea);
    const auto a = std::chrono::steady_clock::now();
    lee_texto_ventana_editor(t);
    segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    benchmark::DoNotOptimize(como<texto>(t)->n_tramos);
  }
  state.counters["ns_caracter"] = segundos * 1e9 / (static_cast<double>(state.iterations()) * n);
  VTexto = nullptr;
}
BENCHMARK(BM_LeeTextoLineaLarga)->Arg(12800)->Arg(51200)->Arg(204800)->Unit(benchmark::kMillisecond);

}  // namespace
