#include "dialogs/animacion.h"

#include <algorithm>
#include <cmath>

#include "drawing/redibujo.h"
#include "drawing/redibujo_movimiento.h"
#include "kernel/constantes.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "kernel/primitivas.h"
#include "mainwindow/vista_form1.h"

namespace {

void invierte(animacion& a) { a.sentido = a.sentido == 0 ? 1 : 0; }

punto pos(const elem* e) { return {e->x, e->y}; }
punto pos2(const elem* e) { return {e->x2, e->y2}; }

// Where a rule clamps at an end of its range it also turns the entry round.
void limita(double& v, double arriba, double abajo, animacion& a, double pon_arriba, double pon_abajo) {
  if (v > arriba) {
    v = pon_arriba;
    invierte(a);
  } else if (v < abajo) {
    v = pon_abajo;
    invierte(a);
  }
}

// The object a point on an element runs along. A point on a locus runs with
// the locus's outermost driver, so it takes the rule of the object that
// driver lies on.
elem* objeto_de(const elem* e) {
  elem* o = e->padre1;
  if (o && o->tipo == k_lugar_geometrico) {
    const elem* m = punto_motor(o);
    o = m ? m->padre1 : nullptr;
  }
  return o;
}

// The plotted range of a function graph in world units, 0 when it cannot be
// measured.
double longitud_grafica(const elem* o) {
  if (o->tipo != k_representacion_funcion) return 0.0;
  const elem* f = o->padre1;
  const elem* e = o->padre2;
  if (!f || !e || e->registro != reg_ejes) return 0.0;
  const ejes* x = como<ejes>(e);
  const double u = f->subtipo == 2 ? x->unidad_y : x->unidad_x;
  return std::fabs((o->x2 - o->y) * u);
}

void sobre_objeto(elem* e, animacion& a, double d) {
  const elem* o = objeto_de(e);
  if (!o) return;
  double& t = e->y2;
  switch (clase_de(o)) {
    case clase_recta:
    case clase_semirecta: {
      const double abajo = clase_de(o) == clase_recta ? -999.0 : 0.0;
      if (o->tipo == k_recta_por_2_puntos || o->tipo == k_semirecta_por_2_puntos) {
        // The parameter counts lengths of the defining segment: the limits
        // stay 999 world units either side of the first point.
        const double L = distancia(pos(o), pos2(o));
        if (!(L > 0.0)) return;
        t += d / L;
        limita(t, 999.0 / L, abajo / L, a, 999.0 / L, abajo / L);
      } else {
        t += d;
        limita(t, 999.0, abajo, a, 999.0, abajo);
      }
      return;
    }
    case clase_segmento:
    case clase_vector: {
      const double L = distancia(pos(o), pos2(o));
      if (!(L > 0.0)) return;
      t += d / L;
      limita(t, 1.0, 0.0, a, 0.9999, 0.0001);
      return;
    }
    case clase_poligono: {
      if (o->registro != reg_poligono) return;
      const poligono* p = como<poligono>(o);
      const int n = std::min<int>(p->n_lados, static_cast<int>(p->lados.size()));
      if (n <= 0) return;
      const double w = std::trunc(t);
      int k = 0;
      if (w >= n - 1) k = n - 1;
      else if (w > 0) k = static_cast<int>(w);
      const elem& lado = p->lados[static_cast<size_t>(k)];
      const double L = distancia(pos(&lado), pos2(&lado));
      if (!(L > 0.0)) return;
      t += d / L;
      // Round and round: past one end it goes on from the other.
      if (t > n) t = 0.0001;
      else if (t < 0.0) t = n - 0.0001;
      return;
    }
    case clase_circunferencia: {
      const double L = distancia(pos(o), pos2(o));
      if (!(L > 0.0)) return;
      t += d / L;
      if (std::fabs(t) > 2 * pi) t = 0.0001;
      return;
    }
    case clase_arco: {
      double l = 0.0;
      longitud_arco_elemento(o, l);
      const double L = l * (doc_actual ? doc_actual->pixeles_unidad : 1);
      if (!(L > 0.0)) return;
      t += d / L;
      limita(t, 1.0, 0.0, a, 0.9999, 0.0001);
      return;
    }
    case clase_conica:
      // In samples, whatever the conic's size.
      t += 0.1 * d;
      if (t > 119.0) t = 0.0;
      else if (t < 0.0) t = 119.0;
      return;
    case clase_lugar_geometrico: {
      const double L = longitud_grafica(o);
      if (!(L > 0.0)) return;
      t += d / L;
      limita(t, 1.0, 0.0, a, 1.0, 0.0);
      return;
    }
    case clase_punto: case clase_angulo: case clase_texto: case clase_nombre: case clase_numero:
    case clase_funcion: case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas:
    case clase_propiedad: case clase_interseccion: case clase_cuadricula: case clase_boton:
    case clase_bitmap:
      return;
  }
}

}  // namespace

