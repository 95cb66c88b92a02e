// The 71 element kinds and the 24 element classes. Kind codes are stored in
// document files: their values never change.
//
// ORVA_TIPOS is the single table of kinds: code, name, class, record, the
// number of the kind's long name in the text table, and the class-name entry
// that is its short name (-1: the long name serves). The names themselves are
// texts of the text table, which a language file replaces.
#pragma once

#include <cstdint>

#define ORVA_TIPOS(X)                                         \
  X(0, k_punto_libre, 0, reg_elem, 100, 0)                    \
  X(1, k_punto_en_elemento, 0, reg_elem, 101, 0)              \
  X(2, k_punto_interseccion, 0, reg_elem, 102, 0)             \
  X(3, k_punto_simetria_central, 0, reg_elem, 103, 0)         \
  X(4, k_punto_medio, 0, reg_elem, 117, 0)                    \
  X(5, k_recta_por_punto, 1, reg_elem, 104, 1)                \
  X(6, k_recta_por_2_puntos, 1, reg_elem, 105, 1)             \
  X(7, k_semirecta_por_punto, 2, reg_elem, 108, 2)            \
  X(8, k_semirecta_por_2_puntos, 2, reg_elem, 109, 2)         \
  X(9, k_recta_paralela, 1, reg_elem, 106, 1)                 \
  X(10, k_recta_perpendicular, 1, reg_elem, 107, 1)           \
  X(11, k_bisectriz, 1, reg_elem, 120, 1)                     \
  X(12, k_mediatriz, 1, reg_elem, 118, 1)                     \
  X(13, k_segmento, 3, reg_elem, 110, 3)                      \
  X(14, k_poligono, 4, reg_poligono, 111, 4)                  \
  X(15, k_lado_poligono, 3, reg_elem, 112, 24)                \
  X(16, k_circunferencia_centro, 5, reg_elem, 113, 5)         \
  X(17, k_circunferencia_centro_punto, 5, reg_elem, 114, 5)   \
  X(18, k_circunferencia_radio_centro, 5, reg_elem, 115, 5)   \
  X(19, k_arco_3_puntos, 6, reg_elem, 116, 6)                 \
  X(20, k_angulo, 7, reg_elem, 119, 7)                        \
  X(21, k_lugar_geometrico, 8, reg_curva, 121, 8)             \
  X(22, k_punto_simetria_axial, 0, reg_elem, 122, 0)          \
  X(23, k_punto_traslacion, 0, reg_elem, 123, 0)              \
  X(24, k_punto_giro, 0, reg_elem, 124, 0)                    \
  X(25, k_punto_homotetico, 0, reg_elem, 125, 0)              \
  X(26, k_punto_inverso, 0, reg_elem, 126, 0)                 \
  X(27, k_punto_desplazado, 0, reg_elem, 128, 0)              \
  X(28, k_distancia_puntos, 11, reg_elem, 129, 11)            \
  X(29, k_distancia_punto_recta, 11, reg_elem, 130, 11)       \
  X(30, k_longitud_segmento, 11, reg_elem, 131, 11)           \
  X(31, k_longitud_circunferencia, 11, reg_elem, 132, 11)     \
  X(32, k_longitud_arco, 11, reg_elem, 133, 11)               \
  X(33, k_perimetro_poligono, 11, reg_elem, 134, 11)          \
  X(34, k_area_circunferencia, 11, reg_elem, 135, 11)         \
  X(35, k_area_poligono, 11, reg_elem, 136, 11)               \
  X(36, k_valor_angulo, 11, reg_elem, 137, 11)                \
  X(37, k_calculo, 11, reg_funcion, 138, 11)                  \
  X(38, k_tabla, 14, reg_tabla, 144, 14)                      \
  X(39, k_ejes_coordenadas, 13, reg_ejes, 143, 13)            \
  X(40, k_eje_x, 1, reg_elem, 141, 25)                        \
  X(41, k_eje_y, 1, reg_elem, 142, 26)                        \
  X(42, k_coordenadas_punto, 16, reg_coordenadas, 147, 16)    \
  X(43, k_coordenada_x, 11, reg_elem, 148, 27)                \
  X(44, k_coordenada_y, 11, reg_elem, 149, 28)                \
  X(45, k_ecuacion_recta, 15, reg_ecuacion, 145, 15)          \
  X(46, k_ecuacion_circunferencia, 15, reg_ecuacion, 146, 15) \
  X(47, k_texto, 9, reg_texto, 139, 9)                        \
  X(48, k_nombre, 10, reg_nombre, 140, 10)                    \
  X(49, k_punto_con_coordenadas, 0, reg_elem, 127, 0)         \
  X(50, k_comprobador_paralelismo, 17, reg_comprop, 158, 17)  \
  X(51, k_comprobador_perpendicularidad, 17, reg_comprop, 161, 17)\
  X(52, k_comprobador_pertenencia, 17, reg_comprop, 164, 17)  \
  X(53, k_comprobador_equidistancia, 17, reg_comprop, 170, 17)\
  X(54, k_comprobador_alineacion, 17, reg_comprop, 167, 17)   \
  X(55, k_conica_5_puntos, 18, reg_conica, 152, 18)           \
  X(56, k_pendiente, 11, reg_elem, 154, 11)                   \
  X(57, k_interseccion, 19, reg_elem, 173, 19)                \
  X(58, k_ecuacion_conica, 15, reg_ecuacion, 157, 15)         \
  X(59, k_vertice_poligono_regular, 0, reg_elem, 151, 0)      \
  X(60, k_punto_representado, 0, reg_elem, 153, 0)            \
  X(61, k_cuadricula, 20, reg_elem, 174, 20)                  \
  X(62, k_punto_en_cuadricula, 0, reg_elem, 175, 0)           \
  X(63, k_parametro, 11, reg_parametro, 155, 11)              \
  X(64, k_funcion, 12, reg_funcion, 150, 12)                  \
  X(65, k_representacion_funcion, 8, reg_curva, 156, -1)      \
  X(66, k_boton_ocultar_ver, 21, reg_boton, 176, 21)          \
  X(67, k_bitmap, 22, reg_imagen, 177, 22)                    \
  X(68, k_proporcion, 11, reg_elem, 178, 11)                  \
  X(69, k_vector, 23, reg_elem, 179, 23)                      \
  X(70, k_boton_movimiento, 21, reg_boton, 180, 21)

