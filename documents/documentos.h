// The open documents: creating, opening, saving, closing and switching them,
// the placeholder state after the last one is closed, the Documento menu and
// the document combo box, the Macros menu and the common file dialogs.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/documento.h"

class QAction;
class QWidget;
struct macro;

// Creates an empty document, registers it and makes it current; null when
// 99 documents are open (the counter still advances).
Documento_orva* nuevo_documento(int pon_titulo);
// The defaults and the view of a new document; clears the view state.
void inicia_documento(Documento_orva* d);
// 0 nothing opened, 1 or 11 a document was read, 2 a macro was added.
int abre_documento(const std::string& ruta);
// 1 closed, 0 kept (the user cancelled, or the save asked for failed).
int cierra_documento(Documento_orva* d, int solo_modificado, int normal);
// 0 when the user cancelled.
int cierra_actual(int solo_modificado);
void activa_documento(Documento_orva* d, int solo_modificado);
// Saves d to its path, or through Save as when it has none; 1 saved. A
// failed write says so and offers Save as.
int guarda_doc(Documento_orva* d);
// Save as for d: 1 saved under the chosen name.
int guarda_como_doc(Documento_orva* d);
// Frees every open document without asking (the window is going away).
void libera_documentos();

// The Documento menu and the combo box.
void anade_menu_documento(const std::string& nombre);
void rellena_cb_doc();
void elige_documento_menu(QAction* item);
// The index of d in documentos, -1 when it is not open.
int indice_documento(const Documento_orva* d);
int numero_documentos();

// Shows or hides what needs a document (flag 0: the placeholder state).
void habilita_ui(int hay_documento);

// The Macros menu, rebuilt whenever a menu of the main window opens.
void menu_macros();
macro* macro_por_indice(int k);
void elige_macro_menu(QAction* item);

// Same file: canonical paths when both exist, else the cleaned absolute ones.
bool misma_ruta(const std::string& a, const std::string& b);

// Filter pairs: (name, patterns separated by ';'), as "ORV" / "*.ORV".
using filtro_fichero = std::vector<std::pair<std::string, std::string>>;
// The common open and save dialogs; `nombre` gives the proposed name and
// receives the chosen path (UTF-8). Non-zero when the user chose a file. The
// chosen folder becomes the current folder when conserva_carpeta is set.
int dialogo_abrir(QWidget* dueno, const filtro_fichero& filtro, const std::string& extension,
                  const std::string& carpeta, std::string& nombre, int conserva_carpeta);
// When set (by tests), the dialogs are not shown: the hook gets the dialog as
// configured and gives the chosen path, or an empty one for Cancel.
class QFileDialog;
extern std::function<std::string(QFileDialog&)> respuesta_dialogo_fichero;
int dialogo_guardar(QWidget* dueno, const filtro_fichero& filtro, const std::string& extension,
                    const std::string& carpeta, std::string& nombre, int conserva_carpeta);
