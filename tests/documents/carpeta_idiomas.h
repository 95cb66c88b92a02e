// The language-file tests' helpers: a program folder with given language
// files, the built-in text table, and a language file read as the loader
// reads it.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "documents/ajustes.h"
#include "documents/idiomas.h"
#include "documents/textos.h"
#include "kernel/estado.h"
#include "platform/texto.h"

inline std::string cp(const char* utf8) { return plataforma::utf8_a_cp1252(utf8); }

// A program folder of the test's own, with the language files given.
struct carpeta_con_idiomas {
  QTemporaryDir dir;
  explicit carpeta_con_idiomas(const std::map<QString, QByteArray>& ficheros) {
    QDir(dir.path()).mkpath(QStringLiteral("languages"));
    for (const auto& [nombre, datos] : ficheros) {
      QFile f(dir.path() + QStringLiteral("/languages/") + nombre);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(datos);
    }
    carpeta_programa = dir.path().toStdString() + "/";
  }
};

inline std::unique_ptr<TForm1_datos> tabla_integrada() {
  auto f = std::make_unique<TForm1_datos>();
  textos_por_defecto(f.get());
  return f;
}

// The numbers and texts of a language file, read as the loader reads them.
inline std::map<int, std::string> lee_fichero(const QString& ruta) {
  std::map<int, std::string> textos;
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
  for (const QByteArray& l : f.readAll().split('\n')) {
    EXPECT_LE(l.size(), max_pieza_linea) << l.toStdString();
    int32_t n = 0;
    const std::string linea = l.toStdString();
    const int p = lee_linea_idioma(linea.c_str(), &n);
    if (p >= 0) textos[n] = linea.substr(p);
  }
  return textos;
}

inline const QString carpeta_fuentes = QStringLiteral(ORVA_FUENTES "/resources/languages/");
