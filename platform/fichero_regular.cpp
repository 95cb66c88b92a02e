#include "platform/fichero_regular.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <exception>
#include <string>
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

ganchos_escritura_prueba ganchos_escritura;

namespace {

void paso(paso_escritura p) {
  if (ganchos_escritura.paso) ganchos_escritura.paso(p);
}

// A name beside `destino`, made of it and a random ending.
std::string nombre_al_lado(const std::string& destino) {
  static const char letras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string nombre = destino + '.';
  for (int i = 0; i < 6; ++i) nombre += letras[QRandomGenerator::global()->bounded(62)];
  return nombre;
}

// The temporary file a save writes: one without a name in the target's
// folder, named only once it is whole, or, where the file system has none,
// a named one beside the target from the start.
struct temporal {
  int fd = -1;
  bool sin_nombre = false;
  std::string ruta;       // its name beside the target, once it has one
  std::string por_proc;   // the file without a name, as /proc/self/fd shows it
};

// Opens the temporary file for `destino` with the permissions a new file
// gets there (umask applies); false, errno set, when none can be made.
bool abre_temporal(const std::string& destino, temporal& t) {
  if (!ganchos_escritura.solo_con_nombre) {
    std::string carpeta;
    directorio_de(destino, carpeta);
    t.fd = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (t.fd >= 0) {
      // The file is given its name through its entry in /proc; without one
      // (no /proc, or a process whose entries its user may not reach) it
      // could not be, and the named file is made instead.
      t.por_proc = "/proc/self/fd/" + std::to_string(t.fd);
      if (::faccessat(AT_FDCWD, t.por_proc.c_str(), F_OK, 0) == 0) {
        t.sin_nombre = true;
        return true;
      }
      ::close(t.fd);
      t.fd = -1;
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      // The folder refuses any file (no permission, not there): so would
      // it a named one.
      return false;
    }
  }
  for (int intento = 0; intento < 100; ++intento) {
    t.ruta = nombre_al_lado(destino);
    t.fd = ::open(t.ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (t.fd >= 0 || errno != EEXIST) return t.fd >= 0;
  }
  return false;
}

// Puts the whole, synced temporary file at `destino`, still open. A file
// without a name cannot take an existing name (linkat does not replace
// one): it takes a fresh one beside the target and is renamed over it at
// once, with nothing in between, so that a named copy is left only by a
// crash in that instant (a kill that comes while linkat runs takes effect
// as it returns).
bool pon_en_su_sitio(temporal& t, const std::string& destino) {
  if (t.sin_nombre) {
    bool enlazado = false;
    for (int intento = 0; intento < 100 && !enlazado; ++intento) {
      t.ruta = nombre_al_lado(destino);
      paso(paso_escritura::enlace);
      enlazado = ::linkat(AT_FDCWD, t.por_proc.c_str(), AT_FDCWD, t.ruta.c_str(), AT_SYMLINK_FOLLOW) == 0;
      if (!enlazado && errno != EEXIST) return false;
    }
    if (!enlazado) return false;
  }
  if (::rename(t.ruta.c_str(), destino.c_str()) == 0) return true;
  ::unlink(t.ruta.c_str());
  return false;
}

// Whether the temporary file could not be made because the user may not
// write in the target's folder, as against a folder that is not there.
bool sin_permiso_en_carpeta(const std::string& destino) {
  std::string carpeta;
  directorio_de(destino, carpeta);
  return ::access(carpeta.empty() ? "." : carpeta.c_str(), W_OK) != 0 &&
         (errno == EACCES || errno == EPERM || errno == EROFS);
}

// Lets go of the temporary file of a write that failed.
void descarta(temporal& t) {
  ::close(t.fd);
  if (!t.sin_nombre) ::unlink(t.ruta.c_str());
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
  temporal t;
  if (!abre_temporal(destino, t))
    return sin_permiso_en_carpeta(destino) ? fin_escritura::sin_permiso : fin_escritura::fallido;
  paso(paso_escritura::abierto);
  // A file the user made read-only stays so: the write is refused rather
  // than the file replaced behind the protection. The file replaced keeps
  // its permissions.
  struct stat st {};
  const bool existe = ::stat(destino.c_str(), &st) == 0;
  if (existe && ::access(destino.c_str(), W_OK) != 0) {
    descarta(t);
    return fin_escritura::solo_lectura;
  }
  bool bien = !existe || ::fchmod(t.fd, st.st_mode & 07777) == 0;
  if (bien) {
    // The content is written through the descriptor, buffered by Qt: the
    // bytes reach the file at the flush, and a full disk or the file-size
    // limit shows there and at the fsync, before the rename: the old file
    // is replaced only by a whole one. A content that runs out of memory
    // half way leaves only the temporary file, which goes.
    QFile salida;
    bien = salida.open(t.fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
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
  bien = bien && ::fsync(t.fd) == 0;
  if (!bien) {
    descarta(t);
    return fin_escritura::fallido;
  }
  paso(paso_escritura::escrito);
  if (t.sin_nombre) {
    // The file without a name is named through its descriptor, which stays
    // open until then; the fsync above has already told of any error the
    // close could.
    const bool puesto = pon_en_su_sitio(t, destino);
    ::close(t.fd);
    if (!puesto) return fin_escritura::fallido;
  } else {
    // A named file is closed first: a file system that reports a failed
    // write only at the close (NFS) does so before the old file goes.
    if (::close(t.fd) != 0) {
      ::unlink(t.ruta.c_str());
      return fin_escritura::fallido;
    }
    if (!pon_en_su_sitio(t, destino)) return fin_escritura::fallido;
  }
  paso(paso_escritura::en_su_sitio);
  return fin_escritura::escrito;
}

int escribe_fichero(const std::string& ruta, const std::function<bool(QFile&)>& contenido) {
  return escribe_fichero_seguro(ruta, contenido) == fin_escritura::escrito ? 0 : 1;
}
