#include "kernel/constantes.h"
#include "drawing/redibujo.h"
#include "drawing/redibujo_movimiento.h"

#include <algorithm>

#include "kernel/color_parametro.h"
#include "drawing/colocacion.h"
#include "drawing/deteccion.h"
#include "drawing/dibujo_circulos.h"
#include "drawing/dibujo_curvas.h"
#include "drawing/dibujo_ejes.h"
#include "drawing/dibujo_lineas.h"
#include "drawing/dibujo_previos.h"
#include "drawing/textos.h"
#include "drawing/textos_valores.h"
#include "kernel/estado.h"
#include "kernel/recalculo.h"
#include "platform/mapa_bits.h"

using plataforma::TCanvas;

namespace {

constexpr int32_t gris = 0x808080, plata = 0xC0C0C0, blanco = 0xFFFFFF;
// The smallest area the background clear covers, whatever the screen.
constexpr int min_borrado = 340;

bool tiene_relleno(const elem* e) {
  const int32_t c = clase_de(e);
  return (c == clase_poligono || c == clase_circunferencia || c == clase_angulo) && e->subtipo >= 0;
}

punto punto_de(const elem* e) { return e ? punto{e->x, e->y} : punto{}; }

// The area a clear or a trace copy covers: the screen, and at least the
// canvas itself.
void area_pantalla(TCanvas* l, int& w, int& h) {
  plataforma::tamano_pantalla(w, h);
  w = std::max({w, min_borrado, l->ancho()});
  h = std::max({h, min_borrado, l->alto()});
}

bool resalta(TCanvas* l, const elem* e) {
  return !arrastrando && !datos_form1->rectangulo_activo && e->seleccionado && l == lienzo_dibujo();
}

bool trazas_crecen() {
  return arrastrando || ventanas.calculadora_visible || ventanas.animacion_visible ||
         ventanas.barra_parametro_abierta;
}

void dibuja_angulo_elemento(TCanvas* l, elem* e, int32_t color, int estilo) {
  if (!e->padre1 || !e->padre2 || !e->padre3) return;
  punto a = punto_de(e->padre1), v = punto_de(e->padre2), b = punto_de(e->padre3);
  if (e->y2 != valor_indefinido && e->x > pi + 0.0001) std::swap(a, b);
  if (distancia(v, b) < 3.0 || distancia(a, v) < 3.0 || !(e->x >= 0.01)) return;
  dibuja_angulo(l, color, estilo, e->subtipo, e->x2, a, v, b);
}
}  // namespace

int es_dibujable(const elem* e) {
  return e && e->visible != visible_interno && e->definido && (e->visible || datos_form1->ver_ocultos);
}

int32_t color_dibujo(const elem* e) { return e->visible ? e->color : datos_form1->color_ocultos; }

void dibuja_elemento(TCanvas* l, elem* e, int32_t color, int estilo) {
  if (!l || !e) return;
  const bool impresora = l == lienzo_impresora;
  if (impresora && (color == gris || color == plata || color == blanco)) color = 0;
  const int32_t clase = clase_de(e);
  if (clase < 0) return;
  const punto p1 = {e->x, e->y}, p2 = {e->x2, e->y2};
  switch (static_cast<clase_elemento>(clase)) {
    case clase_punto:
      if (impresora)
        imprime_punto(color, estilo, p1);
      else
        dibuja_punto(l, color, estilo, p1);
      return;
    case clase_recta: dibuja_recta(l, color, estilo, p1, p2); return;
    case clase_semirecta: dibuja_semirrecta(l, color, estilo, p1, p2); return;
    case clase_segmento: dibuja_segmento(l, color, estilo, p1, p2); return;
    case clase_poligono:
      if (e->registro == reg_poligono) dibuja_poligono(l, como<poligono>(e), color, estilo, e->subtipo);
      return;
    case clase_circunferencia: dibuja_circunferencia(l, color, estilo, p1, p2, e->subtipo); return;
    case clase_arco:
      if (e->padre1 && e->padre2 && e->padre3)
        dibuja_arco(l, color, estilo, punto_de(e->padre1), punto_de(e->padre2), punto_de(e->padre3));
      return;
    case clase_angulo: dibuja_angulo_elemento(l, e, color, estilo); return;
    case clase_lugar_geometrico:
      if (e->registro != reg_curva) return;
      if (e->tipo == k_lugar_geometrico)
        dibuja_lugar(l, como<curva>(e), color, estilo);
      else
        dibuja_traza(l, como<curva>(e), color, estilo);
      return;
    case clase_texto: dibuja_texto(l, e, color, e->estilo); return;
    case clase_nombre:
      if (e->subtipo) dibuja_nombre(l, e, color);
      return;
    case clase_numero:
      if (e->subtipo2 == 100) posicion_medida(e);
      dibuja_medida(l, e, color);
      return;
    case clase_funcion: dibuja_funcion(l, e, color); return;
    case clase_ejes:
      if (e->registro == reg_ejes) dibuja_ejes(l, como<ejes>(e), color, estilo);
      return;
    case clase_tabla: dibuja_tabla(l, e, color); return;
    case clase_ecuacion:
      if (e->subtipo2 == 100) posicion_medida(e);
      dibuja_ecuacion(l, e, color);
      return;
    case clase_coordenadas:
      if (e->subtipo2 == 100) posicion_medida(e);
      dibuja_coordenadas(l, e, color);
      return;
    case clase_propiedad: dibuja_comprobacion(l, e, color); return;
    case clase_conica:
      if (e->registro == reg_conica) dibuja_conica(l, como<conica>(e), color, estilo);
      return;
    case clase_interseccion: return;
    case clase_cuadricula: dibuja_malla(l, e, color, estilo); return;
    case clase_boton: dibuja_boton(l, e, color); return;
    case clase_bitmap: dibuja_imagen(l, e, estilo); return;
    case clase_vector: dibuja_vector(l, color, estilo, p1, p2); return;
  }
}

