// The opener of the point-by-coordinates dialog.
#include <cstring>
#include "control/controlador.h"

#include "dialogs/v_puncoord.h"
#include "drawing/redibujo.h"
#include "dialogs/v_calc.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"

void TForm1::abre_puncoord(elem* e) {
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
  if (V_calc) V_calc->hide();
  // The length is capped at tam_texto_corto, so a text with no terminating zero within that many
  // characters is cut there.
  pon_estado(std::string(textos_modo[modo_representar_puntos],
                         strnlen(textos_modo[modo_representar_puntos], tam_texto_corto)),
             0);
  if (B_rep_pun) B_rep_pun->pon_abajo(true);
  V_puncoord = new TV_puncoord(this, e);
  centra_ventana(V_puncoord, this);
  V_puncoord->exec();
  // exec() blocks until the dialog closes, so deleting it here is sound; clearing the pointer
  // before the mode change leaves no dangling V_puncoord.
  delete V_puncoord;
  V_puncoord = nullptr;
  control().cambia_modo(modo_mover);
}
