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

#ifndef ORVA_PRUEBAS_SIN_NUCLEO
#include "kernel/elementos.h"
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  aplicacion_prueba app(argc, argv);
#ifndef ORVA_PRUEBAS_SIN_NUCLEO
  inicia_tablas_tipo();
#endif
  return RUN_ALL_TESTS();
}
