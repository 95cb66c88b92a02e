// The 77 tool modes of the main window.
#pragma once

#include <cstdint>

enum modo_herramienta : int32_t {
  modo_mover = 0, modo_punto, modo_recta, modo_semirecta, modo_conica, modo_circunferencia,
  modo_circunferencia_radio, modo_recta_paralela, modo_recta_perpendicular, modo_segmento,
  modo_poligono, modo_poligono_regular, modo_vector, modo_arco, modo_punto_medio, modo_bisectriz,
  modo_mediatriz, modo_interseccion, modo_lugar_geometrico, modo_simetria_central,
  modo_simetria_axial, modo_traslacion, modo_giro, modo_homotecia, modo_inversion,
  modo_comp_paralelismo, modo_comp_perpendicularidad, modo_comp_pertenencia,
  modo_comp_equidistancia, modo_comp_alineacion, modo_punto_desplazado, modo_punto_coordenadas,
  modo_representar_puntos, modo_longitud_distancia, modo_mide_angulo, modo_area, modo_pendiente,
  modo_proporcion, modo_ejes, modo_ecuacion_coordenadas, modo_cuadricula, modo_calcular,
  modo_parametro, modo_funcion, modo_representar_funcion, modo_redefinir_punto, modo_traza,
  modo_animacion, modo_zoom, modo_tabla, modo_macro_aplicar, modo_macro_iniciales,
  modo_macro_finales, modo_texto, modo_angulo, modo_boton_ocultar_ver, modo_boton_movimiento,
  modo_bitmap, modo_ocultar_ver, modo_editar, modo_eliminar, modo_tipo_letra, modo_color,
  modo_color_relleno, modo_color_parametrico, modo_relleno_parametrico, modo_punto_normal,
  modo_punto_cruz, modo_punto_grande, modo_punto_grande2, modo_linea_normal,
  modo_linea_punteada, modo_linea_punto_raya, modo_linea_gruesa, modo_marca_angulo_1,
  modo_marca_angulo_2, modo_marca_angulo_3,
};
constexpr int num_modos = 77;
