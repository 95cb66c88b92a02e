// Push buttons and pictures; declared in textos.h with the other drawers of
// text-like elements.
#include <cmath>
#include <string>

#include "drawing/textos.h"
#include "drawing/vista.h"
#include "kernel/estado.h"
#include "kernel/mensajes.h"
#include "platform/mapa_bits.h"

using plataforma::TCanvas;

namespace {

// Colours carry blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x00FFFF
// yellow.
constexpr int32_t gris_claro = 0xC0C0C0;
constexpr int32_t gris_oscuro = 0x808080;
constexpr int32_t blanco = 0xFFFFFF;
constexpr int32_t negro = 0x000000;
constexpr int32_t azul = 0xFF0000;
constexpr int32_t amarillo = 0x00FFFF;

// Trims spaces only, not tabs. "  Ver " gives a = 2 and b = 4, hence substr(2, 3); a text of
// nothing but spaces becomes empty.
std::string recorta_blancos(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

void pluma(TCanvas* l, int32_t color) {
  l->Pen.Width = 1;
  l->Pen.Style = plataforma::estilo_pluma::solida;
  l->Pen.Color = color;
}

void linea(TCanvas* l, int x1, int y1, int x2, int y2) {
  l->MoveTo(x1, y1);
  l->LineTo(x2, y2);
}

// A step of two pixels from a towards b, or none when they coincide.
int signo_2(int a, int b) { return b > a ? 2 : (b < a ? -2 : 0); }

}  // namespace

// Draws a button with its caption near the anchor (x2, y2) and the face growing right and down
// from there. A nonzero subtipo2 gives the raised look, zero the pressed one.
void dibuja_boton(TCanvas* l, elem* e, int32_t color) {
  if (!l || !e || e->registro != reg_boton) return;
  const boton* b = como<boton>(e);
  const punto_pantalla s = a_pantalla({e->x2, e->y2});
  const std::string& rotulo = b->rotulo.empty() ? std::string(datos_form1->mensaje(msj_boton_ocultar_ver)) : b->rotulo;
  // The blank on each side is the caption's margin. It is part of the measured text, so W already
  // includes it.
  const std::string texto = " " + recorta_blancos(rotulo) + " ";
  pon_fuente(l, fuente_o_defecto(e->fuente));
  const int W = l->TextWidth(texto);
  const int h = altura_caracter(l);
  // The bevel's steps are pixels of the screen, as the caption's letters
  // are: a canvas that draws the screen's pixels larger (a printer) takes
  // them at its scale, so that the face keeps around the caption.
  const double k = l->escala();
  // Scales a bevel step and rounds it: at k = 1.5, d(1) is 2 and d(4) is 6.
  const auto d = [k](int n) { return static_cast<int>(std::lround(n * k)); };
  const int B = s.y + d(4) + h;
  // This test also accepts the printer's canvas, which is why the steps below go through d.
  if (es_lienzo_pantalla(l)) {
    const bool arriba = e->subtipo2 != 0;
    l->Brush.Style = plataforma::estilo_brocha::solida;
    if (arriba) {
      l->Brush.Color = e->estilo;
      pluma(l, gris_claro);
      l->Rectangle(s.x - d(2), s.y - d(2), s.x + W + d(1), B);
      l->Pen.Color = blanco;
      linea(l, s.x - d(1), s.y - d(1), s.x - d(1), B);
      linea(l, s.x - d(1), s.y - d(1), s.x + W + d(2), s.y - d(1));
    } else {
      pluma(l, negro);
      // A pressed button keeps its own fill only while selected; otherwise it turns dark grey.
      l->Brush.Color = e->seleccionado ? e->estilo : gris_oscuro;
      l->Rectangle(s.x - d(1), s.y - d(1), s.x + W + d(1), B);
      l->Pen.Color = blanco;
      linea(l, s.x - d(1), B - d(1), s.x + W, B - d(1));
      linea(l, s.x + W, s.y - d(1), s.x + W, B);
    }
    l->Pen.Color = negro;
    linea(l, s.x - d(2), B, s.x + W + d(2), B);
    linea(l, s.x + W + d(1), s.y - d(2), s.x + W + d(1), B);
    l->Brush.Style = plataforma::estilo_brocha::nula;
    // The face is painted; the caption goes over it without a background.
    l->SetBkMode(plataforma::fondo_transparente);
    // The raised caption sits one step up and left of the pressed one, so the text appears to move
    // when the state changes. Only the raised one uses the caller's colour.
    if (arriba) {
      l->Font.Color = color;
      l->TextOut(s.x - d(1), s.y - d(1), texto);
    } else {
      l->Font.Color = gris_claro;
      l->TextOut(s.x, s.y, texto);
    }
  } else {
    pluma(l, color);
    l->Brush.Style = plataforma::estilo_brocha::solida;
    l->Brush.Color = e->estilo;
    l->Rectangle(s.x - 1, s.y - 1, s.x + 1 + static_cast<int>(W * pixeles_por_unidad),
                 s.y + 1 + static_cast<int>(h * pixeles_por_unidad));
  }
  // The pen is left null, so whatever draws next must set its own style, as pluma does.
  l->Pen.Style = plataforma::estilo_pluma::nula;
}

// On view canvases estilo chooses the job: -1 paints the bitmap, -2 the selection frame, and other
// values draw nothing. Any other canvas ignores estilo and gets two nested rectangles.
void dibuja_imagen(TCanvas* l, elem* e, int32_t estilo) {
  if (!l || !e || e->registro != reg_imagen) return;
  const imagen* im = como<imagen>(e);
  const punto_pantalla P = a_pantalla({e->x, e->y});
  const punto_pantalla Q = a_pantalla({e->x2, e->y2});
  if (es_lienzo_pantalla(l)) {
    if (estilo == -1) {
      if (!im->bitmap) return;
      // A picture hung on a segment or vector is stretched between its two corners; any other
      // keeps its natural size from P, and Q is not used.
      const int32_t c = e->padre1 ? clase_de(e->padre1) : -1;
      if (c == clase_segmento || c == clase_vector)
        l->StretchDraw(P.x, P.y, Q.x, Q.y, *im->bitmap);
      else
        l->Draw(P.x, P.y, *im->bitmap);
    } else if (estilo == -2) {
      double x1, x2, y1, y2;
      // The frame is widened outwards whichever way the corners lie: x = 10, x2 = 50 gives 7 and
      // 52, while x = 50, x2 = 10 gives 53 and 8.
      if (e->x < e->x2) {
        x1 = e->x - 3;
        x2 = e->x2 + 2;
      } else {
        x1 = e->x + 3;
        x2 = e->x2 - 2;
      }
      // Plane y grows upwards, so here the first corner is the upper one when its y is greater.
      if (e->y > e->y2) {
        y1 = e->y + 3;
        y2 = e->y2 - 2;
      } else {
        y1 = e->y - 3;
        y2 = e->y2 + 2;
      }
      dibuja_rectangulo(l, datos_form1->color_seleccion, 2, {x1, y1}, {x2, y2});
    }
    return;
  }
  l->Brush.Style = plataforma::estilo_brocha::nula;
  pluma(l, azul);
  l->Rectangle(P.x, P.y, Q.x, Q.y);
  l->Pen.Color = amarillo;
  // The inner rectangle moves each corner towards the other: 100 and 160 become 102 and 158, and
  // the swapped pair 158 and 102.
  const int dx = signo_2(P.x, Q.x), dy = signo_2(P.y, Q.y);
  l->Rectangle(P.x + dx, P.y + dy, Q.x - dx, Q.y - dy);
  l->Pen.Style = plataforma::estilo_pluma::nula;
}
