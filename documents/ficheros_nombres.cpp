// Freeing a document's macros, and the names of files and documents.
#include <sys/stat.h>

#include "documents/ficheros.h"
#include "kernel/estado.h"
#include "kernel/memoria.h"
#include "platform/rutas.h"

void libera_macro(macro& m) {
  elem* cola = nullptr;
  borra_elementos(m.lista, cola);
  m.lineas_macro.clear();
  m.lineas_macro.shrink_to_fit();
  m.nombre_macro.clear();
  m.nombre_macro.shrink_to_fit();
}

void libera_macros_doc(Documento_orva* d) {
  if (!d) return;
  for (int i = 0; i < max_macros && d->macros[i].lista; ++i) libera_macro(d->macros[i]);
}

void libera_todas_macros() {
  for (int i = 0; i < max_documentos && documentos[i]; ++i) libera_macros_doc(documentos[i]);
}

std::string nombre_fichero(const std::string& ruta) {
  struct stat st {};
  if (ruta.empty() || ::stat(ruta.c_str(), &st) != 0) return {};
  // The name is taken from the bytes and only then made readable: Qt would
  // not find a name that is not UTF-8.
  std::string nombre = ruta.substr(ruta.find_last_of('/') + 1);
  const size_t punto = nombre.find_last_of('.');
  if (punto != std::string::npos) nombre.resize(punto);
  return plataforma::ruta_visible_utf8(nombre);
}

std::string nombre_documento(const Documento_orva* d) {
  for (int i = 0; i < max_documentos && documentos[i]; ++i)
    if (documentos[i] == d) return ganchos.rotulo_documento ? ganchos.rotulo_documento(i) : std::string();
  return {};
}
