/*
 * Measures a slope, snaps a world position to a grid node, and scales or shifts elements by
 * rewriting their stored fields. The three moving functions walk a linked list and touch only data
 * that an element holds itself: free positions, label positions, distance parameters and axis
 * units. Derived geometry keeps its old values until the caller recomputes it. All shifts go
 * through suma_vector, and the arrow keys add a marking pass so that parents shared by selected
 * elements move just once.
 */
#include "kernel/pendiente.h"

#include <cmath>

#include "kernel/documento.h"
#include "kernel/listas.h"
#include "kernel/posiciones.h"
#include "kernel/primitivas.h"
#include "kernel/listas.h"
#include "platform/guarda_fp.h"

namespace {

punto posicion(const elem* e) { return e ? punto{e->x, e->y} : punto{}; }

// The nearest whole number, halves toward zero: 2.5 -> 2, -2.5 -> -2.
double mas_proximo(double v) {
  const double w = std::trunc(v);
  if (std::fabs(v - w) <= 0.5) return w;
  // The step away from zero is taken on the magnitude and v's sign is put back after: -2.7
  // truncates to -2, and 2 + 1 gives -3.
  return std::copysign(std::fabs(w) + 1.0, v);
}

void mueve(double& x, double& y, punto A, punto B) {
  const punto p = suma_vector({x, y}, A, B);
  x = p.x;
  y = p.y;
}

}  // namespace

int pendiente(double& m, segmento S) {
  // The slope measure must give a value or say it has none; a fault here is
  // caught, and the caller's flags are as they were when it returns.
  plataforma::guarda_fp g;
  double x1 = S.p1.x, y1 = S.p1.y, x2 = S.p2.x, y2 = S.p2.y;
  plataforma::fp_lava(x1);
  plataforma::fp_lava(y1);
  plataforma::fp_lava(x2);
  plataforma::fp_lava(y2);
  const double dx = x2 - x1;
  plataforma::fp_fija(dx);
  if (dx == 0.0) return 0;
  const double r = (y2 - y1) / dx;
  plataforma::fp_fija(r);
  // The quotient can overflow although dx is not zero, so m is assigned only after this test and
  // the caller keeps its earlier value on failure.
  if (g.fallo() || !std::isfinite(r)) return 0;
  m = r;
  return 1;
}

punto ajusta_a_cuadricula(const elem* cuadricula, punto& out, punto P) {
  const elem* e = cuadricula ? cuadricula->padre1 : nullptr;
  // Without a grid that hangs from axes, out goes back as it came in, so the caller must set it
  // beforehand.
  if (!e || e->registro != reg_ejes) return out;
  const ejes* a = como<ejes>(e);
  const punto O = posicion(a->padre1);
  const double ux = a->unidad_x, uy = a->unidad_y;
  const double px = paso_escala(ux), py = paso_escala(uy);
  if (!doc_actual || doc_actual->sistema_coord == 0) {
    // Distance from the origin in grid steps. With a unit of 40, a step of 0.5 and P.x 70 to the
    // right of O.x, ga is 3.5, which rounds to 3 and gives coordinate 1.5.
    const double ga = (P.x - O.x) / ux / px;
    const double gb = (P.y - O.y) / uy / py;
    out = {mas_proximo(ga) * px, mas_proximo(gb) * py};
    return out;
  }
  // Polar grid: u and v count grid steps along each axis, so the rings lie at whole values of r.
  const double u = (P.x - O.x) / (px * ux);
  const double v = (P.y - O.y) / (py * uy);
  const double r = std::sqrt(u * u + v * v);
  double phi = 0.0;
  if (u != 0.0) phi = std::atan(v / u);
  else if (v != 0.0) phi = std::copysign(pi / 2.0, v);
  // Nodes on the circle of P no more than 60 world units apart, as the grid
  // is drawn. The loop ends: theta shrinks to 0 (or r is not finite).
  double theta = pi / 6.0;
  while (r * ux * px * theta > 60.0) theta /= 2.0;
  double R = mas_proximo(r);
  // The angle snaps to a multiple of theta. On a ring 200 world units out, pi/6 spans about 105
  // units and is halved to pi/12, about 52, so the nodes stand 15 degrees apart.
  const double Phi = mas_proximo(phi / theta) * theta;
  // The arc tangent only reaches the right half-plane.
  if (u < 0.0) R = -R;
  out = {R * std::cos(Phi) * px, R * std::sin(Phi) * py};
  return out;
}

