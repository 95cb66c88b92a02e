// Recent files and last folders, kept between runs in the settings store
// under "Software/ORVA/ORVA4" (Qt's per-user store for organisation ORVA,
// application ORVA4).
#pragma once

#include <string>

// The last folder of macro files (its bytes, with or without a trailing '/').
extern std::string dir_macros;

// Puts a path on top of the recent files (at most ten, no two the same file).
void anade_reciente(const std::string& ruta);
// The path of recent item i, empty when unused.
std::string ruta_reciente(int i);
void lee_recientes();
void guarda_recientes();
// Empties the list and deletes the stored key.
void borra_recientes();
void lee_directorios();
void guarda_directorios();
