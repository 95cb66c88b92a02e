// A menu item of the main window chosen as a user chooses it: a click on its
// menu's title in the menu bar, a click on each submenu down to it, a click
// on the item. Every event enters through the window system
// (eventos_usuario.h). The last click runs the command and returns only once
// it has, so a modal window it opens must be answered by the test.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "eventos_usuario.h"

namespace usuario {

// The menus from the menu bar's down to the one that holds the item.
inline std::vector<QMenu*> camino_menu(QMainWindow* v, QAction* a) {
  std::vector<QMenu*> camino;
  QAction* actual = a;
  for (int paso = 0; paso < 8 && actual; ++paso) {
    QMenu* dentro = nullptr;
    for (QObject* o : actual->associatedObjects())
      if (auto* m = qobject_cast<QMenu*>(o)) {
        dentro = m;
        break;
      }
    if (!dentro) break;
    camino.insert(camino.begin(), dentro);
    if (v->menuBar()->actions().contains(dentro->menuAction())) return camino;
    actual = dentro->menuAction();
  }
  return {};
}

inline bool elige_item(QMainWindow* v, QAction* a) {
  const std::vector<QMenu*> camino = camino_menu(v, a);
  if (camino.empty() || !abre_menu(v, camino[0])) return false;
  for (size_t i = 1; i < camino.size(); ++i) {
    if (!elige(camino[i - 1], camino[i]->menuAction())) return false;
    QMenu* sub = camino[i];
    if (!QTest::qWaitFor([sub] { return sub->isVisible(); }, 2000)) return false;
  }
  return elige(camino.back(), a);
}

}  // namespace usuario
