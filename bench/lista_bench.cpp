// Filling the construction list for the 10,000-element figure of the drag
// benchmark (2,000 named anchors, each with a segment to the driver, its
// midpoint, a circle and a line): the rows, their numbers and their second
// texts, as the list does each time it is shown and after each edit from it.
// Counter ms_llenado (goal: under 50 ms). BM_AbreListaConstruccion: the
// construction list opened from the main window's command on the same
// figure, from the command to the list painted on the screen (counter
// ms_abierta, goal: under 50 ms); run under Xvfb with a 1920x1080 screen
// (QT_QPA_PLATFORM=xcb) for a real window's figures.
#include <benchmark/benchmark.h>

#include "construccion_bench.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "dialogs/v_lista.h"
#include "documents/ajustes.h"
#include "documents/textos.h"
#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/memoria.h"
#include "kernel/recalculo.h"
#include "mainwindow/form1.h"
#include "tests/ui/entorno_prueba.h"

namespace {

struct figura {
  Documento_orva doc;
  figura() {
    inicia_tablas_tipo();
    opciones_por_defecto(1);
    textos_por_defecto(datos_form1);
    doc_actual = &doc;
    elem_nuevo->x = 0;
    elem_nuevo->y = 0;
    elem* motor = crea(k_punto_libre);
    for (int i = 0; i < 2000; ++i) {
      elem_nuevo->x = 300 * std::cos(i * 0.01);
      elem_nuevo->y = 300 * std::sin(i * 0.01);
      elem* A = crea(k_punto_libre);
      como<nombre>(crea(k_nombre, A))->texto_nombre = "A" + std::to_string(i);
      crea(k_segmento, motor, A);
      elem* M = crea(k_punto_medio, motor, A);
      crea(k_circunferencia_centro_punto, M, A);
      crea(k_recta_por_2_puntos, M, A);
    }
    recalcula_lista(doc.primero(), nullptr);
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

// Notes when the list has been painted, and closes it once the paint is
// done.
struct espera_pintado : QObject {
  QDialog* dialogo = nullptr;
  bool pintado = false;
  std::chrono::steady_clock::time_point cuando;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && dialogo && !pintado) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && w->window() == dialogo) {
        pintado = true;
        QTimer::singleShot(0, dialogo, [this] {
          cuando = std::chrono::steady_clock::now();
          dialogo->reject();
        });
      }
    }
    return false;
  }
};

void BM_AbreListaConstruccion(benchmark::State& state) {
  if (!hay_aplicacion_de_ventanas()) {
    state.SkipWithError("no widget application");
    return;
  }
  carpetas_prueba carpetas;
  auto ventana = std::make_unique<TForm1>();
  ventana->setEnabled(true);
  const QSize pantalla = QGuiApplication::primaryScreen()->availableSize();
  ventana->resize(std::max(1040, pantalla.width()), std::max(720, pantalla.height()));
  ventana->show();
  Documento_orva* d = doc_actual;
  {
    elem_nuevo->x = 0;
    elem_nuevo->y = 0;
    elem* motor = crea(k_punto_libre);
    for (int i = 0; i < 2000; ++i) {
      elem_nuevo->x = 300 * std::cos(i * 0.01);
      elem_nuevo->y = 300 * std::sin(i * 0.01);
      elem* A = crea(k_punto_libre);
      crea(k_segmento, motor, A);
      elem* M = crea(k_punto_medio, motor, A);
      crea(k_circunferencia_centro_punto, M, A);
      crea(k_recta_por_2_puntos, M, A);
    }
    recalcula_lista(d->primero(), nullptr);
  }
  QApplication::processEvents();
  auto* lista = ventana_lista();  // made once, as the first command makes it
  espera_pintado espera;
  qApp->installEventFilter(&espera);
  auto abre = [&] {
    espera.dialogo = lista;
    espera.pintado = false;
    const auto t0 = std::chrono::steady_clock::now();
    // Closed by the filter once painted, if it was not closed at once.
    QTimer::singleShot(5000, lista, [lista] { lista->reject(); });
    ventana->B_listaClick(nullptr);
    return std::chrono::duration<double, std::milli>(espera.cuando - t0).count();
  };
  abre();  // laid out once
  double total = 0;
  int filas = 0;
  for (auto _ : state) {
    total += abre();
    filas = lista->ListBox1->count();
  }
  qApp->removeEventFilter(&espera);
  state.counters["filas"] = filas;
  state.counters["ms_abierta"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AbreListaConstruccion)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
