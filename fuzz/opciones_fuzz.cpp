// libFuzzer target over the settings file reader. Whatever it accepts must
// survive a write-read-write round trip byte for byte: the options a user
// saves are the options the next start reads.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "documents/ajustes.h"
#include "kernel/estado.h"

namespace {

TForm1_datos* opciones_de_prueba() {
  static std::unique_ptr<TForm1_datos> f = [] {
    auto d = std::make_unique<TForm1_datos>();
    datos_form1 = d.get();
    opciones_por_defecto(1);
    return d;
  }();
  datos_form1 = f.get();
  return f.get();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  opciones_de_prueba();
  // The seed the program itself writes: its defaults.
  if (const char* s = std::getenv("ORVA_SEMILLAS")) {
    const QByteArray b = bytes_opciones(1);
    const std::string ruta = std::string(s) + "/opciones_por_defecto.ini";
    if (std::FILE* f = std::fopen(ruta.c_str(), "wb")) {
      std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), f);
      std::fclose(f);
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  opciones_de_prueba();
  opciones_por_defecto(1);
  const QByteArray entrada(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(n));
  if (!lee_bytes_opciones(entrada)) return 0;
  const QByteArray primera = bytes_opciones(1);
  if (!lee_bytes_opciones(primera)) {
    std::fprintf(stderr, "opciones_fuzz: the program's own settings bytes do not read back\n");
    std::abort();
  }
  if (bytes_opciones(1) != primera) {
    std::fprintf(stderr, "opciones_fuzz: settings change between two saves\n");
    std::abort();
  }
  return 0;
}
