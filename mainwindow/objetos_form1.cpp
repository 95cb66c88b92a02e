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
    default:
      break;
  }
}
