// The main window.
#pragma once

#include <QMainWindow>

#include "kernel/estado.h"

class TForm1 : public QMainWindow, public TForm1_datos {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;
};

extern TForm1* Form1;
