#include "documents/idiomas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "documents/ajustes.h"
#include "documents/textos.h"
#include "platform/cp1252.h"
#include "platform/fichero_regular.h"

namespace {

// A language file is a few hundred lines; a file far beyond that is not one.
constexpr qint64 max_tam_idioma = 4 * 1024 * 1024;
const QString extension = QStringLiteral(".lng");

// The Qt locale a language file stands for: its name is the language's own
// name ("Español", "English", "Français") or its English one.
QLocale::Language lengua_de(const std::string& nombre) {
  const QString n = plataforma::a_qstring(nombre).trimmed();
  for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l) {
    const auto lengua = static_cast<QLocale::Language>(l);
    if (QString::compare(QLocale::languageToString(lengua), n, Qt::CaseInsensitive) == 0) return lengua;
    const QLocale local(lengua);
    if (local.language() == lengua && QString::compare(local.nativeLanguageName(), n, Qt::CaseInsensitive) == 0)
      return lengua;
  }
  return QLocale::AnyLanguage;
}

// Qt's own windows speak the interface's language: the file dialogs take
// their file types' names and dates from the default locale. An unknown
// language keeps the system's.
void pon_locale_qt(QLocale::Language lengua) {
  static const QLocale del_sistema;
  QLocale::setDefault(lengua == QLocale::AnyLanguage ? del_sistema : QLocale(lengua));
}

}  // namespace

QString traduccion_qt_cargada;

void carga_traducciones_qt(const std::string& nombre, bool espanol) {
  static QTranslator* traductor = nullptr;
  if (!QCoreApplication::instance()) return;
  QLocale::Language lengua = lengua_de(nombre);
  if (lengua == QLocale::AnyLanguage && espanol) lengua = QLocale::Spanish;
  if (traductor) {
    QCoreApplication::removeTranslator(traductor);
    delete traductor;
    traductor = nullptr;
  }
  traduccion_qt_cargada.clear();
  pon_locale_qt(lengua);
  // English is Qt's own language; an unknown name keeps it too.
  if (lengua == QLocale::AnyLanguage || lengua == QLocale::English) return;
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QLocale(lengua), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return;
  }
  QCoreApplication::installTranslator(t);
  traductor = t;
  traduccion_qt_cargada = t->language();
}

std::vector<QString> carpetas_idioma() {
  const QString programa = QString::fromStdString(carpeta_programa);
  return {programa + QStringLiteral("languages/"),
          programa + QStringLiteral("../share/orva/languages/")};
}

int lista_ficheros(const QString& carpeta, std::vector<std::string>& nombres) {
  nombres.clear();
  const QDir dir(carpeta);
  // The system lists names in no particular order; the chooser sorts them.
  const QStringList lista =
      dir.entryList({QStringLiteral("*.lng")}, QDir::Files | QDir::Readable, QDir::Unsorted);
  for (const QString& n : lista) {
    if (static_cast<int>(nombres.size()) >= max_ficheros_idioma) break;
    // QDir matches without regard to case on no system we run on; the
    // extension must be exactly ".lng".
    if (!n.endsWith(extension)) continue;
    const std::string bytes = plataforma::de_qstring(n);
    if (bytes.size() > static_cast<size_t>(max_nombre_fichero_idioma)) continue;
    nombres.push_back(bytes);
  }
  return nombres.empty() ? -1 : static_cast<int>(nombres.size());
}

