// Mouse and keyboard as a user drives them: every event enters through the
// window system at the shown window, so Qt routes it as it routes the
// user's own (the widget under the cursor, the open popup, the shortcut map
// before the focused widget's key handler, the double click in place of the
// second press).
#pragma once

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace usuario {

inline QWindow* ventana_de(QWidget* w) { return w->window()->windowHandle(); }
inline QPoint en_ventana(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }

// The pointer comes to p (in w's coordinates) and rests there.
inline void mueve(QWidget* w, QPoint p) { QTest::mouseMove(ventana_de(w), en_ventana(w, p)); }

// The same, the window system also telling the windows and widgets the
// pointer leaves and enters on its way, as a real pointer does.
inline void lleva_puntero(QWidget* w, QPoint p) {
  QCursor::setPos(w->mapToGlobal(p));
  QApplication::processEvents();
  mueve(w, p);
}

inline void clic(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
  mueve(w, p);
  QTest::mouseClick(ventana_de(w), b, m, en_ventana(w, p));
}

inline void pulsa(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  mueve(w, p);
  QTest::mousePress(ventana_de(w), b, {}, en_ventana(w, p));
}

inline void suelta(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseRelease(ventana_de(w), b, {}, en_ventana(w, p));
}

// Press, release, press and release in quick succession: Qt turns the
// second press into the double click, of whichever button, and the last
// release lets go of it. (QTest::mouseDClick on a widget sends the double
// click alone, and QtTest then takes the button for held until a release.)
inline void doble_clic(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  mueve(w, p);
  QTest::mouseDClick(ventana_de(w), b, {}, en_ventana(w, p));
}

// The wheel turned by `muescas` notches (positive away from the user) with
// the pointer resting at p: the window hands it to the widget under the
// pointer, which moves whether or not it has the focus.
inline void rueda(QWidget* w, QPoint p, int muescas) {
  mueve(w, p);
  QWindow* v = ventana_de(w);
  const QPointF en(en_ventana(w, p));
  QWheelEvent e(en, v->mapToGlobal(en), QPoint(), QPoint(0, 120 * muescas), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(v, &e);
}

// A key pressed and released where the keyboard is: the open popup, else
// the focused window, else the given one.
inline QWindow* donde_el_teclado(QWidget* principal) {
  // A window that closed or hid while active leaves none active offscreen;
  // a window manager gives the focus back to the main window.
  if (!QApplication::activePopupWidget() && !QApplication::activeWindow()) {
    principal->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(principal->window());
  }
  QWindow* destino = nullptr;
  if (QWidget* popup = QApplication::activePopupWidget()) destino = popup->windowHandle();
  if (!destino) destino = QGuiApplication::focusWindow();
  if (!destino) destino = ventana_de(principal);
  return destino;
}

inline void tecla(QWidget* principal, Qt::Key k, Qt::KeyboardModifiers m = {}) {
  QTest::keyClick(donde_el_teclado(principal), k, m);
}

inline void teclas(QWidget* principal, const QKeySequence& s) {
  for (int i = 0; i < s.count(); ++i)
    tecla(principal, s[i].key(), s[i].keyboardModifiers());
}

// A character typed where the keyboard is (as for tecla): the key's code
// and the text the keyboard layout gives it, as the window system sends a
// typed character. A letter's code is its capital's whatever the case; a
// dead key has a code and no text.
inline void escribe(QWidget* principal, Qt::Key k, const QString& texto, Qt::KeyboardModifiers m = {}) {
  QTest::sendKeyEvent(QTest::Click, donde_el_teclado(principal), k, texto, m);
}

// Opens a menu of the bar with a click on its title. A window made too
// narrow for its menu bar shows no such title: the bar's extension button
// stands where it would be, and its own menu would take the click.
inline bool abre_menu(QMainWindow* v, QMenu* m) {
  QMenuBar* barra = v->menuBar();
  const QRect r = barra->actionGeometry(m->menuAction());
  if (r.isEmpty() || !barra->rect().contains(r.center()) || barra->childAt(r.center()) ||
      barra->actionAt(r.center()) != m->menuAction())
    return false;
  mueve(barra, r.center());
  QTest::mousePress(ventana_de(barra), Qt::LeftButton, {}, en_ventana(barra, r.center()));
  QTest::mouseRelease(ventana_de(barra), Qt::LeftButton, {}, en_ventana(barra, r.center()));
  return QTest::qWaitFor([m] { return m->isVisible(); }, 1000);
}

// Opens it and closes it with Esc, as a user who changed their mind.
inline bool abre_y_cierra_menu(QMainWindow* v, QMenu* m) {
  if (!abre_menu(v, m)) return false;
  tecla(v, Qt::Key_Escape);
  return QTest::qWaitFor([m] { return !m->isVisible(); }, 1000);
}

// Chooses an item of an open menu with a click on it.
inline bool elige(QMenu* m, QAction* a) {
  const QRect r = m->actionGeometry(a);
  if (!m->isVisible() || r.isEmpty()) return false;
  mueve(m, r.center());
  QTest::mouseClick(ventana_de(m), Qt::LeftButton, {}, en_ventana(m, r.center()));
  return true;
}

}  // namespace usuario
