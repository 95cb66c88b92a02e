// Every control of every window carries its name as its objectName, the
// name accessibility tools and tests find it by.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSizeGrip>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <string>
#include <vector>

#include "cada_ventana.h"
#include "platform/ui/flechas.h"

namespace {

// Qt's own pieces inside its controls (a combo box's list, a scroll area's
// bars, a tab widget's tab bar) are Qt's, not the window's: only what the
// window itself puts in its containers counts.
bool es_de_qt(const QWidget* w) {
  return w->objectName().startsWith(QStringLiteral("qt_")) || qobject_cast<const QSizeGrip*>(w) ||
         qobject_cast<const QMenu*>(w);
}
bool sin_partes_propias(const QWidget* w) {
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QSlider*>(w) ||
         qobject_cast<const QMenuBar*>(w) || qobject_cast<const plataforma::TUpDown*>(w) ||
         (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

// The window's controls without a name, as "window/parent/class".
void sin_nombre(const QWidget* w, const std::string& donde, std::vector<std::string>& lista) {
  for (QObject* o : w->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (!c || c->isWindow()) continue;
    if (es_de_qt(c)) {
      // A tab widget's pages and a scroll area's contents stand inside
      // Qt's own containers.
      if (c->objectName() == QStringLiteral("qt_tabwidget_stackedwidget") ||
          (c->objectName() == QStringLiteral("qt_scrollarea_viewport") && qobject_cast<const QScrollArea*>(w)))
        sin_nombre(c, donde, lista);
      continue;
    }
    const std::string aqui = donde + "/" + (c->objectName().isEmpty() ? std::string("?") : c->objectName().toStdString());
    if (c->objectName().isEmpty()) lista.push_back(aqui + " (" + c->metaObject()->className() + ")");
    if (!sin_partes_propias(c)) sin_nombre(c, aqui, lista);
  }
}

TEST(NombresControles, CadaControlDeCadaVentanaLlevaSuNombre) {
  construccion_prueba v;
  std::vector<std::string> lista;
  const std::set<std::string> vistas = abre_cada_ventana(v, [&](QWidget* w) {
    const std::string ventana = w->metaObject()->className();
    if (w->objectName().isEmpty()) lista.push_back(ventana + " (the window itself)");
    sin_nombre(w, ventana, lista);
    // The items of its menus, the separators apart.
    for (const QMenu* m : w->findChildren<QMenu*>())
      for (const QAction* a : m->actions())
        if (!a->isSeparator() && a->objectName().isEmpty())
          lista.push_back(ventana + "/" + m->objectName().toStdString() + "/? (" + a->text().toStdString() + ")");
  });
  EXPECT_EQ(vistas, todas_las_ventanas);
  std::string todos;
  for (const std::string& l : lista) todos += "\n  " + l;
  EXPECT_TRUE(lista.empty()) << lista.size() << " controls without a name:" << todos;
}

}  // namespace
