// State the kernel and the drawing share with the windows: the main window's
// option and text-table fields (TForm1 derives from TForm1_datos), the
// construction state, the calculator's state, and the hooks through which the
// kernel calls back into the windows. Nothing here needs a widget, so kernel
// and drawing tests run headless against the default record.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "kernel/elementos.h"
#include "kernel/modos.h"
#include "platform/fuente.h"
#include "platform/mapa_bits.h"

struct macro;

constexpr int cap_lista = 100;             // most element arrays: 100 + terminator
constexpr int cap_excluidos = 10000;       // lista_excluidos
constexpr int max_variables_calc = 22;
constexpr int max_funciones_calc = 99;
constexpr int cap_codigo = 100;            // compiled expression words

// Text-table slot sizes.
constexpr int tam_texto_corto = 80;
constexpr int tam_mensaje = 128;
constexpr int tam_rotulo = 100;

// The fields of the main window that the kernel, the drawing and the
// documents read and write.
struct TForm1_datos {
  // Tool mode and construction.
  modo_herramienta modo = modo_mover;
  macro* macro_actual = nullptr;
  std::string texto_estado;
  int32_t rectangulo_activo = 0;
  int32_t rectangulo_valido = 0;
  double rectangulo_sel[4] = {0, 0, 0, 0};

  // Options.
  int32_t ver_ocultos = 0;
  int32_t color_ocultos = 0x00BEBE;
  int32_t color_seleccion = 0xFFAAAA;
  int32_t color_nuevos = 0;
  int32_t color_actual = 0;
  int32_t color_clase[num_clases] = {};
  int32_t estilo_clase[num_clases] = {};
  int32_t num_decimales = 2;
  double proporcion_marca_angulo = 0.13;
  int32_t ocultar_intermedios = 1;
  int32_t adapta_color_mensaje = 1;
  double tam_plano = 3000.0;
  // Options kept in the settings file (documents/ajustes.h).
  std::string idioma;  // language: the language file's name without ".lng"
  int32_t ventana_guardada[5] = {10, 10, 440, 610, 2};  // Left, Top, Height, Width, WindowState
  int32_t color_fondo_nuevo = 0;
  int32_t ver_botones = 1;
  int32_t ver_edicion = 1;
  int32_t ver_estado = 1;
  int32_t pantalla_completa = 0;
  int32_t botones_grandes = 0;
  int32_t opciones_doc_nuevo[4] = {1, 0, 40, 0};  // length unit, angle unit, pixels/unit, coords
  int32_t pap_desde_primero = 0;
  int32_t modo_visor = 0;                // not saved
  int32_t color_fondo_lista = 0;         // construction list background

  // Fonts.
  plataforma::TFont fuente_nombres;
  plataforma::TFont fuente_numeros;
  plataforma::TFont fuente_mensajes;
  plataforma::TFont fuente_variables;
  plataforma::TFont fuente_texto;  // default font of new texts
  plataforma::TFont fuente_lista;  // construction list

  // Text table.
  char textos_modo[num_modos][tam_texto_corto] = {};
  char nombres_clase[39][tam_texto_corto] = {};
  char nombres_tipo[num_tipos][tam_texto_corto] = {};
  char nombre_unidad[tam_texto_corto] = {};
  char rotulo_ejes[tam_rotulo] = {};
  char rotulo_unidad[tam_rotulo] = {};
  char mensajes[200][tam_mensaje] = {};
  char mensajes_paso[100][tam_mensaje] = {};
  char descripciones_tipo[num_tipos][tam_texto_corto] = {};
  // Texts held by controls rather than slots (menu captions, button hints),
  // by text number; the main window copies them into its controls.
  std::map<int, std::string> textos_controles;

  // Geometry of the main window, in pixels.
  int32_t ancho_cliente = 800;
  int32_t alto_cliente = 600;
  int32_t ancho_sb_v = 16;
  int32_t alto_sb_h = 16;
  int32_t alto_barra_estado = 20;
  int32_t ancho_panel_izquierdo = 0;  // 0 while the left tool bar is hidden
  int32_t alto_panel_superior = 0;    // 0 while the top tool bar is hidden
  // Scroll bar positions (0..10000) that pon_ventana computes for the
  // pon_barras hook to apply.
  int32_t pos_sb_h = 0;
  int32_t pos_sb_v = 0;