void borra_fondo(TCanvas* l) {
  if (!l) return;
  int32_t color = doc_actual ? doc_actual->color_fondo : 0;
  if (l == lienzo_traza()) {
    if (!doc_actual) {
      color = 0;
      fondo_traza = -1;
    } else {
      doc_actual->hay_trazas = 0;
      fondo_traza = doc_actual->color_fondo;
      color = doc_actual->color_fondo == 0 ? 0 : blanco;
    }
  }
  l->Brush.Color = color;
  l->Brush.Style = plataforma::estilo_brocha::solida;
  int w, h;
  area_pantalla(l, w, h);
  l->PatBlt(0, 0, w, h);
  if (l == lienzo_dibujo()) ++borrados_dibujo;
}

// A generation count, not interaction state: it only grows, so no reset can
// make a stale copy look current.
int borrados_dibujo = 0;

namespace {
// While an animation plays the whole figure is drawn again at every tick,
// and the drawing bitmap takes quick aliased strokes; a drag takes them only
// once an antialiased step of it could not keep up. The redraw when the
// motion ends draws the figure in full again.
struct trazo_de_arrastre {
  TCanvas* l;
  bool antes;
  explicit trazo_de_arrastre(TCanvas* c) : l(c), antes(c->rapido()) {
    l->pon_rapido(((arrastrando && arrastre_rapido) || animacion_en_curso) && l == lienzo_dibujo());
  }
  ~trazo_de_arrastre() { l->pon_rapido(antes); }
  trazo_de_arrastre(const trazo_de_arrastre&) = delete;
  trazo_de_arrastre& operator=(const trazo_de_arrastre&) = delete;
};
}  // namespace

