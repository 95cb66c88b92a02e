// The button's release over the drawing area: the end of a pan, a zoom drag,
// a rubber band (which selects what it meets) and a drag; a press and
// release on an element with no effective step between them toggles its
// selection.
#include <cmath>

#include "control/controlador.h"
#include "drawing/deteccion.h"
#include "drawing/redibujo.h"
#include "kernel/documento.h"

namespace {

// Smallest side, in world units, of a rubber band that selects.
constexpr double lado_minimo_rectangulo = 2.0;

}  // namespace

void copia_seleccion_etiqueta(elem* e) {
  if (e && e->etiqueta && e->etiqueta->subtipo == 0) e->etiqueta->seleccionado = e->seleccionado;
}

void controlador::suelta(Qt::KeyboardModifiers Shift) {
  TForm1_datos& d = *datos_form1;
  if (desplazando_vista) desplazando_vista = 0;
  if (d.modo == modo_zoom) num_elegidos = 0;
  if (d.rectangulo_activo) fin_rectangulo(Shift);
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
  refresca_bajo_cursor();
  if (d.modo == modo_mover && bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  repinta();
}

void controlador::fin_rectangulo(Qt::KeyboardModifiers Shift) {
  TForm1_datos& d = *datos_form1;
  double* r = d.rectangulo_sel;
  if (std::fabs(r[2] - r[0]) < lado_minimo_rectangulo || std::fabs(r[1] - r[3]) < lado_minimo_rectangulo) {
    d.rectangulo_valido = 0;
  } else {
    d.rectangulo_valido = 1;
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
        if (e->visible == 0 && !d.ver_ocultos) continue;
        e->seleccionado = elemento_en_rectangulo(e, A, B);
        copia_seleccion_etiqueta(e);
        // A name label follows its element's selection.
        if (clase_de(e) == clase_nombre && e->subtipo == 0) copia_seleccion_etiqueta(e->padre1);
      }
    }
  }
  d.rectangulo_activo = 0;
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  repinta();
}
