// The keyboard of the drawing area (Esc, "+" and "-" on loci, the arrow
// keys, Ctrl) and the layout after a size change.
#include <QKeyEvent>
#include <QMenuBar>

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

constexpr int tecla_control = 0x11;

// The virtual key code of a Qt key, for the keys the drawing area knows;
// other keys keep Qt's code, which matches none of them.
int tecla_virtual(int k) {
  switch (k) {
    case Qt::Key_Left: return tecla_izquierda;
    case Qt::Key_Up: return tecla_arriba;
    case Qt::Key_Right: return tecla_derecha;
    case Qt::Key_Down: return tecla_abajo;
    case Qt::Key_Control: return tecla_control;
    default: return k;
  }
}

bool es_flecha(int k) {
  return k == tecla_izquierda || k == tecla_arriba || k == tecla_derecha || k == tecla_abajo;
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

void TForm1::FormKeyPress(char& Key) {
  Documento_orva* d = doc_actual;
  if (Key == 27) {
    cambia_modo(modo_mover, Sel);
    actualiza_bajo_cursor();
    FormPaint();
    return;
  }
  if ((Key != '+' && Key != '-') || modo != modo_mover || !d) return;
  if (!pulsando_mas_menos) guarda_deshacer();
  pulsando_mas_menos = 1;
  const int paso = Key == '+' ? 5 : -5;
  int n = 0;
  for (elem* e = d->lista_elementos.primero; e; e = e->sig) {
    if (clase_de(e) != clase_lugar_geometrico || e->registro != reg_curva || !e->seleccionado) continue;
    if (e->padre2 && e->padre2->tipo == k_punto_en_cuadricula) continue;
    curva* c = como<curva>(e);
    cambia_puntos_lugar(c, c->n_muestras + paso);
    c->seleccionado = 0;
    if (n < cap_excluidos) lista_excluidos[n++] = c;
    d->modificado = 1;
  }
  lista_excluidos[n] = nullptr;
  if (n > 0) {
    // The new sampling shows without the selection's highlight until the
    // key comes up.
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    FormPaint();
    for (int i = 0; i < n; ++i) lista_excluidos[i]->seleccionado = 1;
  }
  lista_excluidos[0] = nullptr;
}

void TForm1::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
  Documento_orva* d = doc_actual;
  if (Key == tecla_control) {
    if (hay_bajo_cursor || varios_bajo_cursor) {
      dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
      FormPaint();
      cursor_modo();
    }
    hay_bajo_cursor = 0;
    varios_bajo_cursor = 0;
    return;
  }
  elem* alguno = nullptr;
  if (!d || modo != modo_mover || !es_flecha(Key) || !siguiente_seleccionado(d->lista_elementos.primero, alguno))
    return;
  if (!pulsando_flechas) {
    pulsando_flechas = 1;
    guarda_deshacer();
    d->modificado = 1;
  }
  mueve_con_flechas(Key, (Shift & Qt::ControlModifier) ? 1 : 0);
  recalcula_dibuja_y_repinta(1);
}

void TForm1::FormKeyUp(int&, Qt::KeyboardModifiers) {
  pulsando_flechas = 0;
  if (pulsando_mas_menos) {
    pulsando_mas_menos = 0;
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    actualiza_bajo_cursor();
    FormPaint();
  }
}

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
