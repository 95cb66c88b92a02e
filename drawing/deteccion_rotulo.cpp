// The hover label: a short text beside the cursor naming what is under it,
// drawn straight into the drawing bitmap. Only the pixels it covers are saved
// (in bitmap_info) and put back, so showing, moving or removing it redraws
// nothing else of the construction. A redraw of the bitmap paints over the
// label and makes those pixels stale: they are put back only onto the
// picture they were taken from, and a label shown again after a redraw
// saves its ground afresh.
#include <algorithm>
#include <cstring>
#include <string>

#include "drawing/deteccion.h"
#include "kernel/mensajes.h"
#include "kernel/numeros.h"
#include "drawing/textos.h"
#include "drawing/redibujo.h"
#include "drawing/textos_formulas.h"
#include "drawing/vista.h"
#include "kernel/estado.h"
#include "platform/lienzo.h"
#include "platform/mapa_bits.h"


namespace {

using plataforma::operacion_raster;

TForm1_datos& f1() { return *datos_form1; }

bool hay_mapas() { return bitmap_dibujo && bitmap_info && !bitmap_dibujo->Empty(); }

int ancho_info() { return rect_info_copia[2] - rect_info_copia[0]; }
int alto_info() { return rect_info_copia[3] - rect_info_copia[1]; }

// The picture (by the drawing bitmap's clear count) the saved pixels were
// taken from; -1 while none are saved.
int fondo_de_borrado = -1;

bool fondo_vigente() { return fondo_de_borrado >= 0 && fondo_de_borrado == borrados_dibujo; }

// Puts back the pixels the label covers, when they are still those of the
// picture on the bitmap; a picture drawn since has no label on it.
void restaura() {
  if (!hay_mapas() || bitmap_info->Empty() || !fondo_vigente()) return;
  bitmap_dibujo->Canvas()->BitBlt(rect_info[0], rect_info[1], ancho_info(), alto_info(), *bitmap_info, 0, 0,
                                  operacion_raster::copia);
}

// Keeps the pixels under the label's rectangle.
void guarda() {
  if (!hay_mapas() || bitmap_info->Empty()) return;
  bitmap_info->Canvas()->BitBlt(0, 0, ancho_info(), alto_info(), *bitmap_dibujo, rect_info[0], rect_info[1],
                                operacion_raster::copia);
  fondo_de_borrado = borrados_dibujo;
}

// The label's text, cut to its buffer.
void pon_texto_info(const std::string& t) {
  const size_t n = std::min(t.size(), static_cast<size_t>(tam_texto_info - 1));
  std::memcpy(texto_info, t.data(), n);
  texto_info[n] = '\0';
}

std::string texto_ranura(const char* r, size_t tam) { return std::string(r, strnlen(r, tam)); }

const std::string* texto_etiqueta(const elem* e) {
  if (e && e->etiqueta && e->etiqueta->registro == reg_nombre) return &como<nombre>(e->etiqueta)->texto_nombre;
  return nullptr;
}

bool es_marca_ejes(const elem* e) { return e->tipo == k_ejes_coordenadas && como<ejes>(e)->marca_bajo_cursor; }

bool en_modo_rotulo_bajo() { return tabla_herramientas[f1().modo].rotulo_bajo; }

// The text for one element: its short kind name and its label.
std::string texto_de(const elem* e) {
  if (!tipo_valido(e->tipo)) return " ";
  if (e->tipo == k_representacion_funcion) {
    const elem* g = e->padre1;
    const std::string* et = texto_etiqueta(g);
    return " " + (et ? *et : texto_expresion(g)) + " ";
  }
  std::string t = es_marca_ejes(e) ? " " + texto_ranura(f1().nombre_unidad, tam_texto_corto) + " "
                                   : " " + texto_ranura(f1().nombres_tipo[e->tipo], tam_texto_corto) + " ";
  const int32_t c = clase_de(e);
  if (e->etiqueta && e->tipo != k_ejes_coordenadas && c != clase_numero && c != clase_funcion &&
      c != clase_coordenadas) {
    const std::string* et = texto_etiqueta(e);
    t += (et ? *et : std::string()) + " ";
  }
  return t;
}

std::string estado_de(const elem* e) {
  if (!tipo_valido(e->tipo)) return {};
  std::string t = texto_ranura(f1().descripciones_tipo[e->tipo], tam_texto_corto);
  if ((e->tipo == k_calculo || e->tipo == k_funcion) && e->registro == reg_funcion)
    t += ": " + como<funcion>(e)->expresion;
  return t;
}

}  // namespace

void quita_rotulo() {
  restaura();
  fondo_de_borrado = -1;
}

