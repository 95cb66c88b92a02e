#include "platform/fichero_regular.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/rutas.h"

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

bool destino_escritura(const std::string& ruta, std::string& destino) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return false;
  } else if (errno != ENOENT) {
    return false;
  }
  destino = ruta;
  struct stat enlace {};
  if (::lstat(ruta.c_str(), &enlace) != 0 || !S_ISLNK(enlace.st_mode)) return true;
  // The file the link names is the one replaced, beside which the temporary
  // file goes; a link to nothing yet names the file to be made.
  std::string real = plataforma::ruta_canonica(ruta);
  if (real.empty()) {
    std::vector<char> b(static_cast<size_t>(enlace.st_size > 0 ? enlace.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(ruta.c_str(), b.data(), b.size());
    if (n <= 0 || static_cast<size_t>(n) >= b.size()) return false;
    real.assign(b.data(), static_cast<size_t>(n));
    if (real[0] != '/') {
      std::string carpeta;
      directorio_de(plataforma::ruta_absoluta(ruta), carpeta);
      real = carpeta + real;
    }
    real = plataforma::ruta_absoluta(real);
  }
  destino = real;
  return true;
}

namespace {

// A new file beside `destino`, named after it with a random ending, made
// with the permissions a new file gets there (umask applies); -1 when none
// can be made.
int crea_temporal(const std::string& destino, std::string& temporal) {
  static const char letras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int intento = 0; intento < 100; ++intento) {
    temporal = destino + '.';
    for (int i = 0; i < 6; ++i) temporal += letras[QRandomGenerator::global()->bounded(62)];
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Whether the temporary file could not be made because the user may not
// write in the target's folder, as against a folder that is not there.
bool sin_permiso_en_carpeta(const std::string& destino) {
  std::string carpeta;
  directorio_de(destino, carpeta);
  return ::access(carpeta.empty() ? "." : carpeta.c_str(), W_OK) != 0 &&
         (errno == EACCES || errno == EPERM || errno == EROFS);
}

}  // namespace

int escribe_fichero_entero(const std::string& ruta, const char* datos, size_t n) {
  const qint64 cuantos = static_cast<qint64>(n);
  return escribe_fichero(ruta, [datos, cuantos](QFile& d) { return d.write(datos, cuantos) == cuantos; });
}

fin_escritura escribe_fichero_seguro(const std::string& ruta, const std::function<bool(QFile&)>& contenido) {
  // A device or a FIFO at the path (or behind a link) would be replaced by
  // the rename with a regular file: /dev/null turned into a settings file.
  std::string destino;
  if (!destino_escritura(ruta, destino)) return fin_escritura::rechazado;
  // Everything goes through the path's bytes: a name that is not UTF-8 is
  // written where it stands, not under what Qt would make of it.
  std::string temporal;
  const int fd = crea_temporal(destino, temporal);
  if (fd < 0) return sin_permiso_en_carpeta(destino) ? fin_escritura::sin_permiso : fin_escritura::fallido;
  // A file the user made read-only stays so: the write is refused rather
  // than the file replaced behind the protection. The file replaced keeps
  // its permissions.
  struct stat st {};
  const bool existe = ::stat(destino.c_str(), &st) == 0;
  if (existe && ::access(destino.c_str(), W_OK) != 0) {
    ::close(fd);
    ::unlink(temporal.c_str());
    return fin_escritura::solo_lectura;
  }
  bool bien = !existe || ::fchmod(fd, st.st_mode & 07777) == 0;
  if (bien) {
    // The content is written through the descriptor, buffered by Qt: the
    // bytes reach the file at the flush, and a full disk or the file-size
    // limit shows there and at the fsync, before the rename: the old file
    // is replaced only by a whole one. A content that runs out of memory
    // half way leaves only the temporary file, which goes.
    QFile salida;
    bien = salida.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    if (bien) {
      try {
        bien = contenido(salida);
      } catch (const std::exception&) {
        bien = false;
      }
      bien = salida.flush() && bien;
      salida.close();
    }
  }
  bien = bien && ::fsync(fd) == 0;
  bien = ::close(fd) == 0 && bien;
  if (bien && ::rename(temporal.c_str(), destino.c_str()) == 0) return fin_escritura::escrito;
  ::unlink(temporal.c_str());
  return fin_escritura::fallido;
}

int escribe_fichero(const std::string& ruta, const std::function<bool(QFile&)>& contenido) {
  return escribe_fichero_seguro(ruta, contenido) == fin_escritura::escrito ? 0 : 1;
}