void escala_figura(punto C, double k) {
  if (!doc_actual) return;
  // Written as a negated comparison so that a NaN ratio also ends up at the minimum.
  if (!(k >= razon_minima_escala)) k = razon_minima_escala;
  for (elem* e = doc_actual->lista_elementos.primero; e; e = e->sig) {
    switch (e->tipo) {
      case k_punto_libre: {
        // A free point stays on its ray from C, at k times its former distance.
        const punto P = punto_a_distancia(C, {e->x, e->y}, k * distancia(C, {e->x, e->y}));
        e->x = P.x;
        e->y = P.y;
        break;
      }
      case k_circunferencia_centro:
        // Only the offset of the second point from (x, y) is stretched: x = 10, x2 = 14 and k = 2
        // give x2 = 18. The first point is not changed here.
        e->x2 = e->x + k * (e->x2 - e->x);
        e->y2 = e->y + k * (e->y2 - e->y);
        break;
      case k_punto_en_elemento:
        // Only parameters that are distances scale; ratios and angles keep.
        if (e->padre1) switch (e->padre1->tipo) {
            case k_recta_por_punto: case k_semirecta_por_punto: case k_recta_paralela:
            case k_recta_perpendicular: case k_bisectriz: case k_mediatriz: case k_eje_x:
            case k_eje_y:
              // On these lines parametro_en_recta and its ray counterpart return a plain distance
              // from the first point. For lines and rays through two points they divide by the
              // distance between the points, so that parameter survives scaling and those types
              // are left out.
              e->y2 *= k;
              break;
            default:
              break;
          }
        break;
      case k_ejes_coordenadas:
        if (e->registro == reg_ejes) {
          // The units grow with the figure, so an element placed by its coordinates keeps the same
          // coordinates after the scaling.
          como<ejes>(e)->unidad_x *= k;
          como<ejes>(e)->unidad_y *= k;
        }
        break;
      case k_nombre: {
        const int32_t c = clase_de(e->padre1);
        // On a line or ray the name's y2 is scaled like a distance; names of other classes keep
        // theirs.
        if (c == clase_recta || c == clase_semirecta) e->y2 *= k;
        break;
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
      case k_circunferencia_centro_punto: case k_circunferencia_radio_centro:  // circles
      case k_arco_3_puntos:  // arcs
      case k_angulo:  // angles
      case k_lugar_geometrico: case k_representacion_funcion:  // loci
      case k_texto:  // texts
      case k_distancia_puntos: case k_distancia_punto_recta: case k_longitud_segmento:  // numbers
      case k_longitud_circunferencia: case k_longitud_arco: case k_perimetro_poligono: case k_area_circunferencia:
      case k_area_poligono: case k_valor_angulo: case k_calculo: case k_coordenada_x: case k_coordenada_y:
      case k_pendiente: case k_parametro: case k_proporcion:
      case k_funcion:  // functions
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
        // Nothing is scaled for the types listed above; a new type that stores a length of its own
        // needs a case before this list.
        break;
    }
  }
}

punto suma_vector(punto P, punto A, punto B) { return {P.x + (B.x - A.x), P.y + (B.y - A.y)}; }

void traslada_elementos(elem* primero, punto A, punto B) {
  for (elem* e = primero; e; e = e->sig) {
    const int32_t c = clase_de(e);
    // A negative class has no enumerator to be cast to, so such an element is skipped.
    if (c < 0) continue;
    switch (static_cast<clase_elemento>(c)) {
      case clase_punto:
        // Other kinds of point are left alone here: shifting them as well as their parents would
        // count the move twice.
        if (e->tipo == k_punto_libre) mueve(e->x, e->y, A, B);
        break;
      case clase_texto: case clase_bitmap:
        mueve(e->x, e->y, A, B);
        break;
      case clase_nombre:
        if (e->registro == reg_nombre) {
          nombre* n = como<nombre>(e);
          // A name is shifted through its anchor, not through x and y as texts and pictures are.
          mueve(n->ancla_x, n->ancla_y, A, B);
        }
        break;
      case clase_numero: case clase_funcion: case clase_tabla: case clase_ecuacion:
      case clase_coordenadas: case clase_propiedad: case clase_boton:
        // These classes are shifted by x2 and y2, the same pair mueve_con_flechas changes for
        // them.
        mueve(e->x2, e->y2, A, B);
        break;
      // Everything else follows its parents when recomputed.
      case clase_recta: case clase_semirecta: case clase_segmento: case clase_poligono:
      case clase_circunferencia: case clase_arco: case clase_angulo: case clase_lugar_geometrico:
      case clase_ejes: case clase_conica: case clase_interseccion: case clase_cuadricula:
      case clase_vector:
        break;
    }
  }
}

void mueve_con_flechas(int tecla, int con_ctrl) {
  if (!doc_actual) return;
  const double paso = con_ctrl ? 3.0 : 1.0;
  punto d{0.0, 0.0};
  switch (tecla) {
    case tecla_izquierda: d.x = -paso; break;
    case tecla_derecha: d.x = paso; break;
    case tecla_arriba: d.y = paso; break;  // y grows upwards
    case tecla_abajo: d.y = -paso; break;
    default: return;
  }
  // With O at the origin, B - A in suma_vector is simply d.
  const punto O{0.0, 0.0};
  // Has to come before the loop, because the last pass moves free points whose numero is 1 and a
  // mark left from earlier would drag along a point unrelated to the selection.
  borra_marcas2();
  for (elem* e = doc_actual->lista_elementos.primero; e; e = e->sig) {
    if (!e->seleccionado) continue;
    if (e->tipo == k_punto_libre || e->tipo == k_texto || e->tipo == k_bitmap) {
      mueve(e->x, e->y, O, d);
    } else if (tiene_texto(e) && e->tipo != k_nombre && e->tipo != k_coordenadas_punto) {
      mueve(e->x2, e->y2, O, d);
    } else if (e->tipo == k_punto_en_elemento) {
      double dist = 0.0;
      // The shifted position is projected back onto the parent object and only the parameter is
      // stored, so the point slides along it. The distance to the mouse position is not needed.
      e->y2 = parametro_en_objeto(e, dist, suma_vector({e->x, e->y}, O, d));
    } else {
      // Selected names and point coordinates also arrive here, since the text branch excludes
      // them: they move by way of the free points they depend on.
      marca_ascendientes_geom(e);
    }
  }
  // The free points that the other selected elements stand on move once
  // each, however many of those elements reach them.
  for (elem* e = doc_actual->lista_elementos.primero; e; e = e->sig)
    if (e->tipo == k_punto_libre && !e->seleccionado && e->numero == 1) mueve(e->x, e->y, O, d);
}
