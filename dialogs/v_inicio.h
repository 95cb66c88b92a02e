// The start window: a picture that covers the start while the main window
// is built; one second after start-up it hides and enables the main window.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

class TV_inicio : public QWidget {
  Q_OBJECT

 public:
  TV_inicio();

  QImage Image1;  // the start picture
  QTimer* Timer1 = nullptr;

  void Timer1Timer();

 protected:
  void paintEvent(QPaintEvent*) override;
};
