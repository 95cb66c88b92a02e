// The button's release over the drawing area: the end of a pan, a zoom drag,
// a rubber band (which selects what it meets) and a drag; a press and
// release on an element with no effective step between them toggles its
// selection.
#include <QMenu>
#include <cmath>

#include "drawing/deteccion.h"
#include "drawing/redibujo.h"
#include "kernel/documento.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"

namespace {

// Smallest side, in world units, of a rubber band that selects.
constexpr double lado_minimo_rectangulo = 2.0;

}  // namespace

void TForm1::FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers Shift, int X, int Y) {
  // A release while the candidate menu is open belongs to that menu: the
  // press that opened it already cleared the hover state.
  if (menu_candidatos_popup && menu_candidatos_popup->isVisible()) return;
  raton_x = X;
  raton_y = Y;
  raton_conocido = true;
  if (desplazando_vista) {
    if (cliente && QWidget::mouseGrabber() == cliente) cliente->releaseMouse();
    desplazando_vista = 0;
  }
  if (modo == modo_zoom) num_elegidos = 0;
  if (rectangulo_activo) fin_rectangulo(Shift);
  if (hay_bajo_cursor && arrastrando) {
    elem* E = elem_bajo_cursor[0];
    if (E && !(clase_de(E) == clase_boton && E->subtipo != 0)) {
      E->seleccionado = E->seleccionado ? 0 : 1;
      copia_seleccion_etiqueta(E);
    }
  }
  cursor_modo();
  arrastra_ancla = 0;
  arrastrando = 0;
  actualiza_bajo_cursor();
  if (modo == modo_mover && bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
}

void TForm1::fin_rectangulo(Qt::KeyboardModifiers Shift) {
  double* r = rectangulo_sel;
  if (std::fabs(r[2] - r[0]) < lado_minimo_rectangulo || std::fabs(r[1] - r[3]) < lado_minimo_rectangulo) {
    rectangulo_valido = 0;
  } else {
    rectangulo_valido = 1;
    const double ancho = std::fabs(r[2] - r[0]), alto = std::fabs(r[1] - r[3]);
    r[0] = std::fmin(r[0], r[2]);
    r[1] = std::fmax(r[1], r[3]);
    r[2] = r[0] + ancho;
    r[3] = r[1] - alto;
    // With Ctrl the rectangle is only recorded, for the bitmap copy.
    if (!(Shift & Qt::ControlModifier) && doc_actual) {
      const punto A{r[0], r[1]}, B{r[2], r[3]};
      for (elem* e = doc_actual->lista_elementos.primero; e; e = e->sig) {
        if (e->marca != 0 || e->definido != 1 || e->visible == visible_interno) continue;
        if (e->visible == 0 && !ver_ocultos) continue;
        e->seleccionado = elemento_en_rectangulo(e, A, B);
        copia_seleccion_etiqueta(e);
        // A name label follows its element's selection.
        if (clase_de(e) == clase_nombre && e->subtipo == 0) copia_seleccion_etiqueta(e->padre1);
      }
    }
  }
  rectangulo_activo = 0;
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
}
