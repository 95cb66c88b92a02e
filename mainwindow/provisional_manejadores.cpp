// Handlers of the main window whose behaviour belongs to modules not yet
// written (construction by mouse, dragging, palettes and timers, edit
// commands, documents, help, dialogs). Each module replaces its bodies here
// with its own; until then the control is wired and does nothing.
#include "mainwindow/form1.h"

#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "drawing/vista.h"
#include "kernel/documento.h"


// Mouse, keyboard and window size.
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

// Documents, settings, registry and help.
void TForm1::Imprimir1Click(QObject*) {}

// Edit commands, clipboard, export, palettes.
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

// Services the click construction calls: the element editor and the
// attribute tools, the drag start, the label selection, the
// point-by-coordinates dialog and the parameter bar.
void TForm1::edita_elemento() {}
void TForm1::cambia_atributo() {}
void TForm1::copia_seleccion_etiqueta(elem* e) {
  if (e && e->etiqueta) e->etiqueta->seleccionado = e->seleccionado;
}
void TForm1::abre_puncoord(elem*) {}
void TForm1::abre_barra_parametro(elem*) {}

// The cases of the calculator, macro, redefinition and object tools; each
// goes when its module lands. Until then a click there does nothing, but for
// the zoom tool's press, which starts the zoom drag that mouse moves carry on.
void TForm1::caso_calculadora(int, int, punto) {}
void TForm1::caso_redefinicion(int, int, punto) {}
void TForm1::caso_traza_animacion(int, int, punto) {}
void TForm1::caso_zoom(int, int, punto) {
  if (!doc_actual) return;
  guarda_deshacer();
  doc_actual->modificado = 1;
  num_elegidos = 1;
  const punto W = a_mundo(raton_abajo[0], raton_abajo[1]);
  desp_arrastre[0] = punto_zoom[0] = W.x;
  desp_arrastre[1] = punto_zoom[1] = W.y;
}
void TForm1::caso_macro(int, int, punto) {}
void TForm1::caso_texto(int, int, punto) {}
void TForm1::caso_botones(int, int, punto) {}
void TForm1::caso_imagen(int, int, punto) {}
void TForm1::caso_color_parametrico(int, int, punto) {}

// The text editor, opened for an existing text element by the element
// editor's launcher.
void TForm1::edita_texto(elem*) {}
