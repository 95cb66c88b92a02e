// The window's side of the controller: the hooks through which it starts
// the blink and the drag, opens the editors and the calculator, changes the
// tool with its button, and serves the object tools' clicks (each group of
// object tools has its own handler, kept beside the window or the module it
// serves); and the mouse handlers, which hand their events to it.
#include <QMenu>
#include <QMessageBox>

#include "control/controlador.h"
#include "dialogs/avisos.h"
#include "dialogs/v_animac.h"
#include "dialogs/v_calc.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "platform/cp1252.h"

void TForm1::conecta_controlador() {
  ganchos_controlador& g = control().ventana;
  g.parpadeo = [this](bool si) {
    if (!temporizador_parpadeo) return;
    if (si) {
      temporizador_parpadeo->start();
      return;
    }
    temporizador_parpadeo->stop();
    // Stopped in its lit phase, the blink would leave the picks lit on the
    // view until something redraws it whole (a pick that needs no redraw,
    // a double click): its dark phase comes first.
    if (fase_parpadeo) parpadeo();
  };
  g.modo_cambiado = [this](int anterior, int n) { modo_cambiado(anterior, n); };
  g.retardo_arrastre = [this] { temporizador_arrastre->start(); };
  g.en_retardo_arrastre = [this] { return temporizador_arrastre && temporizador_arrastre->isActive(); };
  g.quita_retardo_arrastre = [this] { fin_retardo_arrastre(); };
  g.boton_pulsandose = [this] { return temporizador_boton->isActive(); };
  g.edita_elemento = [this](elem* e) { edita_elemento(e); };
  g.elige_fuente = [this](elem* e) { elige_fuente(e); };
  g.abre_puncoord = [this](elem* e) { abre_puncoord(e); };
  g.abre_barra_parametro = [this](elem* e) { abre_barra_parametro(e); };
  g.muestra_calculadora = [this] {
    if (V_calc) V_calc->show();
  };
  g.caso_objeto = [this](grupo_objeto c, int X, int Y, punto W) { casos_objetos(c, X, Y, W); };
  g.paso_desplazamiento = [this](int x, int y) { paso_desplazamiento(x, y); };
  g.advierte = [this](const std::string& t) { aviso_orva(this, t, QMessageBox::Warning); };
  g.animacion_elegida = [this](elem* e) {
    if (V_animac) V_animac->elemento_elegido = e;
    llena_animaciones();
  };
  g.muestra_estado = [this](const std::string& t) {
    return !StatusBar1 || StatusBar1->panel(2) == plataforma::a_qstring(t);
  };
}

void TForm1::casos_objetos(grupo_objeto grupo, int X, int Y, punto W) {
  switch (grupo) {
    case grupo_objeto::calculadora: caso_calculadora(X, Y, W); break;
    case grupo_objeto::macro: caso_macro(X, Y, W); break;
    case grupo_objeto::texto: caso_texto(X, Y, W); break;
    case grupo_objeto::imagen: caso_imagen(X, Y, W); break;
    case grupo_objeto::color_parametrico: caso_color_parametrico(X, Y, W); break;
  }
}

// --- the handlers the controller runs ------------------------------------------

void TForm1::FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
  X -= origen_x();
  Y -= origen_y();
  const respuesta_clic r = control().pulsa(Button, Shift, X, Y);
  if (r.captura_raton && cliente) cliente->grabMouse();
  if (r.menu_candidatos) menu_candidatos(X, Y);
}

void TForm1::FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers Shift, int X, int Y) {
  // A release while the candidate menu is open belongs to that menu: the
  // press that opened it already cleared the hover state.
  if (menu_candidatos_popup && menu_candidatos_popup->isVisible()) return;
  pon_raton(X, Y);
  if (desplazando_vista && cliente && QWidget::mouseGrabber() == cliente) cliente->releaseMouse();
  control().suelta(Shift);
}

void TForm1::FormDblClick() { control().doble_clic(); }
