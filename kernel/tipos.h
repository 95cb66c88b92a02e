// The 71 element kinds and the 24 element classes. Kind codes are stored in
// document files: their values never change.
//
// ORVA_CLASES is the single table of classes: code, name, and whether its
// elements are objects (texts, numbers, buttons... placed by their label
// rather than drawn as figures), carry a font of their own, and are curves a
// point can lie on.
//
// ORVA_TIPOS is the single table of kinds: code, name, class, record, the
// number of the kind's long name in the text table, the class-name entry
// that is its short name (-1: the long name serves), the classes each of its
// three parents may have (padres_admitidos), how the mouse can move it
// (movilidad) and whether it has a free parameter an animation can run. The
// names themselves are texts of the text table, which a language file
// replaces.
//
// A new kind is one more row. A switch over classes or columns has no default;
// one over kinds lists every kind only where it tells a class's kinds apart,
// and the build names those places (elsewhere a default takes the rest).
#pragma once

#include <cstdint>

#define ORVA_CLASES(X)                  \
  X(0, clase_punto, 0, 0, 0)            \
  X(1, clase_recta, 0, 0, 1)            \
  X(2, clase_semirecta, 0, 0, 1)        \
  X(3, clase_segmento, 0, 0, 1)         \
  X(4, clase_poligono, 0, 0, 1)         \
  X(5, clase_circunferencia, 0, 0, 1)   \
  X(6, clase_arco, 0, 0, 1)             \
  X(7, clase_angulo, 0, 0, 0)           \
  X(8, clase_lugar_geometrico, 0, 0, 1) \
  X(9, clase_texto, 1, 0, 0)            \
  X(10, clase_nombre, 1, 1, 0)          \
  X(11, clase_numero, 1, 1, 0)          \
  X(12, clase_funcion, 1, 1, 0)         \
  X(13, clase_ejes, 0, 0, 1)            \
  X(14, clase_tabla, 1, 1, 0)           \
  X(15, clase_ecuacion, 1, 1, 0)        \
  X(16, clase_coordenadas, 1, 1, 0)     \
  X(17, clase_propiedad, 1, 1, 0)       \
  X(18, clase_conica, 0, 0, 1)          \
  X(19, clase_interseccion, 0, 0, 0)    \
  X(20, clase_cuadricula, 0, 0, 0)      \
  X(21, clase_boton, 1, 1, 0)           \
  X(22, clase_bitmap, 0, 0, 0)          \
  X(23, clase_vector, 0, 0, 1)

enum clase_elemento : int32_t {
#define ORVA_ENUM_CLASE(c, nombre, objeto, texto, curva) nombre = c,
  ORVA_CLASES(ORVA_ENUM_CLASE)
#undef ORVA_ENUM_CLASE
};
#define ORVA_CUENTA_FILA(...) +1
constexpr int num_clases = 0 ORVA_CLASES(ORVA_CUENTA_FILA);

// The classes a parent may have, as bit sets over class codes.
namespace padres_admitidos {
constexpr uint32_t bit(clase_elemento c) { return 1u << c; }
constexpr uint32_t P = bit(clase_punto);
constexpr uint32_t L = bit(clase_recta) | bit(clase_semirecta) | bit(clase_segmento) | bit(clase_vector);
constexpr uint32_t PL = P | L;
constexpr uint32_t SEG = bit(clase_segmento);
constexpr uint32_t POL = bit(clase_poligono);
constexpr uint32_t CIR = bit(clase_circunferencia);
constexpr uint32_t ARC = bit(clase_arco);
constexpr uint32_t NUM = bit(clase_numero);
constexpr uint32_t FUN = bit(clase_funcion);
constexpr uint32_t EJE = bit(clase_ejes);
constexpr uint32_t COO = bit(clase_coordenadas);
constexpr uint32_t CON = bit(clase_conica);
constexpr uint32_t CUA = bit(clase_cuadricula);
// What a point can lie on or be cut from.
constexpr uint32_t CUR = L | POL | CIR | ARC | bit(clase_lugar_geometrico) | EJE | CON;
// Parents a kind does not use may name anything earlier.
constexpr uint32_t ANY = (1u << num_clases) - 1;
// The parents of kinds that keep their references in a class list are never
// resolved, so they are not looked at.
constexpr uint32_t NO = 0;
}  // namespace padres_admitidos

