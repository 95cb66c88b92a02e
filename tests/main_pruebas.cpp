// One application object for the whole test process, offscreen unless told
// otherwise: a widget application for the window tests, a GUI one (fonts,
// images, painting) for the layers below, which link no widget code.
#ifdef ORVA_PRUEBAS_VENTANAS
#include <QApplication>
using aplicacion_prueba = QApplication;
#else
#include <QGuiApplication>
using aplicacion_prueba = QGuiApplication;
#endif
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#if defined(ORVA_PRUEBAS_VENTANAS)
#include <QClipboard>
#include <QCursor>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "mainwindow/arranque.h"
#include "ui/reinicio_qt.h"
#elif defined(ORVA_PRUEBAS_CONTROL)
#include "control/controlador.h"
#include "documents/documentos.h"
#elif defined(ORVA_PRUEBAS_DOCUMENTOS)
#include "documents/documentos.h"
#elif defined(ORVA_PRUEBAS_DIBUJO)
#include "drawing/estado_dibujo.h"
#endif
#ifndef ORVA_PRUEBAS_SIN_NUCLEO
#include "kernel/elementos.h"
#include "kernel/estado.h"
#endif

#if defined(ORVA_PRUEBAS_VENTANAS)
// What Qt itself keeps from one case to the next, put back around every
// case. QtTest records the buttons it has pressed and sends that record with
// every later mouse event: a double click or a press sent straight to a
// widget never lets go, and a case that stops between a press and its
// release leaves the button down, so the next case's first hover move would
// arrive as a drag. The record has no public reader (qtestmouse.h declares
// it); a release of each button still held, through QtTest and the window
// system, clears it and Qt's own. A case that stopped half-way may also
// leave a popup or a modal window open, a widget grabbing the mouse or the
// keyboard, the wait cursor over the application, or something on the
// clipboard; and a helper's timer that still waits for a window.
QObject* del_caso() {
  static QObject* dueno = new QObject;
  return dueno;
}

void reinicia_qt() {
  for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->hide();
  for (int i = 0; i < 16 && QApplication::activeModalWidget(); ++i) QApplication::activeModalWidget()->hide();
  if (QWidget* w = QWidget::mouseGrabber()) w->releaseMouse();
  if (QWidget* w = QWidget::keyboardGrabber()) w->releaseKeyboard();
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  qDeleteAll(del_caso()->children());
  if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
  // The pointer a case took somewhere (usuario::lleva_puntero) stays there,
  // and a window that closes under it hands the next case's drawing area a
  // hover at that place: every case starts with it in the screen's far
  // corner, over none of the windows a case opens. The platform's cursor
  // only moves, and only then tells Qt where the pointer is, when it is sent
  // elsewhere than it thinks it stands; QtTest's events never move it. Sent
  // beside the corner first, it always moves, and Qt forgets the last place
  // QtTest's events took the pointer: a first move of the next case to that
  // same place would otherwise be no move at all, and leave no hover.
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QCursor::setPos(s->geometry().bottomRight() - QPoint(1, 1));
    QCursor::setPos(s->geometry().bottomRight());
    // Delivered now, before the keys below are let go: each move carries
    // the modifiers held when it was sent.
    QApplication::processEvents();
  }
  const Qt::MouseButtons abajo = QTestPrivate::qtestMouseButtons | QGuiApplication::mouseButtons();
  // A modifier key whose release never came (a case that stopped, a release
  // sent to a window that had gone) stays in Qt's keyboard state, and every
  // later mouse event carries it: a Ctrl left over turns the next case's
  // hover off.
  Qt::KeyboardModifiers teclas = QGuiApplication::keyboardModifiers();
  if (abajo == Qt::NoButton && teclas == Qt::NoModifier) return;
  // The release goes where the pointer is, to a window of the whole screen
  // (Qt gives it to the window that took the press, if one is left).
  QWindow receptor;
  if (QScreen* s = QGuiApplication::primaryScreen()) receptor.setGeometry(s->geometry());
  // Each key let go as the window system does it: its release carries what
  // is still held after it.
  const std::pair<Qt::Key, Qt::KeyboardModifier> modificadores[] = {
      {Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Shift, Qt::ShiftModifier},
      {Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Meta, Qt::MetaModifier}};
  for (const auto& [k, m] : modificadores)
    if (teclas & m) QTest::keyRelease(&receptor, k, teclas &= ~m);
  if (abajo == Qt::NoButton) return;
  const QPoint p = receptor.mapFromGlobal(QCursor::pos());
  for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                  Qt::ForwardButton})
    if (abajo & b) QTest::mouseRelease(&receptor, b, {}, p);
}
#endif

namespace {

// The folder the test process was started in. A case starts the program
// where a user starts it, in a current folder of its own, and the program
// itself moves it (the last folder of the settings, the document dialogs):
// every case begins and ends back here.
std::string& carpeta_inicial() {
  static std::string c;
  return c;
}

// Every case starts from the process state of a program that has not
// started, and leaves nothing behind for the next one, whatever the order:
// the cases run in one process, shuffled, as well as one per process.
void reinicia_todo() {
  if (!carpeta_inicial().empty() && ::chdir(carpeta_inicial().c_str()) != 0) {
    // Gone (nothing a case does removes it): the case runs where it is.
  }
#if defined(ORVA_PRUEBAS_VENTANAS)
  reinicia_qt();
  reinicia_estado_programa();
#elif defined(ORVA_PRUEBAS_CONTROL)
  reinicia_estado_documentos();
  reinicia_control();
#elif defined(ORVA_PRUEBAS_DOCUMENTOS)
  reinicia_estado_documentos();
#elif defined(ORVA_PRUEBAS_DIBUJO)
  reinicia_estado_dibujo();
#elif !defined(ORVA_PRUEBAS_SIN_NUCLEO)
  reinicia_estado_nucleo();
#endif
#ifndef ORVA_PRUEBAS_SIN_NUCLEO
  inicia_tablas_tipo();
#endif
}

class reinicio_por_caso : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { reinicia_todo(); }
  void OnTestEnd(const ::testing::TestInfo&) override { reinicia_todo(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (char* c = ::getcwd(nullptr, 0)) {
    carpeta_inicial() = c;
    std::free(c);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  aplicacion_prueba app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new reinicio_por_caso);
  return RUN_ALL_TESTS();
}
