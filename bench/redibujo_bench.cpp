// A full redraw of a figure of 1,000 and of 10,000 elements (points,
// segments, circles and lines) into a 1920x1080 bitmap, against drawing the
// same primitives straight with QPainter. Counters: milliseconds per frame
// for each and their ratio (goal: at most 1.3). BM_RedibujoSeleccionado:
// the same redraw with every element selected (each highlighted under a
// 3-pixel pen, each point under a disc of 7) against the plain redraw
// (goal: ratio at most 1.5).
#include <benchmark/benchmark.h>

#include "construccion_bench.h"

#include <QImage>
#include <QPainter>
#include <chrono>
#include <ctime>
#include <random>
#include <vector>

#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/memoria.h"
#include "platform/mapa_bits.h"

namespace {

constexpr int ancho = ancho_vista, alto = alto_vista;

struct figura : documento_bench {
  explicit figura(int n) : documento_bench(false) {
    std::mt19937 azar(12345);
    std::uniform_real_distribution<double> x(0, ancho), y(0, alto), r(5, 200);
    for (int i = 0; i < n; ++i) {
      elem* e = nuevo_elem();
      const int k = i % 10;
      e->tipo = k < 4 ? k_punto_libre : (k < 7 ? k_segmento : (k < 9 ? k_circunferencia_centro_punto : k_recta_por_2_puntos));
      e->x = x(azar);
      e->y = y(azar);
      e->x2 = e->tipo == k_circunferencia_centro_punto ? e->x + r(azar) : x(azar);
      e->y2 = e->tipo == k_circunferencia_centro_punto ? e->y : y(azar);
      e->color = static_cast<int32_t>(azar() & 0xFFFFFF);
      e->estilo = e->tipo == k_punto_libre ? 2 : 1;
      e->subtipo = -1;
      if (!doc.primero())
        doc.primero() = e;
      else
        doc.ultimo()->sig = e;
      doc.ultimo() = e;
    }
  }
  // The same primitives straight onto a QImage: what a redraw cannot beat.
  void directo(QImage& im) const {
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(im.rect(), Qt::white);
    p.setBrush(Qt::NoBrush);
    for (const elem* e = doc.lista_elementos.primero; e; e = e->sig) {
      const QColor c(e->color & 0xFF, (e->color >> 8) & 0xFF, (e->color >> 16) & 0xFF);
      const QPointF a(e->x + 0.5, alto - e->y + 0.5), b(e->x2 + 0.5, alto - e->y2 + 0.5);
      QPen pen(c, 1);
      pen.setCapStyle(Qt::FlatCap);
      p.setPen(pen);
      switch (e->tipo) {
        case k_punto_libre:
          p.setBrush(c);
          p.drawEllipse(a, 2, 2);
          p.setBrush(Qt::NoBrush);
          break;
        case k_segmento: p.drawLine(a, b); break;
        case k_circunferencia_centro_punto: p.drawEllipse(a, e->x2 - e->x, e->x2 - e->x); break;
        default: {
          // The line across the whole bitmap.
          const QLineF l(a, b);
          const QPointF d = (b - a) / std::max(1.0, l.length()) * 4000.0;
          p.drawLine(a - d, a + d);
        }
      }
    }
  }
};

void BM_Redibujo(benchmark::State& state) {
  figura f(static_cast<int>(state.range(0)));
  QImage directa(ancho, alto, QImage::Format_RGB32);
  double t_orva = 0, t_qt = 0;
  using reloj = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = reloj::now();
    dibuja_todo(lienzo_dibujo(), nullptr);
    benchmark::DoNotOptimize(f.dibujo.imagen().constBits());
    auto t1 = reloj::now();
    f.directo(directa);
    benchmark::DoNotOptimize(directa.constBits());
    auto t2 = reloj::now();
    t_orva += std::chrono::duration<double, std::milli>(t1 - t0).count();
    t_qt += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_redibujo"] = t_orva / n;
  state.counters["ms_qpainter"] = t_qt / n;
  state.counters["razon"] = t_qt > 0 ? t_orva / t_qt : 0;
}
BENCHMARK(BM_Redibujo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The processor time of the whole process, every thread's, in milliseconds.
double ms_cpu_proceso() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void BM_RedibujoSeleccionado(benchmark::State& state) {
  figura f(static_cast<int>(state.range(0)));
  double t_normal = 0, t_seleccion = 0, cpu_normal = 0, cpu_seleccion = 0;
  using reloj = std::chrono::steady_clock;
  auto selecciona = [&](int v) {
    for (elem* e = f.doc.primero(); e; e = e->sig) e->seleccionado = v;
  };
  for (auto _ : state) {
    selecciona(0);
    const double c0 = ms_cpu_proceso();
    auto t0 = reloj::now();
    dibuja_todo(lienzo_dibujo(), nullptr);
    benchmark::DoNotOptimize(f.dibujo.imagen().constBits());
    auto t1 = reloj::now();
    const double c1 = ms_cpu_proceso();
    selecciona(1);
    const double c2 = ms_cpu_proceso();
    auto t2 = reloj::now();
    dibuja_todo(lienzo_dibujo(), nullptr);
    benchmark::DoNotOptimize(f.dibujo.imagen().constBits());
    auto t3 = reloj::now();
    cpu_normal += c1 - c0;
    cpu_seleccion += ms_cpu_proceso() - c2;
    t_normal += std::chrono::duration<double, std::milli>(t1 - t0).count();
    t_seleccion += std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_redibujo"] = t_normal / n;
  state.counters["ms_seleccionado"] = t_seleccion / n;
  state.counters["razon"] = t_normal > 0 ? t_seleccion / t_normal : 0;
  // The same in processor time of all the threads: the work, whatever share
  // of a loaded machine the threads got.
  state.counters["razon_cpu"] = cpu_normal > 0 ? cpu_seleccion / cpu_normal : 0;
}
BENCHMARK(BM_RedibujoSeleccionado)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
