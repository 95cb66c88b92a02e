// Recent files and last folders in the per-user settings store. The list
// lives in the ten items of the "Abrir recientes" submenu; each keeps its path
// as data, so a path holding '&' shows and opens correctly.
#include "mainwindow/registro.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

#include "documents/ajustes.h"
#include "documents/documentos.h"
#include "mainwindow/form1.h"
#include "platform/fichero_regular.h"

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

QStringList rutas() {
  QStringList r;
  if (!Form1) return r;
  for (QAction* a : Form1->recientes) {
    if (!a) break;
    const QString p = a->data().toString();
    if (p.isEmpty()) break;
    r << p;
  }
  return r;
}

// Captions "&i path", then the submenu shows the used items in order, or the
// disabled title alone when there are none.
void pon_rutas(const QStringList& r) {
  if (!Form1) return;
  QMenu* m = Form1->M_abrir_recientes;
  for (QAction* a : m->actions()) m->removeAction(a);
  for (int i = 0; i < max_recientes; ++i) {
    QAction* a = Form1->recientes[i];
    if (!a) continue;
    const QString p = i < r.size() ? r[i] : QString();
    a->setData(p);
    QString visible = p;
    visible.replace(QLatin1Char('&'), QStringLiteral("&&"));
    a->setText(p.isEmpty() ? QString() : QStringLiteral("&%1 %2").arg(i).arg(visible));
    if (!p.isEmpty()) m->addAction(a);
  }
  if (r.isEmpty() && Form1->titulo_recientes) m->addAction(Form1->titulo_recientes);
}

}  // namespace

void anade_reciente(const std::string& ruta) {
  if (ruta.empty()) return;
  QStringList r = rutas();
  for (qsizetype i = r.size() - 1; i >= 0; --i)
    if (misma_ruta(r[i].toStdString(), ruta)) r.removeAt(i);
  r.prepend(QString::fromStdString(ruta));
  while (r.size() > max_recientes) r.removeLast();
  pon_rutas(r);
}

std::string ruta_reciente(int i) {
  const QStringList r = rutas();
  return i >= 0 && i < r.size() ? r[i].toStdString() : std::string();
}

void lee_recientes() {
  pon_rutas({});
  const auto s = almacen();
  if (!s) return;
  for (int i = max_recientes - 1; i >= 0; --i) {
    const QVariant v = s->value(clave_recientes + QStringLiteral("/File%1").arg(i));
    if (v.isValid() && !v.toString().isEmpty()) anade_reciente(v.toString().toStdString());
  }
}

void guarda_recientes() {
  const QStringList r = rutas();
  if (r.isEmpty()) return;
  const auto s = almacen();
  if (!s) return;
  for (int i = 0; i < r.size(); ++i) s->setValue(clave_recientes + QStringLiteral("/File%1").arg(i), r[i]);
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
  if (d.isValid() && !d.toString().isEmpty()) QDir::setCurrent(d.toString());
  const QVariant m = s ? s->value(ultima_carpeta_mac) : QVariant();
  if (!m.isValid())
    dir_macros = carpeta_programa;
  else
    dir_macros = m.toString().toStdString();
}

void guarda_directorios() {
  const auto s = almacen();
  if (!s) return;
  s->setValue(ultima_carpeta, QDir::currentPath());
  s->setValue(ultima_carpeta_mac, QString::fromStdString(dir_macros));
  s->sync();
}

