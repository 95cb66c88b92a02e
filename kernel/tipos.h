// The 71 element kinds and the 24 element classes. Kind codes are stored in
// document files: their values never change.
//
// ORVA_TIPOS is the single table of kinds: code, name, class, record, default
// long name (UTF-8 here; the text table holds it in Windows-1252).
#pragma once

#include <cstdint>

#define ORVA_TIPOS(X)                                                                                \
  X(0, k_punto_libre, 0, reg_elem, "Punto Libre")                                                    \
  X(1, k_punto_en_elemento, 0, reg_elem, "Punto en elemento")                                        \
  X(2, k_punto_interseccion, 0, reg_elem, "Punto de intersección")                                   \
  X(3, k_punto_simetria_central, 0, reg_elem, "Punto (simetría central)")                            \
  X(4, k_punto_medio, 0, reg_elem, "Punto medio")                                                    \
  X(5, k_recta_por_punto, 1, reg_elem, "Recta por punto")                                            \
  X(6, k_recta_por_2_puntos, 1, reg_elem, "Recta por 2 puntos")                                      \
  X(7, k_semirecta_por_punto, 2, reg_elem, "Semirecta por 1 punto")                                  \
  X(8, k_semirecta_por_2_puntos, 2, reg_elem, "Semirecta por 2 puntos")                              \
  X(9, k_recta_paralela, 1, reg_elem, "Recta paralela")                                              \
  X(10, k_recta_perpendicular, 1, reg_elem, "Recta perpendicular")                                   \
  X(11, k_bisectriz, 1, reg_elem, "Bisectriz")                                                       \
  X(12, k_mediatriz, 1, reg_elem, "Mediatriz")                                                       \
  X(13, k_segmento, 3, reg_elem, "Segmento")                                                         \
  X(14, k_poligono, 4, reg_poligono, "Polígono")                                                     \
  X(15, k_lado_poligono, 3, reg_elem, "Lado de un poligono")                                         \
  X(16, k_circunferencia_centro, 5, reg_elem, "Circunferencia dado el centro")                       \
  X(17, k_circunferencia_centro_punto, 5, reg_elem, "Circunferencia dados centro y punto")           \
  X(18, k_circunferencia_radio_centro, 5, reg_elem, "Circunferencia dados el radio y el centro")     \
  X(19, k_arco_3_puntos, 6, reg_elem, "Arco dados 3 puntos")                                         \
  X(20, k_angulo, 7, reg_elem, "Angulo")                                                             \
  X(21, k_lugar_geometrico, 8, reg_curva, "Lugar geométrico")                                        \
  X(22, k_punto_simetria_axial, 0, reg_elem, "Punto (simetría axial)")                               \
  X(23, k_punto_traslacion, 0, reg_elem, "Punto (traslación)")                                       \
  X(24, k_punto_giro, 0, reg_elem, "Punto (giro)")                                                   \
  X(25, k_punto_homotetico, 0, reg_elem, "Punto homotetico")                                         \
  X(26, k_punto_inverso, 0, reg_elem, "Punto inverso")                                               \
  X(27, k_punto_desplazado, 0, reg_elem, "Punto desplazado")                                         \
  X(28, k_distancia_puntos, 11, reg_elem, "Distancia(punto a punto)")                                \
  X(29, k_distancia_punto_recta, 11, reg_elem, "Distancia(punto a recta)")                           \
  X(30, k_longitud_segmento, 11, reg_elem, "Longitud(segmento)")                                     \
  X(31, k_longitud_circunferencia, 11, reg_elem, "Longitud(circunferencia)")                         \
  X(32, k_longitud_arco, 11, reg_elem, "Longitud(arco)")                                             \
  X(33, k_perimetro_poligono, 11, reg_elem, "Perímetro(polígono)")                                   \
  X(34, k_area_circunferencia, 11, reg_elem, "Area (circunferencia)")                                \
  X(35, k_area_poligono, 11, reg_elem, "Area (polígono)")                                            \
  X(36, k_valor_angulo, 11, reg_elem, "ángulo(valor)")                                               \
  X(37, k_calculo, 11, reg_funcion, "Cálculo")                                                       \
  X(38, k_tabla, 14, reg_tabla, "Tabla")                                                             \
  X(39, k_ejes_coordenadas, 13, reg_ejes, "Ejes de coordenadas")                                     \
  X(40, k_eje_x, 1, reg_elem, "Eje x")                                                               \
  X(41, k_eje_y, 1, reg_elem, "Eje y")                                                               \
  X(42, k_coordenadas_punto, 16, reg_coordenadas, "coordenadas de un punto")                         \
  X(43, k_coordenada_x, 11, reg_elem, "coordenada x o r de un punto")                                \
  X(44, k_coordenada_y, 11, reg_elem, "coordenada y o theta de un punto")                            \
  X(45, k_ecuacion_recta, 15, reg_ecuacion, "ecuación (recta)")                                      \
  X(46, k_ecuacion_circunferencia, 15, reg_ecuacion, "ecuación (circunferencia)")                    \
  X(47, k_texto, 9, reg_texto, "Texto")                                                              \
  X(48, k_nombre, 10, reg_nombre, "Nombre")                                                          \
  X(49, k_punto_con_coordenadas, 0, reg_elem, "Punto con coordenadas")                               \
  X(50, k_comprobador_paralelismo, 17, reg_comprop, "comprobador de paralelismo")                    \
  X(51, k_comprobador_perpendicularidad, 17, reg_comprop, "comprobador de perpendicularidad")        \
  X(52, k_comprobador_pertenencia, 17, reg_comprop, "comprobador de pertenencia")                    \
  X(53, k_comprobador_equidistancia, 17, reg_comprop, "comprobador de equidistancia")                \
  X(54, k_comprobador_alineacion, 17, reg_comprop, "comprobador de alineación")                      \
  X(55, k_conica_5_puntos, 18, reg_conica, "Cónica por 5 puntos")                                    \
  X(56, k_pendiente, 11, reg_elem, "Pendiente")                                                      \
  X(57, k_interseccion, 19, reg_elem, "intersección")                                                \
  X(58, k_ecuacion_conica, 15, reg_ecuacion, "ecuación (cónica)")                                    \
  X(59, k_vertice_poligono_regular, 0, reg_elem, "Vértice de polígono regular")                      \
  X(60, k_punto_representado, 0, reg_elem, "Punto representado")                                     \
  X(61, k_cuadricula, 20, reg_elem, "Cuadrícula")                                                    \
  X(62, k_punto_en_cuadricula, 0, reg_elem, "Punto en cuadrícula")                                   \
  X(63, k_parametro, 11, reg_parametro, "Parámetro")                                                 \
  X(64, k_funcion, 12, reg_funcion, "Función")                                                       \
  X(65, k_representacion_funcion, 8, reg_curva, "Representación de función")                         \
  X(66, k_boton_ocultar_ver, 21, reg_boton, "Botón Ocultar/Ver")                                     \
  X(67, k_bitmap, 22, reg_imagen, "Bitmap")                                                          \
  X(68, k_proporcion, 11, reg_elem, "Proporción")                                                    \
  X(69, k_vector, 23, reg_elem, "Vector")                                                            \
  X(70, k_boton_movimiento, 21, reg_boton, "Botón Movimiento")

