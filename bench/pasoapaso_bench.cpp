// One step of the step-by-step replay on a figure of 10,000 elements: the
// next step found, its drawing (dibuja_paso: the elements up to it
// recomputed and drawn with their name labels; the whole figure at the last
// step) and the drawing area copied to a window-sized image, as the
// replay's timer and forward button do it. First arg: 0 a step in the middle
// of the construction, 1 the step onto the last one. Second arg: 1 the
// timer's (or a track-bar drag's) steps, drawn with the quick strokes of a
// moving figure; 0 a step by hand, drawn in full. Counter: milliseconds per
// step (goal: under one 60 Hz frame, 16.7 ms, for the timer's steps).
#include <benchmark/benchmark.h>

#include "construccion_bench.h"

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cmath>

#include "dialogs/pap.h"
#include "documents/ajustes.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "platform/mapa_bits.h"

namespace {

constexpr int ancho = ancho_vista, alto = alto_vista;
constexpr int ancho_area = 1280, alto_area = 800;

// A driver point P and 2,000 anchors A; for each anchor the segment PA, its
// midpoint M, the circle of centre M through A and the line MA.
struct figura : documento_bench {
  figura() : documento_bench(true) {
    elem* motor = libre(ancho / 2.0, alto / 2.0);
    anade_anclas(motor, 2000);
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    num_pasos = numero_de_pasos();
    paso_inicial = primer_paso(doc.primero());
    paso_final = paso_anterior(nullptr);
  }
  ~figura() {
    lista_excluidos[0] = nullptr;
    paso_inicial = paso_final = paso_actual = nullptr;
  }
};

void BM_PasoAPaso(benchmark::State& state) {
  figura f;
  const bool al_ultimo = state.range(0) != 0;
  const int en_movimiento = static_cast<int>(state.range(1));
  // The step the forward button starts from.
  elem* desde = al_ultimo ? paso_anterior(paso_final) : paso_n(num_pasos / 2);
  QImage ventana(ancho_area, alto_area, QImage::Format_RGB32);
  double total = 0;
  using reloj = std::chrono::steady_clock;
  for (auto _ : state) {
    paso_actual = desde;
    const auto t0 = reloj::now();
    paso_actual = primer_paso(paso_actual->sig);
    dibuja_paso(paso_actual, en_movimiento);
    lista_excluidos[0] = paso_actual;
    lista_excluidos[1] = nullptr;
    {
      QPainter p(&ventana);
      p.drawImage(QPoint(0, 0), f.dibujo.imagen(), QRect(0, 0, ancho_area, alto_area));
    }
    benchmark::DoNotOptimize(ventana.constBits());
    total += std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
  }
  int n = 0;
  for (elem* e = f.doc.primero(); e; e = e->sig) ++n;
  state.counters["elementos"] = n;
  state.counters["pasos"] = num_pasos;
  state.counters["ms_paso"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PasoAPaso)->Args({0, 1})->Args({1, 1})->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
