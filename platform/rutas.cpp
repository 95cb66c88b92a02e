/*
 * Converts paths between raw bytes and Qt strings, and makes them absolute by text or on disk.
 * Showing a path decodes it sequence by sequence; going back from Qt reads folders for entries
 * that decode to the same name. limpia_absoluta works on text alone, while ruta_canonica asks the
 * system and gives empty on failure, whereupon ruta_absoluta_en falls back to the text.
 */
#include "platform/rutas.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/cp1252.h"

namespace plataforma {

namespace {

// The length of the well-formed UTF-8 sequence at p (no overlong forms, no
// surrogates, nothing beyond U+10FFFF), or 0 when none starts there.
size_t largo_utf8(const unsigned char* p, size_t n) {
  // Reads p[0] unchecked, so n must be at least 1.
  const unsigned char b = p[0];
  if (b < 0x80) return 1;
  size_t largo = 0;
  unsigned char min = 0x80, max = 0xBF;  // the bounds of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    largo = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    largo = 3;
    // E0 with a second byte below A0 would be an overlong form; ED above 9F would be a surrogate.
    if (b == 0xE0) min = 0xA0;
    if (b == 0xED) max = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    largo = 4;
    if (b == 0xF0) min = 0x90;
    if (b == 0xF4) max = 0x8F;
  } else {
    return 0;
  }
  // The length is tested first, so p[1] is not read past the end of a cut sequence.
  if (n < largo || p[1] < min || p[1] > max) return 0;
  for (size_t i = 2; i < largo; ++i)
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  return largo;
}

bool tiene_sustituto(const QString& s) { return s.contains(QChar::ReplacementCharacter); }

// The entries of a folder (given by its bytes) whose name Qt decodes to
// `nombre`.
std::vector<std::string> entradas_que_se_leen(const std::string& carpeta, const QString& nombre) {
  std::vector<std::string> r;
  // The first part of a relative path has no folder before it, so it is looked for in the current
  // one.
  DIR* d = ::opendir(carpeta.empty() ? "." : carpeta.c_str());
  if (!d) return r;
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n != "." && n != ".." && QFile::decodeName(QByteArray::fromStdString(n)) == nombre) r.push_back(n);
  }
  ::closedir(d);
  return r;
}

}  // namespace

QString ruta_visible(std::string_view ruta) {
  QString r;
  r.reserve(static_cast<qsizetype>(ruta.size()));
  const auto* p = reinterpret_cast<const unsigned char*>(ruta.data());
  const size_t n = ruta.size();
  for (size_t i = 0; i < n;) {
    const size_t largo = largo_utf8(p + i, n - i);
    if (largo > 0) {
      r += QString::fromUtf8(reinterpret_cast<const char*>(p + i), static_cast<qsizetype>(largo));
      i += largo;
      continue;
    }
    // One byte is taken alone and decoding resumes at the next. In the bytes 61 F1 6F, F1
    // announces four bytes but two remain, so it is read as ñ and the text is "año".
    const char32_t c = cp1252_a_unicode(p[i]);
    // The five bytes the code page leaves undefined come out as C1 controls,
    // which show as nothing.
    r += (c >= 0x80 && c <= 0x9F) ? QChar(QChar::ReplacementCharacter) : QChar(static_cast<char16_t>(c));
    ++i;
  }
  return r;
}

std::string ruta_visible_utf8(std::string_view ruta) { return ruta_visible(ruta).toUtf8().toStdString(); }

bool es_utf8(std::string_view ruta) {
  const QByteArray b(ruta.data(), static_cast<qsizetype>(ruta.size()));
  // A byte Qt cannot decode turns into U+FFFD, which encodes to different bytes, so the round trip
  // no longer matches.
  return QFile::encodeName(QFile::decodeName(b)) == b;
}

std::string ruta_de_qt(const QString& q) {
  if (!tiene_sustituto(q)) return QFile::encodeName(q).toStdString();
  // Part by part from the start: each folder found is where the next part
  // is looked for.
  const QStringList partes = q.split(QLatin1Char('/'));
  std::string r;
  for (qsizetype i = 0; i < partes.size(); ++i) {
    if (i > 0) r += '/';
    const QString& parte = partes[i];
    if (!tiene_sustituto(parte)) {
      r += QFile::encodeName(parte).toStdString();
      continue;
    }
    const std::vector<std::string> e = entradas_que_se_leen(r, parte);
    // With two matching entries there is no telling which one was meant, so only a single match is
    // used.
    r += e.size() == 1 ? e.front() : QFile::encodeName(parte).toStdString();
  }
  return r;
}

