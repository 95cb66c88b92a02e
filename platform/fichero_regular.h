// The one way the program opens a file it reads from outside: documents,
// macros, settings, language files, help pages, pictures and the file of
// recent files and folders. Opening a FIFO for reading waits for a writer
// that may never come, and a device or a socket is no file to read: what
// stands at the path, after following links, must be a regular file.
#pragma once

#include <QByteArray>
#include <QString>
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
