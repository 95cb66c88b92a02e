// The one way the program opens a file it reads from outside: documents,
// macros, settings, language files, help pages, pictures and the file of
// recent files and folders. Opening a FIFO for reading waits for a writer
// that may never come, and a device or a socket is no file to read: what
// stands at the path, after following links, must be a regular file.
// Beside it the one way it writes one (documents, macros, settings, the
// exported picture, the printed PDF): never in place, so that a failed write
// leaves the old file as it was, and never over what is not a regular file.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>

class QFile;

// Opens a regular file for reading. A FIFO, a device, a socket or a folder
// in its place (or a link to one) is refused at once: the open does not
// wait for a writer (O_NONBLOCK), and the check is made on what was opened,
// not on the name. The path is the file system's bytes.
bool abre_fichero_regular(QFile& fichero, const std::string& ruta);
bool abre_fichero_regular(QFile& fichero, const QString& ruta);

// The whole of a regular file of at most `maximo` bytes; false (datos
// empty) when it cannot be opened as one, is larger, or fails to read.
bool lee_fichero_regular(const QString& ruta, qint64 maximo, QByteArray& datos);

// Whether what stands at the path, after following links, is a regular
// file, or nothing at all; looked at without opening it. For files that
// another reader (Qt's settings) opens by its name.
bool regular_o_ausente(const QString& ruta);

// The file a save at ruta replaces: ruta itself, or the file a symlink there
// names (the link stays a link). False when what stands there, after
// following links, exists and is not a regular file (a device, a FIFO, a
// folder): no writer replaces it.
bool destino_escritura(const std::string& ruta, std::string& destino);

// How a write through the safe writer ended.
enum class fin_escritura {
  escrito,      // the whole file is in place
  rechazado,    // not a regular file there
  sin_permiso,  // no file may be made in the target's folder
  solo_lectura,  // a file the user made read-only, left as it is
  fallido,      // anything else: the content, the disk, the rename
};

// Writes the file at ruta through a temporary file in the same folder that
// is flushed, checked and only then renamed over it; the old file, if any,
// is left byte for byte when anything fails, and the file replaced keeps its
// permissions. The temporary file has no name until it is whole (O_TMPFILE)
// wherever the file system allows it, so that a save cut short by a crash or
// a power loss leaves nothing beside the target; only where it does not is
// it a named file beside the target. `contenido` writes the bytes to the
// temporary file, open for writing, and says whether all went; nothing is
// held but what it holds. It is not called when the write is refused before
// it.
fin_escritura escribe_fichero_seguro(const std::string& ruta, const std::function<bool(QFile&)>& contenido);

// For the tests that cut a save short and those that run the writer as it
// runs where a file cannot be made without a name; nothing else sets them.
enum class paso_escritura {
  abierto,      // the temporary file is open, nothing written yet
  escrito,      // the content is written and synced to the disk
  enlace,       // next the file without a name takes one beside the target
  en_su_sitio,  // the new file stands at the target
};
struct ganchos_escritura_prueba {
  bool solo_con_nombre = false;               // as where O_TMPFILE is refused
  void (*paso)(paso_escritura) = nullptr;     // called as each step is reached
};
extern ganchos_escritura_prueba ganchos_escritura;
// The same: 0 written, 1 failure of any kind.
int escribe_fichero(const std::string& ruta, const std::function<bool(QFile&)>& contenido);
// Writes n bytes as the whole file at ruta: 0 written, 1 failure.
int escribe_fichero_entero(const std::string& ruta, const char* datos, size_t n);
