// Language files: "<name>.lng" in the "languages" folder beside the program
// (or in the installed data folder), one "number=text" per line, read into
// the text table.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/estado.h"

constexpr int max_ficheros_idioma = 100;
constexpr int max_nombre_fichero_idioma = 99;
constexpr int max_pieza_linea = 255;  // longer lines are read in chunks

// One language file found: its name (Windows-1252, without the final
// ".lng") and where it is.
struct fichero_idioma {
  std::string nombre;
  QString ruta;
};

// The folders searched, in order: beside the program, then the installed
// data folder.
std::vector<QString> carpetas_idioma();
// The file names (Windows-1252, folder left out) matching "*.lng" in the
// folder, in the order the folder lists them; at most max_ficheros_idioma.
// Result: how many, or -1 when none matches.
int lista_ficheros(const QString& carpeta, std::vector<std::string>& nombres);
// Every language that can be chosen: names of at most 40 bytes (the settings
// file holds no more), the first folder winning when a name repeats.
std::vector<fichero_idioma> idiomas_disponibles();

// Loads the language named; only names the folder listing gives are opened.
// 1 read; 0 not found or unreadable, and then nothing changes.
int carga_idioma(TForm1_datos* f, const std::string& nombre);
// Where the text of a line begins (the number in *numero), or -1 when the
// line carries no text.
int lee_linea_idioma(const char* linea, int32_t* numero);
// Qt's own translations (the standard dialogs and buttons) for the language
// of that language file, in place of the ones loaded before; none for
// English or a language Qt has none for. traduccion_qt_cargada holds the
// locale name of those loaded ("es"), empty for none.
void carga_traducciones_qt(const std::string& nombre, bool espanol);
extern QString traduccion_qt_cargada;
// 1 when texts 1 and 2 read "punto" and "recta" in any case.
int es_espanol(const TForm1_datos* f);
