// Save targets that are not regular files, made in a test's own folder: a
// character device (a private twin of /dev/null, made only as root), a FIFO,
// and a symlink to each; and a symlink to a regular file, which a save
// writes through. After the save, `intacto` says whether the target is still
// what it was.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

struct destino_especial {
  const char* que;
  bool enlace;         // ruta is a symlink to the node
  mode_t tipo;         // S_IFCHR or S_IFIFO
  std::string ruta;    // what the save is given
  std::string nodo;    // the node itself (ruta, or the link's target)
  dev_t rdev = 0;
};

// The kinds a test runs through: the devices only as root, who alone may
// make them.
inline std::vector<destino_especial> destinos_especiales() {
  std::vector<destino_especial> v = {{"FIFO", false, S_IFIFO, {}, {}}, {"enlace a una FIFO", true, S_IFIFO, {}, {}}};
  if (geteuid() == 0) {
    v.push_back({"dispositivo", false, S_IFCHR, {}, {}});
    v.push_back({"enlace a un dispositivo", true, S_IFCHR, {}, {}});
  }
  return v;
}

// Makes the target of kind d at ruta (a link's node goes beside it, named
// ruta + ".nodo"), after removing whatever stood there.
inline ::testing::AssertionResult haz_destino(destino_especial& d, const std::string& ruta) {
  d.ruta = ruta;
  d.nodo = d.enlace ? ruta + ".nodo" : ruta;
  ::unlink(d.ruta.c_str());
  ::unlink(d.nodo.c_str());
  d.rdev = d.tipo == S_IFCHR ? makedev(1, 3) : 0;
  if (::mknod(d.nodo.c_str(), d.tipo | 0666, d.rdev) != 0)
    return ::testing::AssertionFailure() << "mknod " << d.nodo;
  if (d.enlace) {
    const std::string nombre = QFileInfo(QString::fromStdString(d.nodo)).fileName().toStdString();
    if (::symlink(nombre.c_str(), d.ruta.c_str()) != 0)
      return ::testing::AssertionFailure() << "symlink " << d.ruta;
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult intacto(const destino_especial& d) {
  struct stat l {};
  if (::lstat(d.ruta.c_str(), &l) != 0) return ::testing::AssertionFailure() << d.ruta << " is gone";
  if (d.enlace) {
    if (!S_ISLNK(l.st_mode)) return ::testing::AssertionFailure() << d.ruta << " is no longer a link";
    const QString a = QFileInfo(QString::fromStdString(d.ruta)).symLinkTarget();
    if (a != QString::fromStdString(d.nodo)) return ::testing::AssertionFailure() << "the link points at " << a.toStdString();
  }
  struct stat s {};
  if (::stat(d.nodo.c_str(), &s) != 0) return ::testing::AssertionFailure() << d.nodo << " is gone";
  if ((s.st_mode & S_IFMT) != d.tipo) return ::testing::AssertionFailure() << d.nodo << " is no longer a node";
  if (d.tipo == S_IFCHR && s.st_rdev != d.rdev)
    return ::testing::AssertionFailure() << d.nodo << " names another device";
  return ::testing::AssertionSuccess();
}

// A symlink at ruta to a regular file holding `antes`, in a folder of its
// own beside it (ruta + ".d/real"), whose path it returns.
inline std::string haz_enlace_a_fichero(const std::string& ruta, const QByteArray& antes) {
  const std::string carpeta = ruta + ".d";
  ::mkdir(carpeta.c_str(), 0777);
  const std::string real = carpeta + "/real";
  QFile f(QString::fromStdString(real));
  if (f.open(QIODevice::WriteOnly)) f.write(antes);
  ::unlink(ruta.c_str());
  const std::string relativo = QFileInfo(QString::fromStdString(carpeta)).fileName().toStdString() + "/real";
  EXPECT_EQ(::symlink(relativo.c_str(), ruta.c_str()), 0);
  return real;
}

// Whether ruta is still a link to real; and real's bytes.
inline bool sigue_enlazado(const std::string& ruta, const std::string& real) {
  struct stat l {};
  return ::lstat(ruta.c_str(), &l) == 0 && S_ISLNK(l.st_mode) &&
         QFileInfo(QString::fromStdString(ruta)).canonicalFilePath() ==
             QFileInfo(QString::fromStdString(real)).canonicalFilePath();
}
inline QByteArray bytes_de(const std::string& ruta) {
  QFile f(QString::fromStdString(ruta));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
