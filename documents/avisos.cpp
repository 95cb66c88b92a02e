/*
 * Shows a modal message box titled ORVA and returns the button pressed. Without a parent it uses
 * the main window, which is the global datos_form1 cast to a widget.
 */
#include "documents/avisos.h"

#include "kernel/estado.h"
#include "platform/cp1252.h"

QWidget* ventana_principal() { return dynamic_cast<QWidget*>(datos_form1); }

QMessageBox::StandardButton aviso_orva(QWidget* padre, const std::string& texto,
                                       QMessageBox::Icon icono,
                                       QMessageBox::StandardButtons botones) {
  if (!padre) padre = ventana_principal();
  QMessageBox caja(icono, QStringLiteral("ORVA"), plataforma::a_qstring(texto), botones, padre);
  return static_cast<QMessageBox::StandardButton>(caja.exec());
}