  // Bars and views of the main window, and its placement.
  int32_t barras_antes_visor[3] = {1, 1, 1};
  int32_t colocacion_normal[5] = {0, 0, 0, 0, 0};  // Height, Width, Top, Left, WindowState
  int32_t plano_abierto = 0;

  TForm1_datos();
  virtual ~TForm1_datos() = default;

  // Message text n (1000..1199); empty outside the range.
  const char* mensaje(int n) const { return (n >= 1000 && n < 1200) ? mensajes[n - 1000] : ""; }
};

// The main window's fields; a default record until the main window exists.
extern TForm1_datos* datos_form1;

// Installs a window record as datos_form1 for the guard's lifetime. Guards
// may end in any order: datos_form1 is always the latest record still
// installed, the default record when none is.
class guarda_datos_form1 {
 public:
  explicit guarda_datos_form1(TForm1_datos* d);
  ~guarda_datos_form1();
  guarda_datos_form1(const guarda_datos_form1&) = delete;
  guarda_datos_form1& operator=(const guarda_datos_form1&) = delete;

 private:
  TForm1_datos* datos_;
};
// Back to a default record and no installed ones.
void reinicia_datos_form1();

// The process state lives in a few records by concern, each with one reset.
// The names the code uses stay as references to the records' fields.

// The construction in progress: the picks, the pattern and filter they are
// checked against, the element being built, the exclusions.
struct estado_sesion {
  elem* lista_eleccion[cap_lista + 1] = {};
  int num_elegidos = 0;
  elem* lista_excluidos[cap_excluidos + 1] = {};
  uint16_t patron_actual[num_clases] = {};
  int32_t filtro_actual[num_clases] = {};
  elem* elem_nuevo = nullptr;  // kept across resets; only its fields are cleared
  boton* boton_pulsado = nullptr;
  int puntos_lugar_nuevo = 80;
  int copia_paso_tomada = 0;      // the construction in progress took its undo snapshot
  elem** lista_iniciales = nullptr;  // macro dialog picks, null-terminated, allocated
  elem** lista_finales = nullptr;
  elem intersecciones_temp[4];  // candidate intersection points under the cursor
  plataforma::TBitmap bitmap_imagen;  // the picture the next picture element copies
  void reinicia();
};
extern estado_sesion sesion;
inline auto& lista_eleccion = sesion.lista_eleccion;
inline auto& num_elegidos = sesion.num_elegidos;
inline auto& lista_excluidos = sesion.lista_excluidos;
inline auto& patron_actual = sesion.patron_actual;
inline auto& filtro_actual = sesion.filtro_actual;
inline auto& boton_pulsado = sesion.boton_pulsado;
inline auto& puntos_lugar_nuevo = sesion.puntos_lugar_nuevo;
inline auto& copia_paso_tomada = sesion.copia_paso_tomada;
inline auto& lista_iniciales = sesion.lista_iniciales;
inline auto& lista_finales = sesion.lista_finales;
inline auto& intersecciones_temp = sesion.intersecciones_temp;
inline auto& bitmap_imagen = sesion.bitmap_imagen;

// What lies under the cursor: the elements there, their count, the flags,
// and the element the status line names. Every pointer here points into the
// current document, so whatever frees elements or switches documents resets it.
struct estado_bajo_raton {
  elem* elem_bajo_cursor[cap_lista + 1] = {};
  int num_bajo_cursor = 0;
  int hay_bajo_cursor = 0;
  int varios_bajo_cursor = 0;
  elem* elem_senalado = nullptr;
  void reinicia();
};
extern estado_bajo_raton bajo_raton;
inline auto& elem_bajo_cursor = bajo_raton.elem_bajo_cursor;
inline auto& num_bajo_cursor = bajo_raton.num_bajo_cursor;
inline auto& hay_bajo_cursor = bajo_raton.hay_bajo_cursor;
inline auto& varios_bajo_cursor = bajo_raton.varios_bajo_cursor;
inline auto& elem_senalado = bajo_raton.elem_senalado;

