// The row a user chose in a single-selection list, read one way in every
// window. Qt keeps a current row apart from the selected one, and the two
// change in an order that depends on the user's action: a mouse press makes
// the row current and only then selects it, a key selects the row and then
// makes it current, a list taking the focus with Tab makes its first row
// current and selects nothing. A window that acts on the current row's
// signal and asks whether that row is selected sees the press's row not yet
// chosen; reading the selection, when the selection has changed, gives the
// same answer whichever way the row was chosen.
#pragma once

#include <QListWidget>
#include <functional>

namespace plataforma {

// The selected row; -1 when none is.
int fila_elegida(const QListWidget* lista);

// f runs each time the chosen row changes (to a row or to none), after the
// list has settled on it.
void al_elegir_fila(QListWidget* lista, QObject* contexto, std::function<void()> f);

// No row chosen, and no row current either: a list left with a current row
// that is not selected draws the focus frame on it, takes a key that would
// stay on that row (the only row's Down, the first row's Home) for no move,
// and so cannot choose it from the keyboard; with no current row the first
// key chooses a row.
void sin_fila_elegida(QListWidget* lista);

}  // namespace plataforma
