// The common open and save dialogs of every file command. Each pattern is
// offered in both letter cases, as Linux file names are case-sensitive.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

#include "dialogs/dialogos_fichero.h"
#include "documents/rotulos.h"

std::function<std::string(QFileDialog&)> respuesta_dialogo_fichero;

namespace {

// The file list writes its dates in the system's locale; the user reads
// them in the interface's language, which is the default locale, and the
// folders' type in the language file's words.
class fechas_del_idioma : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& i, int rol) const override {
    auto* m = qobject_cast<QFileSystemModel*>(sourceModel());
    if (m && rol == Qt::DisplayRole) {
      if (i.column() == 3) return QLocale().toString(m->lastModified(mapToSource(i)), QLocale::ShortFormat);
      // Qt's own translations leave the folders' type in English.
      if (i.column() == 2 && m->isDir(mapToSource(i))) {
        const QString carpeta = rotulo_control(rotulo_carpeta, "");
        if (!carpeta.isEmpty()) return carpeta;
      }
    }
    return QIdentityProxyModel::data(i, rol);
  }
};

QStringList filtros_qt(const filtro_fichero& filtro) {
  QStringList lista;
  for (const auto& [nombre, patrones] : filtro) {
    QStringList p;
    for (const QString& q : QString::fromStdString(patrones).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      if (q == QStringLiteral("*.*")) {
        p << QStringLiteral("*");
        continue;
      }
      for (const QString& v : {q, q.toUpper(), q.toLower()})
        if (!p.contains(v)) p << v;
    }
    lista << QStringLiteral("%1 (%2)").arg(QString::fromStdString(nombre), p.join(QLatin1Char(' ')));
  }
  return lista;
}

int dialogo(bool guardar, QWidget* dueno, const filtro_fichero& filtro, const std::string& extension,
            const std::string& carpeta, std::string& nombre, carpeta_elegida carpeta_despues) {
  QFileDialog d(dueno);
  d.setProxyModel(new fechas_del_idioma(&d));
  d.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setNameFilters(filtros_qt(filtro));
  d.setDefaultSuffix(QString::fromStdString(extension));
  if (!carpeta.empty()) d.setDirectory(QString::fromStdString(carpeta));
  if (!nombre.empty()) d.selectFile(QString::fromStdString(nombre));
  QString elegido;
  if (respuesta_dialogo_fichero) {
    elegido = QString::fromStdString(respuesta_dialogo_fichero(d));
    if (elegido.isEmpty()) return 0;
  } else {
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return 0;
    elegido = d.selectedFiles().constFirst();
  }
  nombre = QFileInfo(elegido).absoluteFilePath().toStdString();
  if (carpeta_despues == carpeta_elegida::pasa_a_actual) QDir::setCurrent(QFileInfo(elegido).absolutePath());
  return 1;
}

}  // namespace

int dialogo_abrir(QWidget* dueno, const filtro_fichero& filtro, const std::string& extension,
                  const std::string& carpeta, std::string& nombre, carpeta_elegida carpeta_despues) {
  return dialogo(false, dueno, filtro, extension, carpeta, nombre, carpeta_despues);
}

int dialogo_guardar(QWidget* dueno, const filtro_fichero& filtro, const std::string& extension,
                    const std::string& carpeta, std::string& nombre, carpeta_elegida carpeta_despues) {
  return dialogo(true, dueno, filtro, extension, carpeta, nombre, carpeta_despues);
}