std::string carpeta_actual() {
  std::vector<char> b(256);
  while (::getcwd(b.data(), b.size()) == nullptr) {
    // Only a short buffer is worth a retry. It doubles from 256 bytes, and the last size tried is
    // 2 MiB, since 1 MiB is not yet above the limit.
    if (errno != ERANGE || b.size() > (size_t{1} << 20)) return {};
    b.resize(b.size() * 2);
  }
  std::string r = b.data();
  // At the root getcwd already gives "/", which must not become "//".
  if (r.empty() || r.back() != '/') r += '/';
  return r;
}

bool cambia_carpeta(const std::string& carpeta) { return !carpeta.empty() && ::chdir(carpeta.c_str()) == 0; }

bool crea_carpetas(const std::string& carpeta) {
  // Starts at 1 so that a leading '/' does not yield an empty name. "a/b" makes "a", then "a/b"
  // when i reaches the size.
  for (size_t i = 1; i <= carpeta.size(); ++i) {
    if (i < carpeta.size() && carpeta[i] != '/') continue;
    const std::string parte = carpeta.substr(0, i);
    if (::mkdir(parte.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  // EEXIST is also what mkdir gives for a plain file of that name, so the end result is checked to
  // be a folder.
  struct stat st {};
  return ::stat(carpeta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// An absolute path with its "." and ".." parts and repeated '/' taken out.
std::string limpia_absoluta(const std::string& entera) {
  std::vector<std::string> partes;
  size_t i = 0;
  while (i <= entera.size()) {
    size_t fin = entera.find('/', i);
    if (fin == std::string::npos) fin = entera.size();
    const std::string parte = entera.substr(i, fin - i);
    if (parte == "..") {
      // A ".." at the root stays at the root: "/../a" gives "/a", and "/a/../b//c/." gives "/b/c".
      if (!partes.empty()) partes.pop_back();
    } else if (!parte.empty() && parte != ".") {
      partes.push_back(parte);
    }
    i = fin + 1;
  }
  std::string r;
  for (const std::string& p : partes) r += '/' + p;
  return r.empty() ? std::string("/") : r;
}

}  // namespace

std::string ruta_absoluta(const std::string& ruta) {
  return limpia_absoluta(!ruta.empty() && ruta[0] == '/' ? ruta : carpeta_actual() + ruta);
}

std::string ruta_absoluta_en(const std::string& ruta, const std::string& carpeta) {
  if (ruta.empty() || ruta[0] == '/' || carpeta.empty()) return ruta;
  std::string entera = carpeta;
  if (entera.back() != '/') entera += '/';
  entera += ruta;
  const size_t barra = entera.find_last_of('/');
  const std::string nombre = entera.substr(barra + 1);
  // Such an ending names a folder, not a file, so the whole path is resolved.
  if (nombre.empty() || nombre == "." || nombre == "..") {
    const std::string real = ruta_canonica(entera);
    return real.empty() ? limpia_absoluta(entera) : real;
  }
  // Only the folder part is resolved, so the file need not exist yet, and if it is a link it is
  // not followed.
  const std::string real = ruta_canonica(entera.substr(0, barra + 1));
  if (real.empty()) return limpia_absoluta(entera);
  return (real == "/" ? real : real + '/') + nombre;
}

std::string ruta_canonica(const std::string& ruta) {
  // Given a null buffer, realpath allocates the result, which must be freed here.
  char* r = ::realpath(ruta.c_str(), nullptr);
  if (!r) return {};
  std::string s = r;
  std::free(r);
  return s;
}

}  // namespace plataforma

void directorio_de(const std::string& ruta, std::string& salida) {
  const size_t barra = ruta.find_last_of('/');
  // "a/b" gives "a/", "/b" gives "/" and "b" gives an empty string.
  salida = barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
}

void directorio_actual(std::string& salida) {
  // Its bytes, which Qt's currentPath would not give for a name that is not
  // UTF-8.
  salida = plataforma::carpeta_actual();
  if (salida.empty()) {
    QString d = QDir::currentPath();
    if (!d.endsWith('/')) d += '/';
    salida = d.toStdString();
  }
}
