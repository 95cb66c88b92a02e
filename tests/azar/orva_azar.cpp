// A random user of the real main window, offscreen: moves, clicks, drags
// and double clicks on the drawing area, keys, every tool button and every
// menu item, the pointer taken onto the bars and off the window, every
// modal window answered. After each action the element lists and every
// holder of element pointers outside them (the hover, the picks, the
// calculator's lists) are checked; a broken invariant stops the run with
// the action that broke it. Each action is written to a log as it is done,
// and a log can be played back action by action.
//
// After each action the log also takes a line "= N dD/K mM H": how many
// elements the open documents hold, the current document of how many, the
// tool, and a fingerprint of the views and elements. A replay compares its
// own after the same action and reports the first action after which it
// went another way, so a run whose state hung on the machine's timing is
// told apart from one that replays. A quick drag also notes how many of its
// moves came while the drag's delay held ("~ K"), and its replay keeps to
// that.
//
// With --compara, after each action the pointer is taken to a place of the
// drawing area where nothing lies under it (an action of its own in the log,
// "vacio"), the timers that change the look on their own are let run out,
// and what the window shows of the drawing area is compared pixel for pixel
// with the program's full redraw of the same state (comparacion_vista.h);
// a difference stops the run, and both pictures are saved beside the log.
//
//   orva_azar [--semilla N] [--segundos S] [--acciones N] [--registro FICHERO] [--compara]
//   orva_azar --repite FICHERO [--compara]
//
// Nothing of the user's is touched: settings, recent files and every file
// the program writes or reads go to a temporary folder, the file dialogs
// are answered with paths in it and the printer prints to a PDF file there.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "comparacion_vista.h"
#include "dialogs/dialogos_fichero.h"
#include "dialogs/v_imp.h"
#include "documents/documentos.h"
#include "drawing/deteccion.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "entorno_prueba.h"
#include "eventos_usuario.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "mainwindow/arranque.h"
#include "mainwindow/barra_estado.h"
#include "mainwindow/boton_rapido.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "menus_usuario.h"

namespace {

// One action of the log: what it is, its numbers or the name of what it
// acts on, and whether the modal windows it opens are accepted or refused.
struct accion {
  std::string tipo;  // mueve clic doble arrastra tecla boton menu sale vacio
  bool acepta = false;
  std::vector<int> n;
  std::string nombre;
  std::string huella;  // the run's "= N H" after it, in a replay
  // A quick drag: how many of its moves came while the drag's delay held,
  // in the run ("~ K" after it); -1 when the log does not say.
  int en_retardo = -1;