void avanza_elemento(animacion& a) {
  elem* e = a.elemento;
  if (!e) return;
  double s = 0.1 * a.velocidad;
  if (a.sentido) s = -s;
  const double d = s * std::fabs(s);
  switch (e->tipo) {
    case k_punto_en_elemento:
      sobre_objeto(e, a, d);
      return;
    case k_recta_por_punto:
    case k_semirecta_por_punto: {
      const punto P = pos(e);
      const punto R = punto_a_distancia(P, pos2(e), 100.0);
      const punto Q = gira_punto(P, R, 0.01 * d);
      e->x2 = Q.x;
      e->y2 = Q.y;
      return;
    }
    case k_circunferencia_centro: {
      const punto C = pos(e);
      double r = distancia(C, pos2(e)) + d;
      if (r < 0.0) {
        r = 0.0;
        invierte(a);
      } else if (r > 999.0) {
        r = 999.0;
        invierte(a);
      }
      const punto Q = punto_a_distancia(C, pos2(e), r);
      e->x2 = Q.x;
      e->y2 = Q.y;
      return;
    }
    case k_parametro: {
      if (e->registro != reg_parametro) return;
      const parametro* p = como<parametro>(e);
      const double ea = p->minimo, eb = p->maximo;
      double& x = e->x;
      x += d * std::fabs(eb - ea) / 999.0;
      // The range may be given either way round.
      if (ea < eb) limita(x, eb, ea, a, eb, ea);
      else limita(x, ea, eb, a, ea, eb);
      return;
    }
    case k_punto_libre: case k_punto_interseccion: case k_punto_simetria_central: case k_punto_medio:  // points
    case k_punto_simetria_axial: case k_punto_traslacion: case k_punto_giro: case k_punto_homotetico:
    case k_punto_inverso: case k_punto_desplazado: case k_punto_con_coordenadas: case k_vertice_poligono_regular:
    case k_punto_representado: case k_punto_en_cuadricula:
    case k_recta_por_2_puntos: case k_recta_paralela: case k_recta_perpendicular: case k_bisectriz:  // lines
    case k_mediatriz: case k_eje_x: case k_eje_y:
    case k_semirecta_por_2_puntos:  // rays
    case k_segmento: case k_lado_poligono:  // segments
    case k_poligono:  // polygons
    case k_circunferencia_centro_punto: case k_circunferencia_radio_centro:  // circles
    case k_arco_3_puntos:  // arcs
    case k_angulo:  // angles
    case k_lugar_geometrico: case k_representacion_funcion:  // loci
    case k_texto:  // texts
    case k_nombre:  // names
    case k_distancia_puntos: case k_distancia_punto_recta: case k_longitud_segmento:  // numbers
    case k_longitud_circunferencia: case k_longitud_arco: case k_perimetro_poligono: case k_area_circunferencia:
    case k_area_poligono: case k_valor_angulo: case k_calculo: case k_coordenada_x: case k_coordenada_y:
    case k_pendiente: case k_proporcion:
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

void paso_animacion() {
  Documento_orva* d = doc_actual;
  if (!d || !d->animaciones[0].elemento) return;
  d->modificado = 1;
  for (int i = 0; i < max_animaciones && d->animaciones[i].elemento; ++i)
    if (d->animaciones[i].en_marcha) avanza_elemento(d->animaciones[i]);
  if (datos_form1->plano_abierto || !bitmap_dibujo) return;
  // The figure moves as in a drag: quick strokes, so that a large figure
  // keeps the pace.
  struct en_curso {
    en_curso() { animacion_en_curso = 1; }
    ~en_curso() { animacion_en_curso = 0; }
  } tick;
  recalcula_dibuja_y_repinta(1);
}
