// What the two kinds of button element do when pressed: show or hide the
// elements they control, or move points onto their targets.
#include <algorithm>

#include "kernel/listas.h"
#include "kernel/posiciones.h"
#include "mainwindow/form1.h"

namespace {

void mueve_a_destino(Documento_orva* d, elem* p, elem* destino) {
  punto P, Q;
  primer_punto(destino, Q);
  switch (p->tipo) {
    case k_punto_libre:
      p->x = Q.x;
      p->y = Q.y;
      return;
    case k_punto_en_elemento: {
      double dist = 0.0;
      p->y2 = parametro_en_objeto(p, dist, Q);
      return;
    }
    case k_punto_interseccion: case k_punto_simetria_central: case k_punto_medio:  // points
    case k_punto_simetria_axial: case k_punto_traslacion: case k_punto_giro: case k_punto_homotetico:
    case k_punto_inverso: case k_punto_desplazado: case k_punto_con_coordenadas: case k_vertice_poligono_regular:
    case k_punto_representado: case k_punto_en_cuadricula:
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
      break;
  }
  // A point fixed by its construction moves with the free points it is
  // built from, all by the same vector.
  primer_punto(p, P);
  const double dx = Q.x - P.x, dy = Q.y - P.y;
  borra_marcas2();
  marca_ascendientes_geom(p);
  for (elem* e = d->primero(); e; e = e->sig)
    if (e->tipo == k_punto_libre && e->numero == 1) {
      e->x += dx;
      e->y += dy;
    }
}

}  // namespace

void TForm1::accion_boton(elem* b, int s) {
  if (!b || b->registro != reg_boton) return;
  boton* B = como<boton>(b);
  const size_t n = std::min(static_cast<size_t>(std::max(B->n_elementos, 0)), B->elementos.size());
  if (b->tipo == k_boton_ocultar_ver) {
    for (size_t i = 0; i < n && i < B->ocultos.size(); ++i)
      if (elem* e = B->elementos[i]) e->visible = s == 1 ? B->ocultos[i] : (B->ocultos[i] == 0 ? 1 : 0);
    return;
  }
  if (b->tipo != k_boton_movimiento) return;
  boton_pulsado = B;
  temporizador_boton->start();
  if (s != 0 || !doc_actual) return;
  // Whole pairs only: an odd last element has no target.
  for (size_t i = 0; i + 1 < n; i += 2) {
    elem* p = B->elementos[i];
    elem* destino = B->elementos[i + 1];
    if (p && destino) mueve_a_destino(doc_actual, p, destino);
  }
}