  std::string linea() const {
    std::ostringstream s;
    s << (acepta ? 'a' : 'r') << ' ' << tipo;
    for (int v : n) s << ' ' << v;
    if (!nombre.empty()) s << ' ' << nombre;
    return s.str();
  }
  static bool lee(const std::string& l, accion& a) {
    std::istringstream s(l);
    char c = 0;
    if (!(s >> c >> a.tipo) || (c != 'a' && c != 'r')) return false;
    a.acepta = c == 'a';
    a.n.clear();
    a.nombre.clear();
    std::string t;
    while (s >> t) {
      char* fin = nullptr;
      const long v = std::strtol(t.c_str(), &fin, 10);
      if (fin && *fin == '\0' && !t.empty()) a.n.push_back(static_cast<int>(v));
      else a.nombre = t;
    }
    return true;
  }
};

// The keys a user presses over the window: the shortcuts of the commands
// that remove, replace and bring back elements among them. Alt+F4 would
// end the program and with it the run.
struct tecla_azar {
  Qt::Key k;
  Qt::KeyboardModifiers m;
};
const tecla_azar teclas_azar[] = {
    {Qt::Key_Delete, {}},  {Qt::Key_Escape, {}}, {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier}, {Qt::Key_O, Qt::ControlModifier},
    {Qt::Key_F4, Qt::ControlModifier}, {Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_F2, {}}, {Qt::Key_F3, {}},
    {Qt::Key_Plus, {}}, {Qt::Key_Minus, {}}, {Qt::Key_Left, {}}, {Qt::Key_Right, {}}, {Qt::Key_Up, {}},
    {Qt::Key_Down, {}}, {Qt::Key_Return, {}}, {Qt::Key_A, Qt::ShiftModifier}, {Qt::Key_M, Qt::ShiftModifier},
};
constexpr int num_teclas = static_cast<int>(std::size(teclas_azar));

class conductor {
 public:
  conductor() {
    f_ = std::make_unique<TForm1>();
    f_->setWindowState(Qt::WindowNoState);
    f_->resize(1040, 720);
    f_->setEnabled(true);
    f_->show();
    f_->Panel_bv->show();
    f_->Panel_bh->show();
    (void)QTest::qWaitForWindowExposed(f_.get());
    f_->coloca_paneles();
    f_->activateWindow();
    (void)QTest::qWaitForWindowActive(f_.get());
    QPrinter& p = impresora();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(carpetas_.dir.path() + QStringLiteral("/hoja.pdf"));
    QDir::setCurrent(carpetas_.dir.path());
    // Saves go to three names in turn; opens take one of them when it is
    // there, else the dialog is cancelled.
    respuesta_dialogo_fichero = [this](QFileDialog& d) -> std::string {
      if (d.acceptMode() == QFileDialog::AcceptSave) return carpetas_.ruta(nombres_[guardados_++ % 3]);
      const std::string r = carpetas_.ruta(nombres_[abiertos_++ % 3]);
      return QFile::exists(QString::fromStdString(r)) ? r : std::string();
    };
    contestador_.setInterval(10);
    QObject::connect(&contestador_, &QTimer::timeout, [this] { contesta(); });
    contestador_.start();
  }
  ~conductor() {
    contestador_.stop();
    respuesta_dialogo_fichero = nullptr;
    impresora().setOutputFileName(QString());
  }

  accion inventa(std::mt19937& g) {
    accion a;
    a.acepta = g() % 2 == 0;
    const int r = static_cast<int>(g() % 100);
    const auto sitio = [&] {
      const QPoint p = sitio_azar(g);
      a.n.push_back(p.x());
      a.n.push_back(p.y());
    };
    if (r < 22) {
      a.tipo = "mueve";
      sitio();
    } else if (r < 44) {
      a.tipo = "clic";
      sitio();
      a.n.push_back(g() % 5 == 0 ? 2 : 1);
    } else if (r < 50) {
      a.tipo = "doble";
      sitio();
    } else if (r < 58) {
      a.tipo = "arrastra";
      sitio();
      sitio();
      a.n.push_back(g() % 2 == 0 ? 0 : 300);
    } else if (r < 70) {
      a.tipo = "tecla";
      a.n.push_back(static_cast<int>(g() % num_teclas));
    } else if (r < 86) {
      a.tipo = "boton";
      const std::vector<QString> v = botones();
      if (!v.empty()) a.nombre = v[g() % v.size()].toStdString();
    } else if (r < 96) {
      a.tipo = "menu";
      const std::vector<QString> v = items();
      if (!v.empty()) a.nombre = v[g() % v.size()].toStdString();
    } else {
      a.tipo = "sale";
      const char* destinos[] = {"StatusBar1", "Panel1", "Panel2", "SB_v", "SB_h", "MainMenu1", "fuera"};
      a.nombre = destinos[g() % std::size(destinos)];
    }
    return a;
  }

