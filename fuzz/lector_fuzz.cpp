// libFuzzer target over the document and macro reader: any byte string is
// read into a fresh current document, which is then freed. With
// ORVA_SEMILLAS naming an empty folder, the first run seeds it with a
// complete document, an empty one and a macro file.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "documento_prueba.h"
#include "documents/ficheros.h"
#include "kernel/elementos.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"

namespace {

void siembra(const char* carpeta) {
  QDir dir(QString::fromUtf8(carpeta));
  if (!dir.exists() || !dir.entryList(QDir::Files).isEmpty()) return;
  {
    documento_prueba doc;
    guarda_documento(dir.filePath("vacio.ORV").toStdString());
    llena_documento_completo();
    guarda_documento(dir.filePath("completo.ORV").toStdString());
    guarda_macro(dir.filePath("macro.MAC").toStdString(), doc.d->macros[0]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  inicia_tablas_tipo();
  if (const char* s = std::getenv("ORVA_SEMILLAS")) siembra(s);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  documento_prueba doc;
  int codigo = 0;
  elem* l = lee_fichero_memoria(reinterpret_cast<const char*>(datos), n, codigo, -1);
  if (codigo == fichero_macro) {
    // The caller of a macro read keeps the list in the slot that got the header.
    doc.d->macros[0].lista = l;
  } else {
    // What the reader accepts must be a list the program could have built.
    const elem* u = l;
    while (u && u->sig) u = u->sig;
    if (codigo == fichero_documento && !comprueba_lista(l, u).empty()) std::abort();
    libera_lista_elementos(l);
  }
  return 0;
}
