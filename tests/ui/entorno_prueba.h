// Private folders for one test case: the settings file (already written, so
// that no language question comes up), a program folder whose only language
// file is empty (the built-in texts stand), and the registry store of recent
// files and last folders. Declare one before building a main window.
#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <string>

#include "documents/ajustes.h"
#include "kernel/estado.h"

struct carpetas_prueba {
  QTemporaryDir dir;
  std::string carpeta_antes = carpeta_programa;
  std::string opciones_antes = fichero_opciones;
  QString actual_antes = QDir::currentPath();

  carpetas_prueba() {
    QDir(dir.path()).mkpath(QStringLiteral("programa/languages"));
    QFile lengua(dir.path() + QStringLiteral("/programa/languages/Prueba.lng"));
    if (lengua.open(QIODevice::WriteOnly)) lengua.close();
    carpeta_programa = (dir.path() + QStringLiteral("/programa/")).toStdString();
    fichero_opciones = (dir.path() + QStringLiteral("/orva.ini")).toStdString();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path() + QStringLiteral("/registro"));
    TForm1_datos datos;
    TForm1_datos* antes = datos_form1;
    datos_form1 = &datos;
    opciones_por_defecto(1);
    datos.idioma = "Prueba";
    const QByteArray b = bytes_opciones(1);
    datos_form1 = antes;
    QFile f(dir.path() + QStringLiteral("/orva.ini"));
    if (f.open(QIODevice::WriteOnly)) f.write(b);
  }
  ~carpetas_prueba() {
    carpeta_programa = carpeta_antes;
    fichero_opciones = opciones_antes;
    QDir::setCurrent(actual_antes);
  }
  std::string ruta(const char* nombre) const { return (dir.path() + QLatin1Char('/') + QString::fromUtf8(nombre)).toStdString(); }
};
