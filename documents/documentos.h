// The open documents: creating, opening, saving, closing and switching them,
// and the placeholder state after the last one is closed. What the windows
// show of them (the Documento menu, the combo box, the caption) they are told
// through ganchos_doc.
#pragma once

#include <string>

#include "kernel/documento.h"

// Creates an empty document, registers it and makes it current; null when
// 99 documents are open (the counter still advances).
Documento_orva* nuevo_documento(int pon_titulo);
// The defaults and the view of a new document; clears the view state.
void inicia_documento(Documento_orva* d);
// 0 nothing opened, 1 or 11 a document was read, 2 a macro was added.
int abre_documento(const std::string& ruta);
// The same for a file already classified and left open by
// clasifica_fichero(ruta, fichero): the file is opened once, for the class
// and the reading, and a caller that needs the class first (the start, for
// the window) does not read it twice.
class QFile;
struct clase_fichero;
int abre_documento(const std::string& ruta, QFile& fichero, const clase_fichero& clase);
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

// The index of d in documentos, -1 when it is not open.
int indice_documento(const Documento_orva* d);
int numero_documentos();

// Same file: canonical paths when both exist, else the cleaned absolute ones,
// compared by their bytes.
bool misma_ruta(const std::string& a, const std::string& b);

// Screen size in pixels (the primary screen), which a document's view
// window spans.
int ancho_pantalla();
int alto_pantalla();

// The documents layer's process state back to its start, the kernel's and
// the drawing's with it: the open documents (unlisted, not freed), the undo
// snapshot's document, the program's folders and version, and the hooks.
void reinicia_estado_documentos();
