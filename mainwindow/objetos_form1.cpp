// The cases of the calculator, macro, redefinition and object tools after
// the frame of the mouse-down. Each group of tools has its own handler, kept
// beside the window or the module it serves.
#include "mainwindow/form1.h"

void TForm1::casos_objetos(int X, int Y, punto W) {
  switch (modo) {
    case modo_calcular: case modo_parametro: case modo_funcion:
      caso_calculadora(X, Y, W);
      break;
    case modo_redefinir_punto:
      caso_redefinicion(X, Y, W);
      break;
    case modo_traza: case modo_animacion:
      caso_traza_animacion(X, Y, W);
      break;
    case modo_zoom:
      caso_zoom(X, Y, W);
      break;
    case modo_macro_aplicar: case modo_macro_iniciales: case modo_macro_finales:
      caso_macro(X, Y, W);
      break;
    case modo_texto:
      caso_texto(X, Y, W);
      break;
    case modo_boton_ocultar_ver: case modo_boton_movimiento:
      caso_botones(X, Y, W);
      break;
    case modo_bitmap:
      caso_imagen(X, Y, W);
      break;
    case modo_color_parametrico: case modo_relleno_parametrico:
      caso_color_parametrico(X, Y, W);
      break;
    case modo_mover: case modo_ocultar_ver: case modo_editar: case modo_eliminar:  // move and attribute tools
    case modo_tipo_letra: case modo_color: case modo_color_relleno: case modo_punto_normal: case modo_punto_cruz:
    case modo_punto_grande: case modo_punto_grande2: case modo_linea_normal: case modo_linea_punteada:
    case modo_linea_punto_raya: case modo_linea_gruesa: case modo_marca_angulo_1: case modo_marca_angulo_2:
    case modo_marca_angulo_3:
    case modo_punto: case modo_recta: case modo_semirecta: case modo_conica:  // construction tools
    case modo_circunferencia: case modo_circunferencia_radio: case modo_recta_paralela: case modo_recta_perpendicular:
    case modo_segmento: case modo_poligono: case modo_poligono_regular: case modo_vector: case modo_arco:
    case modo_punto_medio: case modo_bisectriz: case modo_mediatriz: case modo_interseccion:
    case modo_lugar_geometrico: case modo_angulo:
    case modo_simetria_central: case modo_simetria_axial: case modo_traslacion:  // transformations and measures
    case modo_giro: case modo_homotecia: case modo_inversion: case modo_comp_paralelismo:
    case modo_comp_perpendicularidad: case modo_comp_pertenencia: case modo_comp_equidistancia:
    case modo_comp_alineacion: case modo_punto_desplazado: case modo_punto_coordenadas: case modo_representar_puntos:
    case modo_longitud_distancia: case modo_mide_angulo: case modo_area: case modo_pendiente: case modo_proporcion:
    case modo_ejes: case modo_ecuacion_coordenadas: case modo_cuadricula: case modo_representar_funcion:
    case modo_tabla:
      break;
  }
}
