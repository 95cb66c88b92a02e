// The tools: one row per tool mode, with what the tool does at a click, in
// its preview and from the edit bar. Each step is handed what it acts on,
// and reads nothing else of the click: the tool, the place, what lay under
// the cursor when the button went down, the construction in progress (the
// template, the picks, the pick pattern) and the document. The rows stand
// in control/herramientas.cpp, at their mode's code; the steps beside the
// tools they serve (construccion_figuras.cpp, construccion_medidas.cpp,
// construccion_objetos.cpp, atributos.cpp, previos.cpp).
#pragma once

#include <cstdint>

#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/modos.h"

class controlador;
struct Documento_orva;
struct tFont;
namespace plataforma {
class TCanvas;
}

// What a step of a click acts on. The construction in progress refers to
// the storage every step shares (elem_nuevo, lista_excluidos, num_elegidos,
// patron_actual): the next step finds what this one left there.
struct contexto_clic {
  controlador& control;
  Documento_orva* doc;            // the current document
  modo_herramienta modo;          // the tool the click was made with
  int X, Y;                       // the view pixel pressed
  punto W;                        // the world point it shows
  const objetivo_clic& objetivo;  // what lay under the cursor at the press
  elem* E;                        // the one element under the click, or null
  elem* plantilla;                // the template of what is being built
  elem* (&elegidos)[cap_excluidos + 1];  // the picks so far, null-terminated
  int& num_elegidos;                     // how many
  uint16_t (&patron)[num_clases];        // the pick pattern of the next pick
};

// What a preview draws from: the drawing bitmap's canvas, the cursor's world
// point (standing in for the point not yet picked), the construction in
// progress and the colours and styles new elements take.
struct contexto_previo {
  plataforma::TCanvas* lienzo;
  punto W;
  elem* plantilla;
  elem** elegidos;
  int num_elegidos;
  const uint16_t (&patron)[num_clases];
  const TForm1_datos& datos;
  // The colour a new element of the class takes.
  int32_t color(int clase) const { return datos.color_nuevos ? datos.color_actual : datos.color_clase[clase]; }
  // The figure drawn again without the last preview (nothing to do when
  // the preview is drawn over a redraw that has just been made).
  void limpia() const;
};

// What the edit bar gives the tool it chose, to apply to each selected
// element: the current colour and the font the user chose (null: none was
// chosen, or the tool takes none).
struct contexto_edicion {
  modo_herramienta modo;
  int32_t color;
  const tFont* fuente;
};

struct fila_herramienta {
  modo_herramienta modo;
  // A left click with the tool (null: the click builds nothing).
  void (*clic)(const contexto_clic&) = nullptr;
  // The attribute tools: what a click changes on the one element under it,
  // before the step above.
  void (*atributo)(const contexto_clic&) = nullptr;
  // The preview of what the next click would make, as the mouse moves:
  // drawn over the figure drawn again, or nothing (false) at this step.
  bool (*previo)(const contexto_previo&) = nullptr;
  // The edit bar's tools: what the tool does to each selected element when
  // chosen (null: it acts only on a click).
  void (*en_seleccion)(const contexto_edicion&, elem*) = nullptr;
};

// The row of tool mode m; a row without steps for a mode outside the table.
const fila_herramienta& herramienta(int m);

// --- the steps, by where they live ------------------------------------------------

namespace pasos {

// construccion_figuras.cpp
void clic_punto(const contexto_clic& c);
void clic_dos_puntos(const contexto_clic& c);
void clic_tres_puntos(const contexto_clic& c);
void clic_conica(const contexto_clic& c);
void clic_poligono(const contexto_clic& c);
void clic_poligono_regular(const contexto_clic& c);
void clic_paralela(const contexto_clic& c);
void clic_interseccion(const contexto_clic& c);
void clic_lugar(const contexto_clic& c);

// construccion_medidas.cpp
void clic_transformacion(const contexto_clic& c);
void clic_inversion(const contexto_clic& c);
void clic_comprobacion_rectas(const contexto_clic& c);
void clic_comprobacion_pertenencia(const contexto_clic& c);
void clic_comprobacion_tres_puntos(const contexto_clic& c);
void clic_desplazado(const contexto_clic& c);
void clic_longitud(const contexto_clic& c);
void clic_angulo(const contexto_clic& c);
void clic_area(const contexto_clic& c);
void clic_pendiente(const contexto_clic& c);
void clic_proporcion(const contexto_clic& c);
void clic_ejes(const contexto_clic& c);
void clic_cuadricula(const contexto_clic& c);
void clic_representar_puntos(const contexto_clic& c);
void clic_punto_coordenadas(const contexto_clic& c);
void clic_ecuacion(const contexto_clic& c);
void clic_representar_funcion(const contexto_clic& c);
void clic_tabla(const contexto_clic& c);

// construccion_objetos.cpp
void clic_redefinicion(const contexto_clic& c);
void clic_traza(const contexto_clic& c);
void clic_animacion(const contexto_clic& c);
void clic_zoom(const contexto_clic& c);
void clic_boton_ocultar_ver(const contexto_clic& c);
void clic_boton_movimiento(const contexto_clic& c);
// The object tools whose click the window serves, each with a window of
// its own.
void clic_calculadora(const contexto_clic& c);
void clic_macro(const contexto_clic& c);
void clic_texto(const contexto_clic& c);
void clic_imagen(const contexto_clic& c);
void clic_color_parametrico(const contexto_clic& c);

// atributos.cpp: a click of an attribute tool on one element, then the same
// tool from the edit bar on each selected element.
void atributo_ocultar_ver(const contexto_clic& c);
void atributo_editar(const contexto_clic& c);
void atributo_eliminar(const contexto_clic& c);
void atributo_tipo_letra(const contexto_clic& c);
void atributo_color(const contexto_clic& c);
void atributo_color_relleno(const contexto_clic& c);
void atributo_estilo(const contexto_clic& c);
void seleccion_ocultar_ver(const contexto_edicion& c, elem* e);
void seleccion_tipo_letra(const contexto_edicion& c, elem* e);
void seleccion_color(const contexto_edicion& c, elem* e);
void seleccion_color_relleno(const contexto_edicion& c, elem* e);
void seleccion_estilo_punto(const contexto_edicion& c, elem* e);
void seleccion_estilo_linea(const contexto_edicion& c, elem* e);
void seleccion_estilo_angulo(const contexto_edicion& c, elem* e);

// previos.cpp: the previews (previa: the element the next click makes)
bool previa_recta(const contexto_previo& c);
bool previa_semirecta(const contexto_previo& c);
bool previa_circunferencia(const contexto_previo& c);
bool previa_segmento(const contexto_previo& c);
bool previa_vector(const contexto_previo& c);
bool previa_poligono(const contexto_previo& c);
bool previa_poligono_regular(const contexto_previo& c);
bool previa_arco(const contexto_previo& c);
bool previa_angulo(const contexto_previo& c);

}  // namespace pasos