// Painting only paints: what the cursor is over stays as the last hit test
// left it, so a double click, or the edit tool's attribute step after its
// editor, still finds it. Whoever makes it stale (a recompute, a delete, a
// document switch) forgets it itself.
void dibuja_todo(TCanvas* l, elem* parada) {
  if (!l) return;
  const trazo_de_arrastre rapido(l);
  if (l != lienzo_impresora) borra_fondo(l);
  Documento_orva* doc = doc_actual;
  if (!doc) return;
  elem* cabeza = doc->primero();
  const int32_t fondo = doc->color_fondo;
  const int32_t seleccion = datos_form1->color_seleccion;

  // Fills first, so that no fill covers a line that comes earlier.
  for (elem* e = cabeza; e && e != parada; e = e->sig) {
    if (e->colorpar) color_por_parametro(e);
    if (es_dibujable(e) && tiene_relleno(e))
      dibuja_elemento(l, e, clase_de(e) == clase_angulo ? fondo : color_dibujo(e), e->estilo);
  }

  // Lines and texts, with the fills kept out.
  for (elem* e = cabeza; e && e != parada; e = e->sig) {
    const bool guarda = tiene_relleno(e);
    const int32_t relleno = e->subtipo;
    if (guarda) e->subtipo = -1;
    if (es_dibujable(e) && clase_de(e) != clase_punto) {
      bool normal = true;
      if (resalta(l, e)) {
        // A text shows in the background colour on a box of the highlight
        // colour. A text element's letters keep their runs' colours unless
        // told otherwise, which on the highlight could be any colour at all.
        if (e->tipo == k_texto) {
          dibuja_texto(l, e, fondo, seleccion, true);
          normal = false;
        } else if (e->fuente) {
          const int32_t estilo = e->estilo;
          e->estilo = seleccion;
          dibuja_elemento(l, e, fondo, -1);
          e->estilo = estilo;
          normal = false;
        } else if (e->tipo == k_bitmap || e->estilo == 2) {
          dibuja_elemento(l, e, seleccion, -2);
        } else {
          dibuja_elemento(l, e, seleccion, -1);
        }
      }
      if (normal) dibuja_elemento(l, e, color_dibujo(e), e->estilo);
    }
    if (guarda) e->subtipo = relleno;
  }

  // Points over everything.
  for (elem* e = cabeza; e && e != parada; e = e->sig) {
    if (!es_dibujable(e) || clase_de(e) != clase_punto) continue;
    if (resalta(l, e)) dibuja_elemento(l, e, seleccion, -1);
    dibuja_elemento(l, e, color_dibujo(e), e->estilo);
  }

  if (ventanas.calculadora_visible || ventanas.editor_abierto) dibuja_panel_variables();

  // The trace bitmap is laid over the drawing with OR on a black background
  // and with AND on any other, over a background of its own made for that
  // (black or white). Made for another background it would hide the whole
  // figure, so whatever changed the document's colour, the traces start
  // again as the options' OK starts them.
  if (bitmap_traza && fondo_traza != fondo) borra_fondo(lienzo_traza());
  if (doc->lista_trazas[0] || doc->hay_trazas) {
    doc->hay_trazas = 1;
    TCanvas* traza = lienzo_traza();
    if (desplazando_vista) {
      borra_fondo(traza);  // panning drops the traces
    } else if (traza) {
      const auto op = fondo == 0 ? plataforma::operacion_raster::o : plataforma::operacion_raster::y;
      if (trazas_crecen())
        for (int i = 0; i < max_trazas && doc->lista_trazas[i]; ++i)
          dibuja_elemento(traza, doc->lista_trazas[i], doc->lista_trazas[i]->color, doc->lista_trazas[i]->estilo);
      if (l == lienzo_dibujo()) {
        int w, h;
        area_pantalla(l, w, h);
        l->BitBlt(0, 0, w, h, *bitmap_traza, 0, 0, op);
      }
    }
  }

  if (l == lienzo_dibujo()) {
    dibuja_rect_seleccion();
    // The preview of the tool in use is part of the view's picture: a
    // redraw made with the pointer still would otherwise wipe it until the
    // next move.
    if (ganchos.previo_sobre_vista) ganchos.previo_sobre_vista();
  }
}

// A recompute moves the elements: the hover is dropped, and what lies under
// the cursor is asked again at the end when asked (shown by no one: a caller
// that wants the hover's label refreshes it through the controller). A
// drag's release tells a click from a move by it.
void recalcula_y_dibuja(TCanvas* l, elem* parada, int refresca) {
  hay_bajo_cursor = 0;
  if (doc_actual) recalcula_lista(doc_actual->primero(), parada);
  dibuja_todo(l, parada);
  if (refresca) actualiza_bajo_cursor();
}

void recalcula_marcados_y_dibuja(TCanvas* l, int refresca) {
  hay_bajo_cursor = 0;
  if (doc_actual) recalcula_marcados(doc_actual->primero());
  dibuja_todo(l, nullptr);
  if (refresca) actualiza_bajo_cursor();
}

void dibuja_etiquetas(TCanvas* l, elem* parada) {
  if (!doc_actual) return;
  for (elem* e = doc_actual->primero(); e && e != parada; e = e->sig) {
    if (e->colorpar) color_por_parametro(e);
    if (e->etiqueta && es_dibujable(e->etiqueta)) dibuja_elemento(l, e->etiqueta, color_dibujo(e->etiqueta), e->estilo);
  }
}

int actualiza_bajo_cursor(punto* donde) {
  int cx, cy;
  if (!ganchos.raton_cliente || !ganchos.raton_cliente(cx, cy)) return -1;
  int ox, oy;
  origen_vista(ox, oy);
  const punto W = a_mundo(cx - ox, cy - oy);
  if (donde) *donde = W;
  return elementos_en_punto(filtro_actual, elem_bajo_cursor, W);
}
