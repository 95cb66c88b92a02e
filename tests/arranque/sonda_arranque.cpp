// A probe loaded into the real program as Qt's testability library (Qt
// loads "qttestability" and calls qt_testability_init when
// QT_LOAD_TESTABILITY=1 is in the environment), so that a script's start of
// the program can be checked from outside it, with nothing added to the
// program. It answers the language question of a first start as a user
// would, waits for the main window to take input, writes to the file
// SONDA_INFORME what the window shows (its title, the first recent file),
// chooses Archivo > Guardar como..., writes the folder and the name the
// dialog proposes, and ends the process. A message box instead (a file that
// did not open) is written down too, and ends it with code 2.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

namespace {

QByteArray informe;

[[noreturn]] void termina(int codigo) {
  QFile f(qEnvironmentVariable("SONDA_INFORME"));
  if (f.open(QIODevice::WriteOnly)) f.write(informe);
  f.close();
  std::_Exit(codigo);
}

void linea(const char* clave, const QByteArray& valor) { informe += QByteArray(clave) + ' ' + valor + '\n'; }

QMainWindow* principal() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMainWindow*>(w); m && m->objectName() == QStringLiteral("Form1")) return m;
  return nullptr;
}

bool guardar_pedido = false;
int vueltas = 0;

void mira() {
  if (++vueltas > 3000) {  // a minute
    linea("sin_respuesta", QByteArray());
    termina(3);
  }
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* d = qobject_cast<QFileDialog*>(modal)) {
    linea("carpeta", QFile::encodeName(d->directory().absolutePath()));
    if (auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      linea("nombre", nombre->text().toUtf8());
    termina(0);
  }
  if (auto* m = qobject_cast<QMessageBox*>(modal)) {
    linea("mensaje", m->text().toUtf8());
    termina(2);
  }
  if (modal && !guardar_pedido) {
    // The language question of a first start: English, then OK.
    auto* lista = modal->findChild<QListWidget*>();
    auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Button1"));
    if (!lista || !ok) return;
    const auto filas = lista->findItems(QStringLiteral("English"), Qt::MatchExactly);
    if (filas.isEmpty()) return;
    lista->setCurrentItem(filas.front());
    ok->click();
    return;
  }
  QMainWindow* f = principal();
  if (guardar_pedido || !f || !f->isVisible() || !f->isEnabled()) return;
  linea("titulo", f->windowTitle().toUtf8());
  auto* reciente = f->findChild<QAction*>(QStringLiteral("recientes0"));
  linea("reciente0", reciente ? reciente->data().toByteArray() : QByteArray());
  auto* guardar_como = f->findChild<QAction*>(QStringLiteral("GuardarComo"));
  if (!guardar_como) {
    linea("sin_guardar_como", QByteArray());
    termina(3);
  }
  guardar_pedido = true;
  // Out of this timer's call: the dialog runs its own loop, in which the
  // timer goes on.
  QTimer::singleShot(0, guardar_como, &QAction::trigger);
}

}  // namespace

extern "C" Q_DECL_EXPORT void qt_testability_init() {
  auto* t = new QTimer(QCoreApplication::instance());
  t->setInterval(20);
  QObject::connect(t, &QTimer::timeout, mira);
  t->start();
}
