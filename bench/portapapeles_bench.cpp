// Copy and paste of a 10,001-element figure through the main window's
// commands: the copy (the text for the system clipboard, the marking of the
// selection and its ancestors, the copy into the element clipboard) and the
// paste (the undo snapshot, the copy appended to the document, the move, the
// recomputation and the redraw of the doubled figure, everything pasted
// highlighted); select all, and the undo of a paste. Goals: the copy under
// 50 ms, the paste under 100 ms (counter ms_pegado), select all under 50 ms
// (ms_seleccion) and the undo of a paste under 50 ms (ms_deshacer). For the
// figures of a real window run under Xvfb with a 1920x1080 screen
// (QT_QPA_PLATFORM=xcb): the drawing bitmap is the size of the screen.
#include <benchmark/benchmark.h>

#include "construccion_bench.h"

#include <QApplication>
#include <QScreen>
#include <chrono>
#include <cmath>
#include <memory>

#include "drawing/redibujo.h"
#include "kernel/documento.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/numeracion.h"
#include "kernel/recalculo.h"
#include "mainwindow/form1.h"
#include "tests/ui/entorno_prueba.h"

namespace {

// The main window, as large as the screen, with a free point P and 2,500
// groups of four in its document: a point A, the segment PA, its midpoint
// M and the circle of centre M through A; all selected.
struct ventana_grande {
  carpetas_prueba carpetas;
  std::unique_ptr<TForm1> f;
  int elementos = 0;
  ventana_grande() {
    f = std::make_unique<TForm1>();
    f->setEnabled(true);
    const QSize pantalla = QGuiApplication::primaryScreen()->availableSize();
    f->resize(std::max(1040, pantalla.width()), std::max(720, pantalla.height()));
    f->show();
    elem_nuevo->x = 0;
    elem_nuevo->y = 0;
    elem* p = crea(k_punto_libre);
    for (int g = 0; g < 2500; ++g) {
      elem_nuevo->x = -700 + (g % 50) * 28;
      elem_nuevo->y = -380 + (g / 50) * 15;
      elem* a = crea(k_punto_libre);
      crea(k_segmento, p, a);
      elem* m = crea(k_punto_medio, p, a);
      crea(k_circunferencia_centro_punto, m, a);
    }
    elementos = longitud_lista(doc_actual->primero());
    recalcula_lista(doc_actual->primero(), nullptr);
    selecciona_todo(1);
    QApplication::processEvents();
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
    // Each paste lands at the same place, as the first one does.
    d->num_pegados = 1;
    state.ResumeTiming();
  }
  state.counters["elementos"] = v.elementos;
  state.counters["pegados"] = pegados;
  state.counters["ms_pegado"] = total / static_cast<double>(state.iterations());
  state.counters["ms_redibujo"] = redibujo / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PegarFigura)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Select all (Ctrl+A) from nothing selected: the mode change, the selection
// and the redraw with every element highlighted.
void BM_SeleccionaTodo(benchmark::State& state) {
  if (!hay_aplicacion_de_ventanas()) {
    state.SkipWithError("no widget application");
    return;
  }
  ventana_grande v;
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    selecciona_todo(0);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    v.f->M_selec_todoClick(nullptr);
    total += ms_desde(t0);
  }
  int seleccionados = 0;
  for (elem* e = doc_actual->primero(); e; e = e->sig) seleccionados += e->seleccionado != 0;
  state.counters["elementos"] = v.elementos;
  state.counters["seleccionados"] = seleccionados;
  state.counters["ms_seleccion"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SeleccionaTodo)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The undo of a paste of the whole figure: the exchange with the snapshot,
// the recomputation and the redraw of the figure as it was.
void BM_DeshacerPegado(benchmark::State& state) {
  if (!hay_aplicacion_de_ventanas()) {
    state.SkipWithError("no widget application");
    return;
  }
  ventana_grande v;
  v.f->M_copiarClick(nullptr);
  Documento_orva* d = doc_actual;
  double total = 0;
  int tras = 0;
  for (auto _ : state) {
    state.PauseTiming();
    d->num_pegados = 1;
    v.f->M_pegarClick(nullptr);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    v.f->M_undoClick(nullptr);
    total += ms_desde(t0);
    state.PauseTiming();
    tras = longitud_lista(d->primero());
    // The pasted figure the snapshot now holds is dropped, as a new edit
    // would drop it.
    libera_lista_elementos(d->lista_deshacer.primero);
    d->lista_deshacer.primero = d->lista_deshacer.ultimo = nullptr;
    d->hay_deshacer = 0;
    state.ResumeTiming();
  }
  state.counters["elementos"] = v.elementos;
  state.counters["tras_deshacer"] = tras;
  state.counters["ms_deshacer"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DeshacerPegado)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
