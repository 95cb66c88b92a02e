// The 77 tool modes of the main window and the cursors they show.
//
// ORVA_MODOS is the single table of tool modes, in the order of their codes:
// name, the help page it opens, the number of its status text in the text
// table (-1: none, no language file reaches it), the cursor it shows over the
// drawing, the group of click handlers that serves it, whether it previews
// the element being built as the mouse moves, and its pick pattern
// (how many elements of each class the tool accepts under the mouse; kernel/
// patrones.h copies it into patron_modo).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "kernel/tipos.h"

// The custom cursors, numbered as the cursor table loads them; 0 is the
// standard arrow.
enum indice_cursor : int32_t {
  cursor_flecha, cursor_con, cursor_arrcon, cursor_arr, cursor_selec, cursor_interr, cursor_colfor,
  cursor_vernover, cursor_txt, cursor_edit, cursor_selarr, cursor_elim, cursor_manoi, cursor_anim,
  cursor_zoom, cursor_boton, cursor_tabla, cursor_bitmap, cursor_traza, cursor_redef, cursor_comprob,
  cursor_relleno, cursor_fuente, cursor_macini, cursor_macfin,
};

// Which click handlers of the main window build with a mode.
enum grupo_clic : int8_t {
  clic_ninguno,        // the move tool and the attribute tools
  clic_construccion,   // points, lines, circles and figures
  clic_medidas,        // transformations, properties, measures, equations
  clic_objetos,        // calculations, texts, buttons, macros and the other objects
};

// A pick pattern: word c is how many elements of class c the tool accepts;
// word 0 counts the points it wants.
struct patron_clic {
  uint16_t w[num_clases] = {};
  constexpr patron_clic& pon(std::initializer_list<int> clases, uint16_t v) {
    for (int c : clases) w[c] = v;
    return *this;
  }
  // The classes on which a click can make a point.
  constexpr patron_clic& c(uint16_t v) { return pon({1, 2, 3, 4, 5, 6, 8, 13, 18, 20, 23}, v); }
  constexpr patron_clic& todas(uint16_t v) {
    for (uint16_t& x : w) x = v;
    return *this;
  }
};

