// The secondary windows that a command of the main window opens over a
// 10,001-element figure (a driver point and 2,000 anchors, each with the
// segment from the driver, its midpoint, a circle and a line): the
// construction list, the step-by-step replay, the print window and the three
// options windows, each timed from its command to the window painted on the
// screen (counter ms_abierta, goal: under 50 ms; the label names the window
// that painted). Run under Xvfb with a 1920x1080 screen (QT_QPA_PLATFORM=xcb)
// for a real window's figures.
#include <benchmark/benchmark.h>

#include "construccion_bench.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <memory>

#include "dialogs/v_imp.h"
#include "dialogs/v_lista.h"
#include "mainwindow/form1.h"
#include "tests/ui/entorno_prueba.h"

namespace {

// Each window's menu command (its action's name), or none for the
// construction list, which the tool bar's button opens.
struct apertura {
  const char* ventana;
  const char* orden;
};

constexpr apertura aperturas[] = {
    {"lista de construccion", nullptr}, {"paso a paso", "M_PasoaPaso"}, {"impresion", "Imprimir1"},
    {"opciones generales", "M_op_Gen"}, {"aspecto", "M_op_asp"},        {"tipos de letra", "M_op_Let"},
};

// Notes the first paint of a dialog the main window opened, and closes that
// dialog once the paint is done.
struct espera_pintado : QObject {
  QWidget* principal = nullptr;
  QDialog* dialogo = nullptr;
  std::chrono::steady_clock::time_point cuando;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint || dialogo) return false;
    auto* w = qobject_cast<QWidget*>(o);
    auto* d = w ? qobject_cast<QDialog*>(w->window()) : nullptr;
    if (!d || d == principal) return false;
    dialogo = d;
    QTimer::singleShot(0, d, [this, d] {
      cuando = std::chrono::steady_clock::now();
      d->reject();
    });
    return false;
  }
};

void BM_AbreVentana(benchmark::State& state) {
  if (!hay_aplicacion_de_ventanas()) {
    state.SkipWithError("no widget application");
    return;
  }
  const apertura& a = aperturas[state.range(0)];
  carpetas_prueba carpetas;
  // The print window needs a printer: a PDF file in the test folder, never
  // written, as the dialog is closed before anything is printed.
  QPrinter& impr = impresora();
  impr.setOutputFormat(QPrinter::PdfFormat);
  impr.setOutputFileName(carpetas.dir.path() + QStringLiteral("/hoja.pdf"));
  auto ventana = std::make_unique<TForm1>();
  ventana->setEnabled(true);
  const QSize pantalla = QGuiApplication::primaryScreen()->availableSize();
  ventana->resize(std::max(1040, pantalla.width()), std::max(720, pantalla.height()));
  ventana->show();
  figura_de_lista(false);
  QApplication::processEvents();
  QAction* orden = a.orden ? ventana->findChild<QAction*>(QString::fromLatin1(a.orden)) : nullptr;
  if (a.orden && !orden) {
    state.SkipWithError("no such command");
    return;
  }
  espera_pintado espera;
  espera.principal = ventana.get();
  qApp->installEventFilter(&espera);
  // A window that never paints is closed, and the run reports it.
  bool pintada = true;
  QTimer plazo;
  plazo.setSingleShot(true);
  QObject::connect(&plazo, &QTimer::timeout, [&] {
    pintada = false;
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  auto abre = [&] {
    espera.dialogo = nullptr;
    plazo.start(5000);
    const auto t0 = std::chrono::steady_clock::now();
    if (orden)
      orden->trigger();
    else
      ventana->B_listaClick(nullptr);
    plazo.stop();
    return std::chrono::duration<double, std::milli>(espera.cuando - t0).count();
  };
  abre();  // laid out once
  double total = 0;
  for (auto _ : state) total += abre();
  qApp->removeEventFilter(&espera);
  impr.setOutputFileName(QString());
  QApplication::processEvents();
  if (!pintada || !espera.dialogo) {
    state.SkipWithError("the window did not paint");
    return;
  }
  state.SetLabel(a.ventana);
  state.counters["ms_abierta"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AbreVentana)
    ->DenseRange(0, static_cast<int>(std::size(aperturas)) - 1)
    ->ArgName("ventana")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
