// The main window's openers of the element editor and of the colour-scheme
// chooser of the colour-by-parameter tools.
#include <memory>

#include "dialogs/edit_elem.h"
#include "dialogs/v_colpar.h"
#include "kernel/documento.h"
#include "control/construccion.h"
#include "control/controlador.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"

namespace {

// Whether e is still an element of the current document's list.
bool en_lista(const elem* e) {
  if (!e || !doc_actual) return false;
  for (const elem* x = doc_actual->primero(); x; x = x->sig)
    if (x == e) return true;
  return false;
}

}  // namespace

void TForm1::edita_elemento(elem* E) {
  if (!en_lista(E)) E = nullptr;
  if (E && E->tipo == k_texto) {
    edita_texto(E);
  } else if (E) {
    auto v = std::make_unique<TEdit_elem>(this, E);
    // The redraw shows the calculator's variable panel while the editor is
    // open; both marks go whatever way the editor is left.
    struct abierto {
      explicit abierto(TEdit_elem* w) {
        Edit_elem = w;
        ventanas.editor_abierto = 1;
      }
      ~abierto() {
        Edit_elem = nullptr;
        ventanas.editor_abierto = 0;
      }
    } marca(v.get());
    v->exec();
  }
  arrastrando = 0;
}

void TForm1::caso_color_parametrico(int, int, punto) {
  elem* E = construccion::bajo_cursor();
  if (!E || !doc_actual) return;
  if (num_elegidos == 0) {
    elem_nuevo->padre1 = E;
    control().paso1colorpar(E);
    return;
  }
  elem_nuevo->padre2 = E;
  elem* objetivo = elem_nuevo->padre1;
  TVcolpar d(this);
  centra_ventana(&d, this);
  const int r = d.exec();
  const int s = d.esquema;
  if (r == 1 && en_lista(E) && objetivo) {
    doc_actual->modificado = 1;
    objetivo->colorpar = E;
    objetivo->modo_colorpar = modo == modo_relleno_parametrico ? -s : s;
  }
  control().prepara_paso();
}
