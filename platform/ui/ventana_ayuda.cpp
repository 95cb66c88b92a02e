#include "platform/ui/ventana_ayuda.h"

#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

namespace plataforma {

namespace {
QPointer<ventana_ayuda> unica;
}

ventana_ayuda::ventana_ayuda() : QWidget(nullptr, Qt::Window) {
  setWindowTitle(QStringLiteral("ORVA"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName(QStringLiteral("ventana_ayuda"));
  navegador_ = new QTextBrowser(this);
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
