// The animation's two costs.
//
// BM_TickAnimacion: one tick of the animation on the 10,000-element figure
// of the drag benchmark, its driver now a point running on a circle with one
// playing entry: the advance, the recomputation of the whole list, the redraw
// of the drawing bitmap and the copy of a window-sized drawing area, as
// paso_animacion does it. Counter ms_tick (goal: under one 60 Hz frame,
// 16.7 ms).
//
// BM_BarraSinJugar: the CPU time the whole process uses over two seconds of
// its event loop with the main window up and the animation bar shown and
// nothing playing: /0 with an empty list and the pacer running (the pause
// pressed and released), /1 paused, /2 as the bar opens on an empty list.
// Counter cpu_pct: percent of one core (goal: under 1 %).
//
// This file's benchmarks run before the others (the files are taken in name
// order) and make the widget application the main window needs.
#include <benchmark/benchmark.h>

#include "construccion_bench.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

#include "dialogs/animacion.h"
#include "dialogs/v_animac.h"
#include "documents/ajustes.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "mainwindow/form1.h"
#include "platform/mapa_bits.h"
#include "tests/ui/entorno_prueba.h"

namespace {

constexpr int ancho = ancho_vista, alto = alto_vista;
constexpr int ancho_area = 1280, alto_area = 800;

// The driver P on a circle of radius 40 about the centre of the view, and
// 2,000 fixed anchors A; for each anchor the segment PA, its midpoint M, the
// circle of centre M through A and the line MA.
struct figura : documento_bench {
  QImage ventana{ancho_area, alto_area, QImage::Format_RGB32};
  elem* motor = nullptr;
  figura() : documento_bench(true) {
    elem* c = crea(k_circunferencia_centro_punto, libre(ancho / 2.0, alto / 2.0), libre(ancho / 2.0 + 40, alto / 2.0));
    motor = crea(k_punto_en_elemento, c);
    anade_anclas(motor, 2000);
    anade_animacion(motor, doc.animaciones);
    ganchos.repinta = [this] {
      QPainter p(&ventana);
      p.drawImage(QPoint(0, 0), dibujo.imagen(), QRect(0, 0, ancho_area, alto_area));
    };
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  }
  ~figura() {
    ganchos.repinta = nullptr;
  }
};

void BM_TickAnimacion(benchmark::State& state) {
  if (!hay_aplicacion_de_ventanas()) {
    state.SkipWithError("no widget application");
    return;
  }
  figura f;
  int n = 0;
  for (elem* e = f.doc.primero(); e; e = e->sig) ++n;
  double total = 0, giro = 0;
  using reloj = std::chrono::steady_clock;
  for (auto _ : state) {
    const double antes = f.motor->y2;
    const auto t0 = reloj::now();
    paso_animacion();
    benchmark::DoNotOptimize(f.ventana.constBits());
    total += std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
    giro += std::fabs(std::remainder(f.motor->y2 - antes, 2 * 3.141592653589793));
  }
  // The driver really ran: speed 15 moves it 2.25 units of arc a tick.
  state.counters["radianes_por_tick"] = giro / static_cast<double>(state.iterations());
  state.counters["elementos"] = n;
  state.counters["ms_tick"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TickAnimacion)->Unit(benchmark::kMillisecond)->MinTime(2.0);

double cpu_s() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_BarraSinJugar(benchmark::State& state) {
  if (!hay_aplicacion_de_ventanas()) {
    state.SkipWithError("no widget application");
    return;
  }
  carpetas_prueba carpetas;
  auto f = std::make_unique<TForm1>();
  f->setEnabled(true);
  f->resize(1040, 720);
  f->show();
  f->B_animClick(nullptr);
  TV_animac* barra = f->V_animac;
  if (state.range(0) != 2) barra->B_pausa->click();
  if (state.range(0) == 0) barra->B_pausa->click();
  const bool en_marcha = !barra->hilo_animacion->Suspended();
  // The first showing's paints and font loads are not the bar's cost.
  {
    QEventLoop bucle;
    QTimer::singleShot(500, Qt::PreciseTimer, &bucle, &QEventLoop::quit);
    bucle.exec();
  }
  double pct = 0;
  for (auto _ : state) {
    const auto w0 = std::chrono::steady_clock::now();
    const double c0 = cpu_s();
    QEventLoop bucle;
    QTimer::singleShot(2000, Qt::PreciseTimer, &bucle, &QEventLoop::quit);
    bucle.exec();
    const double c1 = cpu_s();
    const double w = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    pct = 100.0 * (c1 - c0) / w;
  }
  state.counters["cpu_pct"] = pct;
  state.counters["barra_visible"] = barra->isVisible();
  state.counters["ritmo_en_marcha"] = en_marcha;
  f.reset();
}
BENCHMARK(BM_BarraSinJugar)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