  void haz(const accion& a) {
    acepta_ = a.acepta;
    en_retardo_ = -1;
    QWidget* c = f_->cliente;
    const auto p = [&](size_t i) { return QPoint(a.n.at(i), a.n.at(i + 1)); };
    if (a.tipo == "mueve" && a.n.size() >= 2) {
      usuario::mueve(c, p(0));
    } else if (a.tipo == "clic" && a.n.size() >= 3) {
      usuario::clic(c, p(0), a.n[2] == 2 ? Qt::RightButton : Qt::LeftButton);
    } else if (a.tipo == "doble" && a.n.size() >= 2) {
      usuario::doble_clic(c, p(0));
    } else if (a.tipo == "arrastra" && a.n.size() >= 5) {
      usuario::pulsa(c, p(0));
      if (a.n[4] > 0) QTest::qWait(a.n[4]);
      const QPoint d = p(2) - p(0);
      // A quick drag's moves come while the drag's delay holds, as long as
      // the machine keeps up; a loaded one may let it run out before the
      // last. The run notes how many came in it, and a replay gives its own
      // moves the same: it waits for the delay to run out, or starts it
      // again as the quicker hand of the run met it.
      QTimer* retardo = f_->temporizador_arrastre;
      const bool rapido = a.n[4] == 0 && retardo;
      en_retardo_ = rapido ? 0 : -1;
      for (int k = 1; k <= 4; ++k) {
        if (rapido && a.en_retardo >= 0) {
          if (k <= a.en_retardo && !retardo->isActive()) retardo->start();
          if (k > a.en_retardo && retardo->isActive())
            (void)QTest::qWaitFor([retardo] { return !retardo->isActive(); }, 1000);
        }
        if (rapido && retardo->isActive() && en_retardo_ == k - 1) en_retardo_ = k;
        usuario::mueve(c, p(0) + d * k / 4);
      }
      usuario::suelta(c, p(2));
    } else if (a.tipo == "tecla" && a.n.size() >= 1 && a.n[0] >= 0 && a.n[0] < num_teclas) {
      usuario::tecla(f_.get(), teclas_azar[a.n[0]].k, teclas_azar[a.n[0]].m);
    } else if (a.tipo == "boton") {
      auto* b = f_->findChild<boton_rapido*>(QString::fromStdString(a.nombre));
      if (b && b->isVisible() && b->isEnabled()) usuario::clic(b, b->rect().center());
    } else if (a.tipo == "menu") {
      QAction* it = f_->findChild<QAction*>(QString::fromStdString(a.nombre));
      if (it && it->isEnabled() && it->isVisible()) {
        en_menu_ = true;
        (void)usuario::elige_item(f_.get(), it);
      }
    } else if (a.tipo == "vacio") {
      lleva_a_vacio();
    } else if (a.tipo == "sale") {
      if (a.nombre == "fuera") {
        usuario::lleva_puntero(c, QPoint(-c->mapTo(f_.get(), QPoint()).x() - 40, c->height() / 2));
      } else if (QWidget* w = f_->findChild<QWidget*>(QString::fromStdString(a.nombre)); w && w->isVisible()) {
        usuario::lleva_puntero(w, QPoint(w->width() - 3, w->height() / 2));
      }
    }
    termina_accion();
  }

  // Empty when every list and every holder is sound.
  std::string comprueba() const {
    for (int i = 0; i < max_documentos && documentos[i]; ++i) {
      const std::string r = comprueba_lista(documentos[i]->primero(), documentos[i]->ultimo());
      if (!r.empty()) return "document " + std::to_string(i) + ": " + r;
    }
    return comprueba_poseedores();
  }

  // Where the last "vacio" left the pointer, and whether it found a place
  // with nothing under it.
  QPoint vacio() const { return vacio_; }

  // After a quick drag, how many of its moves came while the drag's delay
  // held; -1 after any other action.
  int en_retardo() const { return en_retardo_; }
  bool hay_vacio() const { return hay_vacio_; }

