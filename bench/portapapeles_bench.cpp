// Copy and paste of a 10,000-element figure through the main window's
// commands: the copy (the text for the system clipboard, the marking of the
// selection and its ancestors, the copy into the element clipboard) and the
// paste (the undo snapshot, the copy appended to the document, the move, the
// recomputation and the redraw of the doubled figure). Goal: under 50 ms each.
#include <benchmark/benchmark.h>

#include "construccion_bench.h"

#include <QApplication>
#include <chrono>
#include <memory>

#include "drawing/redibujo.h"
#include "kernel/documento.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/numeracion.h"
#include "mainwindow/form1.h"
#include "tests/ui/entorno_prueba.h"

namespace {

// The main window with 2,000 groups of five in its document: two free
// points, their segment, its midpoint and their distance; all selected.
struct ventana_grande {
  carpetas_prueba carpetas;
  std::unique_ptr<TForm1> f;
  int elementos = 0;
  ventana_grande() {
    f = std::make_unique<TForm1>();
    f->setEnabled(true);
    f->resize(1040, 720);
    f->show();
    for (int g = 0; g < 2000; ++g) {
      elem_nuevo->x = -600 + (g % 100) * 12;
      elem_nuevo->y = -300 + (g / 100) * 30;
      elem* a = crea(k_punto_libre);
      elem_nuevo->x += 9;
      elem_nuevo->y += 14;
      elem* b = crea(k_punto_libre);
      crea(k_segmento, a, b);
      crea(k_punto_medio, a, b);
      crea(k_distancia_puntos, a, b);
    }
    elementos = longitud_lista(doc_actual->primero());
    selecciona_todo(1);
  }
};

double ms_desde(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_CopiarFigura(benchmark::State& state) {
  if (!hay_aplicacion_de_ventanas()) {
    state.SkipWithError("no widget application");
    return;
  }
  ventana_grande v;
  double total = 0;
  for (auto _ : state) {
    selecciona_todo(1);
    const auto t0 = std::chrono::steady_clock::now();
    v.f->M_copiarClick(nullptr);
    total += ms_desde(t0);
  }
  state.counters["elementos"] = v.elementos;
  state.counters["copiados"] = longitud_lista(v.f->portapapeles_elem.primero);
  state.counters["ms_copia"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CopiarFigura)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_PegarFigura(benchmark::State& state) {
  if (!hay_aplicacion_de_ventanas()) {
    state.SkipWithError("no widget application");
    return;
  }
  ventana_grande v;
  v.f->M_copiarClick(nullptr);
  Documento_orva* d = doc_actual;
  elem* cola = d->ultimo();
  double total = 0, redibujo = 0;
  int pegados = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    v.f->M_pegarClick(nullptr);
    total += ms_desde(t0);
    state.PauseTiming();
    // What of it is the recomputation and redraw of the doubled figure.
    const auto t1 = std::chrono::steady_clock::now();
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    redibujo += ms_desde(t1);
    // Back to the figure as it was before the next paste.
    pegados = longitud_lista(cola->sig);
    libera_lista_elementos(cola->sig);
    cola->sig = nullptr;
    d->ultimo() = cola;
    libera_lista_elementos(d->lista_deshacer.primero);
    d->lista_deshacer.primero = d->lista_deshacer.ultimo = nullptr;
    d->hay_deshacer = 0;
    state.ResumeTiming();
  }
  state.counters["elementos"] = v.elementos;
  state.counters["pegados"] = pegados;
  state.counters["ms_pegado"] = total / static_cast<double>(state.iterations());
  state.counters["ms_redibujo"] = redibujo / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PegarFigura)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
