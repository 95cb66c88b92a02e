// The start window: a picture that covers the start while the main window
// is built; one second after start-up it hides and enables the main window.
#pragma once

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class TV_inicio : public QWidget {
  Q_OBJECT

 public:
  TV_inicio();
  ~TV_inicio() override;

  QImage Image1;  // the start picture
  QTimer* Timer1 = nullptr;

  void Timer1Timer();

 protected:
  void paintEvent(QPaintEvent*) override;
  // Watches the application while it is shown: a message or question that
  // start-up brings up must not stand behind a window that stays on top.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The modal window the start window hid itself for, until it closes.
  QPointer<QWidget> cedida_a;
};