  // Lets the timers that change the look on their own run out: the drag's
  // delay and the button's release (the window's one-shot timers), a
  // playing animation to its next tick, and the blink of the picks to its
  // dark phase, the picture with the picks in their own colours. Its lit
  // phase draws them over the view on purpose.
  void asienta() {
    espera_temporizadores();
    // A playing animation: the picture of a tick, not of the action's own
    // redraw just before it.
    if (animacion_en_marcha(*f_)) {
      const int b = borrados_dibujo;
      (void)QTest::qWaitFor([b] { return borrados_dibujo != b; }, 2000);
    }
    QApplication::processEvents();
    // The blink last, with nothing run between its dark phase and the
    // comparison: on a loaded machine the events processed after it could
    // take long enough for the next tick to light the picks again.
    if (f_->temporizador_parpadeo && f_->temporizador_parpadeo->isActive() && fase_parpadeo)
      (void)QTest::qWaitFor([] { return !fase_parpadeo; }, 1000);
  }

  TForm1& ventana() { return *f_; }

 private:
  // Lets the window's one-shot timers run out: the drag's delay, a button's
  // release, a palette's opener.
  void espera_temporizadores() {
    const auto pendiente = [this] {
      for (QTimer* t : f_->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        if (t->isSingleShot() && t->isActive()) return true;
      return false;
    };
    if (pendiente()) (void)QTest::qWaitFor([&] { return !pendiente(); }, 2000);
  }

  // Takes the pointer, as a user does, to the first of a fixed row of places
  // of the drawing surface (its corners, then a grid) where the hover finds
  // nothing. The same state finds the same place, so a replay follows. The
  // pointer first rests where the action left it until the window's one-shot
  // timers have run (a button's release redraws under it), as a hand rests
  // after a click.
  void lleva_a_vacio() {
    espera_temporizadores();
    QWidget* c = f_->cliente;
    hay_vacio_ = false;
    const QRegion zona = superficie_dibujo(c);
    const QRect b = zona.boundingRect();
    if (b.width() < 12 || b.height() < 12) return;
    std::vector<QPoint> sitios = {b.topLeft() + QPoint(5, 5), b.topRight() + QPoint(-5, 5),
                                  b.bottomLeft() + QPoint(5, -5), b.bottomRight() + QPoint(-5, -5)};
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 6; ++i)
        sitios.push_back(b.topLeft() + QPoint(b.width() * (2 * i + 1) / 12, b.height() * (2 * j + 1) / 10));
    for (const QPoint& p : sitios) {
      if (!zona.contains(p)) continue;
      usuario::lleva_puntero(c, p);
      QApplication::processEvents();
      if (!hay_bajo_cursor && !varios_bajo_cursor && num_bajo_cursor == 0) {
        vacio_ = p;
        hay_vacio_ = true;
        return;
      }
    }
  }

  // A pixel of the drawing area: anywhere, or at a point of the figure,
  // where the hover, the picks and the drags have something to take.
  QPoint sitio_azar(std::mt19937& g) const {
    QWidget* c = f_->cliente;
    std::vector<const elem*> puntos;
    if (doc_actual)
      for (const elem* e = doc_actual->primero(); e; e = e->sig)
        if (clase_de(e) == clase_punto && e->definido) puntos.push_back(e);
    if (!puntos.empty() && g() % 2 == 0) {
      const elem* e = puntos[g() % puntos.size()];
      const punto_pantalla s = a_pantalla({e->x, e->y});
      const int jx = static_cast<int>(g() % 5) - 2, jy = static_cast<int>(g() % 5) - 2;
      return {std::clamp(s.x + f_->origen_x() + jx, 0, c->width() - 1),
              std::clamp(s.y + f_->origen_y() + jy, 0, c->height() - 1)};
    }
    return {static_cast<int>(g() % static_cast<unsigned>(std::max(1, c->width()))),
            static_cast<int>(g() % static_cast<unsigned>(std::max(1, c->height())))};
  }

  std::vector<QString> botones() const {
    std::vector<QString> v;
    for (auto* b : f_->findChildren<boton_rapido*>())
      if (b->isVisible() && b->isEnabled() && !b->objectName().isEmpty()) v.push_back(b->objectName());
    std::sort(v.begin(), v.end());
    return v;
  }

