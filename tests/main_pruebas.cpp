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

#if defined(ORVA_PRUEBAS_VENTANAS)
#include "mainwindow/arranque.h"
#elif defined(ORVA_PRUEBAS_CONTROL)
#include "control/controlador.h"
#include "documents/documentos.h"
#elif defined(ORVA_PRUEBAS_DOCUMENTOS)
#include "documents/documentos.h"
#elif defined(ORVA_PRUEBAS_DIBUJO)
#include "drawing/estado_dibujo.h"
#endif
#ifndef ORVA_PRUEBAS_SIN_NUCLEO
#include "kernel/elementos.h"
#include "kernel/estado.h"
#endif

namespace {

// Every case starts from the process state of a program that has not
// started, and leaves nothing behind for the next one, whatever the order:
// the cases run in one process, shuffled, as well as one per process.
void reinicia_todo() {
#if defined(ORVA_PRUEBAS_VENTANAS)
  reinicia_estado_programa();
#elif defined(ORVA_PRUEBAS_CONTROL)
  reinicia_estado_documentos();
  reinicia_control();
#elif defined(ORVA_PRUEBAS_DOCUMENTOS)
  reinicia_estado_documentos();
#elif defined(ORVA_PRUEBAS_DIBUJO)
  reinicia_estado_dibujo();
#elif !defined(ORVA_PRUEBAS_SIN_NUCLEO)
  reinicia_estado_nucleo();
#endif
#ifndef ORVA_PRUEBAS_SIN_NUCLEO
  inicia_tablas_tipo();
#endif
}

class reinicio_por_caso : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { reinicia_todo(); }
  void OnTestEnd(const ::testing::TestInfo&) override { reinicia_todo(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  aplicacion_prueba app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new reinicio_por_caso);
  return RUN_ALL_TESTS();
}
