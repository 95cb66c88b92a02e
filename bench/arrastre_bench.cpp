// One step of dragging a free point that drives a figure of 1,000, 1,333,
// 10,000 or 100,000 elements: the move, the recomputation of the marked
// elements, the redraw of the drawing bitmap and the copy of the drawing
// area to a window-sized image, as the mouse-move handler does it. The drag
// is left to itself: once its antialiased steps could not keep up at 30 Hz
// it falls back to the quick strokes, as in the program. Goals: 1,000 under
// 8 ms and 10,000 under 16.7 ms on 8 cores (under 33 ms with
// `taskset -c 0,1`), both antialiased from the first step to the last
// (pasos_rapidos 0); 100,000 under 50 ms on 8 cores, falling back allowed.
// 1,333 is the figure whose processor time per step (ms_cpu) is weighed
// against another geometry program's on the same figure: at most 0.15 of
// it (scripts/compara_arrastre.sh weighs the drag in the real window).
// Counters: ms_paso, milliseconds per step; ms_cpu the processor time of
// all the threads per step; pasos_rapidos the steps drawn with the quick
// strokes; rapido_al_final whether the drag had fallen back by its last
// step; ms_primer_paso the first step of the last run, which should cost
// what the others do; hilos the threads the redraw may use.
#include <benchmark/benchmark.h>

#include "construccion_bench.h"

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

#include "documents/ajustes.h"
#include "documents/deshacer.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/recalculo.h"
#include "drawing/redibujo_movimiento.h"
#include "control/arrastre.h"
#include "platform/mapa_bits.h"
#include "platform/trazo_suave.h"

namespace {

constexpr int ancho = ancho_vista, alto = alto_vista;

// The processor time of the whole process, every thread's, in milliseconds.
double ms_cpu_proceso() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
// The window's drawing area, copied at every step.
constexpr int ancho_area = 1280, alto_area = 800;

// The driver P and n fixed anchors A (5 n + 1 elements); for each anchor
// the segment PA, its midpoint M, the circle of centre M through A and the
// line MA: every element but the anchors follows P.
struct figura : documento_bench {
  elem* motor = nullptr;
  explicit figura(int anclas = 2000) : documento_bench(true) {
    motor = libre(ancho / 2.0, alto / 2.0);
    anade_anclas(motor, anclas);
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    // The window's paint finishes the picture before any drag can start.
    dibujo.imagen();
    elem_bajo_cursor[0] = motor;
    elem_bajo_cursor[1] = nullptr;
    prepara_arrastre({motor->x, motor->y});
    arrastrando = 1;
  }
  ~figura() {
    arrastrando = 0;
    elem_bajo_cursor[0] = nullptr;
    // The undo snapshot the drag's start took goes with the document.
    libera_lista_elementos(doc.lista_deshacer.primero);
    doc.lista_deshacer = lista_elem{};
    doc.hay_deshacer = 0;
    doc_copia_paso = nullptr;
  }
};

void BM_PasoArrastre(benchmark::State& state) {
  figura f(static_cast<int>(state.range(0)) / 5);
  int n = 0, marcados = 0, dibujables = 0, rapidos = 0;
  for (elem* e = f.doc.primero(); e; e = e->sig) {
    ++n;
    marcados += e->marca != 0;
    dibujables += es_dibujable(e);
  }
  QImage ventana(ancho_area, alto_area, QImage::Format_RGB32);
  double total = 0, cpu = 0, primero = 0;
  int paso = 0;
  using reloj = std::chrono::steady_clock;
  for (auto _ : state) {
    const double t = ++paso * 0.05;
    const punto W = {ancho / 2.0 + 40 * std::cos(t), alto / 2.0 + 40 * std::sin(t)};
    rapidos += arrastre_rapido != 0;
    const double c0 = ms_cpu_proceso();
    const auto t0 = reloj::now();
    paso_arrastre(W);
    {
      QPainter p(&ventana);
      p.drawImage(QPoint(0, 0), f.dibujo.imagen(), QRect(0, 0, ancho_area, alto_area));
    }
    benchmark::DoNotOptimize(ventana.constBits());
    const double ms = std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
    if (paso == 1) primero = ms;
    total += ms;
    cpu += ms_cpu_proceso() - c0;
  }
  {
    const QImage& im = f.dibujo.imagen();
    int distintos = 0;
    const QRgb fondo = im.pixel(0, 0);
    for (int y = 0; y < alto; y += 3)
      for (int x = 0; x < ancho; x += 3) distintos += im.pixel(x, y) != fondo;
    // Ink on every ninth pixel: the step really drew the figure.
    state.counters["pixeles_tinta"] = distintos;
  }
  state.counters["elementos"] = n;
  state.counters["marcados"] = marcados;
  state.counters["dibujables"] = dibujables;
  state.counters["ms_paso"] = total / static_cast<double>(state.iterations());
  state.counters["ms_primer_paso"] = primero;
  // With every thread busy, the step would take about ms_cpu / hilos; a
  // step far longer than that waited for a shared machine's processors.
  state.counters["ms_cpu"] = cpu / static_cast<double>(state.iterations());
  state.counters["hilos"] = plataforma::hilos_de_dibujo();
  state.counters["pasos_rapidos"] = rapidos;
  state.counters["rapido_al_final"] = arrastre_rapido;
}
// The same step's parts apart: the move and recomputation alone, and the
// redraw alone, to show where the time goes.
void BM_PasoArrastrePartes(benchmark::State& state) {
  figura f;
  double t_calculo = 0, t_dibujo = 0;
  int paso = 0;
  using reloj = std::chrono::steady_clock;
  for (auto _ : state) {
    const double t = ++paso * 0.05;
    f.motor->x = ancho / 2.0 + 40 * std::cos(t);
    f.motor->y = alto / 2.0 + 40 * std::sin(t);
    const auto t0 = reloj::now();
    for (elem* e = f.doc.primero(); e; e = e->sig)
      if (e->marca) recalcula(e);
    const auto t1 = reloj::now();
    dibuja_todo(lienzo_dibujo(), nullptr);
    benchmark::DoNotOptimize(f.dibujo.imagen().constBits());
    const auto t2 = reloj::now();
    t_calculo += std::chrono::duration<double, std::milli>(t1 - t0).count();
    t_dibujo += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_recalculo"] = t_calculo / n;
  state.counters["ms_redibujo"] = t_dibujo / n;
}
BENCHMARK(BM_PasoArrastrePartes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK(BM_PasoArrastre)
    ->ArgName("elementos")
    ->Arg(1000)
    ->Arg(1333)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