// How an element of a kind follows the mouse when it is dragged.
enum movilidad : int8_t {
  mov_no,          // never: it follows its parents
  mov_si,          // always
  mov_dos_padres,  // when its first two parents are free points
  mov_tres_padres, // when its three parents are free points
  mov_padre2,      // when its second parent is a free point
  mov_ejes,        // when its origin is a free point or a mark is under the cursor
  mov_vertices,    // when every vertex is a free point or a regular vertex
  mov_puntos5,     // when its five points are free
  mov_imagen,      // when it hangs on nothing or on a point
};

#define ORVA_TIPOS(X)                                                                     \
  X(0, k_punto_libre, 0, reg_elem, 100, 0, ANY, ANY, ANY, mov_si, 0)                      \
  X(1, k_punto_en_elemento, 0, reg_elem, 101, 0, CUR, ANY, ANY, mov_si, 1)                \
  X(2, k_punto_interseccion, 0, reg_elem, 102, 0, CUR, CUR, ANY, mov_no, 0)               \
  X(3, k_punto_simetria_central, 0, reg_elem, 103, 0, P, P, ANY, mov_no, 0)               \
  X(4, k_punto_medio, 0, reg_elem, 117, 0, P, P, ANY, mov_no, 0)                          \
  X(5, k_recta_por_punto, 1, reg_elem, 104, 1, P, ANY, ANY, mov_si, 1)                    \
  X(6, k_recta_por_2_puntos, 1, reg_elem, 105, 1, P, P, ANY, mov_dos_padres, 0)           \
  X(7, k_semirecta_por_punto, 2, reg_elem, 108, 2, P, ANY, ANY, mov_si, 1)                \
  X(8, k_semirecta_por_2_puntos, 2, reg_elem, 109, 2, P, P, ANY, mov_dos_padres, 0)       \
  X(9, k_recta_paralela, 1, reg_elem, 106, 1, L, P, ANY, mov_no, 0)                       \
  X(10, k_recta_perpendicular, 1, reg_elem, 107, 1, L, P, ANY, mov_no, 0)                 \
  X(11, k_bisectriz, 1, reg_elem, 120, 1, P, P, P, mov_no, 0)                             \
  X(12, k_mediatriz, 1, reg_elem, 118, 1, P, P, ANY, mov_no, 0)                           \
  X(13, k_segmento, 3, reg_elem, 110, 3, P, P, ANY, mov_dos_padres, 0)                    \
  X(14, k_poligono, 4, reg_poligono, 111, 4, ANY, ANY, ANY, mov_vertices, 0)              \
  X(15, k_lado_poligono, 3, reg_elem, 112, 24, P, P, POL, mov_no, 0)                      \
  X(16, k_circunferencia_centro, 5, reg_elem, 113, 5, P, ANY, ANY, mov_si, 1)             \
  X(17, k_circunferencia_centro_punto, 5, reg_elem, 114, 5, P, P, ANY, mov_dos_padres, 0) \
  X(18, k_circunferencia_radio_centro, 5, reg_elem, 115, 5, P, P, P, mov_no, 0)           \
  X(19, k_arco_3_puntos, 6, reg_elem, 116, 6, P, P, P, mov_tres_padres, 0)                \
  X(20, k_angulo, 7, reg_elem, 119, 7, P, P, P, mov_si, 0)                                \
  X(21, k_lugar_geometrico, 8, reg_curva, 121, 8, ANY, P, ANY, mov_no, 0)                 \
  X(22, k_punto_simetria_axial, 0, reg_elem, 122, 0, P, L, ANY, mov_no, 0)                \
  X(23, k_punto_traslacion, 0, reg_elem, 123, 0, P, P, P, mov_no, 0)                      \
  X(24, k_punto_giro, 0, reg_elem, 124, 0, P, P, NUM, mov_no, 0)                          \
  X(25, k_punto_homotetico, 0, reg_elem, 125, 0, P, P, NUM, mov_no, 0)                    \
  X(26, k_punto_inverso, 0, reg_elem, 126, 0, CIR, P, ANY, mov_no, 0)                     \
  X(27, k_punto_desplazado, 0, reg_elem, 128, 0, P, L, NUM, mov_no, 0)                    \
  X(28, k_distancia_puntos, 11, reg_elem, 129, 11, P, P, ANY, mov_si, 0)                  \
  X(29, k_distancia_punto_recta, 11, reg_elem, 130, 11, P, L, ANY, mov_si, 0)             \
  X(30, k_longitud_segmento, 11, reg_elem, 131, 11, SEG, ANY, ANY, mov_si, 0)             \
  X(31, k_longitud_circunferencia, 11, reg_elem, 132, 11, CIR, ANY, ANY, mov_si, 0)       \
  X(32, k_longitud_arco, 11, reg_elem, 133, 11, ARC, ANY, ANY, mov_si, 0)                 \
  X(33, k_perimetro_poligono, 11, reg_elem, 134, 11, POL, ANY, ANY, mov_si, 0)            \
  X(34, k_area_circunferencia, 11, reg_elem, 135, 11, CIR, ANY, ANY, mov_si, 0)           \
  X(35, k_area_poligono, 11, reg_elem, 136, 11, POL, ANY, ANY, mov_si, 0)                 \
  X(36, k_valor_angulo, 11, reg_elem, 137, 11, P, P, P, mov_si, 0)                        \
  X(37, k_calculo, 11, reg_funcion, 138, 11, NO, NO, NO, mov_si, 0)                       \
  X(38, k_tabla, 14, reg_tabla, 144, 14, NO, NO, NO, mov_si, 0)                           \
  X(39, k_ejes_coordenadas, 13, reg_ejes, 143, 13, P, ANY, ANY, mov_ejes, 0)              \
  X(40, k_eje_x, 1, reg_elem, 141, 25, P, EJE, ANY, mov_no, 0)                            \
  X(41, k_eje_y, 1, reg_elem, 142, 26, P, EJE, ANY, mov_no, 0)                            \
  X(42, k_coordenadas_punto, 16, reg_coordenadas, 147, 16, P, EJE, ANY, mov_si, 0)        \
  X(43, k_coordenada_x, 11, reg_elem, 148, 27, P, COO, ANY, mov_si, 0)                    \
  X(44, k_coordenada_y, 11, reg_elem, 149, 28, P, COO, ANY, mov_si, 0)                    \
  X(45, k_ecuacion_recta, 15, reg_ecuacion, 145, 15, L, EJE, ANY, mov_si, 0)              \
  X(46, k_ecuacion_circunferencia, 15, reg_ecuacion, 146, 15, CIR, EJE, ANY, mov_si, 0)   \
  X(47, k_texto, 9, reg_texto, 139, 9, ANY, ANY, ANY, mov_si, 0)                          \
  X(48, k_nombre, 10, reg_nombre, 140, 10, ANY, ANY, ANY, mov_si, 0)                      \
  X(49, k_punto_con_coordenadas, 0, reg_elem, 127, 0, NUM, NUM, EJE, mov_no, 0)           \
  X(50, k_comprobador_paralelismo, 17, reg_comprop, 158, 17, L, L, ANY, mov_si, 0)        \
  X(51, k_comprobador_perpendicularidad, 17, reg_comprop, 161, 17, L, L, ANY, mov_si, 0)  \
  X(52, k_comprobador_pertenencia, 17, reg_comprop, 164, 17, P, CUR, ANY, mov_si, 0)      \
  X(53, k_comprobador_equidistancia, 17, reg_comprop, 170, 17, P, P, P, mov_si, 0)        \
  X(54, k_comprobador_alineacion, 17, reg_comprop, 167, 17, P, P, P, mov_si, 0)           \
  X(55, k_conica_5_puntos, 18, reg_conica, 152, 18, NO, NO, NO, mov_puntos5, 0)           \
  X(56, k_pendiente, 11, reg_elem, 154, 11, L, ANY, ANY, mov_si, 0)                       \
  X(57, k_interseccion, 19, reg_elem, 173, 19, ANY, ANY, ANY, mov_no, 0)                  \
  X(58, k_ecuacion_conica, 15, reg_ecuacion, 157, 15, CON, EJE, ANY, mov_si, 0)           \
  X(59, k_vertice_poligono_regular, 0, reg_elem, 151, 0, P, P, ANY, mov_padre2, 0)        \
  X(60, k_punto_representado, 0, reg_elem, 153, 0, EJE, ANY, ANY, mov_no, 0)              \
  X(61, k_cuadricula, 20, reg_elem, 174, 20, EJE, ANY, ANY, mov_no, 0)                    \
  X(62, k_punto_en_cuadricula, 0, reg_elem, 175, 0, CUA, ANY, ANY, mov_si, 0)             \
  X(63, k_parametro, 11, reg_parametro, 155, 11, ANY, ANY, ANY, mov_si, 1)                \
  X(64, k_funcion, 12, reg_funcion, 150, 12, NO, NO, NO, mov_si, 0)                       \
  X(65, k_representacion_funcion, 8, reg_curva, 156, -1, FUN, EJE, ANY, mov_no, 0)        \
  X(66, k_boton_ocultar_ver, 21, reg_boton, 176, 21, NO, NO, NO, mov_si, 0)               \
  X(67, k_bitmap, 22, reg_imagen, 177, 22, ANY, ANY, ANY, mov_imagen, 0)                  \
  X(68, k_proporcion, 11, reg_elem, 178, 11, PL, PL, P, mov_si, 0)                        \
  X(69, k_vector, 23, reg_elem, 179, 23, P, P, ANY, mov_dos_padres, 0)                    \
  X(70, k_boton_movimiento, 21, reg_boton, 180, 21, NO, NO, NO, mov_si, 0)

