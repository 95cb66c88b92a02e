// Recomputation of the point kinds other than free points and intersection
// points: points on elements, images under the transformations, midpoints,
// displaced points, points given by coordinates, vertices of regular polygons
// and points plotted in axes or on a grid.
#include <cmath>

#include "kernel/documento.h"
#include "kernel/recalculo.h"
#include "kernel/recalculo_casos.h"

namespace {

// A locus traced while its driver walks a grid has no parameter that
// could place a point on it.
bool lugar_sobre_cuadricula(const elem* c) {
  const elem* motor = c->padre2;
  return motor && motor->padre1 && motor->padre1->tipo == k_cuadricula;
}

void punto_en_elemento(elem* e) {
  elem* obj = e->padre1;
  if (!definidos(obj)) {
    e->definido = 0;
    return;
  }
  e->definido = 1;
  const int32_t clase = clase_de(obj);
  if (clase < 0) return;
  punto p = pos_de(e);
  switch (static_cast<clase_elemento>(clase)) {
    case clase_recta:
    case clase_semirecta:
      punto_de_parametro_recta(obj, p, e->y2);
      break;
    case clase_segmento:
    case clase_vector:
      punto_de_parametro_segmento(obj, p, e->y2);
      break;
    case clase_poligono:
      punto_de_parametro_poligono(obj, p, e->y2);
      break;
    case clase_circunferencia:
      punto_de_parametro_circunferencia(obj, p, e->y2);
      break;
    case clase_arco:
      p = punto_en_arco_fraccion(obj, e->y2);
      break;
    case clase_conica: {
      // A line pair has parameters only on its two lines, [0, 1) and [2, 3).
      const int32_t t = como<conica>(obj)->tipo_conica;
      if ((t == 4 || t == 5) && e->y2 > 3.0) e->y2 = 2.5;
      punto_de_parametro_conica(obj, p, e->y2);
      break;
    }
    case clase_lugar_geometrico: {
      if (lugar_sobre_cuadricula(obj)) {
        e->definido = 0;
        return;
      }
      int ok = 0;
      if (obj->tipo == k_representacion_funcion) {
        punto f;
        ok = evalua_muestra(como<curva>(obj), p, f, e->y2);
      } else {
        ok = posicion_en_lugar(como<curva>(obj), p, e->y2);
      }
      if (!ok) {
        e->definido = 0;
        return;
      }
      break;
    }
    case clase_punto:
    case clase_angulo:
    case clase_texto:
    case clase_nombre:
    case clase_numero:
    case clase_funcion:
    case clase_ejes:
    case clase_tabla:
    case clase_ecuacion:
    case clase_coordenadas:
    case clase_propiedad:
    case clase_interseccion:
    case clase_cuadricula:
    case clase_boton:
    case clase_bitmap:
      // Nothing to place on: the point stays where it was.
      return;
  }
  pon_pos(e, p);
}

void simetria_axial(elem* e) {
  const punto P = pos_de(e->padre1);
  const segmento eje = tramo_de(e->padre2);
  segmento normal;
  punto F;
  // An axis without two distinct points has no perpendicular and no image.
  if (!perpendicular(P, eje, normal) || !corta_rectas(eje, normal, F)) {
    e->definido = 0;
    return;
  }
  pon_pos(e, punto_a_distancia(P, F, 2.0 * distancia(P, F)));
  e->definido = 1;
}

void traslacion(elem* e) {
  const punto P = pos_de(e->padre1);
  const punto A = pos_de(e->padre2);
  const punto B = pos_de(e->padre3);
  segmento par;
  // A vector whose two points coincide moves nothing.
  if (paralela(P, {A, B}, par))
    pon_pos(e, punto_a_distancia(P, par.p2, distancia(A, B)));
  else
    pon_pos(e, P);
  e->definido = 1;
}

void punto_inverso_en(elem* e) {
  const elem* c = e->padre1;
  const punto C = pos_de(c);
  const double r2 = std::pow(distancia(C, pos2_de(c)), 2.0);
  punto q;
  if (!punto_inverso(C, pos_de(e->padre2), r2, q)) {
    e->definido = 0;
    return;
  }
  pon_pos(e, q);
  e->definido = 1;
}

void desplazado(elem* e) {
  elem* dir = e->padre2;
  const int32_t clase = clase_de(dir);
  const bool recto = clase == clase_recta || clase == clase_semirecta || clase == clase_vector;
  const bool atendida = recto || clase == clase_punto || clase == clase_circunferencia;
  if (!atendida) return;
  if (!definidos(e->padre1, dir, e->padre3) || sin_valor_numero(e->padre3)) {
    e->definido = 0;
    return;
  }
  const double n = e->padre3->x;
  double d = n * doc_actual->pixeles_unidad;
  // Along an axis the distance is measured in that axis' own units.
  if ((dir->tipo == k_eje_x || dir->tipo == k_eje_y) && dir->padre2 &&
      dir->padre2->tipo == k_ejes_coordenadas) {
    const ejes* a = como<ejes>(dir->padre2);
    d = n * (dir->tipo == k_eje_x ? a->unidad_x : a->unidad_y);
  }
  const punto P = pos_de(e->padre1);
  if (clase == clase_punto) {
    const punto Q = pos_de(dir);
    if (distancia(P, Q) < 0.0001) {
      e->definido = 0;
      return;
    }
    pon_pos(e, punto_a_distancia(P, Q, d));
  } else if (recto) {
    const punto A = pos_de(dir);
    const punto B = pos2_de(dir);
    if (distancia(A, B) < 0.0001) {
      e->definido = 0;
      return;
    }
    pon_pos(e, punto_a_distancia(P, {P.x + (B.x - A.x), P.y + (B.y - A.y)}, d));
  } else {
    // Travels the distance along the circle through P: an angle about the
    // centre. P at the centre divides by zero and leaves the point undefined.
    const punto C = dir->padre1 ? pos_de(dir->padre1) : pos_de(dir);
    const double giro = doc_actual->pixeles_unidad * n / distancia(C, P);
    pon_pos(e, gira_punto(C, P, giro));
  }
  e->definido = 1;
}

void con_coordenadas(elem* e) {
  const elem* nu = e->padre1;
  const elem* nv = e->padre2;
  const elem* ej = e->padre3;
  if (!definidos(nu, nv, ej) || sin_valor_numero(nu) || sin_valor_numero(nv) ||
      ej->tipo != k_ejes_coordenadas || !ej->padre1) {
    e->definido = 0;
    return;
  }
  const ejes* a = como<ejes>(ej);
  double u = nu->x;
  double v = nv->x;
  if (doc_actual->sistema_coord == 1) {
    const double t = a_radianes(v);
    const double r = u;
    u = r * std::cos(t);
    v = r * std::sin(t);
  }
  const punto O = pos_de(a->padre1);
  pon_pos(e, {O.x + u * a->unidad_x, O.y + v * a->unidad_y});
  e->definido = 1;
}

// Plotted in the axes ej at the element's own coordinates (x2, y2). Axes that
// are undefined leave the point exactly as it was.
void en_ejes(elem* e, const elem* ej) {
  if (!ej || !ej->definido || ej->tipo != k_ejes_coordenadas || !ej->padre1) return;
  const ejes* a = como<ejes>(ej);
  const punto O = pos_de(a->padre1);
  pon_pos(e, {O.x + e->x2 * a->unidad_x, O.y + e->y2 * a->unidad_y});
  e->definido = 1;
}

// Defines e at p when every parent the kind uses is defined.
void si_definidos(elem* e, bool ok, punto p) {
  if (!ok) {
    e->definido = 0;
    return;
  }
  pon_pos(e, p);
  e->definido = 1;
}

}  // namespace