  // Every named item of the menu bar's menus and their submenus, the exit
  // apart: it would end the run.
  std::vector<QString> items() const {
    std::vector<QString> v;
    std::vector<QMenu*> pila;
    for (QAction* a : f_->menuBar()->actions())
      if (a->menu()) pila.push_back(a->menu());
    while (!pila.empty()) {
      QMenu* m = pila.back();
      pila.pop_back();
      for (QAction* a : m->actions()) {
        if (a->menu()) pila.push_back(a->menu());
        else if (!a->isSeparator() && !a->objectName().isEmpty() && a != f_->Salir1) v.push_back(a->objectName());
      }
    }
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  }

  // The modal windows of the action: message boxes get Yes or OK when
  // accepted, else No or Cancel; other windows are accepted or refused.
  void contesta() {
    // A context menu or the menu of candidates under the cursor runs a loop
    // of its own: its first item is chosen when the action accepts, else it
    // closes as Esc closes it. The menus of the menu bar are the menu
    // action's own to drive.
    if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget()); m && !en_menu_) {
      QAction* primero = nullptr;
      for (QAction* a : m->actions())
        if (!primero && a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu()) primero = a;
      if (acepta_ && primero) {
        m->setActiveAction(primero);
        QTest::keyClick(m, Qt::Key_Return);
      } else {
        m->close();
      }
      return;
    }
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (auto* caja = qobject_cast<QMessageBox*>(w)) {
      const QMessageBox::StandardButton orden_si[] = {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No,
                                                      QMessageBox::Cancel};
      const QMessageBox::StandardButton orden_no[] = {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok,
                                                      QMessageBox::Yes};
      for (QMessageBox::StandardButton b : acepta_ ? orden_si : orden_no)
        if (QAbstractButton* x = caja->button(b)) {
          x->click();
          return;
        }
      caja->done(QMessageBox::Cancel);
      return;
    }
    if (auto* d = qobject_cast<QDialog*>(w)) {
      // A window that will not close on its answer is closed the second time.
      if (w->property("azar_visto").toBool() || !acepta_) d->reject();
      else d->accept();
      w->setProperty("azar_visto", true);
      return;
    }
    w->close();
  }

  void termina_accion() {
    // A menu or context menu left open (a click on a disabled item keeps
    // its menu open) closes as a user's Esc closes it. The answerer leaves
    // it alone meanwhile: were it to choose an item of it first, whether it
    // did would hang on the time the events took, and a replay would go
    // another way.
    en_menu_ = true;
    QApplication::processEvents();
    for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) {
      QApplication::activePopupWidget()->close();
      QApplication::processEvents();
    }
    en_menu_ = false;
    if (!f_->isVisible()) f_->show();
  }

  carpetas_prueba carpetas_;
  std::unique_ptr<TForm1> f_;
  QTimer contestador_;
  bool acepta_ = false;
  // A menu of the bar is being opened and chosen from, or the menus left
  // open are being closed: the answerer leaves the popups alone.
  bool en_menu_ = false;
  int guardados_ = 0, abiertos_ = 0;
  QPoint vacio_;
  bool hay_vacio_ = false;
  int en_retardo_ = -1;
  const char* nombres_[3] = {"azar_a.ORV", "azar_b.ORV", "azar_c.ORV"};
};

// The offscreen platform warns at every window of the run that it cannot do
// what a window system would (raise a window, grab the keyboard, give size
// hints): thousands of lines in a long run, none of them about the program.
// QtTest warns at each of the run's own mouse events that falls outside a
// window the random user made small. Only those are dropped; every other
// message goes to the handler Qt had.
QtMessageHandler manejador_qt = nullptr;
void filtra_mensajes(QtMsgType t, const QMessageLogContext& c, const QString& m) {
  if (t == QtWarningMsg && (m.startsWith(QLatin1String("This plugin does not support")) ||
                            (m.startsWith(QLatin1String("Mouse event at")) &&
                             m.contains(QLatin1String("occurs outside target window")))))
    return;
  if (manejador_qt) manejador_qt(t, c, m);
}

