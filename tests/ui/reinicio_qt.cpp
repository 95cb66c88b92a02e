// The per-case reset of what Qt itself keeps: whatever a case leaves held,
// open or grabbed, the next case's first hover move reaches the widget as a
// plain move, and no popup, modal window, grab, override cursor, clipboard
// text or answer waiting for a dialog is left.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "eventos_usuario.h"
#include "modales.h"
#include "reinicio_qt.h"

namespace {

// A shown window that keeps the buttons of the mouse moves it gets, and
// counts its double clicks.
struct lienzo : QWidget {
  std::vector<Qt::MouseButtons> movimientos;
  std::vector<Qt::KeyboardModifiers> modificadores;  // of each move
  int dobles = 0;
  lienzo() {
    setMouseTracking(true);
    setGeometry(40, 40, 300, 200);
    show();
    activateWindow();
    (void)QTest::qWaitForWindowExposed(this);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    movimientos.push_back(e->buttons());
    modificadores.push_back(e->modifiers());
  }
  void mouseDoubleClickEvent(QMouseEvent*) override { ++dobles; }
};

}  // namespace

TEST(ReinicioQt, NingunBotonQuedaPulsadoParaElCasoSiguiente) {
  struct caso {
    const char* que;
    std::function<void(QWidget*)> deja;
  };
  const QPoint p(100, 80);
  const caso casos[] = {
      {"a double click sent to the widget", [p](QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, p); }},
      {"a press sent to the widget", [p](QWidget* w) { QTest::mousePress(w, Qt::RightButton, {}, p); }},
      {"a press through the window system", [p](QWidget* w) { usuario::pulsa(w, p, Qt::LeftButton); }},
      {"two presses through the window system",
       [p](QWidget* w) {
         usuario::pulsa(w, p, Qt::MiddleButton);
         QTest::mousePress(usuario::ventana_de(w), Qt::LeftButton, {}, p);
       }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    {
      lienzo antes;
      c.deja(&antes);
    }
    reinicia_qt();
    lienzo despues;
    usuario::mueve(&despues, QPoint(150, 120));
    EXPECT_FALSE(despues.movimientos.empty()) << "the move reaches the widget";
    if (!despues.movimientos.empty()) {
      EXPECT_EQ(despues.movimientos.back(), Qt::NoButton);
    }
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    // A click of the next case is a click, not the second half of a double
    // click.
    usuario::clic(&despues, QPoint(150, 120));
    EXPECT_EQ(despues.dobles, 0);
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
  }
}

// A key held down when a case ends (its release sent to a window that had
// gone, or never sent) stays in Qt's keyboard state, and every later mouse
// event carries it: a Ctrl left over turns the next case's hover off.
TEST(ReinicioQt, NingunaTeclaQuedaPulsadaParaElCasoSiguiente) {
  struct caso {
    const char* que;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifier>> teclas;
  };
  const caso casos[] = {
      {"Ctrl", {{Qt::Key_Control, Qt::ControlModifier}}},
      {"Shift", {{Qt::Key_Shift, Qt::ShiftModifier}}},
      {"Alt", {{Qt::Key_Alt, Qt::AltModifier}}},
      {"Ctrl and Shift", {{Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Shift, Qt::ShiftModifier}}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    {
      lienzo antes;
      // Pressed as the window system sends it: the press carries its own
      // modifier and those held before it.
      Qt::KeyboardModifiers pulsadas;
      for (const auto& [k, m] : c.teclas) QTest::keyPress(usuario::ventana_de(&antes), k, pulsadas |= m);
      ASSERT_NE(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
    }
    reinicia_qt();
    EXPECT_EQ(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
    lienzo despues;
    // Two places: Qt drops a move to where the pointer already is.
    usuario::mueve(&despues, QPoint(60, 50));
    usuario::mueve(&despues, QPoint(150, 120));
    ASSERT_FALSE(despues.modificadores.empty()) << "the move reaches the widget";
    EXPECT_EQ(despues.modificadores.back(), Qt::NoModifier);
  }
}

TEST(ReinicioQt, NoQuedaNadaAbiertoNiCapturado) {
  auto ventana = std::make_unique<lienzo>();
  QMenu menu(ventana.get());
  menu.addAction(QStringLiteral("uno"));
  menu.popup(ventana->mapToGlobal(QPoint(20, 20)));
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000));
  reinicia_qt();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  QDialog modal(ventana.get());
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &modal);
  ventana->grabMouse();
  ventana->grabKeyboard();
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  reinicia_qt();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // A case that stopped before its dialog came leaves neither the answer
  // waiting for the next case's dialog nor what it put on the clipboard.
  bool respondido = false;
  luego<QDialog>([&respondido](QDialog& d) {
    respondido = true;
    d.reject();
  });
  QGuiApplication::clipboard()->setText(QStringLiteral("del caso anterior"));
  reinicia_qt();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
  QDialog siguiente(ventana.get());
  QTimer::singleShot(200, &siguiente, &QDialog::accept);
  EXPECT_EQ(siguiente.exec(), QDialog::Accepted);
  EXPECT_FALSE(respondido);
}