// Kind codes.
enum tipo_elemento : int32_t {
#define ORVA_ENUM_TIPO(k, nombre, ...) nombre = k,
  ORVA_TIPOS(ORVA_ENUM_TIPO)
#undef ORVA_ENUM_TIPO
};
constexpr int num_tipos = 0 ORVA_TIPOS(ORVA_CUENTA_FILA);
#undef ORVA_CUENTA_FILA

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
  clase_elemento clase;
  registro_elemento registro;
  int32_t texto_largo;   // number of its long name in the text table
  int32_t nombre_corto;  // class-name entry of its short name; -1: the long name
  uint32_t padres[3];    // the classes each parent may have in a file
  movilidad movil;
  bool parametro_libre;
};

// One row per kind, indexed by kind code.
inline constexpr info_tipo tabla_tipos[num_tipos] = {
#define ORVA_FILA_TIPO(k, nombre, clase, registro, largo, corto, p1, p2, p3, movil, libre) \
  {k, #nombre, static_cast<clase_elemento>(clase), registro, largo, corto,                    \
   {padres_admitidos::p1, padres_admitidos::p2, padres_admitidos::p3}, movil, libre != 0},
    ORVA_TIPOS(ORVA_FILA_TIPO)
#undef ORVA_FILA_TIPO
};

