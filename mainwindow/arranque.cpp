#include "mainwindow/arranque.h"

#include <QProxyStyle>
#include <QToolTip>
#include <csignal>

#include "dialogs/v_inicio.h"
#include "mainwindow/form1.h"
#include "platform/rutas.h"

namespace {

// Hints show after 400 ms.
class estilo_orva : public QProxyStyle {
 public:
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (h == QStyle::SH_ToolTip_WakeUpDelay) return 400;
    return QProxyStyle::styleHint(h, o, w, r);
  }
};

}  // namespace

void prepara_proceso() { std::signal(SIGXFSZ, SIG_IGN); }

bool entrega_sin_excepciones(const std::function<bool()>& entrega) {
  try {
    return entrega();
  } catch (...) {
    return false;
  }
}

bool TAplicacion::notify(QObject* receptor, QEvent* evento) {
  return entrega_sin_excepciones([&] { return QApplication::notify(receptor, evento); });
}

std::string une_argumentos(int argc, char** argv) {
  std::string s;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) s += ' ';
    s += argv[i];
  }
  return s;
}

std::string carpeta_arranque;

std::string ruta_de_fuera(const std::string& ruta) {
  return plataforma::ruta_absoluta_en(ruta, carpeta_arranque.empty() ? plataforma::carpeta_actual() : carpeta_arranque);
}

void arranca_programa(const std::string& linea) {
  // Taken first: the settings make the last folder of the previous session
  // current, and the dialogs move it, long before a relative path from the
  // terminal would be opened or saved again.
  carpeta_arranque = plataforma::carpeta_actual();
  linea_comandos = ruta_de_fuera(linea);
  V_inicio = new TV_inicio;
  new TForm1;  // sets Form1
  V_inicio->Timer1->start();
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QApplication::setStyle(new estilo_orva);
    QPalette pal = QToolTip::palette();
    pal.setColor(QPalette::ToolTipBase, Qt::white);
    pal.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(pal);
  }
  Form1->show();
  Form1->Panel_bv->show();
  Form1->Panel_bh->setVisible(Form1->Panel_bv->isVisible());
  Form1->coloca_paneles();
}

void termina_programa() {
  delete Form1;  // frees V_inicio in its closing steps
  V_inicio = nullptr;
  arranque.reinicia();
  carpeta_arranque.clear();
}
