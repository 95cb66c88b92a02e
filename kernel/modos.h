// The 77 tool modes of the main window and the cursors they show.
//
// ORVA_MODOS is the single table of tool modes, in the order of their codes:
// name, the help page it opens, the cursor it shows over the drawing and the
// group of click handlers that serves it. A mode's pick pattern is built by
// inicia_patrones.
#pragma once

#include <cstdint>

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

#define ORVA_MODOS(X)                                                \
  X(modo_mover, 1001, cursor_selec, clic_ninguno)                    \
  X(modo_punto, 2001, cursor_con, clic_construccion)                 \
  X(modo_recta, 2004, cursor_con, clic_construccion)                 \
  X(modo_semirecta, 2005, cursor_con, clic_construccion)             \
  X(modo_conica, 2017, cursor_con, clic_construccion)                \
  X(modo_circunferencia, 2006, cursor_con, clic_construccion)        \
  X(modo_circunferencia_radio, 2007, cursor_con, clic_construccion)  \
  X(modo_recta_paralela, 2010, cursor_con, clic_construccion)        \
  X(modo_recta_perpendicular, 2011, cursor_con, clic_construccion)   \
  X(modo_segmento, 2002, cursor_con, clic_construccion)              \
  X(modo_poligono, 2003, cursor_con, clic_construccion)              \
  X(modo_poligono_regular, 2018, cursor_con, clic_construccion)      \
  X(modo_vector, 2019, cursor_con, clic_construccion)                \
  X(modo_arco, 2008, cursor_con, clic_construccion)                  \
  X(modo_punto_medio, 2014, cursor_con, clic_construccion)           \
  X(modo_bisectriz, 2012, cursor_con, clic_construccion)             \
  X(modo_mediatriz, 2013, cursor_con, clic_construccion)             \
  X(modo_interseccion, 2015, cursor_con, clic_construccion)          \
  X(modo_lugar_geometrico, 2016, cursor_con, clic_construccion)      \
  X(modo_simetria_central, 4001, cursor_con, clic_medidas)           \
  X(modo_simetria_axial, 4002, cursor_con, clic_medidas)             \
  X(modo_traslacion, 4003, cursor_con, clic_medidas)                 \
  X(modo_giro, 4004, cursor_con, clic_medidas)                       \
  X(modo_homotecia, 4005, cursor_con, clic_medidas)                  \
  X(modo_inversion, 4006, cursor_con, clic_medidas)                  \
  X(modo_comp_paralelismo, 4007, cursor_comprob, clic_medidas)       \
  X(modo_comp_perpendicularidad, 4008, cursor_comprob, clic_medidas) \
  X(modo_comp_pertenencia, 4009, cursor_comprob, clic_medidas)       \
  X(modo_comp_equidistancia, 4011, cursor_comprob, clic_medidas)     \
  X(modo_comp_alineacion, 4010, cursor_comprob, clic_medidas)        \
  X(modo_punto_desplazado, 3009, cursor_con, clic_medidas)           \
  X(modo_punto_coordenadas, 3010, cursor_con, clic_medidas)          \
  X(modo_representar_puntos, 3016, cursor_con, clic_medidas)         \
  X(modo_longitud_distancia, 3001, cursor_con, clic_medidas)         \
  X(modo_mide_angulo, 3003, cursor_con, clic_medidas)                \
  X(modo_area, 3002, cursor_con, clic_medidas)                       \
  X(modo_pendiente, 3011, cursor_con, clic_medidas)                  \
  X(modo_proporcion, 3017, cursor_con, clic_medidas)                 \
  X(modo_ejes, 3004, cursor_con, clic_medidas)                       \
  X(modo_ecuacion_coordenadas, 3005, cursor_con, clic_medidas)       \
  X(modo_cuadricula, 3012, cursor_con, clic_medidas)                 \
  X(modo_calcular, 3006, cursor_selec, clic_objetos)                 \
  X(modo_parametro, 3013, cursor_selec, clic_objetos)                \
  X(modo_funcion, 3014, cursor_selec, clic_objetos)                  \
  X(modo_representar_funcion, 3015, cursor_con, clic_medidas)        \
  X(modo_redefinir_punto, 6002, cursor_redef, clic_objetos)          \
  X(modo_traza, 6003, cursor_traza, clic_objetos)                    \
  X(modo_animacion, 6004, cursor_anim, clic_objetos)                 \
  X(modo_zoom, 6005, cursor_zoom, clic_objetos)                      \
  X(modo_tabla, 3007, cursor_tabla, clic_medidas)                    \
  X(modo_macro_aplicar, 5001, cursor_con, clic_objetos)              \
  X(modo_macro_iniciales, 5002, cursor_macini, clic_objetos)         \
  X(modo_macro_finales, 5002, cursor_macfin, clic_objetos)           \
  X(modo_texto, 6001, cursor_txt, clic_objetos)                      \
  X(modo_angulo, 2009, cursor_con, clic_construccion)                \
  X(modo_boton_ocultar_ver, 6007, cursor_boton, clic_objetos)        \
  X(modo_boton_movimiento, 6008, cursor_boton, clic_objetos)         \
  X(modo_bitmap, 6006, cursor_bitmap, clic_objetos)                  \
  X(modo_ocultar_ver, 1002, cursor_vernover, clic_ninguno)           \
  X(modo_editar, 1004, cursor_edit, clic_ninguno)                    \
  X(modo_eliminar, 1003, cursor_elim, clic_ninguno)                  \
  X(modo_tipo_letra, 1006, cursor_fuente, clic_ninguno)              \
  X(modo_color, 1002, cursor_colfor, clic_ninguno)                   \
  X(modo_color_relleno, 1002, cursor_relleno, clic_ninguno)          \
  X(modo_color_parametrico, 1005, cursor_colfor, clic_objetos)       \
  X(modo_relleno_parametrico, 1005, cursor_relleno, clic_objetos)    \
  X(modo_punto_normal, 1002, cursor_colfor, clic_ninguno)            \
  X(modo_punto_cruz, 1002, cursor_colfor, clic_ninguno)              \
  X(modo_punto_grande, 1002, cursor_colfor, clic_ninguno)            \
  X(modo_punto_grande2, 1002, cursor_colfor, clic_ninguno)           \
  X(modo_linea_normal, 1002, cursor_colfor, clic_ninguno)            \
  X(modo_linea_punteada, 1002, cursor_colfor, clic_ninguno)          \
  X(modo_linea_punto_raya, 1002, cursor_colfor, clic_ninguno)        \
  X(modo_linea_gruesa, 1002, cursor_colfor, clic_ninguno)            \
  X(modo_marca_angulo_1, 1002, cursor_colfor, clic_ninguno)          \
  X(modo_marca_angulo_2, 1002, cursor_colfor, clic_ninguno)          \
  X(modo_marca_angulo_3, 1002, cursor_colfor, clic_ninguno)

enum modo_herramienta : int32_t {
#define ORVA_ENUM_MODO(nombre, ...) nombre,
  ORVA_MODOS(ORVA_ENUM_MODO)
#undef ORVA_ENUM_MODO
};

struct info_modo {
  const char* nombre;  // the mode's code name
  int32_t contexto_ayuda;
  indice_cursor cursor;
  grupo_clic grupo;
};

// One row per mode, indexed by mode code.
inline constexpr info_modo tabla_herramientas[] = {
#define ORVA_FILA_MODO(nombre, ayuda, cursor, grupo) {#nombre, ayuda, cursor, grupo},
    ORVA_MODOS(ORVA_FILA_MODO)
#undef ORVA_FILA_MODO
};
constexpr int num_modos = static_cast<int>(sizeof tabla_herramientas / sizeof tabla_herramientas[0]);
