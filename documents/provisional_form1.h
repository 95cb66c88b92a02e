// Stand-ins for the document layer's services that start-up and shutdown of
// the main window call (settings, open documents, undo, registry, macros).
// Each is removed when the real one lands.
#pragma once

#include <string>

#include "documents/ajustes.h"
#include "documents/ficheros.h"

struct Documento_orva;

// Open documents.
int abre_documento(const std::string& ruta);
Documento_orva* nuevo_documento(int pon_titulo);
int cierra_documento(Documento_orva* d, int solo_modificado, int normal);

// One-level undo.
void guarda_deshacer();
void deshaz();

// Registry: recent files and last folders.
void lee_recientes();
void lee_directorios();
void guarda_recientes();
void guarda_directorios();
