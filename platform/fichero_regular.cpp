#include "platform/fichero_regular.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool abre_fichero_regular(QFile& fichero, const std::string& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  const int banderas = ::fcntl(fd, F_GETFL);
  if (banderas == -1 || ::fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK) == -1 ||
      !fichero.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

bool abre_fichero_regular(QFile& fichero, const QString& ruta) {
  return !ruta.isEmpty() && abre_fichero_regular(fichero, QFile::encodeName(ruta).toStdString());
}

bool lee_fichero_regular(const QString& ruta, qint64 maximo, QByteArray& datos) {
  datos.clear();
  QFile fichero;
  if (!abre_fichero_regular(fichero, ruta)) return false;
  const qint64 tamano = fichero.size();
  if (tamano < 0 || tamano > maximo) return false;
  // Only what the file holds, never a buffer of the whole limit.
  QByteArray leidos = fichero.read(tamano);
  if (fichero.error() != QFileDevice::NoError || leidos.size() != tamano) return false;
  datos = std::move(leidos);
  return true;
}

bool regular_o_ausente(const QString& ruta) {
  struct stat st {};
  if (::stat(QFile::encodeName(ruta).constData(), &st) == 0) return S_ISREG(st.st_mode);
  return errno == ENOENT;
}
