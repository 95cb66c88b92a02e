// The Macros menu: the current document's macros, then those of every other
// open document in a submenu of its own, numbered by one running index.
#include <QMenu>
#include "control/controlador.h"

#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "mainwindow/documentos_menus.h"
#include "mainwindow/form1.h"
#include "platform/cp1252.h"

namespace {

// Counts the leading entries whose lista is set, stopping at the first empty one or at max_macros.
// A null document counts as 0, so callers need not test for it.
int cuenta_macros(const Documento_orva* d) {
  int n = 0;
  while (d && n < max_macros && d->macros[n].lista) ++n;
  return n;
}

// Qt takes a single & in a menu text as the mark of a shortcut key; doubled, it shows as itself.
QString escapa(QString s) { return s.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// r runs on from call to call, so an action's number is its place over all documents: after 2
// macros of the current one, the next document's start at 2.
void anade_macros(QMenu* m, Documento_orva* d, int& r) {
  for (int k = 0; k < cuenta_macros(d); ++k) {
    QAction* a = m->addAction(escapa(plataforma::a_qstring(d->macros[k].nombre_macro)));
    a->setData(r++);
    QObject::connect(a, &QAction::triggered, Form1, [a] { elige_macro_menu(a); });
  }
}

void anade_rotulo(QMenu* m, int texto) {
  m->addSeparator();
  m->addAction(plataforma::a_qstring(datos_form1->mensaje(texto)))->setEnabled(false);
}

}  // namespace

void menu_macros() {
  if (!Form1 || !Form1->M_MacCon) return;
  QMenu* m = Form1->M_MacCon;
  const QList<QAction*> viejos = m->actions();
  for (int i = 1; i < viejos.size(); ++i) {
    m->removeAction(viejos[i]);
    // The submenu owns its own action, so that one goes with it later; the separators, labels and
    // macro items belong to m and are deleted here.
    if (QMenu* sub = viejos[i]->menu()) sub->deleteLater();
    if (viejos[i]->parent() == m) delete viejos[i];
  }
  int r = 0;
  if (cuenta_macros(doc_actual) > 0) {
    anade_rotulo(m, 1118);
    anade_macros(m, doc_actual, r);
  }
  bool primero = true;
  for (int i = 0; i < max_documentos && documentos[i]; ++i) {
    Documento_orva* d = documentos[i];
    if (d == doc_actual || cuenta_macros(d) == 0) continue;
    if (primero) anade_rotulo(m, 1119);
    primero = false;
    QMenu* sub = m->addMenu(escapa(QString::fromStdString(nombre_documento(d))));
    anade_macros(sub, d, r);
  }
}

// Walks the documents in the order menu_macros numbers them, taking each count off k. With 2
// macros in the current document, k = 3 becomes 1, the second macro of the next document that has
// them.
macro* macro_por_indice(int k) {
  if (k < 0) return nullptr;
  auto busca = [&k](Documento_orva* d) -> macro* {
    const int n = cuenta_macros(d);
    if (k < n) return &d->macros[k];
    k -= n;
    return nullptr;
  };
  if (macro* m = busca(doc_actual)) return m;
  for (int i = 0; i < max_documentos && documentos[i]; ++i)
    if (documentos[i] != doc_actual)
      if (macro* m = busca(documentos[i])) return m;
  return nullptr;
}

void elige_macro_menu(QAction* item) {
  if (!Form1 || !item) return;
  macro* m = macro_por_indice(item->data().toInt());
  if (!m) return;
  guarda_deshacer();
  Form1->macro_actual = m;
  control().cambia_modo(modo_macro_aplicar);
}
