// What a start costs with the window's placement at the extremes the
// settings file accepts: 100000 x 100000 (the largest), 1 x 1 (the
// smallest), and the default 610 x 440, each saved in the normal state. One
// iteration is one start as main() makes it, up to the main window painted
// on the screen, then its end. Counters: ms_arranque, the time of a start;
// mb_pico, the largest resident size the process reached during a start
// (Linux's peak, reset before each one); and the size the window came up
// with (ancho, alto). Goal: the extreme placements cost what the default
// one does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QWindow>
#include <chrono>
#include <fstream>
#include <string>

#include "construccion_bench.h"
#include "mainwindow/arranque.h"
#include "mainwindow/form1.h"
#include "tests/ui/entorno_prueba.h"

namespace {

// The process's largest resident size since the last reset, in MB (Linux's
// VmHWM); -1 when it cannot be read.
double pico_residente_mb() {
  std::ifstream st("/proc/self/status");
  std::string clave;
  while (st >> clave) {
    long kb = 0;
    if (clave == "VmHWM:" && st >> kb) return static_cast<double>(kb) / 1024.0;
  }
  return -1.0;
}

// Starts Linux's count of the peak afresh from the present resident size.
void reinicia_pico() {
  std::ofstream f("/proc/self/clear_refs");
  f << "5";
}

struct colocacion {
  const char* nombre;
  int32_t palabras[5];  // Left, Top, Height, Width, WindowState
};

constexpr colocacion colocaciones[] = {
    {"100000 x 100000", {10, 10, 100000, 100000, 0}},
    {"1 x 1", {10, 10, 1, 1, 0}},
    {"610 x 440", {10, 10, 440, 610, 0}},
};

void BM_ArranqueConColocacionGuardada(benchmark::State& state) {
  if (!hay_aplicacion_de_ventanas()) {
    state.SkipWithError("no widget application");
    return;
  }
  const colocacion& c = colocaciones[state.range(0)];
  carpetas_prueba carpetas;
  {
    TForm1_datos datos;
    guarda_datos_form1 instalado(&datos);
    opciones_por_defecto(1);
    datos.idioma = "Espa\xF1ol";
    std::copy(c.palabras, c.palabras + 5, datos.ventana_guardada);
    QFile f(QString::fromStdString(fichero_opciones));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes_opciones(1)) <= 0) {
      state.SkipWithError("the settings file could not be written");
      return;
    }
  }
  double ms = 0, pico = 0;
  QSize tamano;
  for (auto _ : state) {
    QApplication::processEvents();
    reinicia_pico();
    const auto t0 = std::chrono::steady_clock::now();
    arranca_programa("");
    QElapsedTimer plazo;
    plazo.start();
    while (!(Form1->windowHandle() && Form1->windowHandle()->isExposed()) && plazo.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    Form1->repaint();
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    tamano = Form1->size();
    termina_programa();
    QApplication::processEvents();
    pico = std::max(pico, pico_residente_mb());
    reinicia_estado_programa();
  }
  state.SetLabel(c.nombre);
  state.counters["ms_arranque"] = ms / static_cast<double>(state.iterations());
  state.counters["mb_pico"] = pico;
  state.counters["ancho"] = tamano.width();
  state.counters["alto"] = tamano.height();
}
BENCHMARK(BM_ArranqueConColocacionGuardada)
    ->DenseRange(0, static_cast<int>(std::size(colocaciones)) - 1)
    ->ArgName("colocacion")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
