// What the open-documents code shares between its files: the document's
// entries in the Documento menu and the combo box, and the close prompt.
#pragma once

#include <QMessageBox>
#include <string>

// Names are UTF-8; i is the document's index in documentos.
void anade_cb_documento(const std::string& nombre);
void renombra_documento(int i, const std::string& nombre);
void quita_documento_menus(int i);
void marca_documento(int i);
// The main window's caption: "ORVA", and " - " and the document's name
// while a document is open.
void pon_titulo();
// Status-bar panels 0 and 1 of the current document.
void paneles_documento();
// Yes, No or Cancel, with an exclamation icon; texts in Windows-1252.
QMessageBox::StandardButton pregunta_orva(const std::string& titulo, const std::string& texto);