// Kind codes.
enum tipo_elemento : int32_t {
#define ORVA_ENUM_TIPO(k, nombre, clase, registro, descripcion) nombre = k,
  ORVA_TIPOS(ORVA_ENUM_TIPO)
#undef ORVA_ENUM_TIPO
};
constexpr int num_tipos = 71;

// ORVA_CLASES: code, name, default class-name text.
#define ORVA_CLASES(X)                                  \
  X(0, clase_punto, "punto")                            \
  X(1, clase_recta, "recta")                            \
  X(2, clase_semirecta, "semirecta")                    \
  X(3, clase_segmento, "segmento")                      \
  X(4, clase_poligono, "polígono")                      \
  X(5, clase_circunferencia, "circunferencia")          \
  X(6, clase_arco, "arco")                              \
  X(7, clase_angulo, "ángulo")                          \
  X(8, clase_lugar_geometrico, "lugar geométrico")      \
  X(9, clase_texto, "texto")                            \
  X(10, clase_nombre, "nombre")                         \
  X(11, clase_numero, "número")                         \
  X(12, clase_funcion, "función")                       \
  X(13, clase_ejes, "ejes")                             \
  X(14, clase_tabla, "tabla")                           \
  X(15, clase_ecuacion, "ecuación")                     \
  X(16, clase_coordenadas, "coordenadas")               \
  X(17, clase_propiedad, "propiedad")                   \
  X(18, clase_conica, "cónica")                         \
  X(19, clase_interseccion, "intersección")             \
  X(20, clase_cuadricula, "cuadrícula")                 \
  X(21, clase_boton, "botón")                           \
  X(22, clase_bitmap, "bitmap")                         \
  X(23, clase_vector, "vector")

enum clase_elemento : int32_t {
#define ORVA_ENUM_CLASE(c, nombre, texto) nombre = c,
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
  const char* nombre;       // the kind's code name
  int32_t clase;
  registro_elemento registro;
  const char* descripcion;  // default long name, UTF-8
};

// One row per kind, indexed by kind code.
extern const info_tipo tabla_tipos[num_tipos];
// The default class-name texts (UTF-8), slots 0..38 of the class-name table:
// the 24 classes, the five sub-element names and the ten property-check texts.
extern const char* const textos_clase[39];

// True when the code is a kind (0..70).
constexpr bool tipo_valido(int32_t t) { return t >= 0 && t < num_tipos; }
