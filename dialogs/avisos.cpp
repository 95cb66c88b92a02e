/*
 * Builds the modal message boxes on the stack, converting their Windows-1252 texts for Qt, and
 * returns the button that closed them.
 */
#include "dialogs/avisos.h"

#include "kernel/estado.h"
#include "platform/cp1252.h"

// The cast finds the widget side of the object behind datos_form1 at run time; a null pointer, or
// an object that is no widget, gives null.
QWidget* ventana_principal() { return dynamic_cast<QWidget*>(datos_form1); }

QMessageBox::StandardButton aviso_orva(QWidget* padre, const std::string& texto,
                                       QMessageBox::Icon icono,
                                       QMessageBox::StandardButtons botones) {
  if (!padre) padre = ventana_principal();
  QMessageBox caja(icono, QStringLiteral("ORVA"), plataforma::a_qstring(texto), botones, padre);
  return static_cast<QMessageBox::StandardButton>(caja.exec());
}

QMessageBox::StandardButton pregunta_orva(const std::string& titulo, const std::string& texto) {
  QMessageBox caja(QMessageBox::Warning, plataforma::a_qstring(titulo), plataforma::a_qstring(texto),
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, ventana_principal());
  return static_cast<QMessageBox::StandardButton>(caja.exec());
}
