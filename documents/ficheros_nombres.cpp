// Freeing a document's macros, and the names of files and documents.
#include <QFileInfo>
#include <QString>

#include "documents/ficheros.h"
#include "kernel/estado.h"
#include "kernel/memoria.h"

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
  if (ruta.empty()) return {};
  const QFileInfo info(QString::fromUtf8(ruta.c_str()));
  if (!info.exists()) return {};
  return info.completeBaseName().toStdString();
}

std::string nombre_documento(const Documento_orva* d) {
  for (int i = 0; i < max_documentos && documentos[i]; ++i)
    if (documentos[i] == d) return ganchos.rotulo_documento ? ganchos.rotulo_documento(i) : std::string();
  return {};
}
