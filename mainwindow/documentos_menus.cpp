// The documents' entries in the Documento menu and in the combo box, the
// switching commands, and the interface shown or hidden with the placeholder.
#include <QActionGroup>
#include "control/controlador.h"
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QWidgetAction>

#include "mainwindow/documentos_menus.h"

#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "kernel/documento.h"
#include "mainwindow/edicion.h"
#include "mainwindow/form1.h"
#include "platform/cp1252.h"

namespace {

// The fixed items before the documents: Siguiente, Anterior, a separator,
// Cerrar, Cerrar todo, a separator, Lista documentos, a separator.
constexpr int items_fijos = 8;

QString escapa(const QString& s) {
  QString t = s;
  t.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return t;
}

QAction* item_documento(int i) {
  if (!Form1 || i < 0) return nullptr;
  const QList<QAction*> a = Form1->M_documento->actions();
  return i + items_fijos < a.size() ? a[i + items_fijos] : nullptr;
}

// A character typed in the combo box goes to the main window's handler of
// typed characters, as if the combo had never had the focus: Esc returns to
// the move tool, "+" and "-" resample the selected loci. The other keys are
// the combo's own (the arrows step through the documents) and go no
// further.
class filtro_cb_doc : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && Form1 && o == Form1->CB_doc) {
      auto* k = static_cast<QKeyEvent*>(e);
      const std::string t = plataforma::de_qstring(k->text());
      if (t.size() == 1) {
        Form1->CB_doc->clearFocus();
        char c = t[0];
        Form1->FormKeyPress(c);
      } else {
        o->event(e);
      }
      return true;
    }
    if (e->type() == QEvent::MouseButtonPress && Form1 && o == Form1->CB_doc && Form1->CB_doc->count() <= 1) {
      // Nothing to choose from: the drop-down does not open.
      Form1->CB_doc->clearFocus();
      return true;
    }
    return false;
  }
};

QActionGroup* grupo_documentos() {
  auto* g = Form1->findChild<QActionGroup*>(QStringLiteral("grupo_documentos"));
  if (g) return g;
  g = new QActionGroup(Form1);
  g->setObjectName(QStringLiteral("grupo_documentos"));
  g->setExclusive(true);
  // The window's own wiring, done once per main window.
  ganchos.rotulo_documento = [](int i) -> std::string {
    QAction* a = item_documento(i);
    return a ? a->property("nombre").toString().toStdString() : std::string();
  };
  QObject::connect(Form1->CB_doc, &QComboBox::activated, Form1, [](int i) {
    Form1->CB_doc->clearFocus();
    if (i >= 0 && i < numero_documentos()) activa_documento(documentos[i], 0);
  });
  Form1->CB_doc->installEventFilter(new filtro_cb_doc(Form1->CB_doc));
  return g;
}

void nombra_item(QAction* a, const std::string& nombre) {
  a->setProperty("nombre", QString::fromStdString(nombre));
  a->setText(escapa(QString::fromStdString(nombre)));
}

}  // namespace

void anade_menu_documento(const std::string& nombre) {
  if (!Form1) return;
  QActionGroup* g = grupo_documentos();
  auto* a = new QAction(Form1->M_documento);
  // One item per open document, all of one kind.
  a->setObjectName(QStringLiteral("item_documento"));
  nombra_item(a, nombre);
  a->setCheckable(true);
  g->addAction(a);
  Form1->M_documento->addAction(a);
  QObject::connect(a, &QAction::triggered, Form1, [a] { elige_documento_menu(a); });
  a->setChecked(true);
}

void anade_cb_documento(const std::string& nombre) {
  if (!Form1) return;
  Form1->CB_doc->addItem(QString::fromStdString(nombre));
  Form1->CB_doc->setCurrentIndex(Form1->CB_doc->count() - 1);
}

