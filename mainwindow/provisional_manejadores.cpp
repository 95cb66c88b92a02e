// Handlers of the main window whose behaviour belongs to modules not yet
// written (construction by mouse, dragging, palettes and timers, edit
// commands, documents, help, dialogs). Each module replaces its bodies here
// with its own; until then the control is wired and does nothing.
#include "mainwindow/form1.h"

#include "documents/provisional_form1.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "mainwindow/cliente.h"

// Mouse, keyboard and window size.
// Until the click-construction module lands, only the parts of the press
// that start what a mouse move carries on: a pan, a drag in the move tool
// and a zoom drag.
void TForm1::FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  raton_x = X;
  raton_y = Y;
  raton_conocido = true;
  X -= origen_x();
  Y -= origen_y();
  if (num_documento == -1 || !doc_actual) return;
  raton_abajo[0] = X;
  raton_abajo[1] = Y;
  if (modo == modo_mover && cursor_en_uso == 2) pon_cursor(4);
  if (Button == Qt::RightButton && !hay_bajo_cursor && !varios_bajo_cursor) {
    pon_cursor(3);
    desplazando_vista = 1;
    origen_desplazamiento[0] = X;
    origen_desplazamiento[1] = Y;
    doc_actual->esquina_arrastre[0] = doc_actual->ventana[0];
    doc_actual->esquina_arrastre[1] = doc_actual->ventana[1];
    if (cliente && cliente->isVisible()) cliente->grabMouse();
    return;
  }
  if (modo == modo_mover && Button == Qt::LeftButton && hay_bajo_cursor && elem_bajo_cursor[0]) {
    temporizador_arrastre->start();
    empieza_arrastre();
    return;
  }
  if (modo == modo_zoom && Button == Qt::LeftButton) {
    guarda_deshacer();
    const punto W = a_mundo(X, Y);
    desp_arrastre[0] = punto_zoom[0] = W.x;
    desp_arrastre[1] = punto_zoom[1] = W.y;
    num_elegidos = 1;
  }
}
void TForm1::FormDblClick() {}
void TForm1::FormKeyDown(int&, Qt::KeyboardModifiers) {}
void TForm1::FormKeyUp(int&, Qt::KeyboardModifiers) {}
// Only what the scroll-bar panels need until the resize handler lands.
void TForm1::FormResize() {
  if (modo_visor) coloca_panel_visor();
  coloca_paneles();
}

// Timers.
void TForm1::parpadeo() {}
void TForm1::abre_panel_color() {}
void TForm1::abre_panel_comp() {}
void TForm1::abre_panel_forma() {}
void TForm1::fin_pulsacion_boton() {}

// Commands whose dialogs are not written yet.
void TForm1::B_listaClick(QObject*) {}
void TForm1::AcercadeORVA1Click(QObject*) {}
void TForm1::MuePan1Click(QObject*) {}
void TForm1::M_PasoaPasoClick(QObject*) {}
void TForm1::M_op_LetClick(QObject*) {}
void TForm1::M_op_GenClick(QObject*) {}
void TForm1::M_op_aspClick(QObject*) {}

// Documents, settings, registry and help.
void TForm1::AbrirClick(QObject*) {}
void TForm1::GuardarClick(QObject*) {}
void TForm1::GuardarComoClick(QObject*) {}
void TForm1::M_cerrardocClick(QObject*) {}
void TForm1::M_cerrartodoClick(QObject*) {}
void TForm1::Imprimir1Click(QObject*) {}
void TForm1::M_op_origClick(QObject*) {}
void TForm1::M_borrar_recientesClick(QObject*) {}
void TForm1::abre_reciente(QObject*) {}
void TForm1::M_documentoClick(QObject*) {}
void TForm1::M_doc_sigClick(QObject*) {}
void TForm1::M_doc_antClick(QObject*) {}
void TForm1::M_listadocClick(QObject*) {}

// Edit commands, clipboard, export, palettes.
void TForm1::M_undoClick(QObject*) {}
void TForm1::M_cortarClick(QObject*) {}
void TForm1::M_copiarClick(QObject*) {}
void TForm1::M_pegarClick(QObject*) {}
void TForm1::M_ElimSelClick(QObject*) {}
void TForm1::M_selec_todoClick(QObject*) {}
void TForm1::M_copia_portClick(QObject*) {}
void TForm1::M_pegar_portClick(QObject*) {}
void TForm1::M_traza_desactivarClick(QObject*) {}
void TForm1::M_dibtodoClick(QObject*) {}
void TForm1::BotEditClick(QObject*) {}
void TForm1::M_compClick(QObject*) {}
