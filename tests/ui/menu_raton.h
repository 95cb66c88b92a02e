// Menu commands chosen with the mouse, as a user does: a click on the menu's
// title in the menu bar, then on each item down through the submenus. The
// last click runs the command, and returns only once it has (a modal window
// it opens must be answered by the test).
#pragma once

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <initializer_list>

#include "eventos_usuario.h"
#include "mainwindow/form1.h"

// Opens the menu bar's menu `menu` and leaves it open.
inline QMenu* abre_menu_raton(TForm1* f, const char* menu) {
  QMenu* m = f->findChild<QMenu*>(QString::fromLatin1(menu));
  if (!m) return nullptr;
  QMenuBar* barra = f->menuBar();
  QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->actionGeometry(m->menuAction()).center());
  return QTest::qWaitFor([m] { return m->isVisible(); }, 2000) ? m : nullptr;
}

// In the open menu m, the items named in `items`, the last one run.
inline bool elige_en_menu(QMenu* m, std::initializer_list<const char*> items) {
  for (const char* n : items) {
    if (!m) return false;
    QAction* a = m->findChild<QAction*>(QString::fromLatin1(n));
    if (!a)
      for (QAction* b : m->actions())
        if (b->objectName() == QString::fromLatin1(n)) a = b;
    if (!a) return false;
    QTest::mouseMove(m, m->actionGeometry(a).center());
    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
    if (QMenu* sub = a->menu()) {
      if (!QTest::qWaitFor([sub] { return sub->isVisible(); }, 2000)) return false;
      m = sub;
    }
  }
  return true;
}

inline bool elige_menu_raton(TForm1* f, const char* menu, std::initializer_list<const char*> items) {
  return elige_en_menu(abre_menu_raton(f, menu), items);
}

// While it lives, the popup menu named `nombre`, once it is up, is answered
// with a click on its first item (a menu a button opens in a modal window).
class responde_menu {
 public:
  explicit responde_menu(const char* nombre) : nombre_(QString::fromLatin1(nombre)) {
    vigia_.setInterval(10);
    QObject::connect(&vigia_, &QTimer::timeout, [this] {
      auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!m || m->objectName() != nombre_) return;
      vigia_.stop();
      usuario::elige(m, m->actions().value(0));
    });
    vigia_.start();
  }

 private:
  QString nombre_;
  QTimer vigia_;
};
