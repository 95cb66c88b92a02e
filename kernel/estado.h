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
  int8_t modo = modo_mover;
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
  double tam_marca_angulo = 0.13;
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
  plataforma::TFont fuente_letras_calc;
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

// Construction state.
extern elem* lista_eleccion[cap_lista + 1];
extern int num_elegidos;
extern elem* lista_excluidos[cap_excluidos + 1];
extern uint16_t patron_actual[num_clases];
extern int32_t filtro_actual[num_clases];
extern elem* elem_bajo_cursor[cap_lista + 1];
extern int num_bajo_cursor;
extern int hay_bajo_cursor;
extern int varios_bajo_cursor;
extern elem* elem_senalado;
extern int arrastrando;
extern int desplazando_vista;
extern int raton_abajo[2];
extern plataforma::TBitmap bitmap_imagen;  // the picture the next picture element copies
extern boton* boton_pulsado;
extern int puntos_lugar_nuevo;
extern int copia_paso_tomada;      // the construction in progress took its undo snapshot
extern elem** lista_iniciales;     // macro dialog picks, null-terminated, allocated
extern elem** lista_finales;
extern elem intersecciones_temp[4];  // candidate intersection points under the cursor
extern int mueve_seleccion;
extern int arrastra_ancla;
extern double desp_arrastre[2];
// World point of the cursor at the previous step of a zoom drag.
extern double punto_zoom[2];
extern int origen_desplazamiento[2];
extern int tras_doble_clic;
extern int fase_parpadeo;
// The whole command line, taken as one document path.
extern std::string linea_comandos;
extern int dist_deteccion;
extern int dist_nombre;  // largest distance between a name and its element, pixels

// Pixels per world unit: 1.0 whenever the main view draws. The pick
// distances and the intersection tolerances scale with it.
extern double pixeles_por_unidad;
// The world point of view pixel (px, py) of the current document at the
// current scale: where a click at raton_abajo put things.
punto a_mundo(int32_t px, int32_t py);
// The world point at the middle of the drawing area as it stands in the
// main window (not of the screen-sized view window, whose middle may lie
// off the window); the origin without a document.
punto centro_area_dibujo();

// Off-screen bitmaps of the drawing area.
extern plataforma::TBitmap* bitmap_dibujo;
extern plataforma::TBitmap* bitmap_traza;
extern plataforma::TBitmap* bitmap_info;

// Calculator state.
extern int32_t codigo_postfijo[cap_codigo + 1];
extern double valor_resultado;
extern int tipo_funcion;
extern elem* lista_param_calc[max_variables_calc + 1];
extern elem* lista_func_calc[max_funciones_calc + 1];
extern std::string texto_ed_expr;  // the calculator's expression field
extern elem* elemento_editado;     // the calculation or function it re-edits; null for a new one

// Which secondary windows are open; the redraw and the traces depend on them.
struct estado_ventanas {
  int calculadora_visible = 0;
  int animacion_visible = 0;
  int barra_parametro_abierta = 0;
  int editor_abierto = 0;
};
extern estado_ventanas ventanas;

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

// Index of value among the first n entries, -1 when absent (also for -1).
int busca_indice(int valor, const int* array, int n);
