// Recomputation of circles, arcs through three points and angle marks.
#include <algorithm>

#include "kernel/recalculo_casos.h"

namespace {

// The radius carries over from the stored points; the point on the circle is
// put straight above the centre.
void centro_y_radio_propio(elem* e) {
  const elem* c = e->padre1;
  if (!definidos(c)) {
    e->definido = 0;
    return;
  }
  const double r = distancia(pos_de(e), pos2_de(e));
  const punto C = pos_de(c);
  double y = C.y + r;
  // A radius lost beside the centre's y would make a circle without a point.
  if (y == C.y) y += 0.0001;
  pon_pos(e, C);
  pon_pos2(e, {C.x, y});
  e->definido = 1;
}

void centro_y_punto(elem* e) {
  const elem* c = e->padre1;
  const elem* q = e->padre2;
  if (!definidos(c, q)) {
    e->definido = 0;
    return;
  }
  const punto C = pos_de(c);
  const punto Q = pos_de(q);
  pon_pos(e, C);
  pon_pos2(e, Q);
  // A tiny circle is still a circle; only equal points have none.
  e->definido = (C.x == Q.x && C.y == Q.y) ? 0 : 1;
}

void radio_y_centro(elem* e) {
  const elem* c = e->padre1;
  const elem* a = e->padre2;
  const elem* b = e->padre3;
  if (!definidos(c, a, b)) {
    e->definido = 0;
    return;
  }
  const punto C = pos_de(c);
  const punto A = pos_de(a);
  const punto B = pos_de(b);
  pon_pos(e, C);
  pon_pos2(e, {C.x + distancia(A, B), C.y});
  e->definido = (A.x == B.x && A.y == B.y) ? 0 : 1;
}

void arco(elem* e) {
  const elem* a = e->padre1;
  const elem* b = e->padre2;
  const elem* c = e->padre3;
  if (!definidos(a, b, c)) {
    e->definido = 0;
    return;
  }
  const punto A = pos_de(a);
  const punto B = pos_de(b);
  const punto C = pos_de(c);
  punto O;
  if (distancia(A, B) < distintos || distancia(A, C) < distintos || distancia(B, C) < distintos ||
      !circuncentro(A, B, C, O)) {
    e->definido = 0;
    return;
  }
  pon_pos(e, O);
  pon_pos2(e, B);
  e->subtipo = compara_angulos(A, B, C, O);
  e->definido = 1;
}

void marca_angulo(elem* e) {
  punto A, V, C;
  if (!brazos_de_angulo(e, A, V, C)) {
    e->definido = 0;
    return;
  }
  const double dA = distancia(A, V);
  const double dC = distancia(C, V);
  double t = 0.0;
  angulo_orientado(C, V, A, t);
  e->x = t;
  // The mark follows the shorter arm, never below 8 world units.
  e->x2 = std::max(8.0, std::min(dA, dC) * e->y);
  e->definido = 1;
}

}  // namespace

void recalcula_circulo(elem* e) {
  switch (e->tipo) {
    case k_circunferencia_centro:
      centro_y_radio_propio(e);
      return;
    case k_circunferencia_centro_punto:
      centro_y_punto(e);
      return;
    case k_circunferencia_radio_centro:
      radio_y_centro(e);
      return;
    case k_arco_3_puntos:
      arco(e);
      return;
    case k_angulo:
      marca_angulo(e);
      return;
    case k_punto_libre: case k_punto_en_elemento: case k_punto_interseccion: case k_punto_simetria_central:  // points
    case k_punto_medio: case k_punto_simetria_axial: case k_punto_traslacion: case k_punto_giro:
    case k_punto_homotetico: case k_punto_inverso: case k_punto_desplazado: case k_punto_con_coordenadas:
    case k_vertice_poligono_regular: case k_punto_representado: case k_punto_en_cuadricula:
    case k_recta_por_punto: case k_recta_por_2_puntos: case k_recta_paralela: case k_recta_perpendicular:  // lines
    case k_bisectriz: case k_mediatriz: case k_eje_x: case k_eje_y:
    case k_semirecta_por_punto: case k_semirecta_por_2_puntos:  // rays
    case k_segmento: case k_lado_poligono:  // segments
    case k_poligono:  // polygons
    case k_lugar_geometrico: case k_representacion_funcion:  // loci
    case k_texto:  // texts
    case k_nombre:  // names
    case k_distancia_puntos: case k_distancia_punto_recta: case k_longitud_segmento:  // numbers
    case k_longitud_circunferencia: case k_longitud_arco: case k_perimetro_poligono: case k_area_circunferencia:
    case k_area_poligono: case k_valor_angulo: case k_calculo: case k_coordenada_x: case k_coordenada_y:
    case k_pendiente: case k_parametro: case k_proporcion:
    case k_funcion:  // functions
    case k_ejes_coordenadas:  // axes
    case k_tabla:  // tables
    case k_ecuacion_recta: case k_ecuacion_circunferencia: case k_ecuacion_conica:  // equations
    case k_coordenadas_punto:  // coordinates
    case k_comprobador_paralelismo: case k_comprobador_perpendicularidad:  // properties
    case k_comprobador_pertenencia: case k_comprobador_equidistancia: case k_comprobador_alineacion:
    case k_conica_5_puntos:  // conics
    case k_interseccion:  // intersections
    case k_cuadricula:  // grids
    case k_boton_ocultar_ver: case k_boton_movimiento:  // buttons
    case k_bitmap:  // pictures
    case k_vector:  // vectors
      return;
  }
}