// The class of each kind, by kind code: the key of drawing, picking, the
// intersection cases, the tools' filters and the default looks. A constant,
// so it holds its values before anything at start-up reads it.
inline constexpr clase_elemento clase_tipo[num_tipos] = {
#define ORVA_CLASE_TIPO(k, nombre, clase, ...) static_cast<clase_elemento>(clase),
    ORVA_TIPOS(ORVA_CLASE_TIPO)
#undef ORVA_CLASE_TIPO
};

struct info_clase {
  int32_t codigo;
  const char* nombre;  // the class's code name
  bool objeto;
  bool texto;
  bool curva;
};

// One row per class, indexed by class code.
inline constexpr info_clase tabla_clases[num_clases] = {
#define ORVA_FILA_CLASE(c, nombre, objeto, texto, curva) {c, #nombre, objeto != 0, texto != 0, curva != 0},
    ORVA_CLASES(ORVA_FILA_CLASE)
#undef ORVA_FILA_CLASE
};

// Rows stand at their own code: a code is an index into its table.
constexpr bool codigos_en_orden() {
  for (int k = 0; k < num_tipos; ++k)
    if (tabla_tipos[k].codigo != k) return false;
  for (int c = 0; c < num_clases; ++c)
    if (tabla_clases[c].codigo != c) return false;
  return true;
}
static_assert(codigos_en_orden(), "a kind or class row out of its place");

// True when the code is a kind (0..70).
constexpr bool tipo_valido(int32_t t) { return t >= 0 && t < num_tipos; }
