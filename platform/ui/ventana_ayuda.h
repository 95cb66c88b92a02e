// The help window: our HTML pages in a text browser. One window serves every
// help request; it follows the links between pages itself.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>

namespace plataforma {

class ventana_ayuda : public QWidget {
  Q_OBJECT

 public:
  // The one help window, made at its first use.
  static ventana_ayuda* instancia();
  // Closes the window if it exists (at exit).
  static void cierra_todas();
  // Shows the page (a local file) and brings the window up.
  void muestra(const QString& fichero);
  QString pagina_actual() const;
  QTextBrowser* navegador() const { return navegador_; }

 private:
  ventana_ayuda();
  QTextBrowser* navegador_;
};

}  // namespace plataforma
