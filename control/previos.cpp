// The preview of the element being built: what the next click would make,
// with the cursor standing in for the missing point. The drawing is not
// recomputed; it is redrawn without the old preview and the new one is drawn
// over it.
#include <algorithm>
#include <utility>

#include "drawing/deteccion.h"
#include "drawing/dibujo_circulos.h"
#include "drawing/dibujo_lineas.h"
#include "drawing/dibujo_previos.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "control/controlador.h"
#include "kernel/estado.h"

namespace {

punto posicion_de(const elem* e) { return {e->x, e->y}; }

}  // namespace

void controlador::muestra_previo(punto W) {
  plataforma::TCanvas* l = lienzo_dibujo();
  if (!l || !elem_nuevo) return;
  const TForm1_datos& d = *datos_form1;
  const modo_herramienta modo = d.modo;
  const auto& estilo_clase = d.estilo_clase;
  const double proporcion_marca_angulo = d.proporcion_marca_angulo;
  elem* P1 = elem_nuevo->padre1;
  elem* P2 = elem_nuevo->padre2;
  const auto color_de = [&d](int clase) { return d.color_nuevos ? d.color_actual : d.color_clase[clase]; };
  // Which preview the tool shows now, if any.
  const bool falta_uno = patron_actual[0] == 1 && P1;
  bool dibuja = false;
  switch (tabla_herramientas[modo].previo) {
    case previo_falta_uno:
      dibuja = falta_uno;
      break;
    case previo_poligono:
      dibuja = num_elegidos > 1 && lista_excluidos[0];
      break;
    case previo_poligono_regular:
      dibuja = (num_elegidos == 1 && P1) || (num_elegidos == 2 && P1 && P2);
      break;
    case previo_tres_puntos:
      dibuja = num_elegidos == 2 && P1 && P2;
      break;
    case previo_no:
      break;
  }
  if (!dibuja) return;
  dibuja_todo(l, nullptr);
  switch (modo) {
    case modo_recta:
      dibuja_recta(l, color_de(clase_recta), estilo_clase[clase_recta], posicion_de(P1), W);
      break;
    case modo_semirecta:
      dibuja_semirrecta(l, color_de(clase_semirecta), estilo_clase[clase_semirecta], posicion_de(P1), W);
      break;
    case modo_circunferencia:
      dibuja_circunferencia(l, color_de(clase_circunferencia), estilo_clase[clase_circunferencia], posicion_de(P1), W, -1);
      break;
    case modo_segmento:
      dibuja_segmento(l, color_de(clase_segmento), estilo_clase[clase_segmento], posicion_de(P1), W);
      break;
    case modo_vector:
      dibuja_vector(l, color_de(clase_segmento), estilo_clase[clase_segmento], posicion_de(P1), W);
      break;
    case modo_poligono:
      dibuja_poligono_previo(l, lista_excluidos, color_de(clase_poligono), 1, W);
      break;
    case modo_poligono_regular:
      if (num_elegidos == 1) {
        dibuja_circunferencia(l, color_de(clase_circunferencia), 3, posicion_de(P1), W, -1);
      } else {
        int n = 0, k = 0;
        if (elige_poligono_regular(n, k, posicion_de(P1), posicion_de(P2), W)) {
          elem_nuevo->subtipo = n;
          elem_nuevo->tipo = static_cast<tipo_elemento>(k);
          dibuja_poligono_regular_previo(l, n, k, posicion_de(P1), posicion_de(P2), color_de(clase_poligono), 1);
        }
      }
      break;
    case modo_arco:
      dibuja_arco(l, color_de(clase_arco), estilo_clase[clase_arco], posicion_de(P1), posicion_de(P2), W);
      break;
    case modo_angulo: {
      punto A = posicion_de(P1), V = posicion_de(P2), B = W;
      double a = 0.0;
      angulo_orientado(A, V, B, a);
      elem_nuevo->x = a;
      // The mark turns counter-clockwise from its first arm point to its
      // second: from A to W that is the rest of the turn, 2*pi - a. Past a
      // straight angle the arms change roles, so the mark always spans the
      // turn of at most a straight angle, the side the click's angle marks.
      if (a < pi) std::swap(A, B);
      const double r =
          std::max(8.0, std::min(distancia(posicion_de(P1), V), distancia(V, W)) * proporcion_marca_angulo);
      dibuja_angulo(l, color_de(clase_angulo), estilo_clase[clase_angulo], -1, r, A, V, B);
      break;
    }
    case modo_mover: case modo_ocultar_ver: case modo_editar: case modo_eliminar:  // move and attribute tools
    case modo_tipo_letra: case modo_color: case modo_color_relleno: case modo_punto_normal: case modo_punto_cruz:
    case modo_punto_grande: case modo_punto_grande2: case modo_linea_normal: case modo_linea_punteada:
    case modo_linea_punto_raya: case modo_linea_gruesa: case modo_marca_angulo_1: case modo_marca_angulo_2:
    case modo_marca_angulo_3:
    case modo_punto: case modo_conica: case modo_circunferencia_radio: case modo_recta_paralela:  // construction tools
    case modo_recta_perpendicular: case modo_punto_medio: case modo_bisectriz: case modo_mediatriz:
    case modo_interseccion: case modo_lugar_geometrico:
    case modo_simetria_central: case modo_simetria_axial: case modo_traslacion:  // transformations and measures
    case modo_giro: case modo_homotecia: case modo_inversion: case modo_comp_paralelismo:
    case modo_comp_perpendicularidad: case modo_comp_pertenencia: case modo_comp_equidistancia:
    case modo_comp_alineacion: case modo_punto_desplazado: case modo_punto_coordenadas: case modo_representar_puntos:
    case modo_longitud_distancia: case modo_mide_angulo: case modo_area: case modo_pendiente: case modo_proporcion:
    case modo_ejes: case modo_ecuacion_coordenadas: case modo_cuadricula: case modo_representar_funcion:
    case modo_tabla:
    case modo_calcular: case modo_parametro: case modo_funcion: case modo_redefinir_punto:  // object tools
    case modo_traza: case modo_animacion: case modo_zoom: case modo_macro_aplicar: case modo_macro_iniciales:
    case modo_macro_finales: case modo_texto: case modo_boton_ocultar_ver: case modo_boton_movimiento:
    case modo_bitmap: case modo_color_parametrico: case modo_relleno_parametrico:
      break;
  }
  varios_bajo_cursor = 0;
  refresca_bajo_cursor();
  repinta();
}
