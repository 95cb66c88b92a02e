// Recent files and last folders in the per-user settings store. The list
// lives in the ten items of the "Abrir recientes" submenu; each keeps its path
// as data, so a path holding '&' shows and opens correctly.
#include "mainwindow/registro.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>
#include <vector>

#include "documents/ajustes.h"
#include "documents/documentos.h"
#include "mainwindow/arranque.h"
#include "mainwindow/form1.h"
#include "platform/fichero_regular.h"
#include "platform/rutas.h"

std::string dir_macros;

namespace {

constexpr int max_recientes = 10;
const QString clave_recientes = QStringLiteral("Software/ORVA/ORVA4/Recent Files");
// The key's own (unnamed) value, as Qt names it in the Windows registry.
const QString ultima_carpeta = QStringLiteral("Software/ORVA/ORVA4/Last Dir/Default");
const QString ultima_carpeta_mac = QStringLiteral("Software/ORVA/ORVA4/Last DirMac/Default");

// The files the store is read from: the program's and the organisation's,
// the user's and the system's. The folders are asked of QSettings (which
// may have been pointed elsewhere) with a name no file has, so that asking
// reads nothing, and the system's are all of the desktop's folders.
QStringList ficheros_almacen() {
  QStringList carpetas;
  for (const QSettings::Scope ambito : {QSettings::UserScope, QSettings::SystemScope}) {
    const QString sonda =
        QSettings(QSettings::NativeFormat, ambito, QStringLiteral("ORVA/ORVA4.sonda-sin-fichero"), QString()).fileName();
    if (!sonda.isEmpty()) carpetas << QFileInfo(sonda).path();
  }
  for (const QString& c : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    carpetas << c + QStringLiteral("/ORVA");
  QStringList r;
  for (const QString& c : carpetas) r << c + QStringLiteral("/ORVA4.conf") << c + QStringLiteral(".conf");
  return r;
}

// QSettings opens its files itself, by name, and a FIFO there would hold
// the program before any window shows: the store is used only when each of
// its files is a regular file or absent, and otherwise the program goes on
// without it (nothing read, nothing kept).
std::unique_ptr<QSettings> almacen() {
  for (const QString& f : ficheros_almacen())
    if (!regular_o_ausente(f)) return nullptr;
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORVA"),
                                     QStringLiteral("ORVA4"));
}

// A path as the store keeps it: text, as it always was, when it is UTF-8;
// else its bytes, which the store writes as @ByteArray(...) and gives back
// unchanged in the next run.
QVariant valor_ruta(const std::string& ruta) {
  if (plataforma::es_utf8(ruta)) return QString::fromStdString(ruta);
  return QByteArray::fromStdString(ruta);
}
// The bytes of a stored path, of either form.
std::string ruta_de_valor(const QVariant& v) { return v.toByteArray().toStdString(); }

// The paths' bytes, kept in the items' data.
std::vector<std::string> rutas() {
  std::vector<std::string> r;
  if (!Form1) return r;
  for (QAction* a : Form1->recientes) {
    if (!a) break;
    const std::string p = a->data().toByteArray().toStdString();
    if (p.empty()) break;
    r.push_back(p);
  }
  return r;
}

// Captions "&i path", then the submenu shows the used items in order, or the
// disabled title alone when there are none.
void pon_rutas(const std::vector<std::string>& r) {
  if (!Form1) return;
  QMenu* m = Form1->M_abrir_recientes;
  for (QAction* a : m->actions()) m->removeAction(a);
  for (size_t i = 0; i < max_recientes; ++i) {
    QAction* a = Form1->recientes[i];
    if (!a) continue;
    const std::string p = i < r.size() ? r[i] : std::string();
    a->setData(QByteArray::fromStdString(p));
    QString visible = plataforma::ruta_visible(p);
    visible.replace(QLatin1Char('&'), QStringLiteral("&&"));
    a->setText(p.empty() ? QString() : QStringLiteral("&%1 %2").arg(i).arg(visible));
    if (!p.empty()) m->addAction(a);
  }
  if (r.empty() && Form1->titulo_recientes) m->addAction(Form1->titulo_recientes);
}

}  // namespace

void anade_reciente(const std::string& ruta) {
  if (ruta.empty()) return;
  std::vector<std::string> r = rutas();
  std::erase_if(r, [&](const std::string& p) { return misma_ruta(p, ruta); });
  r.insert(r.begin(), ruta);
  if (r.size() > max_recientes) r.resize(max_recientes);
  pon_rutas(r);
}

std::string ruta_reciente(int i) {
  const std::vector<std::string> r = rutas();
  return i >= 0 && static_cast<size_t>(i) < r.size() ? r[static_cast<size_t>(i)] : std::string();
}

void lee_recientes() {
  pon_rutas({});
  const auto s = almacen();
  if (!s) return;
  for (int i = max_recientes - 1; i >= 0; --i) {
    const QVariant v = s->value(clave_recientes + QStringLiteral("/File%1").arg(i));
    // An entry an earlier version kept relative is taken once, as it is
    // read, against the folder this start was made in (the last folder is
    // made current only after), and kept absolute from then on.
    if (v.isValid() && !ruta_de_valor(v).empty()) anade_reciente(ruta_de_fuera(ruta_de_valor(v)));
  }
}

void guarda_recientes() {
  const std::vector<std::string> r = rutas();
  if (r.empty()) return;
  const auto s = almacen();
  if (!s) return;
  for (size_t i = 0; i < r.size(); ++i) s->setValue(clave_recientes + QStringLiteral("/File%1").arg(i), valor_ruta(r[i]));
  s->sync();
}

void borra_recientes() {
  pon_rutas({});
  const auto s = almacen();
  if (!s) return;
  s->remove(clave_recientes);
  s->sync();
}

void lee_directorios() {
  const auto s = almacen();
  const QVariant d = s ? s->value(ultima_carpeta) : QVariant();
  if (d.isValid() && !ruta_de_valor(d).empty()) plataforma::cambia_carpeta(ruta_de_fuera(ruta_de_valor(d)));
  const QVariant m = s ? s->value(ultima_carpeta_mac) : QVariant();
  if (!m.isValid())
    dir_macros = carpeta_programa;
  else
    dir_macros = ruta_de_fuera(ruta_de_valor(m));
}

void guarda_directorios() {
  const auto s = almacen();
  if (!s) return;
  // The folder as it was always stored, without the '/' at its end.
  std::string actual = plataforma::carpeta_actual();
  if (actual.size() > 1 && actual.back() == '/') actual.pop_back();
  s->setValue(ultima_carpeta, actual.empty() ? QVariant(QDir::currentPath()) : valor_ruta(actual));
  s->setValue(ultima_carpeta_mac, valor_ruta(dir_macros));
  s->sync();
}