#define ORVA_MODOS(X)                                                                                                                     \
  X(modo_mover, 1001, 500, cursor_selec, clic_ninguno, false, patron_clic().todas(1))                                                     \
  X(modo_punto, 2001, 501, cursor_con, clic_construccion, false, patron_clic().c(1))                                                      \
  X(modo_recta, 2004, 502, cursor_con, clic_construccion, true, patron_clic().c(1).pon({0}, 2))                                           \
  X(modo_semirecta, 2005, 503, cursor_con, clic_construccion, true, patron_clic().c(1).pon({0}, 2))                                       \
  X(modo_conica, 2017, 580, cursor_con, clic_construccion, false, patron_clic().c(1).pon({0}, 5))                                         \
  X(modo_circunferencia, 2006, 504, cursor_con, clic_construccion, true, patron_clic().c(1).pon({0}, 2))                                  \
  X(modo_circunferencia_radio, 2007, 510, cursor_con, clic_construccion, false, patron_clic().c(1).pon({0}, 3))                           \
  X(modo_recta_paralela, 2010, 505, cursor_con, clic_construccion, false, patron_clic().c(1).pon({0}, 1))                                 \
  X(modo_recta_perpendicular, 2011, 506, cursor_con, clic_construccion, false, patron_clic().c(1).pon({0}, 1))                            \
  X(modo_segmento, 2002, 507, cursor_con, clic_construccion, true, patron_clic().c(1).pon({0}, 2))                                        \
  X(modo_poligono, 2003, 508, cursor_con, clic_construccion, true, patron_clic().c(1).pon({0}, 1))                                        \
  X(modo_poligono_regular, 2018, 581, cursor_con, clic_construccion, true, patron_clic().c(1).pon({0}, 2))                                \
  X(modo_vector, 2019, 624, cursor_con, clic_construccion, true, patron_clic().c(1).pon({0}, 2))                                          \
  X(modo_arco, 2008, 511, cursor_con, clic_construccion, true, patron_clic().c(1).pon({0}, 3))                                            \
  X(modo_punto_medio, 2014, 512, cursor_con, clic_construccion, false, patron_clic().c(1).pon({0}, 2))                                    \
  X(modo_bisectriz, 2012, 514, cursor_con, clic_construccion, false, patron_clic().c(1).pon({0}, 3))                                      \
  X(modo_mediatriz, 2013, 513, cursor_con, clic_construccion, false, patron_clic().c(1).pon({0}, 2))                                      \
  X(modo_interseccion, 2015, 515, cursor_con, clic_construccion, false, patron_clic().pon({1, 2, 3, 4, 5, 6, 8, 18, 23}, 2).pon({13}, 1)) \
  X(modo_lugar_geometrico, 2016, 516, cursor_con, clic_construccion, false, patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 8, 18, 23}, 1))       \
  X(modo_simetria_central, 4001, 517, cursor_con, clic_medidas, false, patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 13, 18, 23}, 1))           \
  X(modo_simetria_axial, 4002, 518, cursor_con, clic_medidas, false, patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 13, 18, 23}, 1))             \
  X(modo_traslacion, 4003, 519, cursor_con, clic_medidas, false, patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 13, 18, 23}, 1))                 \
  X(modo_giro, 4004, 520, cursor_con, clic_medidas, false, patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 13, 18, 23}, 1))                       \
  X(modo_homotecia, 4005, 521, cursor_con, clic_medidas, false, patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 13, 18, 23}, 1))                  \
  X(modo_inversion, 4006, 522, cursor_con, clic_medidas, false, patron_clic().pon({0, 5}, 1))                                             \
  X(modo_comp_paralelismo, 4007, 584, cursor_comprob, clic_medidas, false, patron_clic().pon({1, 2, 3, 4, 13, 23}, 1))                    \
  X(modo_comp_perpendicularidad, 4008, 585, cursor_comprob, clic_medidas, false, patron_clic().pon({1, 2, 3, 4, 13, 23}, 1))              \
  X(modo_comp_pertenencia, 4009, 586, cursor_comprob, clic_medidas, false, patron_clic().pon({0}, 1))                                     \
  X(modo_comp_equidistancia, 4011, 587, cursor_comprob, clic_medidas, false, patron_clic().pon({0}, 1))                                   \
  X(modo_comp_alineacion, 4010, 588, cursor_comprob, clic_medidas, false, patron_clic().pon({0}, 1))                                      \
  X(modo_punto_desplazado, 3009, 524, cursor_con, clic_medidas, false, patron_clic().pon({0}, 1))                                         \
  X(modo_punto_coordenadas, 3010, 523, cursor_con, clic_medidas, false, patron_clic().pon({11, 16}, 1))                                   \
  X(modo_representar_puntos, 3016, 582, cursor_con, clic_medidas, false, patron_clic().pon({13}, 1))                                      \
  X(modo_longitud_distancia, 3001, 525, cursor_con, clic_medidas, false, patron_clic().pon({0, 3, 4, 5, 6, 23}, 1))                       \
  X(modo_mide_angulo, 3003, 526, cursor_con, clic_medidas, false, patron_clic().pon({0, 7}, 1))                                           \
  X(modo_area, 3002, 527, cursor_con, clic_medidas, false, patron_clic().pon({4, 5}, 1))                                                  \
  X(modo_pendiente, 3011, 583, cursor_con, clic_medidas, false, patron_clic().pon({1, 2, 3, 4, 23}, 1))                                   \
  X(modo_proporcion, 3017, 623, cursor_con, clic_medidas, false, patron_clic().pon({0, 3, 4, 23}, 1))                                     \
  X(modo_ejes, 3004, 528, cursor_con, clic_medidas, false, patron_clic().c(1).pon({0}, 1))                                                \
  X(modo_ecuacion_coordenadas, 3005, 529, cursor_con, clic_medidas, false, patron_clic().pon({0, 1, 5, 18}, 1))                           \
  X(modo_cuadricula, 3012, 590, cursor_con, clic_medidas, false, patron_clic().pon({13}, 1))                                              \
  X(modo_calcular, 3006, 532, cursor_selec, clic_objetos, false, patron_clic().pon({11, 12, 16}, 1))                                      \
  X(modo_parametro, 3013, 592, cursor_selec, clic_objetos, false, patron_clic().pon({11, 12, 16}, 1))                                     \
  X(modo_funcion, 3014, 593, cursor_selec, clic_objetos, false, patron_clic().pon({11, 12, 16}, 1))                                       \
  X(modo_representar_funcion, 3015, 594, cursor_con, clic_medidas, false, patron_clic().pon({12}, 1))                                     \
  X(modo_redefinir_punto, 6002, 589, cursor_redef, clic_objetos, false, patron_clic().pon({0}, 1))                                        \
  X(modo_traza, 6003, 591, cursor_traza, clic_objetos, false, patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 18, 22, 23}, 1))          \
  X(modo_animacion, 6004, 595, cursor_anim, clic_objetos, false, patron_clic().pon({0, 1, 2, 5, 11}, 1))                                  \
  X(modo_zoom, 6005, 596, cursor_zoom, clic_objetos, false, patron_clic())                                                                \
  X(modo_tabla, 3007, 530, cursor_tabla, clic_medidas, false, patron_clic().pon({11, 14, 16}, 1))                                         \
  X(modo_macro_aplicar, 5001, 533, cursor_con, clic_objetos, false, patron_clic())                                                        \
  X(modo_macro_iniciales, 5002, 534, cursor_macini, clic_objetos, false, patron_clic().pon({0, 1, 2, 3, 5, 6, 11, 12, 13, 18, 20, 23}, 1)) \
  X(modo_macro_finales, 5002, 535, cursor_macfin, clic_objetos, false, patron_clic().todas(1).pon({9, 10, 14}, 0))                        \
  X(modo_texto, 6001, 536, cursor_txt, clic_objetos, false, patron_clic())                                                                \
  X(modo_angulo, 2009, 509, cursor_con, clic_construccion, true, patron_clic().c(1).pon({0}, 3))                                          \
  X(modo_boton_ocultar_ver, 6007, 603, cursor_boton, clic_objetos, false, patron_clic().todas(1))                                         \
  X(modo_boton_movimiento, 6008, 625, cursor_boton, clic_objetos, false, patron_clic().pon({0}, 1))                                       \
  X(modo_bitmap, 6006, 605, cursor_bitmap, clic_objetos, false, patron_clic().pon({0, 3, 23}, 1))                                         \
  X(modo_ocultar_ver, 1002, 598, cursor_vernover, clic_ninguno, false, patron_clic().todas(1))                                            \
  X(modo_editar, 1004, 537, cursor_edit, clic_ninguno, false, patron_clic().todas(1))                                                     \
  X(modo_eliminar, 1003, 538, cursor_elim, clic_ninguno, false, patron_clic().todas(1))                                                   \
  X(modo_tipo_letra, 1006, -1, cursor_fuente, clic_ninguno, false, patron_clic().pon({9, 10, 11, 12, 14, 15, 16, 17, 21}, 1))             \
  X(modo_color, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().todas(1).pon({22}, 0))                                        \
  X(modo_color_relleno, 1002, -1, cursor_relleno, clic_ninguno, false, patron_clic().pon({4, 5, 7, 9, 10, 11, 12, 14, 15, 16, 17, 21}, 1)) \
  X(modo_color_parametrico, 1005, -1, cursor_colfor, clic_objetos, false, patron_clic().todas(1).pon({22}, 0))                            \
  X(modo_relleno_parametrico, 1005, -1, cursor_relleno, clic_objetos, false, patron_clic().pon({4, 5, 7, 9, 10, 11, 12, 14, 15, 16, 17, 21}, 1)) \
  X(modo_punto_normal, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().pon({0, 20}, 1))                                       \
  X(modo_punto_cruz, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().pon({0, 20}, 1))                                         \
  X(modo_punto_grande, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().pon({0, 20}, 1))                                       \
  X(modo_punto_grande2, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().pon({0, 20}, 1))                                      \
  X(modo_linea_normal, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().pon({1, 2, 3, 4, 5, 6, 8, 13, 18, 23}, 1))             \
  X(modo_linea_punteada, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().pon({1, 2, 3, 4, 5, 6, 8, 13, 18, 23}, 1))           \
  X(modo_linea_punto_raya, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().pon({1, 2, 3, 4, 5, 6, 8, 13, 18, 23}, 1))         \
  X(modo_linea_gruesa, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().pon({1, 2, 3, 4, 5, 6, 8, 13, 18, 23}, 1))             \
  X(modo_marca_angulo_1, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().pon({7}, 1))                                         \
  X(modo_marca_angulo_2, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().pon({7}, 1))                                         \
  X(modo_marca_angulo_3, 1002, -1, cursor_colfor, clic_ninguno, false, patron_clic().pon({7}, 1))

enum modo_herramienta : int8_t {
#define ORVA_ENUM_MODO(nombre, ...) nombre,
  ORVA_MODOS(ORVA_ENUM_MODO)
#undef ORVA_ENUM_MODO
};

struct info_modo {
  const char* nombre;  // the mode's code name
  int32_t contexto_ayuda;
  int32_t texto;  // the status text's number; -1: none
  indice_cursor cursor;
  grupo_clic grupo;
  bool previo;  // the tool draws the element being built as the mouse moves
  patron_clic patron;
};

// One row per mode, indexed by mode code.
inline constexpr info_modo tabla_herramientas[] = {
#define ORVA_FILA_MODO(nombre, ayuda, texto, cursor, grupo, previo, ...) {#nombre, ayuda, texto, cursor, grupo, previo, __VA_ARGS__},
    ORVA_MODOS(ORVA_FILA_MODO)
#undef ORVA_FILA_MODO
};
constexpr int num_modos = static_cast<int>(sizeof tabla_herramientas / sizeof tabla_herramientas[0]);