// Where an element a holder keeps stands: which open document's list holds
// it, itself or as a part of one of its elements; for the report of a
// broken holder.
std::string donde_esta(const elem* e) {
  if (!e) return "null";
  if (es_interseccion_temporal(e)) return "a crossing of the hit test";
  for (int i = 0; i < max_documentos && documentos[i]; ++i)
    for (elem* x = documentos[i]->primero(); x; x = x->sig) {
      if (x == e) return "element " + std::to_string(x->numero) + " of document " + std::to_string(i);
      bool dentro = false;
      recorre_subelementos(x, [&](elem* s) { dentro |= s == e; });
      if (dentro) return "a part of element " + std::to_string(x->numero) + " of document " + std::to_string(i);
    }
  return "in no open document";
}

// What the hover and the press hold, each element with its place, to go
// with a broken holder's message.
void describe_poseedores() {
  const auto una = [](const char* quien, const elem* e) {
    std::fprintf(stderr, "  %s: %s", quien, donde_esta(e).c_str());
    if (e && es_interseccion_temporal(e))
      std::fprintf(stderr, " (curves: %s; %s)", donde_esta(e->padre1).c_str(), donde_esta(e->padre2).c_str());
    std::fprintf(stderr, "\n");
  };
  std::fprintf(stderr, "  current document %d; hover %d/%d, press %d/%d/%d\n", indice_documento(doc_actual),
               hay_bajo_cursor, varios_bajo_cursor, clic.num, clic.uno, clic.varios);
  for (int k = 0; k < cap_lista && elem_bajo_cursor[k]; ++k) una("elem_bajo_cursor", elem_bajo_cursor[k]);
  for (int k = 0; k < cap_lista && clic.elementos[k]; ++k) una("clic", clic.elementos[k]);
  if (elem_senalado) una("elem_senalado", elem_senalado);
}

// What a replay must give back after an action: how many elements the open
// documents hold, which document and which tool are current, and a hash of
// each document's view and elements with their kind, number, place and
// flags.
std::string huella_estado() {
  uint64_t h = 1469598103934665603ull;
  long n = 0;
  const auto mezcla = [&h](const std::string& t) {
    for (unsigned char ch : t) h = (h ^ ch) * 1099511628211ull;
  };
  char b[200];
  const int d = indice_documento(doc_actual), m = static_cast<int>(datos_form1->modo);
  for (int i = 0; i < max_documentos && documentos[i]; ++i) {
    const double* v = documentos[i]->ventana;
    std::snprintf(b, sizeof b, "|%.6g %.6g %.6g %.6g|", v[0], v[1], v[2], v[3]);
    mezcla(b);
    for (const elem* e = documentos[i]->primero(); e; e = e->sig, ++n) {
      std::snprintf(b, sizeof b, "%d %d %.6g %.6g %.6g %.6g %d %d %d;", static_cast<int>(e->tipo), e->numero, e->x,
                    e->y, e->x2, e->y2, e->definido, e->visible, e->seleccionado);
      mezcla(b);
    }
  }
  std::snprintf(b, sizeof b, "= %ld d%d/%d m%d %016llx", n, d, numero_documentos(), m,
                static_cast<unsigned long long>(h));
  return b;
}

void uso() {
  std::fprintf(stderr,
               "orva_azar [--semilla N] [--segundos S] [--acciones N] [--registro FICHERO] [--compara]\n"
               "orva_azar --repite FICHERO [--compara]\n");
}

