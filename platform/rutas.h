// File paths as the system keeps them: bytes, which need not be UTF-8 (a
// name written on another system in an older code page is one byte per
// letter). Qt decodes a name that is not UTF-8 with U+FFFD in place of each
// such byte and cannot encode it back, so a path never goes through a
// QString on its way to a read or a write: the bytes are kept, and a QString
// is made of them only to show them. A path that Qt gives (a file dialog's
// answer, a folder it reports) is turned back into the bytes of the entries
// it names.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace plataforma {

// The path as the user reads it: UTF-8 where the bytes are UTF-8; each other
// byte as its Windows-1252 letter (the code page such names mostly come
// from), or U+FFFD where the code page has none.
QString ruta_visible(std::string_view ruta);
// The same as UTF-8 bytes, for captions kept as std::string.
std::string ruta_visible_utf8(std::string_view ruta);

// Whether the bytes are UTF-8, so that Qt's QString of the path names them.
bool es_utf8(std::string_view ruta);

// The bytes of the path Qt means by q. Its parts that Qt could not decode
// (those holding U+FFFD) are found among the entries of their folder whose
// name Qt decodes to the same text; a part that matches no entry, or more
// than one, is left as Qt would encode it, and then names no file there.
std::string ruta_de_qt(const QString& q);

// The current folder's bytes, ending with '/'; empty when unknown.
std::string carpeta_actual();
// Makes the folder at these bytes the current one; false when it cannot be.
bool cambia_carpeta(const std::string& carpeta);

// Makes the folder at these bytes and those above it that are missing;
// false when it is not a folder at the end.
bool crea_carpetas(const std::string& carpeta);

// The path made absolute against the current folder, with "." and ".."
// parts and repeated '/' taken out by their text alone.
std::string ruta_absoluta(const std::string& ruta);
// A relative path made absolute against `carpeta` (an absolute folder, with
// or without its '/'), as the system would find it from there: the folder
// part resolved on disk where it exists (so that "link/../x" goes where the
// link leads), the file's own name kept as given; by its text alone where
// the folder does not exist. An absolute or empty path, or any path when
// the folder is not known (empty), comes back as it is.
std::string ruta_absoluta_en(const std::string& ruta, const std::string& carpeta);
// The path with every link and "." or ".." resolved; empty when some part
// of it does not exist.
std::string ruta_canonica(const std::string& ruta);

}  // namespace plataforma

// The folder of a path, with a trailing '/'; empty when the path has none.
void directorio_de(const std::string& ruta, std::string& salida);
// The current folder of the process, with a trailing '/': its bytes.
void directorio_actual(std::string& salida);
