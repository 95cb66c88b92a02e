// libFuzzer target over the language file loader, through the path the
// program takes: the bytes are a "<name>.lng" file in the languages folder
// beside the program, and the loader finds it by name and reads it into the
// text table.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "documents/ajustes.h"
#include "documents/idiomas.h"
#include "documents/textos.h"
#include "kernel/estado.h"

namespace {

struct entorno {
  QTemporaryDir dir;
  TForm1_datos datos;
  QString fichero;
  entorno() {
    QDir(dir.path()).mkpath(QStringLiteral("languages"));
    carpeta_programa = dir.path().toStdString() + "/";
    fichero = dir.path() + QStringLiteral("/languages/fuzz.lng");
    datos_form1 = &datos;
  }
};

entorno& el_entorno() {
  static entorno* e = new entorno;  // left to the end of the process on purpose
  return *e;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  el_entorno();
  // The seeds are the language files the program ships.
  if (const char* s = std::getenv("ORVA_SEMILLAS")) {
    const QDir fuentes(QStringLiteral(ORVA_FUENTES "/resources/languages"));
    for (const QString& n : fuentes.entryList({QStringLiteral("*.lng")}, QDir::Files))
      QFile::copy(fuentes.filePath(n), QString::fromUtf8(s) + QLatin1Char('/') + n);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  entorno& e = el_entorno();
  {
    QFile f(e.fichero);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(n));
  }
  e.datos = TForm1_datos{};
  datos_form1 = &e.datos;
  textos_por_defecto(&e.datos);
  carga_idioma(&e.datos, "fuzz");
  es_espanol(&e.datos);
  return 0;
}
