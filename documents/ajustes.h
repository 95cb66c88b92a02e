// The settings file "orva.ini": the user's options between runs, their
// defaults, and the start-up sequence that reads them (or asks for the
// language and writes them) and loads the language. Also the program's own
// paths and version text.
#pragma once

#include <QByteArray>
#include <string>

// The program's folder, with a trailing '/' (UTF-8).
extern std::string carpeta_programa;
// Path of the settings file (UTF-8).
extern std::string fichero_opciones;
// The program's version, "4.0.2"; refreshed after each language file.
extern std::string texto_version;

constexpr uint32_t version_ajustes = 400;  // the settings file's version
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
// Start-up: the options of the file, or the defaults, the language question
// and a new file; then the language. 0 when the program must end (no
// language chosen, or none can be loaded); the caller quits.
int carga_opciones();
// Full screen or not, the saved placement, then the document combo box.
void aplica_opciones();

// The Save options command: asks 1011, writes; a failed write shows 1007.
// Result 1 written, 0 not (declined or failed).
int orden_guardar_opciones();

void directorio_programa();  // fills carpeta_programa
void ruta_opciones();        // fills fichero_opciones, creating its folders
// The folder of a path, with a trailing '/'; empty when the path has none.
void directorio_de(const std::string& ruta, std::string& salida);
void directorio_actual(std::string& salida);
void version_programa(std::string& salida);

// The bytes guarda_opciones writes, from the current options (for cual as
// above), and their parse. Exposed so that the round trip can be checked.
QByteArray bytes_opciones(int cual);
int lee_bytes_opciones(const QByteArray& datos);