// After a "vacio": compares what the window shows with a full redraw. An
// empty string when they agree or no comparison could be made (counted in
// omitidas); else what differs, both pictures saved as base.N.*.png.
std::string compara_tras(conductor& c, long n, const accion& previa, const std::string& base, long& comparadas,
                         long& omitidas) {
  if (!c.hay_vacio()) {
    ++omitidas;
    return {};
  }
  c.asienta();
  // The timers' last steps may have brought something under the pointer
  // (an animation, a button's redraw taking the hover again).
  if (hay_bajo_cursor || varios_bajo_cursor || num_bajo_cursor != 0) {
    ++omitidas;
    return {};
  }
  const comparacion_vista r = compara_vista(c.ventana());
  if (!r.hecha) {
    ++omitidas;
    return {};
  }
  ++comparadas;
  if (r.distintos == 0) return {};
  const std::string pv = base + "." + std::to_string(n) + ".ventana.png";
  const std::string pr = base + "." + std::to_string(n) + ".redibujo.png";
  (void)r.ventana.save(QString::fromStdString(pv));
  (void)r.redibujo.save(QString::fromStdString(pr));
  std::ostringstream s;
  s << "the window differs from a full redraw after action " << n << " (" << previa.linea()
    << "), the pointer at an empty place (" << c.vacio().x() << ", " << c.vacio().y() << "): " << r.distintos
    << " pixels in " << r.rect.width() << " x " << r.rect.height() << " at (" << r.rect.x() << ", " << r.rect.y()
    << ") of the drawing area; pictures " << pv << " and " << pr;
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  unsigned semilla = static_cast<unsigned>(std::random_device{}() % 1000000);
  double segundos = 60;
  long max_acciones = -1;
  std::string registro = "orva_azar.log", repite;
  bool compara = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hay = i + 1 < argc;
    if (a == "--semilla" && hay) semilla = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    else if (a == "--segundos" && hay) segundos = std::strtod(argv[++i], nullptr);
    else if (a == "--acciones" && hay) max_acciones = std::strtol(argv[++i], nullptr, 10);
    else if (a == "--registro" && hay) registro = argv[++i];
    else if (a == "--repite" && hay) repite = argv[++i];
    else if (a == "--compara") compara = true;
    else {
      uso();
      return 2;
    }
  }

  // The run works in its temporary folder: the log stays where it was named.
  registro = std::filesystem::absolute(registro).string();
  if (!repite.empty()) repite = std::filesystem::absolute(repite).string();

  // Private folders before anything reads the environment: the settings,
  // the data and runtime folders, the home folder.
  QTemporaryDir casa;
  if (!casa.isValid()) return 2;
  for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    const QByteArray d = (casa.path() + QLatin1Char('/') + QString::fromLatin1(v)).toUtf8();
    QDir().mkpath(QString::fromUtf8(d));
    QFile::setPermissions(QString::fromUtf8(d), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(v, d);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  prepara_proceso();
  manejador_qt = qInstallMessageHandler(filtra_mensajes);
  TAplicacion app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("ORVA"));
  QApplication::setApplicationName(QStringLiteral("ORVA4"));
  reinicia_estado_programa();
  inicia_tablas_tipo();

  std::vector<accion> guion;
  if (!repite.empty()) {
    std::ifstream in(repite);
    if (!in) {
      std::fprintf(stderr, "orva_azar: cannot read %s\n", repite.c_str());
      return 2;
    }
    std::string l;
    while (std::getline(in, l)) {
      accion a;
      if (l.rfind("= ", 0) == 0) {
        if (!guion.empty()) guion.back().huella = l;
      } else if (l.rfind("~ ", 0) == 0) {
        if (!guion.empty()) guion.back().en_retardo = std::atoi(l.c_str() + 2);
      } else if (accion::lee(l, a)) {
        guion.push_back(a);
      }
    }
    std::printf("orva_azar: replaying %zu actions of %s\n", guion.size(), repite.c_str());
  } else {
    std::printf("orva_azar: seed %u (repeat with --semilla %u, or replay %s with --repite)\n", semilla, semilla,
                registro.c_str());
  }
  std::fflush(stdout);

  int resultado = 0;
  {
    conductor c;
    std::mt19937 g(semilla);
    std::ofstream log;
    if (repite.empty()) log.open(registro, std::ios::trunc);
    const auto inicio = std::chrono::steady_clock::now();
    long hechas = 0;
    // An action that never returns (a window nobody answers, a loop) stops
    // the run with its number instead of leaving it to the caller's limit.
    std::atomic<long> en_curso{0};
    std::atomic<bool> fin{false};
    std::thread vigia([&] {
      long visto = -1;
      int quieto = 0;
      while (!fin) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const long n = en_curso;
        quieto = n == visto ? quieto + 1 : 0;
        visto = n;
        if (quieto >= 5 * 120) {
          std::fprintf(stderr, "orva_azar: action %ld has not returned in two minutes\n", n);
          std::fflush(stderr);
          std::_Exit(3);
        }
      }
    });
    // The comparison names the action before its "vacio".
    accion previa;
    long inventadas = 0, comparadas = 0, omitidas = 0;
    bool desviada = false;
    const std::string base = repite.empty() ? registro : repite;
    for (bool sigue = true; sigue;) {
      std::vector<accion> turno;
      if (!repite.empty()) {
        if (hechas >= static_cast<long>(guion.size())) break;
        turno.push_back(guion[static_cast<size_t>(hechas)]);
      } else {
        const double pasado = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        if ((max_acciones >= 0 && inventadas >= max_acciones) || (max_acciones < 0 && pasado >= segundos)) break;
        turno.push_back(c.inventa(g));
        ++inventadas;
        // Each action is followed by the pointer's trip to an empty place,
        // an action of its own in the log.
        if (compara) {
          accion v;
          v.tipo = "vacio";
          turno.push_back(v);
        }
      }
      for (const accion& a : turno) {
        // Written before it is done: a crash in it leaves it in the log.
        if (repite.empty()) log << a.linea() << std::endl;
        en_curso = ++hechas;
        c.haz(a);
        const std::string h = huella_estado();
        if (repite.empty()) {
          if (c.en_retardo() >= 0) log << "~ " << c.en_retardo() << '\n';
          log << h << std::endl;
        } else if (!desviada && !a.huella.empty() && a.huella != h) {
          desviada = true;
          std::fprintf(stderr,
                       "orva_azar: the replay went another way than the run after action %ld (%s): %s here, %s "
                       "in the run\n",
                       hechas, a.linea().c_str(), h.c_str() + 2, a.huella.c_str() + 2);
        }
        std::string r = c.comprueba();
        if (!r.empty()) {
          std::fprintf(stderr, "orva_azar: invariant broken after action %ld (%s): %s\n", hechas, a.linea().c_str(),
                       r.c_str());
          describe_poseedores();
        } else if (compara && a.tipo == "vacio") {
          r = compara_tras(c, hechas - 1, previa, base, comparadas, omitidas);
          if (!r.empty()) std::fprintf(stderr, "orva_azar: %s\n", r.c_str());
        }
        if (!r.empty()) {
          resultado = 1;
          sigue = false;
          break;
        }
        previa = a;
      }
    }
    fin = true;
    vigia.join();
    long elementos = 0;
    for (const elem* e = doc_actual ? doc_actual->primero() : nullptr; e; e = e->sig) ++elementos;
    std::printf("orva_azar: %ld actions, %s; %d documents open, %ld elements in the current one\n", hechas,
                resultado ? "failed" : "every invariant held", numero_documentos(), elementos);
    if (!repite.empty() && !guion.empty() && !guion.front().huella.empty())
      std::printf("orva_azar: the replay %s\n",
                  desviada ? "went another way than the run (above)" : "followed the run after every action");
    if (compara)
      std::printf("orva_azar: %ld comparisons with a full redraw%s, %ld places not compared\n", comparadas,
                  resultado ? "" : " held", omitidas);
  }
  reinicia_estado_programa();
  return resultado;
}
