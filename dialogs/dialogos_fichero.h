// The common open and save dialogs of every file command.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QFileDialog;
class QWidget;

// Filter pairs: (name, patterns separated by ';'), as "ORV" / "*.ORV".
using filtro_fichero = std::vector<std::pair<std::string, std::string>>;
// Whether the chosen file's folder becomes the process's current folder,
// where the next Open and Save as start and which is kept as the last folder
// at exit. Only the document commands move it: an export, a print to a file,
// a picture or a macro taken from elsewhere leave the user's documents where
// they were.
enum class carpeta_elegida { se_queda, pasa_a_actual };
// `nombre` gives the proposed name and receives the chosen path: the bytes
// of the file picked, also when its name is not UTF-8 (Qt lists it with
// U+FFFD in it). Non-zero when the user chose a file.
int dialogo_abrir(QWidget* dueno, const filtro_fichero& filtro, const std::string& extension,
                  const std::string& carpeta, std::string& nombre,
                  carpeta_elegida carpeta_despues = carpeta_elegida::se_queda);
int dialogo_guardar(QWidget* dueno, const filtro_fichero& filtro, const std::string& extension,
                    const std::string& carpeta, std::string& nombre,
                    carpeta_elegida carpeta_despues = carpeta_elegida::se_queda);
// When set (by tests), the dialogs are not shown: the hook gets the dialog as
// configured and gives the chosen path, or an empty one for Cancel.
extern std::function<std::string(QFileDialog&)> respuesta_dialogo_fichero;
