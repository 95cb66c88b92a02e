/*
 * Keeps the window caption in step with the current document and switches the showing of hidden
 * elements off; both do nothing while there is no main window.
 */
#include "documents/provisional_documentos.h"

#include "documents/ficheros.h"
#include "kernel/documento.h"
#include "mainwindow/form1.h"
#include "platform/cp1252.h"

void pon_titulo() {
  if (!Form1) return;
  std::string t = "ORVA";
  if (num_documento != -1 && doc_actual) {
    std::string nombre = doc_actual->ruta.empty() ? std::string() : nombre_fichero(doc_actual->ruta);
    // nombre_fichero gives UTF-8; the menu caption is already UTF-8 too.
    if (nombre.empty()) nombre = nombre_documento(doc_actual);
    t += " - " + nombre;
  }
  Form1->setWindowTitle(QString::fromStdString(t));
}

void apaga_ver_ocultos() {
  if (!Form1 || !Form1->ver_ocultos) return;
  Form1->ver_ocultos = 0;
  Form1->B_todoelem->pon_abajo(false);
  Form1->TodosElem1->setChecked(false);
  // What was found under the cursor dates from when hidden elements were showing, so it is dropped
  // too.
  varios_bajo_cursor = 0;
  hay_bajo_cursor = 0;
}
