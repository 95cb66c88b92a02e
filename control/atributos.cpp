// The attribute tools: hide/show, edit, delete, font, colour, fill colour
// and the point, line and angle styles. A click changes the element under
// it; chosen from the edit bar, the same tool changes every selected element
// at once.
#include "control/construccion.h"
#include "control/controlador.h"
#include "control/herramientas.h"
#include "documents/deshacer.h"
#include "kernel/color_parametro.h"
#include "kernel/documento.h"
#include "kernel/fuentes.h"
#include "kernel/listas.h"

using namespace construccion;

namespace {

// The colour of a text's runs and of the element itself.
void colorea_tramos(texto* t, int32_t c) {
  t->color = c;
  for (int i = 0; i < num_tramos(t); ++i) t->tramos[static_cast<size_t>(i)].fuente.color = c;
}

// The same, and its base font: the colour of the whole text.
void colorea_texto(texto* t, int32_t c) {
  if (t->fuente_base) t->fuente_base->color = c;
  colorea_tramos(t, c);
}

bool es_relleno(const elem* e) {
  const int c = clase_de(e);
  return c == clase_circunferencia || c == clase_angulo || c == clase_poligono || c == clase_texto || tiene_texto(e);
}

void pon_estilo(elem* e, modo_herramienta m) {
  if (e) e->estilo = tabla_herramientas[m].estilo;
}

// The element a click changes, once its undo snapshot is taken and the
// document marked; null (nothing done) without a document or an element.
elem* cambiado(const contexto_clic& c) {
  if (!c.doc || !c.E) return nullptr;
  guarda_deshacer();
  c.doc->modificado = 1;
  return c.E;
}

// After every attribute click: the figure recomputed and shown, and the
// hover taken again where the pointer is.
void muestra_cambio() { recalcula_y_repinta(1); }

}  // namespace

// --- a click on one element ------------------------------------------------------

void pasos::atributo_ocultar_ver(const contexto_clic& c) {
  elem* E = cambiado(c);
  if (!E) return;
  E->visible = E->visible == 0 ? 1 : 0;
  if (E->etiqueta && E->etiqueta->visible != E->visible) E->etiqueta->visible = E->etiqueta->visible == 0 ? 1 : 0;
  muestra_cambio();
}

// The edit tool's step comes after its editor has closed. The click took the
// snapshot before the editor opened, and one Undo gives back the element as
// it was before the edit; a snapshot here would hold the edited state and
// leave Undo nothing to undo. The editor marks the document modified when it
// changed something, so a cancelled edit leaves it unmodified.
void pasos::atributo_editar(const contexto_clic& c) {
  if (!c.doc || !c.E) return;
  muestra_cambio();
}

void pasos::atributo_eliminar(const contexto_clic& c) {
  elem* E = cambiado(c);
  if (!E) return;
  elimina_con_dependientes(E);
  hay_bajo_cursor = 0;
  varios_bajo_cursor = 0;
  muestra_cambio();
}

void pasos::atributo_tipo_letra(const contexto_clic& c) {
  elem* E = cambiado(c);
  if (!E) return;
  if (c.control.ventana.elige_fuente) c.control.ventana.elige_fuente(E);
  muestra_cambio();
}

void pasos::atributo_color(const contexto_clic& c) {
  elem* E = cambiado(c);
  if (!E) return;
  const int32_t color = datos_form1->color_actual;
  // A click leaves the text's base font as it was.
  if (texto* t = como_texto(E)) colorea_tramos(t, color);
  else E->color = color;
  datos_form1->color_nuevos = 1;
  E->colorpar = nullptr;
  muestra_cambio();
}

void pasos::atributo_color_relleno(const contexto_clic& c) {
  elem* E = cambiado(c);
  if (!E) return;
  cambia_color_relleno(E, datos_form1->color_actual, 1);
  E->colorpar = nullptr;
  muestra_cambio();
}

void pasos::atributo_estilo(const contexto_clic& c) {
  elem* E = cambiado(c);
  if (!E) return;
  pon_estilo(E, c.modo);
  muestra_cambio();
}

// --- the edit bar, on each selected element -------------------------------------

void pasos::seleccion_ocultar_ver(const contexto_edicion&, elem* e) {
  e->visible = e->visible == 0 ? 1 : 0;
  e->seleccionado = 0;
}

void pasos::seleccion_tipo_letra(const contexto_edicion& c, elem* e) {
  if (!c.fuente) return;
  const tFont& elegida = *c.fuente;
  if (texto* t = como_texto(e)) {
    for (int i = 0; i < num_tramos(t); ++i) t->tramos[static_cast<size_t>(i)].fuente = elegida;
    if (t->fuente_base) t->color = t->fuente_base->color;
  } else if (tiene_texto(e) && e->fuente) {
    *e->fuente = elegida;
    e->color = elegida.color;
  }
}

void pasos::seleccion_color(const contexto_edicion& c, elem* e) {
  if (texto* t = como_texto(e)) colorea_texto(t, c.color);
  else e->color = c.color;
  e->colorpar = nullptr;
}

void pasos::seleccion_color_relleno(const contexto_edicion& c, elem* e) {
  if (!es_relleno(e)) return;
  cambia_color_relleno(e, c.color, 1);
  e->colorpar = nullptr;
}

void pasos::seleccion_estilo_punto(const contexto_edicion& c, elem* e) {
  if (clase_de(e) == clase_punto) pon_estilo(e, c.modo);
}

void pasos::seleccion_estilo_linea(const contexto_edicion& c, elem* e) {
  if (es_curva(e)) pon_estilo(e, c.modo);
}

void pasos::seleccion_estilo_angulo(const contexto_edicion& c, elem* e) {
  if (clase_de(e) == clase_angulo) pon_estilo(e, c.modo);
}
