// The settings tests' case and the layout of the settings file.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "documents/ajustes.h"
#include "documents/textos.h"
#include "kernel/estado.h"

// Each case has its own main-window record, settings folder and program
// folder holding the shipped language files.
struct entorno_ajustes : ::testing::Test {
  QTemporaryDir dir;
  std::unique_ptr<TForm1_datos> datos = std::make_unique<TForm1_datos>();
  guarda_datos_form1 instalado{datos.get()};
  void SetUp() override {
    textos_por_defecto(datos.get());
    carpeta_programa = ORVA_FUENTES "/resources/";
    fichero_opciones = (dir.path() + QStringLiteral("/orva.ini")).toStdString();
  }
  QByteArray contenido() {
    QFile f(QString::fromStdString(fichero_opciones));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  void escribe(const QByteArray& b) {
    QFile f(QString::fromStdString(fichero_opciones));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
};

// Offsets of the layout after the language name and the five fonts.
inline qsizetype fin_de_fuentes(const QByteArray& b) {
  qsizetype p = 8;
  auto u32 = [&](qsizetype at) {
    uint32_t v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
  };
  p += 4 + u32(p);
  p += 60;
  for (int i = 0; i < 5; ++i) p += 4 + u32(p) + 24;
  return p;
}
