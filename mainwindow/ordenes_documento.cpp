// The window's document commands: Open, Save, Save as, Close, Close all and
// the recent files of the File menu, Undo, and the Documento menu's
// switching. Each calls the document functions of documents/.
#include "documents/ajustes.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "documents/registro.h"
#include "mainwindow/form1.h"

void TForm1::AbrirClick(QObject*) {
  cambia_modo(modo_mover, Sel);
  std::string carpeta, ruta;
  directorio_actual(carpeta);
  if (dialogo_abrir(this, {{"ORV", "*.ORV"}, {"MAC", "*.MAC"}, {"*.*", "*.*"}}, "ORV", carpeta, ruta, 1))
    abre_documento(ruta);
}

void TForm1::GuardarClick(QObject*) { guarda_doc(doc_actual); }

void TForm1::GuardarComoClick(QObject*) { guarda_como_doc(doc_actual); }

void TForm1::M_cerrardocClick(QObject*) { cierra_actual(0); }

void TForm1::M_cerrartodoClick(QObject*) {
  // Each document is made current before its prompt, so the one named is the
  // one on the screen.
  const int n = numero_documentos();
  for (int i = 0; i < n; ++i)
    if (!cierra_actual(1)) break;
}

void TForm1::M_borrar_recientesClick(QObject*) { borra_recientes(); }

void TForm1::abre_reciente(QObject* Sender) {
  auto* a = qobject_cast<QAction*>(Sender);
  if (!a) return;
  const std::string ruta = a->data().toString().toStdString();
  if (!ruta.empty() && abre_documento(ruta) != 0) anade_reciente(ruta);
}

void TForm1::M_undoClick(QObject*) {
  // In the middle of a construction the tool change already undoes it; a
  // second exchange would bring its points straight back.
  const bool en_construccion = copia_paso_tomada == 1 && doc_copia_paso && doc_copia_paso->hay_deshacer;
  cambia_modo(modo_mover, Sel);
  if (en_construccion) return;
  deshaz();
}

void TForm1::M_doc_sigClick(QObject*) {
  const int n = numero_documentos(), i = indice_documento(doc_actual);
  if (n > 0 && i >= 0) activa_documento(documentos[i + 1 < n ? i + 1 : 0], 0);
}

void TForm1::M_doc_antClick(QObject*) {
  const int n = numero_documentos(), i = indice_documento(doc_actual);
  if (n > 0 && i >= 0) activa_documento(documentos[i > 0 ? i - 1 : n - 1], 0);
}

void TForm1::M_documentoClick(QObject*) { columnas_menu_documentos(); }

void TForm1::M_listadocClick(QObject*) {
  cambia_modo(modo_mover, Sel);
  if (V_listadoc) {
    V_listadoc->move(geometry().center() - V_listadoc->rect().center());
    V_listadoc->setWindowModality(Qt::ApplicationModal);
    V_listadoc->show();
  }
}
