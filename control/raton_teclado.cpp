// The mouse moves and the keys of the drawing area: each move does one
// thing, a pan step, or the hover hit test followed by the tool's reaction
// (the rubber band, the drag, the zoom, the preview of the element being
// built); the keys return to the move tool, resample the selected loci and
// move the selection.
#include <algorithm>

#include "control/controlador.h"
#include "control/herramientas.h"
#include "documents/deshacer.h"
#include "drawing/deteccion.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/pendiente.h"

int pulsando_mas_menos = 0;
int pulsando_flechas = 0;

namespace {

// The previewing tools.
bool tiene_previo(modo_herramienta m) { return herramienta(m).previo != nullptr; }

bool es_flecha(int k) {
  return k == tecla_izquierda || k == tecla_arriba || k == tecla_derecha || k == tecla_abajo;
}

}  // namespace

void controlador::mueve(Qt::KeyboardModifiers Shift, int x, int y) {
  TForm1_datos& d = *datos_form1;
  const punto W = a_mundo(x, y);
  if (desplazando_vista) {
    if (ventana.paso_desplazamiento) ventana.paso_desplazamiento(x, y);
    return;
  }
  if (!arrastrando && !d.rectangulo_activo && !(Shift & Qt::ControlModifier)) {
    num_bajo_cursor = bajo_cursor_en(W);
    if (num_bajo_cursor >= 1) repinta();
    else if (!ventana.muestra_estado || !ventana.muestra_estado(d.texto_estado)) pon_estado(d.texto_estado, 0);
  }
  if (d.modo == modo_mover) {
    // The rubber band follows the cursor while it is being dragged.
    if (d.rectangulo_activo) {
      d.rectangulo_sel[2] = W.x;
      d.rectangulo_sel[3] = W.y;
      dibuja_todo(lienzo_dibujo(), nullptr);
      repinta();
    }
    paso_arrastre_raton(Shift, W);
  } else if (d.modo == modo_zoom) {
    paso_zoom(W);
  } else if (tiene_previo(d.modo)) {
    muestra_previo(W);
  }
}

// Whatever the pointer goes over next (a window opened over the area, a
// menu, another program), what lay under it here is no longer under the
// cursor: the hover is dropped as a hit test that finds nothing drops it
// (the label's pixels put back, the tool's cursor, the kept status text),
// so that no press or key acts on it once the pointer is back; the preview
// the pointer led goes with it.
void controlador::sale() {
  num_bajo_cursor = 0;
  muestra_bajo_cursor(0, punto{});
  quita_previo();
  const TForm1_datos& d = *datos_form1;
  if (!ventana.muestra_estado || !ventana.muestra_estado(d.texto_estado)) pon_estado(d.texto_estado, 0);
}

void controlador::muestra_bajo_cursor(int n, punto W) { muestra_info_cursor(n, elem_bajo_cursor, W); }

int controlador::bajo_cursor_en(punto W) {
  const int n = elementos_en_punto(filtro_actual, elem_bajo_cursor, W);
  muestra_bajo_cursor(n, W);
  return n;
}

void controlador::refresca_bajo_cursor() {
  punto W;
  const int n = actualiza_bajo_cursor(&W);
  if (n >= 0) muestra_bajo_cursor(n, W);
}

void controlador::paso_zoom(punto W) {
  if (num_elegidos != 1) return;
  double k = 1.0 + 0.003 * (W.y - punto_zoom[1]);
  // A fast drag downwards asks for a ratio of zero or less, which would
  // collapse the figure onto the click point or turn it inside out.
  if (!(k >= razon_minima_escala)) k = razon_minima_escala;
  escala_figura({desp_arrastre[0], desp_arrastre[1]}, k);
  recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  repinta();
  punto_zoom[0] = W.x;
  punto_zoom[1] = W.y;
}

void controlador::tecla_pulsada(char Key) {
  Documento_orva* d = doc_actual;
  if (Key == 27) {
    cambia_modo(modo_mover);
    refresca_bajo_cursor();
    repinta();
    return;
  }
  if ((Key != '+' && Key != '-') || datos_form1->modo != modo_mover || !d) return;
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
    repinta();
    for (int i = 0; i < n; ++i) lista_excluidos[i]->seleccionado = 1;
  }
  lista_excluidos[0] = nullptr;
}

void controlador::tecla_abajo(int Key, Qt::KeyboardModifiers Shift) {
  Documento_orva* d = doc_actual;
  if (Key == tecla_control) {
    if (hay_bajo_cursor || varios_bajo_cursor) {
      dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
      repinta();
      cursor_modo();
    }
    hay_bajo_cursor = 0;
    varios_bajo_cursor = 0;
    return;
  }
  elem* alguno = nullptr;
  if (!d || datos_form1->modo != modo_mover || !es_flecha(Key) ||
      !siguiente_seleccionado(d->lista_elementos.primero, alguno))
    return;
  if (!pulsando_flechas) {
    pulsando_flechas = 1;
    guarda_deshacer();
    d->modificado = 1;
  }
  mueve_con_flechas(Key, (Shift & Qt::ControlModifier) ? 1 : 0);
  recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  refresca_bajo_cursor();
  repinta();
}

void controlador::tecla_arriba() {
  pulsando_flechas = 0;
  if (pulsando_mas_menos) {
    pulsando_mas_menos = 0;
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    refresca_bajo_cursor();
    repinta();
  }
}
