// The File menu's document commands: Open, Save, Save as, Close, Close all.
#include "documents/ajustes.h"
#include "documents/documentos.h"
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
