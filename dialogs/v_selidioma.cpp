#include "dialogs/v_selidioma.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "control/controlador.h"
#include "dialogs/avisos.h"
#include "documents/idiomas.h"
#include "documents/rotulos.h"
#include "kernel/modos.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/ventanas.h"
#include "platform/cp1252.h"
#include "platform/ui/fila_elegida.h"

namespace {

// Over the main window, as every dialog; at the very first start the main
// window is not on the screen yet, and the chooser stands at the screen's
// centre.
void coloca_selector(QWidget* w, QWidget* padre) {
  if (padre && padre->isVisible()) {
    centra_ventana(w, padre);
    return;
  }
  QScreen* s = padre && padre->screen() ? padre->screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect r = s->geometry();
  w->move(r.x() + (r.width() - w->width()) / 2, r.y() + (r.height() - w->height()) / 2);
}

}  // namespace

TV_selidioma* V_selidioma = nullptr;

TV_selidioma::TV_selidioma(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("V_selidioma"));
  setWindowTitle(QStringLiteral("ORVA - Language"));
  setFixedSize(202, 180);
  setModal(true);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(1, 1, 199, 150);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(20, 154, 75, 23);
  Button2 = new QPushButton(rotulo_control(rotulo_cancelar, "Cancel"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(107, 154, 75, 23);
  // Enter is handled by keyPressEvent, not by a default button.
  Button1->setAutoDefault(false);
  Button2->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, &TV_selidioma::Button1Click);
  connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
  Button1->setFocus();
}

bool TV_selidioma::fila_elegida() const { return plataforma::fila_elegida(ListBox1) >= 0; }

void TV_selidioma::Button1Click() {
  if (fila_elegida()) done(1);
}

void TV_selidioma::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      done(2);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (fila_elegida()) done(1);
      return;
    default:
      QDialog::keyPressEvent(e);
  }
}

void TV_selidioma::closeEvent(QCloseEvent* e) {
  e->ignore();
  done(2);
}

std::string elige_idioma(QWidget* padre, int* sin_ficheros) {
  if (sin_ficheros) *sin_ficheros = 0;
  if (!padre) padre = ventana_principal();
  std::vector<fichero_idioma> idiomas = idiomas_disponibles();
  if (idiomas.empty()) {
    if (sin_ficheros) *sin_ficheros = 1;
    aviso_orva(padre, datos_form1->mensaje(1014), QMessageBox::Information);
    return {};
  }
  QStringList nombres;
  for (const fichero_idioma& f : idiomas) nombres << plataforma::a_qstring(f.nombre);
  std::sort(nombres.begin(), nombres.end(), [](const QString& a, const QString& b) {
    return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
  });
  TV_selidioma dialogo(padre);
  coloca_selector(&dialogo, padre);
  dialogo.ListBox1->addItems(nombres);
  plataforma::sin_fila_elegida(dialogo.ListBox1);
  V_selidioma = &dialogo;
  const int resultado = dialogo.exec();
  V_selidioma = nullptr;
  const int fila = plataforma::fila_elegida(dialogo.ListBox1);
  if (resultado != 1 || fila < 0) return {};
  return plataforma::de_qstring(dialogo.ListBox1->item(fila)->text());
}

void orden_idioma(QWidget* padre) {
  TForm1_datos* f = datos_form1;
  const std::string nombre = elige_idioma(padre);
  // The name chosen is kept whatever the load gives: a file that cannot be
  // read leaves the texts as they were, and the next start asks again.
  if (!nombre.empty()) {
    f->idioma = nombre;
    carga_idioma(f, nombre);
  }
  // The tool starts again, so that its button and its status text are those
  // of the language now in force: the move tool, chosen or not.
  if (ventana_form1()) control().cambia_modo(modo_mover);
}
