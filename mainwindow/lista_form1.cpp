// The opener of the construction list.
#include "dialogs/v_animac.h"
#include "control/controlador.h"
#include "dialogs/v_calc.h"
#include "dialogs/v_lista.h"
#include "documents/deshacer.h"
#include "drawing/redibujo.h"
#include "mainwindow/form1.h"

// Suspends the animation thread, if there is one, before hiding its window, then hides V_calc,
// returns to modo_mover, redraws, and calls guarda_deshacer before the list opens.
void TForm1::B_listaClick(QObject*) {
  if (V_animac) {
    if (V_animac->hilo_animacion) V_animac->hilo_animacion->Suspend();
    V_animac->hide();
  }
  if (V_calc) V_calc->hide();
  control().cambia_modo(modo_mover, false);
  dibuja_todo(lienzo_dibujo(), nullptr);
  FormPaint();
  guarda_deshacer();
  if (TV_lista* v = ventana_lista()) v->exec();
}
