// The candidate menu of an ambiguous click: one item per element under the
// cursor, in columns of 20, and the choice, which in a construction tool
// replays the click with that element alone under the cursor.
#include <QGridLayout>
#include <QToolButton>
#include <QWidgetAction>

#include "control/controlador.h"
#include "drawing/deteccion.h"
#include "drawing/redibujo.h"
#include "drawing/textos_formulas.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "platform/cp1252.h"
#include "platform/lienzo.h"

namespace {
constexpr int items_por_columna = 20;
}

void TForm1::menu_candidatos(int X, int Y) {
  const QPoint pantalla = cliente ? cliente->mapToGlobal(QPoint(X + origen_x(), Y + origen_y())) : QPoint(X, Y);
  // The hover label goes.
  quita_rotulo();
  FormPaint();
  if (menu_candidatos_popup) menu_candidatos_popup->deleteLater();
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("menu_candidatos_popup"));
  menu_candidatos_popup = menu;

  // A pop-up menu has no column breaks of its own: the items stand in a
  // grid, a new column after every 20.
  auto* rejilla = new QWidget;
  auto* disposicion = new QGridLayout(rejilla);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->setSpacing(0);
  int n = 0;
  // The candidates the press found: the label's removal and the menu's own
  // leave may change the hover first.
  while (n < cap_lista && clic.elementos[n]) {
    candidatos_menu[n] = clic.elementos[n];
    auto* item = new QAction(plataforma::a_qstring(texto_menu_elemento(candidatos_menu[n])), menu);
    item->setData(n);
    connect(item, &QAction::triggered, this, [this, menu, item] {
      menu->hide();
      elige_candidato(item);
    });
    auto* b = new QToolButton(rejilla);
    b->setDefaultAction(item);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    disposicion->addWidget(b, n % items_por_columna, n / items_por_columna);
    ++n;
  }
  candidatos_menu[n] = nullptr;
  auto* contenido = new QWidgetAction(menu);
  contenido->setDefaultWidget(rejilla);
  menu->addAction(contenido);

  varios_bajo_cursor = 0;
  hay_bajo_cursor = 0;
  elem_bajo_cursor[0] = nullptr;
  cursor_modo();
  menu->popup(pantalla);
}

void TForm1::elige_candidato(QObject* Sender) {
  auto* item = qobject_cast<QAction*>(Sender);
  if (!item) return;
  const int i = item->data().toInt();
  if (i < 0 || i >= cap_lista || !candidatos_menu[i]) return;
  elem* E = candidatos_menu[i];
  elem_bajo_cursor[0] = E;
  elem_bajo_cursor[1] = nullptr;
  elem_senalado = E;
  hay_bajo_cursor = 1;
  varios_bajo_cursor = 0;
  if (modo == modo_mover) {
    E->seleccionado = E->seleccionado ? 0 : 1;
    ::copia_seleccion_etiqueta(E);
    if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    FormPaint();
    return;
  }
  FormMouseDown(Qt::LeftButton, Qt::NoModifier, raton_abajo[0] + origen_x(), raton_abajo[1] + origen_y());
}
