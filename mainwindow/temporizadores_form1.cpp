// The handlers of the blink timer and of the button-release timer.
#include "control/controlador.h"
#include "drawing/redibujo.h"
#include "drawing/deteccion.h"
#include "kernel/documento.h"
#include "mainwindow/form1.h"
#include "platform/lienzo.h"
#include "platform/mapa_bits.h"

namespace {

// The picture the lit phase drew over, and the clear count it was taken at.
plataforma::TBitmap bajo_destello;
int borrados_bajo_destello = -1;

}  // namespace

void TForm1::parpadeo() {
  fase_parpadeo = !fase_parpadeo;
  if (!bitmap_dibujo || bitmap_dibujo->Empty()) return;
  plataforma::TCanvas* lienzo = bitmap_dibujo->Canvas();
  if (hay_bajo_cursor || varios_bajo_cursor) {
    hay_bajo_cursor = 0;
    varios_bajo_cursor = 0;
    // The hover label goes: the view under it comes back from its copy.
    quita_rotulo();
  }
  if (!fase_parpadeo) {
    // The picks go dark by putting back the picture they were lit over.
    // Drawn again in their own colours, their antialiased edges would blend
    // over the lit ones and leave a ring; a picture drawn afresh since the
    // lit phase has no lit picks to put out.
    if (borrados_bajo_destello == borrados_dibujo && bajo_destello.Width() == bitmap_dibujo->Width() &&
        bajo_destello.Height() == bitmap_dibujo->Height())
      lienzo->BitBlt(0, 0, bajo_destello.Width(), bajo_destello.Height(), bajo_destello, 0, 0,
                     plataforma::operacion_raster::copia);
    borrados_bajo_destello = -1;
  } else if (lista_excluidos[0]) {
    bajo_destello = *bitmap_dibujo;
    borrados_bajo_destello = borrados_dibujo;
  }
  for (int i = 0; fase_parpadeo && i < cap_excluidos && lista_excluidos[i]; ++i) {
    elem* e = lista_excluidos[i];
    const int c = clase_de(e);
    int estilo = e->estilo;
    if (c == clase_punto) estilo = 3;
    else if (c == clase_lugar_geometrico && e->padre1 && e->padre1->colorpar) estilo = -1;
    else if (c == clase_bitmap) estilo = -2;
    dibuja_elemento(lienzo, e, color_seleccion, estilo);
  }
  // The hover the blink put out comes back wherever the pointer rests on
  // the drawing area, whichever window is active: a press that followed
  // would otherwise find nothing under the cursor, and make a new point on
  // the one it was pointed at. Off the area the pointer has no place here,
  // and nothing is looked for.
  control().refresca_bajo_cursor();
  FormPaint();
}

void TForm1::fin_pulsacion_boton() {
  temporizador_boton->stop();
  if (!boton_pulsado) return;
  boton_pulsado->subtipo2 = 1;
  boton_pulsado = nullptr;
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
  control().refresca_bajo_cursor();
}
