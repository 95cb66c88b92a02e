/*
 * Prepares the process before the application object exists, then starts the program with its
 * joined arguments and runs the event loop. An exception from either ends in a message box, and
 * termina_programa follows on both paths.
 */
#include <QMessageBox>
#include <exception>

#include "mainwindow/arranque.h"
#include "mainwindow/form1.h"

int main(int argc, char** argv) {
  prepara_proceso();
  TAplicacion app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("ORVA"));
  QApplication::setApplicationName(QStringLiteral("ORVA4"));
  int resultado = 0;
  try {
    arranca_programa(une_argumentos(argc, argv));
    resultado = app.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("ORVA"), QString::fromLocal8Bit(e.what()));
  } catch (...) {
    QMessageBox::critical(nullptr, QStringLiteral("ORVA"), QStringLiteral("ORVA"));
  }
  termina_programa();
  (void)resultado;
  return 0;
}