std::vector<fichero_idioma> idiomas_disponibles() {
  std::vector<fichero_idioma> todos;
  for (const QString& carpeta : carpetas_idioma()) {
    std::vector<std::string> lista_ficheros_idioma;
    lista_ficheros(carpeta, lista_ficheros_idioma);
    for (const std::string& fichero : lista_ficheros_idioma) {
      if (static_cast<int>(todos.size()) >= max_ficheros_idioma) break;
      // Only the final ".lng" goes: "pt.br.lng" is the language "pt.br".
      const std::string nombre = fichero.substr(0, fichero.size() - 4);
      const QString q = plataforma::a_qstring(fichero);
      // A name the code page cannot hold would not find its file again.
      if (nombre.empty() || nombre.size() > static_cast<size_t>(max_nombre_idioma) ||
          !QFile::exists(carpeta + q))
        continue;
      const bool repetido = std::any_of(todos.begin(), todos.end(),
                                        [&](const fichero_idioma& f) { return f.nombre == nombre; });
      if (!repetido) todos.push_back({nombre, carpeta + q});
    }
  }
  return todos;
}

int lee_linea_idioma(const char* linea, int32_t* numero) {
  if (!linea) return -1;
  const char* igual = std::strchr(linea, '=');
  if (!igual) return -1;
  const char* p = linea;
  while (*p == ' ') ++p;
  if (*p == ';') return -1;
  // The number as the C library reads it: white space, a sign, digits.
  p = linea;
  while (p < igual && std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negativo = false;
  if (p < igual && (*p == '+' || *p == '-')) negativo = *p++ == '-';
  int64_t n = 0;
  while (p < igual && *p >= '0' && *p <= '9') {
    // Ten digits are beyond every number the table maps; stop growing there.
    n = n < 100000000 ? n * 10 + (*p - '0') : 1000000000;
    ++p;
  }
  (void)negativo;  // the number is its absolute value
  if (numero) *numero = static_cast<int32_t>(n);
  const char* t = igual + 1;
  while (*t == ' ') ++t;
  return static_cast<int>(t - linea);
}

int carga_idioma(TForm1_datos* f, const std::string& nombre) {
  if (!f || nombre.empty()) return 0;
  QString ruta;
  for (const fichero_idioma& i : idiomas_disponibles())
    if (i.nombre == nombre) ruta = i.ruta;
  if (ruta.isEmpty()) return 0;
  // A language file is opened as every outside file is: a FIFO or a device
  // named so (or linked to) is refused without waiting on it.
  QByteArray datos;
  if (!lee_fichero_regular(ruta, max_tam_idioma, datos)) return 0;

  char linea[max_pieza_linea + 1];
  qsizetype pos = 0;
  while (pos < datos.size()) {
    // One chunk: up to the line feed, at most 255 characters.
    int n = 0;
    bool fin_linea = false;
    while (pos < datos.size() && n < max_pieza_linea) {
      const char c = datos[pos++];
      if (c == '\n') {
        fin_linea = true;
        break;
      }
      linea[n++] = c;
    }
    if (fin_linea && n > 0 && linea[n - 1] == '\r') --n;
    linea[n] = '\0';
    int32_t numero = 0;
    const int inicio = lee_linea_idioma(linea, &numero);
    if (inicio >= 0) pon_texto(f, numero, linea + inicio);
  }
  deriva_textos(f);
  // Qt's own dialogs and buttons (Open, Save As, Yes, No, Cancel) follow.
  // Its translation goes in before the texts reach the controls: the menu
  // items that show a key in their caption write it in Qt's words of the
  // language in force, as Qt writes the keys of the others.
  carga_traducciones_qt(nombre, es_espanol(f) != 0);
  aplica_textos(f);
  version_programa(texto_version);
  return 1;
}

int es_espanol(const TForm1_datos* f) {
  // Blanks and control characters go from both ends; the rest is compared
  // upper-cased.
  auto normal = [](const char* s) {
    std::string t(s);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.pop_back();
    size_t i = 0;
    while (i < t.size() && static_cast<unsigned char>(t[i]) <= ' ') ++i;
    return plataforma::a_qstring(t.substr(i)).toUpper();
  };
  return normal(f->nombres_clase[0]) == QStringLiteral("PUNTO") &&
                 normal(f->nombres_clase[1]) == QStringLiteral("RECTA")
             ? 1
             : 0;
}
