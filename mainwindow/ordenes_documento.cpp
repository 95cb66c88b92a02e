// The window's document commands: Open, Save, Save as, Close, Close all and
// the recent files of the File menu, Undo, and the Documento menu's
// switching. Each calls the document functions of documents/.
#include <QFrame>
#include "control/controlador.h"
#include <QGridLayout>
#include <QPointer>
#include <QToolButton>
#include <QWidgetAction>

#include "dialogs/v_listadoc.h"
#include "dialogs/dialogos_fichero.h"
#include "documents/ajustes.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "mainwindow/registro.h"
#include "drawing/redibujo.h"
#include "kernel/listas.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/ventanas.h"
#include "platform/rutas.h"

void TForm1::AbrirClick(QObject*) {
  control().cambia_modo(modo_mover);
  std::string carpeta, ruta;
  directorio_actual(carpeta);
  if (dialogo_abrir(this, {{"ORV", "*.ORV"}, {"MAC", "*.MAC"}, {"*.*", "*.*"}}, "ORV", carpeta, ruta,
                   carpeta_elegida::pasa_a_actual))
    abre_documento(ruta);
}

void TForm1::GuardarClick(QObject*) { guarda_doc(doc_actual); }

void TForm1::GuardarComoClick(QObject*) { guarda_como_doc(doc_actual); }

void TForm1::M_cerrardocClick(QObject*) { cierra_actual(0); }

void TForm1::M_cerrartodoClick(QObject*) {
  // Each document is made current before its prompt, so the one named is the
  // one on the screen.
  const int n = numero_documentos();
  for (int i = 0; i < n; ++i)
    if (!cierra_actual(1)) break;
}

void TForm1::M_borrar_recientesClick(QObject*) { borra_recientes(); }

void TForm1::abre_reciente(QObject* Sender) {
  auto* a = qobject_cast<QAction*>(Sender);
  if (!a) return;
  const std::string ruta = a->data().toByteArray().toStdString();
  if (!ruta.empty() && abre_documento(ruta) != 0) anade_reciente(ruta);
}

void TForm1::M_undoClick(QObject*) {
  // In the middle of a construction the tool change already undoes it; a
  // second exchange would bring its points straight back.
  const bool en_construccion = copia_paso_tomada == 1 && doc_copia_paso && doc_copia_paso->hay_deshacer;
  // The exchange redraws the figure it brings back, so the tool change leaves
  // its own redraw to it; when nothing turns out to be exchanged, the figure
  // is drawn here instead.
  const bool sin_dibujo = !en_construccion && doc_actual && doc_actual->hay_deshacer && !copia_paso_tomada;
  control().cambia_modo(modo_mover, !sin_dibujo);
  if (!en_construccion && doc_actual && doc_actual->hay_deshacer) {
    deshaz();
  } else if (sin_dibujo) {
    if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    FormPaint();
  }
  verifica_listas("undo");
}

void TForm1::M_doc_sigClick(QObject*) { orden_documento_siguiente(); }

void TForm1::M_doc_antClick(QObject*) { orden_documento_anterior(); }

// Qt menus have no column breaks of their own, and a tall one wraps into
// columns wherever the screen ends. While the menu is open with more items
// than its first column takes, its items are stood in for by a grid of
// buttons laid out in the menu's own columns: the eight fixed items and 18
// documents, then 25 documents a column, a bar between columns. The items
// come back when the menu closes; a button triggers its item.
void TForm1::M_documentoClick(QObject*) {
  constexpr int primera_rotura = 26, por_columna = 25;
  if (QAction* vieja = M_documento->findChild<QAction*>(QStringLiteral("columnas_documento"), Qt::FindDirectChildrenOnly)) {
    M_documento->removeAction(vieja);
    vieja->deleteLater();
  }
  const QList<QAction*> a = M_documento->actions();
  if (a.size() <= primera_rotura) return;
  auto* rejilla = new QWidget;
  rejilla->setObjectName(QStringLiteral("rejilla_documentos"));
  auto* disposicion = new QGridLayout(rejilla);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->setSpacing(0);
  int columna = 0, fila = 0;
  QList<QPointer<QAction>> ocultas;
  for (int k = 0; k < a.size(); ++k) {
    QAction* x = a[k];
    if (k == primera_rotura || (k > primera_rotura && (k - primera_rotura) % por_columna == 0)) {
      auto* barra = new QFrame(rejilla);
      barra->setFrameShape(QFrame::VLine);
      barra->setFrameShadow(QFrame::Sunken);
      disposicion->addWidget(barra, 0, 2 * columna + 1, primera_rotura, 1);
      ++columna;
      fila = 0;
    }
    if (!x->isVisible()) continue;
    QWidget* celda = nullptr;
    if (x->isSeparator()) {
      auto* linea = new QFrame(rejilla);
      linea->setFrameShape(QFrame::HLine);
      linea->setFrameShadow(QFrame::Sunken);
      celda = linea;
    } else {
      auto* b = new QToolButton(rejilla);
      b->setText(x->text().section(QLatin1Char('\t'), 0, 0));
      b->setCheckable(x->isCheckable());
      b->setChecked(x->isChecked());
      b->setEnabled(x->isEnabled());
      b->setAutoRaise(true);
      b->setToolButtonStyle(Qt::ToolButtonTextOnly);
      b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      b->setProperty("item", QVariant::fromValue(static_cast<QObject*>(x)));
      QObject::connect(b, &QToolButton::clicked, this, [this, x] {
        M_documento->hide();
        x->trigger();
      });
      celda = b;
    }
    disposicion->addWidget(celda, fila++, 2 * columna);
    x->setVisible(false);
    ocultas << x;
  }
  auto* columnas = new QWidgetAction(M_documento);
  columnas->setObjectName(QStringLiteral("columnas_documento"));
  columnas->setDefaultWidget(rejilla);
  M_documento->addAction(columnas);
  QObject::connect(
      M_documento, &QMenu::aboutToHide, this,
      [this, ocultas, columnas = QPointer<QWidgetAction>(columnas)] {
        for (const QPointer<QAction>& x : ocultas)
          if (x) x->setVisible(true);
        if (columnas) {
          M_documento->removeAction(columnas);
          columnas->deleteLater();
        }
      },
      Qt::SingleShotConnection);
}

void TForm1::M_listadocClick(QObject*) {
  control().cambia_modo(modo_mover);
  if (auto* v = qobject_cast<TV_listadoc*>(V_listadoc)) {
    centra_ventana(v, this);
    v->exec();
  }
}
