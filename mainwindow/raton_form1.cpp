// The main window's mouse moves, which the controller decides: the pan step
// it asks of the window is here, and the drag's delay timer.
//
// Every move is handled at once and draws nothing twice: no event loop runs
// inside a step and the repaint is a direct copy of the drawing bitmap, so
// while a step is slow Qt keeps folding the waiting moves into the latest
// one and the next step starts from where the mouse is now.
#include <QGuiApplication>

#include <cmath>

#include "control/controlador.h"
#include "drawing/deteccion.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/pendiente.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "mainwindow/edicion.h"
#include "mainwindow/vista_form1.h"
#include "platform/cp1252.h"

void TForm1::FormMouseMove(Qt::KeyboardModifiers Shift, int X, int Y) {
  pon_raton(X, Y);
  control().mueve(Shift, X - origen_x(), Y - origen_y());
}

// What lay under the cursor is looked for again only where the pointer is:
// once it has gone over a menu or a window opened over the area, the last
// position seen there is no longer the pointer's.
void TForm1::pon_raton(int X, int Y) {
  raton_x = X;
  raton_y = Y;
  raton_conocido = true;
}

// One way in and out for every window that opens over the drawing area
// (dialogs, the file dialogs, menus): leaving forgets the hover whole, and
// coming back, with or without a move (a window that closes under a still
// pointer), is a move to where the pointer entered: the hit test runs
// there before any press can act.
void TForm1::raton_entra(Qt::KeyboardModifiers Shift, int X, int Y) { FormMouseMove(Shift, X, Y); }

void TForm1::raton_sale() {
  raton_conocido = false;
  control().sale();
}

void TForm1::paso_desplazamiento(int x, int y) {
  Documento_orva* d = doc_actual;
  if (!d) return;
  d->modificado = 1;
  const double u = pixeles_por_unidad > 0.0 ? pixeles_por_unidad : 1.0;
  const double dx = std::trunc((origen_desplazamiento[0] - x) / u);
  const double dy = std::trunc((origen_desplazamiento[1] - y) / u);
  d->esquina_nueva[0] = d->esquina_arrastre[0] + dx;
  d->esquina_nueva[1] = d->esquina_arrastre[1] - dy;
  const double h = tam_plano / 2;
  double cx = d->esquina_nueva[0], cy = d->esquina_nueva[1];
  // Across, the bound is the window's outer width; down, the client's
  // height: the menu bar above it is no part of the view.
  const double ancho_ventana = frameGeometry().width();
  const double alto_cliente = cliente ? cliente->height() : height();
  if (cx < -h) cx = -h;
  if (cx > h - ancho_ventana - 1.0) cx = h - ancho_ventana - 1.0;
  if (cy > h) cy = h;
  if (cy < alto_cliente + 8.0 - h) cy = alto_cliente + 8.0 - h;
  d->ventana[0] = cx;
  d->ventana[1] = cy;
  d->ventana[2] = cx + ancho_pantalla();
  d->ventana[3] = cy - alto_pantalla();
  pon_ventana(d, 1);
  redibuja_vista_movida();
}

void TForm1::fin_retardo_arrastre() {
  if (temporizador_arrastre) temporizador_arrastre->stop();
}

void TForm1::apaga_ver_ocultos() {
  if (!ver_ocultos) return;
  ver_ocultos = 0;
  muestra_ver_ocultos();
  varios_bajo_cursor = 0;
  hay_bajo_cursor = 0;
}

void TForm1::muestra_ver_ocultos() {
  const bool v = ver_ocultos != 0;
  for (boton_rapido* b : {B_todoelem, B_visor_todoelem})
    if (b) b->pon_abajo(v);
  if (TodosElem1) TodosElem1->setChecked(v);
}
