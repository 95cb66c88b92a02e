// One QApplication for the whole test process, offscreen unless told otherwise.
#include <QApplication>
#include <gtest/gtest.h>

#include "kernel/elementos.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  inicia_tablas_tipo();
  return RUN_ALL_TESTS();
}
