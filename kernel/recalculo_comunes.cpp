// Points that two elements share by construction. An intersection point must
// never collapse onto such a point: when a line passes through a point of a
// circle, its intersection points with that circle sit at the other crossing.
#include <algorithm>

#include "kernel/recalculo.h"
#include "kernel/recalculo_casos.h"

int esta_en(const elem* p, const elem* obj) {
  if (!p || !obj) return 0;
  if (p->tipo == k_punto_en_elemento && p->padre1 == obj) return 1;
  if (p->tipo == k_punto_interseccion && (p->padre1 == obj || p->padre2 == obj)) return 1;
  switch (obj->tipo) {
    case k_conica_5_puntos:
      for (const elem* q : como<conica>(obj)->puntos5)
        if (q == p) return 1;
      return 0;
    case k_recta_por_punto:
    case k_semirecta_por_punto:
    case k_eje_x:
    case k_eje_y:
      return obj->padre1 == p;
    case k_recta_por_2_puntos:
    case k_semirecta_por_2_puntos:
    case k_segmento:
    case k_lado_poligono:
    case k_vector:
      return obj->padre1 == p || obj->padre2 == p;
    case k_recta_paralela:
    case k_recta_perpendicular:
    case k_bisectriz:
    case k_circunferencia_centro_punto:
      return obj->padre2 == p;
    case k_arco_3_puntos:
      return obj->padre1 == p || obj->padre2 == p || obj->padre3 == p;
    case k_punto_libre: case k_punto_en_elemento: case k_punto_interseccion: case k_punto_simetria_central:  // points
    case k_punto_medio: case k_punto_simetria_axial: case k_punto_traslacion: case k_punto_giro:
    case k_punto_homotetico: case k_punto_inverso: case k_punto_desplazado: case k_punto_con_coordenadas:
    case k_vertice_poligono_regular: case k_punto_representado: case k_punto_en_cuadricula:
    case k_mediatriz:  // lines
    case k_poligono:  // polygons
    case k_circunferencia_centro: case k_circunferencia_radio_centro:  // circles
    case k_angulo:  // angles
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
    case k_interseccion:  // intersections
    case k_cuadricula:  // grids
    case k_boton_ocultar_ver: case k_boton_movimiento:  // buttons
    case k_bitmap:  // pictures
      break;
  }
  return 0;
}

int puntos_definidos_en(const elem* obj, const elem* otro, punto& q1, punto& q2) {
  if (!obj) return 0;
  bool en1 = false;
  bool en2 = false;
  punto s1;
  punto s2;
  auto prueba = [&](const elem* p, bool& en, punto& s) {
    if (p && esta_en(p, otro)) {
      en = true;
      s = pos_de(p);
    }
  };
  switch (obj->tipo) {
    case k_recta_por_punto:
    case k_semirecta_por_punto:
    case k_eje_x:
    case k_eje_y:
      prueba(obj->padre1, en1, s1);
      break;
    case k_recta_por_2_puntos:
    case k_semirecta_por_2_puntos:
    case k_segmento:
    case k_lado_poligono:
    case k_vector:
      prueba(obj->padre1, en1, s1);
      prueba(obj->padre2, en2, s2);
      break;
    case k_recta_paralela:
    case k_recta_perpendicular:
    case k_bisectriz:
    case k_circunferencia_centro_punto:
      prueba(obj->padre2, en2, s2);
      break;
    case k_arco_3_puntos:
      prueba(obj->padre1, en1, s1);
      prueba(obj->padre2, en2, s2);
      if (!en1) prueba(obj->padre3, en1, s1);
      else if (!en2) prueba(obj->padre3, en2, s2);
      break;
    case k_punto_libre: case k_punto_en_elemento: case k_punto_interseccion: case k_punto_simetria_central:  // points
    case k_punto_medio: case k_punto_simetria_axial: case k_punto_traslacion: case k_punto_giro:
    case k_punto_homotetico: case k_punto_inverso: case k_punto_desplazado: case k_punto_con_coordenadas:
    case k_vertice_poligono_regular: case k_punto_representado: case k_punto_en_cuadricula:
    case k_mediatriz:  // lines
    case k_poligono:  // polygons
    case k_circunferencia_centro: case k_circunferencia_radio_centro:  // circles
    case k_angulo:  // angles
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
      return 0;
  }
  if (en1 && en2) {
    q1 = s1;
    q2 = s2;
    return 2;
  }
  if (en1 || en2) {
    q1 = en1 ? s1 : s2;
    return 1;
  }
  return 0;
}

int puntos_comunes(const elem* a, const elem* b, punto& q1, punto& q2) {
  int c1 = puntos_definidos_en(a, b, q1, q2);
  if (c1 == 2) return 2;
  punto t1;
  punto t2;
  const int c2 = puntos_definidos_en(b, a, t1, t2);
  if (c1 == 0 && c2 > 0) {
    q1 = t1;
    q2 = t2;
  }
  if (c1 == 1 && c2 == 1 && t1.x != q1.x) {
    // Points with equal x count as one: the two lists named the same point.
    q2 = t1;
    c1 = 2;
  }
  if (c1 == 1 && c2 == 2) {
    q1 = t1;
    q2 = t2;
  }
  return std::max(c1, c2);
}
