// What the windows show of the open documents: their entries in the
// Documento menu and the combo box, the caption, the status panels, the
// interface shown or hidden with the placeholder, and the Macros menu; and
// the hooks through which the documents layer reaches all of these.
#pragma once

#include <string>

class QAction;
struct macro;

// Names are UTF-8; i is the document's index in documentos.
void anade_menu_documento(const std::string& nombre);
void anade_cb_documento(const std::string& nombre);
void renombra_documento(int i, const std::string& nombre);
void quita_documento_menus(int i);
void marca_documento(int i);
void rellena_cb_doc();
void elige_documento_menu(QAction* item);
// The main window's caption: "ORVA", and " - " and the document's name
// while a document is open.
void pon_titulo();
// Status-bar panels 0 and 1 of the current document.
void paneles_documento();
// Shows or hides what needs a document (flag 0: the placeholder state).
void habilita_ui(int hay_documento);

// The Macros menu, rebuilt whenever a menu of the main window opens.
void menu_macros();
macro* macro_por_indice(int k);
void elige_macro_menu(QAction* item);

// Sets every hook of ganchos_doc to what the windows do. The hooks look for
// the main window each time, so they hold with or without one.
void instala_ganchos_documentos();