void recalcula_punto(elem* e) {
  elem* a = e->padre1;
  elem* b = e->padre2;
  elem* c = e->padre3;
  switch (e->tipo) {
    case k_punto_en_elemento:
      punto_en_elemento(e);
      return;
    case k_punto_simetria_central:
      if (definidos(a, b)) si_definidos(e, true, simetrico_central(pos_de(a), pos_de(b)));
      else e->definido = 0;
      return;
    case k_punto_medio:
      if (definidos(a, b)) si_definidos(e, true, punto_medio(pos_de(a), pos_de(b)));
      else e->definido = 0;
      return;
    case k_punto_simetria_axial:
      if (definidos(a, b)) simetria_axial(e);
      else e->definido = 0;
      return;
    case k_punto_traslacion:
      if (definidos(a, b, c)) traslacion(e);
      else e->definido = 0;
      return;
    case k_punto_giro:
      if (definidos(a, b, c) && !sin_valor_numero(c))
        si_definidos(e, true, gira_punto(pos_de(b), pos_de(a), a_radianes(c->x)));
      else
        e->definido = 0;
      return;
    case k_punto_homotetico:
      if (definidos(a, b, c) && !sin_valor_numero(c))
        si_definidos(e, true, punto_homotetico(pos_de(b), pos_de(a), c->x));
      else
        e->definido = 0;
      return;
    case k_punto_inverso:
      if (definidos(a, b)) punto_inverso_en(e);
      else e->definido = 0;
      return;
    case k_punto_desplazado:
      if (b) desplazado(e);
      else e->definido = 0;
      return;
    case k_punto_con_coordenadas:
      con_coordenadas(e);
      return;
    case k_vertice_poligono_regular:
      if (definidos(a, b)) si_definidos(e, true, gira_punto(pos_de(a), pos_de(b), e->y2));
      else e->definido = 0;
      return;
    case k_punto_representado:
      en_ejes(e, a);
      return;
    case k_punto_en_cuadricula:
      if (a && a->definido) en_ejes(e, a->padre1);
      return;
    case k_punto_libre: case k_punto_interseccion:  // points
    case k_recta_por_punto: case k_recta_por_2_puntos: case k_recta_paralela: case k_recta_perpendicular:  // lines
    case k_bisectriz: case k_mediatriz: case k_eje_x: case k_eje_y:
    case k_semirecta_por_punto: case k_semirecta_por_2_puntos:  // rays
    case k_segmento: case k_lado_poligono:  // segments
    case k_poligono:  // polygons
    case k_circunferencia_centro: case k_circunferencia_centro_punto: case k_circunferencia_radio_centro:  // circles
    case k_arco_3_puntos:  // arcs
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
    case k_vector:  // vectors
      return;
  }
}
