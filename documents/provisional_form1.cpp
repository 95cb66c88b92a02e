#include "documents/provisional_form1.h"

#include <QGuiApplication>
#include <QScreen>

#include "kernel/documento.h"
#include "kernel/memoria.h"
#include "mainwindow/form1.h"
#include "platform/cp1252.h"

// Placeholder: no file can be read yet.
int abre_documento(const std::string&) { return 0; }

// Placeholder: one empty document with the record's defaults, registered,
// current and listed in the document combo; no 99-document limit message.
Documento_orva* nuevo_documento(int pon_titulo) {
  int n = 0;
  while (documentos[n]) ++n;
  if (n >= max_documentos) return nullptr;
  auto* d = new Documento_orva;
  d->color_fondo = datos_form1->color_fondo_nuevo;
  QSize pantalla = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(800, 600);
  d->ventana[0] = -pantalla.width() / 2.0;
  d->ventana[1] = pantalla.height() / 2.0;
  d->ventana[2] = d->ventana[0] + pantalla.width();
  d->ventana[3] = d->ventana[1] - pantalla.height();
  documentos[n] = d;
  documentos[n + 1] = nullptr;
  doc_actual = d;
  num_documento = n + 1;
  copia_paso_tomada = 0;
  std::string nombre = datos_form1->mensaje(1012);
  if (nombre.empty()) nombre = "Documento";
  nombre += " " + std::to_string(num_documento);
  if (Form1) {
    Form1->CB_doc->addItem(plataforma::a_qstring(nombre));
    Form1->CB_doc->setCurrentIndex(n);
    if (pon_titulo) Form1->setWindowTitle(QStringLiteral("ORVA - ") + plataforma::a_qstring(nombre));
    Form1->cambia_modo(modo_mover, Form1->Sel);
  }
  return d;
}

// Placeholder: closes without the save prompt (nothing can be saved yet).
int cierra_documento(Documento_orva* d, int, int) {
  int i = 0;
  while (documentos[i] && documentos[i] != d) ++i;
  if (!documentos[i]) return 0;
  borra_elementos(d->lista_elementos.primero, d->lista_elementos.ultimo);
  borra_elementos(d->lista_deshacer.primero, d->lista_deshacer.ultimo);
  for (auto& m : d->macros) libera_lista_elementos(m.lista), m.lista = nullptr;
  for (int k = i; documentos[k]; ++k) documentos[k] = documentos[k + 1];
  if (Form1 && i < Form1->CB_doc->count()) Form1->CB_doc->removeItem(i);
  if (doc_actual == d) doc_actual = documentos[0];
  delete d;
  return 1;
}

// Placeholder: no snapshot is kept yet.
void guarda_deshacer() {}
void deshaz() {}

void lee_recientes() {}
void lee_directorios() {}
void guarda_recientes() {}
void guarda_directorios() {}
