// The common open and save dialogs of every file command. Each pattern is
// offered in both letter cases, as Linux file names are case-sensitive.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>

#include "dialogs/dialogos_fichero.h"
#include "documents/ajustes.h"
#include "documents/rotulos.h"
#include "platform/rutas.h"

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

// The name with the file kind's extension: kept when it ends in it
// (whatever the letter case), otherwise the extension goes after the whole
// name, whatever dots it holds ("tema 3.2" is not a file of kind "2").
QString con_extension(const QString& nombre, const QString& extension) {
  if (extension.isEmpty() || nombre.isEmpty()) return nombre;
  if (nombre.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive) &&
      nombre.size() > extension.size() + 1 && !nombre.endsWith(QStringLiteral("/.") + extension))
    return nombre;
  return nombre + QLatin1Char('.') + extension;
}

// The save dialog puts the extension on the name before it asks whether to
// replace a file: the file asked about is the one written. (Qt's own
// default suffix goes only on a name with no dot at all.)
class dialogo_fichero : public QFileDialog {
 public:
  dialogo_fichero(QWidget* dueno, const QString& extension) : QFileDialog(dueno), extension_(extension) {}

 protected:
  void accept() override {
    if (acceptMode() == QFileDialog::AcceptSave) {
      const QStringList f = selectedFiles();
      auto* campo = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (campo && !campo->text().isEmpty() && f.size() == 1 && !QFileInfo(f.constFirst()).isDir()) {
        const QString con = con_extension(f.constFirst(), extension_);
        if (con != f.constFirst()) campo->setText(campo->text() + con.mid(f.constFirst().size()));
      }
    }
    QFileDialog::accept();
  }

 private:
  QString extension_;
};

int dialogo(bool guardar, QWidget* dueno, const filtro_fichero& filtro, const std::string& extension,
            const std::string& carpeta, std::string& nombre, carpeta_elegida carpeta_despues) {
  const QString ext = QString::fromStdString(extension);
  dialogo_fichero d(dueno, ext);
  d.setProxyModel(new fechas_del_idioma(&d));
  d.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setNameFilters(filtros_qt(filtro));
  // Qt's suffix goes only on a name with no dot; saving, the extension is
  // put on every other name too, by the accept above.
  d.setDefaultSuffix(ext);
  // The folder as Qt can name it (a folder whose name is not UTF-8 it
  // cannot), the proposed name as the user reads it.
  if (!carpeta.empty()) d.setDirectory(QFile::decodeName(QByteArray::fromStdString(carpeta)));
  if (!nombre.empty()) d.selectFile(plataforma::ruta_visible(nombre));
  QString elegido;
  if (respuesta_dialogo_fichero) {
    elegido = QString::fromStdString(respuesta_dialogo_fichero(d));
    if (elegido.isEmpty()) return 0;
  } else {
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return 0;
    elegido = d.selectedFiles().constFirst();
    // A desktop's own dialog, which answers without the accept above, has
    // its name made whole here; for ours this changes nothing.
    if (guardar) elegido = con_extension(elegido, ext);
  }
  // Qt lists a name that is not UTF-8 with U+FFFD in it: the answer is
  // turned back into the bytes of the file the user picked.
  nombre = plataforma::ruta_de_qt(QFileInfo(elegido).absoluteFilePath());
  if (carpeta_despues == carpeta_elegida::pasa_a_actual) {
    std::string nueva_carpeta;
    directorio_de(nombre, nueva_carpeta);
    plataforma::cambia_carpeta(nueva_carpeta);
  }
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
