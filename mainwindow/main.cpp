#include <QApplication>

#include "mainwindow/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("ORVA"));
  QApplication::setApplicationName(QStringLiteral("ORVA4"));
  TForm1 ventana;
  ventana.show();
  return app.exec();
}