// What the last press of the drawing area acts on: the hover as that press
// found it. The hover belongs to the label beside the cursor, and every
// move, leave, redraw and window over the area rewrites it; a step that goes
// on after a file dialog, an editor, a message or the candidate menu reads
// this instead, and the double click reads what its own press took. Its
// pointers point into the current document: whatever frees an element
// takes it out of here too, and whatever forgets the hover forgets this.
struct objetivo_clic {
  elem* elementos[cap_lista + 1] = {};
  int num = 0;
  int uno = 0;     // exactly one element, elementos[0]
  int varios = 0;  // several: the candidate menu chooses
  // The hover as it is now becomes what the press acts on.
  void toma();
  // A single element (null: none) becomes it, as a choice of the candidate
  // menu or a point the click made.
  void pon(elem* e);
  // The single element, or null.
  elem* elemento() const { return uno ? elementos[0] : nullptr; }
  void reinicia();
};
extern objetivo_clic clic;

// A mouse gesture under way: drags, view moves, zoom drags, clicks.
struct estado_gesto {
  int arrastrando = 0;
  int desplazando_vista = 0;
  int raton_abajo[2] = {0, 0};
  int mueve_seleccion = 0;
  int arrastra_ancla = 0;
  double desp_arrastre[2] = {0, 0};
  double punto_zoom[2] = {0, 0};  // world point of the cursor at the previous zoom step
  int origen_desplazamiento[2] = {0, 0};
  int tras_doble_clic = 0;
  int fase_parpadeo = 0;
  void reinicia();
};
extern estado_gesto gesto;
inline auto& arrastrando = gesto.arrastrando;
inline auto& desplazando_vista = gesto.desplazando_vista;
inline auto& raton_abajo = gesto.raton_abajo;
inline auto& mueve_seleccion = gesto.mueve_seleccion;
inline auto& arrastra_ancla = gesto.arrastra_ancla;
inline auto& desp_arrastre = gesto.desp_arrastre;
inline auto& punto_zoom = gesto.punto_zoom;
inline auto& origen_desplazamiento = gesto.origen_desplazamiento;
inline auto& tras_doble_clic = gesto.tras_doble_clic;
inline auto& fase_parpadeo = gesto.fase_parpadeo;

// The command line: the whole of it, taken as one document path; and the
// window placement (Left, Top, Height, Width, WindowState) of the last
// document saved in viewer mode that was classified for opening, kept as a
// record (start-up takes a viewer document's placement from its
// classification itself, not from here).
struct estado_arranque {
  std::string linea_comandos;
  int32_t colocacion_fichero[5] = {0, 0, 0, 0, 0};
  void reinicia();
};
extern estado_arranque arranque;
inline auto& linea_comandos = arranque.linea_comandos;
inline auto& colocacion_fichero = arranque.colocacion_fichero;

// The view: scale, pick distances, the off-screen bitmaps of the drawing
// area (owned by the main window) and which secondary windows are open.
// Pixels per world unit is 1.0 whenever the main view draws; the pick
// distances and the intersection tolerances scale with it.
struct estado_ventanas {
  int calculadora_visible = 0;
  int animacion_visible = 0;
  int barra_parametro_abierta = 0;
  int editor_abierto = 0;
};
struct estado_vista {
  double pixeles_por_unidad = 1.0;
  int dist_deteccion = 8;
  int dist_nombre = 50;  // largest distance between a name and its element, pixels
  plataforma::TBitmap* bitmap_dibujo = nullptr;
  plataforma::TBitmap* bitmap_traza = nullptr;
  plataforma::TBitmap* bitmap_info = nullptr;
  // The document background the trace bitmap was last cleared for (-1: none
  // yet): its own background is black or white to match it.
  int32_t fondo_traza = -1;
  // Which secondary windows are open; the redraw and the traces depend on them.
  estado_ventanas ventanas;
  void reinicia();
};
extern estado_vista vista_principal;
inline auto& pixeles_por_unidad = vista_principal.pixeles_por_unidad;
inline auto& dist_deteccion = vista_principal.dist_deteccion;
inline auto& dist_nombre = vista_principal.dist_nombre;
inline auto& bitmap_dibujo = vista_principal.bitmap_dibujo;
inline auto& bitmap_traza = vista_principal.bitmap_traza;
inline auto& bitmap_info = vista_principal.bitmap_info;
inline auto& fondo_traza = vista_principal.fondo_traza;
inline auto& ventanas = vista_principal.ventanas;

