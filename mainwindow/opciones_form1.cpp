// The Options menu's windows and "Cargar opciones originales".
#include "dialogs/op_aspecto.h"
#include "control/controlador.h"
#include "dialogs/op_fon.h"
#include "dialogs/op_general.h"
#include "documents/ajustes.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "mainwindow/ajustes_ventana.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"
#include "mainwindow/vista_form1.h"

namespace {

// Back to the move tool with the figure up to date before an options window,
// drawn once.
void antes_de_opciones() {
  control().cambia_modo(modo_mover, false);
  recalcula_dibuja_y_repinta(0);
}

// The window's instance names it while it is open.
template <class Ventana>
void muestra_modal(TForm1* f, Ventana*& instancia) {
  Ventana v(f);
  instancia = &v;
  centra_ventana(&v, f);
  v.exec();
  instancia = nullptr;
}

}  // namespace

void TForm1::M_op_GenClick(QObject*) {
  antes_de_opciones();
  muestra_modal(this, Op_general);
  recalcula_dibuja_y_repinta(1);
}

void TForm1::M_op_aspClick(QObject*) {
  antes_de_opciones();
  muestra_modal(this, Op_aspecto);
  recalcula_dibuja_y_repinta(1);
}

void TForm1::M_op_LetClick(QObject*) {
  antes_de_opciones();
  muestra_modal(this, Op_fon);
  // The fonts change no position: a redraw is enough.
  dibuja_todo(lienzo_dibujo(), nullptr);
  FormPaint();
}

void TForm1::M_op_origClick(QObject*) {
  opciones_por_defecto(0);
  // The viewer bar goes with the viewer mode the defaults turn off.
  Panel3->hide();
  prepara_ventana();
  alinea_controles();
  aplica_opciones();
  coloca_paneles();
  control().cambia_modo(modo_mover, false);
  recalcula_dibuja_y_repinta(1);
}