// Kind codes.
enum tipo_elemento : int32_t {
#define ORVA_ENUM_TIPO(k, nombre, clase, registro, largo, corto) nombre = k,
  ORVA_TIPOS(ORVA_ENUM_TIPO)
#undef ORVA_ENUM_TIPO
};
constexpr int num_tipos = 71;

// ORVA_CLASES: code, name. The names users see are in the text table.
#define ORVA_CLASES(X)            \
  X(0, clase_punto)               \
  X(1, clase_recta)               \
  X(2, clase_semirecta)           \
  X(3, clase_segmento)            \
  X(4, clase_poligono)            \
  X(5, clase_circunferencia)      \
  X(6, clase_arco)                \
  X(7, clase_angulo)              \
  X(8, clase_lugar_geometrico)    \
  X(9, clase_texto)               \
  X(10, clase_nombre)             \
  X(11, clase_numero)             \
  X(12, clase_funcion)            \
  X(13, clase_ejes)               \
  X(14, clase_tabla)              \
  X(15, clase_ecuacion)           \
  X(16, clase_coordenadas)        \
  X(17, clase_propiedad)          \
  X(18, clase_conica)             \
  X(19, clase_interseccion)       \
  X(20, clase_cuadricula)         \
  X(21, clase_boton)              \
  X(22, clase_bitmap)             \
  X(23, clase_vector)

enum clase_elemento : int32_t {
#define ORVA_ENUM_CLASE(c, nombre) nombre = c,
  ORVA_CLASES(ORVA_ENUM_CLASE)
#undef ORVA_ENUM_CLASE
};
constexpr int num_clases = 24;

// The record a kind is stored in.
enum registro_elemento : int32_t {
  reg_elem,
  reg_poligono,
  reg_curva,
  reg_funcion,
  reg_tabla,
  reg_ejes,
  reg_coordenadas,
  reg_ecuacion,
  reg_texto,
  reg_nombre,
  reg_comprop,
  reg_conica,
  reg_parametro,
  reg_boton,
  reg_imagen,
};

struct info_tipo {
  int32_t codigo;
  const char* nombre;  // the kind's code name
  int32_t clase;
  registro_elemento registro;
  int32_t texto_largo;   // number of its long name in the text table
  int32_t nombre_corto;  // class-name entry of its short name; -1: the long name
};

// One row per kind, indexed by kind code.
inline constexpr info_tipo tabla_tipos[num_tipos] = {
#define ORVA_FILA_TIPO(k, nombre, clase, registro, largo, corto) {k, #nombre, clase, registro, largo, corto},
    ORVA_TIPOS(ORVA_FILA_TIPO)
#undef ORVA_FILA_TIPO
};

// True when the code is a kind (0..70).
constexpr bool tipo_valido(int32_t t) { return t >= 0 && t < num_tipos; }