// The world point of view pixel (px, py) of the current document at the
// current scale: where a click at raton_abajo put things.
punto a_mundo(int32_t px, int32_t py);
// The world point at the middle of the drawing area as it stands in the
// main window (not of the screen-sized view window, whose middle may lie
// off the window); the origin without a document.
punto centro_area_dibujo();

// The calculator's lists: the compiled expression, its result, the
// variables and functions it refers to, and what it re-edits.
struct estado_calculadora {
  int32_t codigo_postfijo[cap_codigo + 1] = {};
  double valor_resultado = 0.0;
  int tipo_funcion = 0;
  elem* lista_param_calc[max_variables_calc + 1] = {};
  elem* lista_func_calc[max_funciones_calc + 1] = {};
  std::string texto_ed_expr;  // the calculator's expression field
  elem* elemento_editado = nullptr;  // the calculation or function it re-edits; null for a new one
  void reinicia();
};
extern estado_calculadora calculos;
inline auto& codigo_postfijo = calculos.codigo_postfijo;
inline auto& valor_resultado = calculos.valor_resultado;
inline auto& tipo_funcion = calculos.tipo_funcion;
inline auto& lista_param_calc = calculos.lista_param_calc;
inline auto& lista_func_calc = calculos.lista_func_calc;
inline auto& texto_ed_expr = calculos.texto_ed_expr;
inline auto& elemento_editado = calculos.elemento_editado;

// Calls from the kernel and the drawing into the windows. Each is empty (does
// nothing) until the main window sets it.
struct ganchos_ventana {
  std::function<void()> prepara_paso;
  std::function<void()> cursor_modo;
  std::function<void(const std::string&, int)> pon_estado;
  std::function<void(elem*, int)> accion_boton;
  std::function<void()> repinta;  // the paint handler: copies bitmap_dibujo
  // Draws the current document's list onto bitmap_dibujo, as it stands.
  std::function<void()> dibuja_vista;
  std::function<void(elem*)> lee_texto_ventana;
  std::function<void()> pon_barras;  // scroll bar positions after pon_ventana
  std::function<void()> aplica_textos;  // copies the text table into the controls
  // The mouse position in the main window's client pixels; false when unknown.
  std::function<bool(int&, int&)> raton_cliente;
  // Draws over the view's full redraw just made what the tool in use
  // previews at the pointer, as the last move drew it.
  std::function<void()> previo_sobre_vista;
  // The main window's Left, Top, Height, Width and WindowState (0 normal,
  // 1 minimised, 2 maximised), saved with a document in viewer mode.
  std::function<void(int32_t (&)[5])> colocacion_ventana;
  // The caption (UTF-8) of the Documento menu item of documentos[i].
  std::function<std::string(int)> rotulo_documento;
  // Shows custom cursor n (1..24) over the drawing area, and the cursor number
  // shown now (0 for the arrow).
  std::function<void(int)> pon_cursor;
  std::function<int()> cursor_actual;
};
extern ganchos_ventana ganchos;

void prepara_paso();
void cursor_modo();
void pon_estado(const std::string& texto, int flag);
void accion_boton(elem* b, int estado);
void repinta();
void dibuja_vista();
void lee_texto_ventana(elem* t);
void pon_cursor(int n);
int cursor_actual();  // 0 while no window says otherwise

// Every kernel record back to its start: the main window's record, the
// session, the hover, the gesture, the command line, the view, the
// calculator, the open documents (unlisted, not freed) and the hooks.
void reinicia_estado_nucleo();

// Index of value among the first n entries, -1 when absent (also for -1).
int busca_indice(int valor, const int* array, int n);
