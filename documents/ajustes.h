// The settings file "orva.ini": the user's options between runs and their
// defaults (the start-up sequence that reads them, asking for the language
// when they are missing, is the windows', in mainwindow/ajustes_ventana.h).
// Also the program's own paths and version text.
#pragma once

#include <QByteArray>
#include <string>

// directorio_de and directorio_actual, which the settings' callers use with
// them (the folder of the settings file, the last folders), are platform's.
#include "platform/rutas.h"

// The program's folder, with a trailing '/' (UTF-8).
extern std::string carpeta_programa;
// Path of the settings file (UTF-8).
extern std::string fichero_opciones;
// The program's version, "4.0.2"; refreshed after each language file.
extern std::string texto_version;

constexpr uint32_t version_opciones = 400;
constexpr int max_nombre_idioma = 40;  // bytes of the language name on file

// which 0: also resets the current document's five settings; non-zero: the
// defaults for new documents.
void opciones_por_defecto(int cual);
// which 0: the current document's settings are written as the new-document
// defaults; non-zero: color_fondo_nuevo and opciones_doc_nuevo. The file is
// replaced only when every byte was written: 1 written, 0 not.
int guarda_opciones(int cual);
// 1 read, 0 not valid (nothing changed). Values outside their dialog's range
// take their defaults.
int lee_opciones();
// 1 when the file exists and begins with "ORVA" and 400.
int existe_opciones();
void directorio_programa();  // fills carpeta_programa
void ruta_opciones();        // fills fichero_opciones, creating its folders
void version_programa(std::string& salida);

// The bytes guarda_opciones writes, from the current options (for cual as
// above), and their parse. Exposed so that the round trip can be checked.
QByteArray bytes_opciones(int cual);
int lee_bytes_opciones(const QByteArray& datos);
