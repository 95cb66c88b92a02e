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
// `nombre` gives the proposed name and receives the chosen path: the bytes
// of the file picked, also when its name is not UTF-8 (Qt lists it with
// U+FFFD in it).
// Non-zero when the user chose a file. The chosen folder becomes the current
// folder when conserva_carpeta is set.
int dialogo_abrir(QWidget* dueno, const filtro_fichero& filtro, const std::string& extension,
                  const std::string& carpeta, std::string& nombre, int conserva_carpeta);
int dialogo_guardar(QWidget* dueno, const filtro_fichero& filtro, const std::string& extension,
                    const std::string& carpeta, std::string& nombre, int conserva_carpeta);
// When set (by tests), the dialogs are not shown: the hook gets the dialog as
// configured and gives the chosen path, or an empty one for Cancel.
extern std::function<std::string(QFileDialog&)> respuesta_dialogo_fichero;
