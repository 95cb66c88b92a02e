// The program's message boxes: captioned "ORVA", texts from the text table
// (Windows-1252).
#pragma once

#include <QMessageBox>
#include <string>

// Shows the box modally over padre (or over the main window when padre is
// null) and gives the button pressed.
QMessageBox::StandardButton aviso_orva(QWidget* padre, const std::string& texto,
                                       QMessageBox::Icon icono,
                                       QMessageBox::StandardButtons botones = QMessageBox::Ok);
// Yes, No or Cancel, with an exclamation icon, over the main window.
QMessageBox::StandardButton pregunta_orva(const std::string& titulo, const std::string& texto);
// The main window as a widget, or null while it does not exist.
QWidget* ventana_principal();
