#include "mainwindow/form1.h"

#include "kernel/elementos.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  Form1 = this;
  datos_form1 = this;
  setWindowTitle(QStringLiteral("ORVA"));
  inicia_tablas_tipo();
  resize(900, 650);
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}
