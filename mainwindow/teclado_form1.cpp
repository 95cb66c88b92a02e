// The keyboard of the drawing area (Esc, "+" and "-" on loci, the arrow
// keys, Ctrl), which the controller decides, and the layout after a size
// change.
#include <QKeyEvent>
#include <QMenuBar>

#include "control/controlador.h"
#include "documents/deshacer.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/pendiente.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "mainwindow/paletas.h"
#include "mainwindow/vista_form1.h"
#include "platform/cp1252.h"

namespace {

// A virtual key code that is none of the drawing area's keys.
constexpr int tecla_ninguna = 0;

// The virtual key code of a Qt key, for the keys the drawing area knows;
// every other key is none of them. Qt's own code cannot stand for it: a
// character's code is its Unicode value, and '%', '&', the apostrophe and
// '(' are 0x25 to 0x28, the arrows' virtual codes.
int tecla_virtual(int k) {
  switch (k) {
    case Qt::Key_Left: return tecla_izquierda;
    case Qt::Key_Up: return tecla_arriba;
    case Qt::Key_Right: return tecla_derecha;
    case Qt::Key_Down: return tecla_abajo;
    case Qt::Key_Control: return tecla_control;
    default: return tecla_ninguna;
  }
}

}  // namespace

void TForm1::keyPressEvent(QKeyEvent* e) {
  int k = tecla_virtual(e->key());
  FormKeyDown(k, e->modifiers());
  const std::string t = plataforma::de_qstring(e->text());
  if (t.size() == 1) {
    char c = t[0];
    FormKeyPress(c);
  }
}

// X11 sends a held key's auto-repeat as a release and a press: only the real
// release ends a key run.
void TForm1::keyReleaseEvent(QKeyEvent* e) {
  if (e->isAutoRepeat()) return;
  int k = tecla_virtual(e->key());
  FormKeyUp(k, e->modifiers());
}

void TForm1::FormKeyPress(char& Key) { control().tecla_pulsada(Key); }

void TForm1::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) { control().tecla_abajo(Key, Shift); }

void TForm1::FormKeyUp(int&, Qt::KeyboardModifiers) { control().tecla_arriba(); }

namespace {
// The full-screen place last asked of the desktop: asked once, so that a
// desktop that keeps the window elsewhere is not asked again at every resize.
QRect pedida_pantalla_completa;
}  // namespace

void TForm1::FormResize() {
  coloca_paneles();
  if (modo_visor) coloca_panel_visor();
  if (pantalla_completa) {
    // The borderless window covers the screen with its menu bar just above
    // the screen's top edge. The desktop's maximised state would hold the
    // window inside the work area, menu bar and all, so the window keeps the
    // normal state and takes that place itself.
    const int w = ancho_pantalla(), h = alto_pantalla();
    int m = menuBar()->heightForWidth(w);
    if (m <= 0) m = menuBar()->sizeHint().height();
    const QRect r(0, 2 - m, w, h + m - 2);
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) setWindowState(Qt::WindowNoState);
    if (geometry() != r && pedida_pantalla_completa != r) {
      pedida_pantalla_completa = r;
      setGeometry(r);
    }
    StatusBar1->pon_agarre(false);
  } else {
    pedida_pantalla_completa = QRect();
    StatusBar1->pon_agarre(!isMaximized());
  }
  Documento_orva* d = doc_actual;
  if (!d || !bitmap_dibujo) return;
  d->ventana[2] = d->ventana[0] + ancho_pantalla();
  d->ventana[3] = d->ventana[1] - alto_pantalla();
  pon_ventana(d, 1);
  recalcula_dibuja_y_repinta(1);
}