void cursor_sobre_elemento(const elem* e) {
  if (clase_de(e) == clase_boton && e->subtipo != 0) pon_cursor(cursor_manoi);
  else if (es_movible(e)) pon_cursor(cursor_selarr);
  else pon_cursor(cursor_selec);
}

void muestra_info_cursor(int n, elem** out, punto P) {
  const punto_pantalla ps = a_pantalla(P);
  int sx = ps.x, sy = ps.y;
  const int cursor = cursor_actual();

  if (n == 0) {
    elem_senalado = nullptr;
    out[0] = nullptr;
    if (cursor == cursor_selarr || cursor == cursor_interr || cursor == cursor_manoi) cursor_modo();
    if (hay_bajo_cursor || varios_bajo_cursor) {
      quita_rotulo();
      repinta();
      if (hay_bajo_cursor) {
        hay_bajo_cursor = 0;
      } else {
        cursor_modo();
        varios_bajo_cursor = 0;
      }
    }
    return;
  }

  plataforma::TCanvas* l = hay_mapas() ? bitmap_dibujo->Canvas() : nullptr;
  if (l) l->Font = f1().fuente_mensajes;
  if (out[0] != elem_senalado && (hay_bajo_cursor || varios_bajo_cursor)) {
    elem_senalado = out[0];
    restaura();
    hay_bajo_cursor = 0;
  }

  elem* e = out[0];
  if (n > 1) {
    if (!varios_bajo_cursor) {
      if (hay_bajo_cursor) {
        hay_bajo_cursor = 0;
        restaura();
      }
      pon_cursor(cursor_interr);
      const std::string varios = texto_ranura(f1().mensaje(msj_varios), tam_mensaje);
      pon_texto_info(" " + varios + " ");
      pon_estado(varios, 1);
    }
  } else {
    if (!hay_bajo_cursor) {
      if (varios_bajo_cursor) {
        varios_bajo_cursor = 0;
        restaura();
      }
      if (f1().modo != modo_mover) cursor_modo();
    }
    if (f1().modo == modo_mover) cursor_sobre_elemento(e);
    pon_estado(estado_de(e), 1);
    pon_texto_info(texto_de(e));
  }

  // First showing: the box gets its size, kept while the label stays up.
  // A hover taken over by a choice (the candidate menu, a point a click
  // made) has no label on the picture yet: its box is made for this text.
  if ((!hay_bajo_cursor && !varios_bajo_cursor) || !fondo_vigente()) {
    if (n == 1) hay_bajo_cursor = 1;
    else varios_bajo_cursor = 1;
    int w = l ? l->TextWidth(texto_info) : 0;
    int h = l ? l->TextHeight(texto_info) : 0;
    if (l && n == 1 && e->tipo == k_ejes_coordenadas) {
      // The axes' label alternates between two texts; the box fits both.
      for (const char* r : {f1().rotulo_ejes, f1().rotulo_unidad}) {
        const std::string t = texto_ranura(r, tam_rotulo);
        w = std::max(w, l->TextWidth(t));
        h = std::max(h, l->TextHeight(t));
      }
    }
    if (bitmap_info) bitmap_info->SetSize(std::max(w, 1), std::max(h, 1));
    rect_info_copia[0] = rect_info_copia[1] = 0;
    rect_info_copia[2] = w;
    rect_info_copia[3] = h;
    rect_info[0] = sx;
    rect_info[1] = sy;
    rect_info[2] = sx + w;
    rect_info[3] = sy + h;
    guarda();
  }

  // Below the cursor where the cursor's own picture or the tool's prompt
  // would hide it; inside the client area always.
  const int w = ancho_info(), h = alto_info();
  const int cur = cursor_actual();
  if (varios_bajo_cursor || cur == cursor_selec || cur == cursor_selarr || cur == cursor_manoi || en_modo_rotulo_bajo())
    sy += 18;
  if (sx + w > f1().ancho_cliente - f1().ancho_sb_v) sx = f1().ancho_cliente - w - f1().ancho_sb_v;
  if (sy + h > f1().alto_cliente - f1().alto_barra_estado - f1().alto_sb_h)
    sy = f1().alto_cliente - f1().alto_barra_estado - 2 * h;

  restaura();
  rect_info[0] = sx;
  rect_info[1] = sy;
  rect_info[2] = sx + w;
  rect_info[3] = sy + h;
  guarda();

  if (!l) return;
  l->SetBkMode(plataforma::fondo_transparente);
  if (f1().adapta_color_mensaje) {
    if (es_marca_ejes(e)) l->Font.Color = f1().color_clase[clase_segmento];
    else if (clase_de(e) == clase_boton) l->Font.Color = e->estilo;
    else l->Font.Color = e->color;
  }
  l->TextOut(sx, sy, texto_info);
}
