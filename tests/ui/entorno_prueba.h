// Private folders for one test case: the settings file where the main window
// looks for it (already written, so that no language question comes up; the
// language is the Spanish file copied beside the test program), and the
// registry store of recent files and last folders. Declare one before building
// a main window.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "documents/ajustes.h"
#include "kernel/estado.h"

// Writes the settings file where the main window looks for it: the
// defaults, in the language given, with what `ajusta` changes; false when
// the file cannot be written.
inline bool escribe_opciones_prueba(const char* idioma = "Espa\xF1ol",
                                    const std::function<void(TForm1_datos&)>& ajusta = {}) {
  QByteArray b;
  {
    TForm1_datos datos;
    guarda_datos_form1 instalado(&datos);
    opciones_por_defecto(1);
    datos.idioma = idioma;
    if (ajusta) ajusta(datos);
    b = bytes_opciones(1);
  }
  QFile f(QString::fromStdString(fichero_opciones));
  return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

struct carpetas_prueba {
  QTemporaryDir dir;
  std::string carpeta_antes = carpeta_programa;
  std::string opciones_antes = fichero_opciones;
  QString actual_antes = QDir::currentPath();
  QByteArray datos_antes = qgetenv("XDG_DATA_HOME");

  // The language the settings file holds: the one of the start; `ajusta`
  // changes the saved options before they are written.
  explicit carpetas_prueba(const char* idioma = "Espa\xF1ol",
                           const std::function<void(TForm1_datos&)>& ajusta = {}) {
    // The main window finds its program folder and its settings file by
    // itself; point both lookups at this case's own files.
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    directorio_programa();
    ruta_opciones();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path() + QStringLiteral("/registro"));
    escribe_opciones_prueba(idioma, ajusta);
  }
  ~carpetas_prueba() {
    // A start-up with a document on its command line leaves it there; the
    // next main window of the same process would open it again.
    linea_comandos.clear();
    carpeta_programa = carpeta_antes;
    fichero_opciones = opciones_antes;
    qputenv("XDG_DATA_HOME", datos_antes);
    QDir::setCurrent(actual_antes);
  }
  std::string ruta(const char* nombre) const { return (dir.path() + QLatin1Char('/') + QString::fromUtf8(nombre)).toStdString(); }
};
