// The client area of the main window (below the menu bar): it holds the
// bars, the scroll bars and the status bar, and is itself the drawing area
// whose mouse and keyboard events go to the main window's handlers.
#pragma once

#include <QWidget>

class TForm1;

class cliente_form1 : public QWidget {
  Q_OBJECT

 public:
  cliente_form1(TForm1* form, QWidget* parent);
  // The main window is going: the events that its widgets' teardown still
  // sends here (the pointer leaving a widget being hidden) find no handler.
  void desconecta() { form_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void keyReleaseEvent(QKeyEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  bool event(QEvent*) override;
  bool eventFilter(QObject*, QEvent*) override;

 private:
  // The pointer is no longer over the drawing surface itself: off the
  // widget, or over one of the bars it holds, which take the pointer
  // without the widget being left.
  void fuera_de_superficie();
  // Whether a mouse event is the drawing surface's own (see the .cpp).
  bool en_superficie(QMouseEvent* e);
  Qt::MouseButtons pulsados_;  // pressed on the surface and not yet released

  TForm1* form_;
};
