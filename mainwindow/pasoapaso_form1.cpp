// The opener of the step-by-step replay.
#include <QMessageBox>
#include "control/controlador.h"

#include "dialogs/pap.h"
#include "dialogs/v_animac.h"
#include "dialogs/v_calc.h"
#include "dialogs/avisos.h"
#include "drawing/redibujo.h"
#include "kernel/listas.h"
#include "kernel/mensajes.h"
#include "mainwindow/form1.h"

void TForm1::M_PasoaPasoClick(QObject*) {
  if (numero_de_pasos() == 0) {
    aviso_orva(this, mensaje(msj_sin_elementos_visibles), QMessageBox::Information);
    return;
  }
  if (V_calc) V_calc->hide();
  if (V_animac) V_animac->hide();
  control().cambia_modo(modo_mover, false);
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
  PaP = new TPaP(this);
  // At the bottom of the main window, on its status bar, like the bars.
  coloca_barra_inferior(PaP);
  PaP->exec();
  delete PaP;
  PaP = nullptr;
}
