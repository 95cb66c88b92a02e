// Root writes anywhere: while one lives, a test running as root runs with an
// unprivileged identity, and gets root back however the test leaves, a failed
// assertion included. Outside root it does nothing.
//
// That identity reads only what it could reach from where it is: the
// checkout (the language files, the help pages, the fixtures, the folder of
// the test program) may lie under a folder it cannot enter, as a clone in a
// home of mode 700 does. Whatever a step run with it reads is read before
// the switch, or comes from a `copia_legible`.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <unistd.h>

class sin_privilegios {
 public:
  sin_privilegios() : raiz_(geteuid() == 0), ok_(!raiz_ || setresuid(65534, 65534, 0) == 0) {}
  ~sin_privilegios() { devuelve(); }
  sin_privilegios(const sin_privilegios&) = delete;
  sin_privilegios& operator=(const sin_privilegios&) = delete;
  bool ok() const { return ok_; }
  // Root again now, for the checks that follow.
  void devuelve() {
    if (raiz_ && ok_ && geteuid() != 0) ok_ = setresuid(0, 0, 0) == 0;
  }

 private:
  bool raiz_;
  bool ok_;
};

// A copy of the given files and folders (each under its own name) in a
// temporary folder that every identity may enter and read, made while the
// test is still root. ruta() ends with '/', as a program folder does.
class copia_legible {
 public:
  explicit copia_legible(std::initializer_list<QString> origenes) {
    ok_ = dir_.isValid() && abre(dir_.path(), true);
    for (const QString& o : origenes) ok_ = copia(o, dir_.path() + QLatin1Char('/') + QFileInfo(o).fileName()) && ok_;
  }
  bool ok() const { return ok_; }
  QString ruta() const { return dir_.path() + QLatin1Char('/'); }
  std::string ruta_std() const { return ruta().toStdString(); }

 private:
  static bool abre(const QString& r, bool carpeta) {
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                 QFileDevice::ReadOther;
    if (carpeta) p |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return QFile::setPermissions(r, p);
  }
  static bool copia(const QString& origen, const QString& destino) {
    const QFileInfo i(origen);
    if (!i.isDir()) return QFile::copy(origen, destino) && abre(destino, false);
    if (!QDir().mkpath(destino) || !abre(destino, true)) return false;
    bool ok = true;
    for (const QString& n : QDir(origen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
      ok = copia(origen + QLatin1Char('/') + n, destino + QLatin1Char('/') + n) && ok;
    return ok;
  }
  QTemporaryDir dir_;
  bool ok_ = false;
};
