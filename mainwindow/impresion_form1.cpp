// The print command: the print dialog over the current document.
#include <QMessageBox>
#include "control/controlador.h"

#include "dialogs/v_imp.h"
#include "dialogs/avisos.h"
#include "drawing/redibujo.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"
#include "mainwindow/vista_form1.h"

void TForm1::Imprimir1Click(QObject*) {
  control().cambia_modo(modo_mover, false);
  recalcula_dibuja_y_repinta(0);
  // With no print queue the PDF file printer stands in; this is only for a
  // system where not even a PDF file can be printed.
  if (!hay_impresora()) {
    aviso_orva(this, "There is no default printer currently selected", QMessageBox::Critical);
    return;
  }
  V_imp = new TV_imp(this);
  centra_ventana(V_imp, this);
  V_imp->exec();
  delete V_imp;
  V_imp = nullptr;
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
}