void renombra_documento(int i, const std::string& nombre) {
  if (!Form1) return;
  if (QAction* a = item_documento(i)) nombra_item(a, nombre);
  if (i >= 0 && i < Form1->CB_doc->count()) {
    Form1->CB_doc->setItemText(i, QString::fromStdString(nombre));
    Form1->CB_doc->setCurrentIndex(i);
  }
}

void quita_documento_menus(int i) {
  if (!Form1) return;
  if (QAction* a = item_documento(i)) {
    Form1->M_documento->removeAction(a);
    delete a;
  }
  if (i >= 0 && i < Form1->CB_doc->count()) Form1->CB_doc->removeItem(i);
}

void marca_documento(int i) {
  if (!Form1) return;
  if (QAction* a = item_documento(i)) a->setChecked(true);
  if (i >= 0 && i < Form1->CB_doc->count()) Form1->CB_doc->setCurrentIndex(i);
}

void rellena_cb_doc() {
  if (!Form1) return;
  Form1->CB_doc->clear();
  for (int i = 0; i < numero_documentos(); ++i)
    if (QAction* a = item_documento(i)) Form1->CB_doc->addItem(a->property("nombre").toString());
  const int actual = indice_documento(doc_actual);
  if (actual >= 0 && actual < Form1->CB_doc->count()) Form1->CB_doc->setCurrentIndex(actual);
}

void elige_documento_menu(QAction* item) {
  if (!Form1 || !item) return;
  const int i = static_cast<int>(Form1->M_documento->actions().indexOf(item)) - items_fijos;
  if (i >= 0 && i < numero_documentos()) activa_documento(documentos[i], 0);
}

void paneles_documento() {
  if (!Form1 || !doc_actual) return;
  muestra_sistcoord(doc_actual);
  muestra_unidad_angulo(doc_actual);
}

void pon_titulo() {
  if (!Form1) return;
  std::string t = "ORVA";
  if (num_documento != -1 && doc_actual) {
    // Both names are UTF-8, as the caption is.
    std::string nombre = doc_actual->ruta.empty() ? std::string() : nombre_fichero(doc_actual->ruta);
    if (nombre.empty()) nombre = nombre_documento(doc_actual);
    t += " - " + nombre;
  }
  Form1->setWindowTitle(QString::fromStdString(t));
}

void habilita_ui(int hay) {
  TForm1* f = Form1;
  if (!f) return;
  const bool si = hay != 0;
  if (si) {
    f->Panel1->setVisible(f->ver_botones != 0);
    f->Panel2->setVisible(f->ver_edicion != 0);
    f->StatusBar1->setVisible(f->ver_estado != 0);
    f->Panel3->setVisible(f->modo_visor != 0);
  } else {
    for (QWidget* w : {static_cast<QWidget*>(f->Panel1), static_cast<QWidget*>(f->Panel2),
                       static_cast<QWidget*>(f->Panel3), static_cast<QWidget*>(f->StatusBar1)})
      w->hide();
    control().cambia_modo(modo_mover);
  }
  pon_titulo();
  f->Panel_bh->setVisible(si);
  f->Panel_bv->setVisible(si);
  for (QMenu* m : {f->Ver1, f->Edicin1, f->Construccin1, f->Numerico1, f->M_comp, f->M_MacCon, f->M_documento,
                   f->M_opciones}) {
    m->menuAction()->setVisible(si);
    m->menuAction()->setEnabled(si);
  }
  for (QAction* a : {f->Guardar, f->GuardarComo, f->M_export_dib, f->M_cerrardoc, f->M_cerrartodo, f->Imprimir1,
                     f->M_op_impresion, f->M_op_Gen, f->M_op_asp, f->M_op_Let, f->M_idioma, f->M_op_orig,
                     f->M_op_save, f->Pagact_hlp}) {
    a->setVisible(si);
    a->setEnabled(si);
  }
  f->alinea_controles();
  f->coloca_paneles();
  f->FormPaint();
}
