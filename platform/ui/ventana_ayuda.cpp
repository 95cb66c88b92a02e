#include "platform/ui/ventana_ayuda.h"

#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/fichero_regular.h"

namespace plataforma {

namespace {

QPointer<ventana_ayuda> unica;

// A help page or a picture in one: far smaller than this.
constexpr qint64 max_recurso_ayuda = 64 * 1024 * 1024;

// The browser reads the pages it follows links to, and the pictures they
// show, itself (and the document it holds, given no answer, would read them
// on its own): here they are read as every outside file is, so that a link
// to a FIFO or a device shows nothing rather than hanging the program.
class navegador_ayuda final : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int tipo, const QUrl& nombre) override {
    const QUrl url = nombre.isRelative() ? source().resolved(nombre) : nombre;
    // What is not on disk (the program's own resources) is the browser's.
    if (!url.isLocalFile()) return QTextBrowser::loadResource(tipo, nombre);
    // What is refused is still an answer, empty: a null one would send the
    // document to open the file itself.
    QByteArray datos;
    lee_fichero_regular(url.toLocalFile(), max_recurso_ayuda, datos);
    return QVariant(datos);
  }
};

}  // namespace

ventana_ayuda::ventana_ayuda() : QWidget(nullptr, Qt::Window) {
  setWindowTitle(QStringLiteral("ORVA"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName(QStringLiteral("ventana_ayuda"));
  navegador_ = new navegador_ayuda(this);
  navegador_->setObjectName(QStringLiteral("navegador"));
  navegador_->setOpenLinks(true);
  // Links to the web leave the help window for the desktop's browser.
  navegador_->setOpenExternalLinks(true);
  auto* caja = new QVBoxLayout(this);
  caja->setContentsMargins(0, 0, 0, 0);
  caja->addWidget(navegador_);
  resize(640, 520);
}

ventana_ayuda* ventana_ayuda::instancia() {
  if (!unica) unica = new ventana_ayuda();
  return unica;
}

void ventana_ayuda::cierra_todas() { delete unica.data(); }

void ventana_ayuda::muestra(const QString& fichero) {
  navegador_->setSource(QUrl::fromLocalFile(fichero));
  show();
  raise();
  activateWindow();
}

QString ventana_ayuda::pagina_actual() const { return navegador_->source().toLocalFile(); }

}  // namespace plataforma
