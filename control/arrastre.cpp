// The start of a drag and its move step: a free element follows the cursor by
// its own rule, anything else is dragged through its free ancestors, and only
// what moved and what depends on it is recomputed.
#include "control/arrastre.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "control/controlador.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "drawing/colocacion.h"
#include "drawing/redibujo.h"
#include "drawing/redibujo_movimiento.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/interseccion.h"
#include "kernel/listas.h"
#include "kernel/modos.h"
#include "kernel/pendiente.h"
#include "kernel/posiciones.h"
#include "platform/lienzo.h"

namespace {

// The antialiased steps in a row of this drag that overran the time the
// drag allows a step.
int pasos_lentos = 0;

elem* cabeza() { return doc_actual ? doc_actual->lista_elementos.primero : nullptr; }

punto pos(const elem* e) { return {e->x, e->y}; }
punto pos2(const elem* e) { return {e->x2, e->y2}; }
punto resta(punto a, punto b) { return {a.x - b.x, a.y - b.y}; }
punto suma(punto a, punto b) { return {a.x + b.x, a.y + b.y}; }
punto desp() { return {desp_arrastre[0], desp_arrastre[1]}; }
void pon_desp(punto W0, punto ref) {
  pon_finito(desp_arrastre[0], W0.x - ref.x);
  pon_finito(desp_arrastre[1], W0.y - ref.y);
}

// Free points, texts and pictures move by their own (x, y).
bool se_traslada_por_xy(const elem* e) {
  return e->tipo == k_punto_libre || e->tipo == k_texto || e->tipo == k_bitmap;
}
punto referencia(const elem* e) { return se_traslada_por_xy(e) ? pos(e) : pos2(e); }

void marca(elem* e) {
  if (e) e->marca = 1;
}
void marca_con_descendientes(elem* e) {
  if (!e) return;
  e->marca = 1;
  marca_descendientes(e);
}

void desplaza(elem* e, punto V) {
  if (e) pon_punto(e->x, e->y, suma(pos(e), V));
}

// Step 5 of the start: E moves by itself.
void marca_propia(elem* E, punto W0) {
  elem* P1 = E->padre1;
  if (es_clase_texto(E)) {
    marca(E);
    pon_desp(W0, pos2(E));
    return;
  }
  switch (E->tipo) {
    case k_recta_por_2_puntos:
    case k_semirecta_por_2_puntos:
    case k_segmento:
    case k_circunferencia_centro_punto:
    case k_vector:
    case k_arco_3_puntos:
      marca_con_descendientes(P1);
      marca_con_descendientes(E->padre2);
      if (E->tipo == k_arco_3_puntos) marca_con_descendientes(E->padre3);
      if (P1) pon_desp(W0, pos(P1));
      return;
    case k_ejes_coordenadas:
      marca_con_descendientes(P1);
      if (P1) pon_desp(W0, pos(P1));
      return;
    case k_texto:
      marca(E);
      pon_desp(W0, pos(E));
      return;
    case k_nombre:
      marca(E);
      if (E->registro == reg_nombre) pon_desp(W0, {como<nombre>(E)->ancla_x, como<nombre>(E)->ancla_y});
      return;
    case k_conica_5_puntos:
      if (E->registro == reg_conica) {
        conica* k = como<conica>(E);
        for (elem* p : k->puntos5) marca_con_descendientes(p);
        if (k->puntos5[0]) pon_desp(W0, pos(k->puntos5[0]));
      }
      return;
    case k_vertice_poligono_regular:
      marca_con_descendientes(P1);
      marca_con_descendientes(E->padre2);
      return;
    case k_bitmap:
      marca(E);
      if (P1 && clase_de(P1) == clase_punto) {
        marca_con_descendientes(P1);
        pon_desp(W0, pos(P1));
      } else {
        pon_desp(W0, pos(E));
      }
      return;
    case k_punto_libre: case k_punto_en_elemento: case k_punto_interseccion: case k_punto_simetria_central:  // points
    case k_punto_medio: case k_punto_simetria_axial: case k_punto_traslacion: case k_punto_giro:
    case k_punto_homotetico: case k_punto_inverso: case k_punto_desplazado: case k_punto_con_coordenadas:
    case k_punto_representado: case k_punto_en_cuadricula:
    case k_recta_por_punto: case k_recta_paralela: case k_recta_perpendicular: case k_bisectriz:  // lines
    case k_mediatriz: case k_eje_x: case k_eje_y:
    case k_semirecta_por_punto:  // rays
    case k_lado_poligono:  // segments
    case k_poligono:  // polygons
    case k_circunferencia_centro: case k_circunferencia_radio_centro:  // circles
    case k_angulo:  // angles
    case k_lugar_geometrico: case k_representacion_funcion:  // loci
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
    case k_interseccion:  // intersections
    case k_cuadricula:  // grids
    case k_boton_ocultar_ver: case k_boton_movimiento:  // buttons
      // Free points, points on objects, lines and rays through a point,
      // circles by radius, angle marks, grid points and traced points.
      marca_con_descendientes(E);
      return;
  }
}

// Step 6 of the start: the free ancestors, or the whole selection, are
// translated together.
void marca_traslacion(elem* E, punto W0) {
  mueve_seleccion = 0;
  borra_marcas2();
  if (E->seleccionado) {
    for (elem* S = cabeza(); S; S = S->sig) {
      if (!S->seleccionado) continue;
      const bool propio = tiene_texto(S) || S->tipo == k_texto || S->tipo == k_bitmap;
      if (!propio || (S->tipo == k_bitmap && S->padre1)) marca_ascendientes_geom(S);
      else S->numero = 1;
      if (S->tipo == k_punto_libre) S->numero = 1;
    }
  } else {
    marca_ascendientes_geom(E);
  }
  for (elem* e = cabeza(); e; e = e->sig)
    if (e->numero == 1 &&
        (se_traslada_por_xy(e) || (E->seleccionado && es_clase_texto(e) && e->subtipo2 != texto_sujeto)))
      e->marca = 1;
  if (elem* F = primer_marcado()) pon_desp(W0, referencia(F));
  else desp_arrastre[0] = desp_arrastre[1] = 0.0;
  borra_marcas2();
}

// Algorithm 3: what is marked keeps its offsets, the first marked element's
// reference point landing on W - D.
int traslada_marcados(punto W) {
  elem* F = primer_marcado();
  if (!F) return 0;
  const punto V = resta(resta(W, desp()), referencia(F));
  for (elem* e = cabeza(); e; e = e->sig) {
    if (!e->marca) continue;
    if (se_traslada_por_xy(e)) desplaza(e, V);
    else if (es_clase_texto(e) && e->subtipo2 != texto_sujeto) pon_punto(e->x2, e->y2, suma(pos2(e), V));
  }
  recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  return 1;
}

punto dentro_del_plano(punto W) {
  const double izq = bordes_plano[borde_izquierdo].p1.x, der = bordes_plano[borde_derecho].p1.x;
  const double abajo = bordes_plano[borde_inferior].p1.y, arriba = bordes_plano[borde_superior].p1.y;
  W.x = std::clamp(W.x, std::min(izq, der), std::max(izq, der));
  W.y = std::clamp(W.y, std::min(abajo, arriba), std::max(abajo, arriba));
  return W;
}

// A tick of the axes dragged away from the origin rescales them.
void mueve_marca_ejes(ejes* a, punto W) {
  if (!a->padre1) return;
  const punto O = pos(a->padre1);
  const double v = a->valor_marca;
  if (a->eje_bajo_cursor) {
    const double d = W.x - O.x;
    if (!((d < 0 && v < 0) || (d > 0 && v > 0))) return;
    if (!(a->unidad_x > 0.0)) return;  // a ratio of units needs a unit to divide by
    const double r = a->unidad_y / a->unidad_x;
    const double ux = std::max(std::fabs(d), 4.0) / std::fabs(v);
    if (!std::isfinite(ux * r)) return;
    a->unidad_x = ux;
    a->unidad_y = ux * r;
  } else {
    const double d = W.y - O.y;
    if (!((d < 0 && v < 0) || (d > 0 && v > 0))) return;
    const double uy = std::max(std::fabs(d), 4.0) / std::fabs(v);
    if (!std::isfinite(uy)) return;
    a->unidad_y = uy;
    if (doc_actual && doc_actual->sistema_coord != 0) a->unidad_x = uy;
  }
}

// Table 2: the move rule of E's kind. Q = W - D.
void regla_de_tipo(elem* E, punto W) {
  const punto Q = resta(W, desp());
  elem* P1 = E->padre1;
  switch (E->tipo) {
    case k_punto_libre:
    case k_punto_en_cuadricula: {
      W = dentro_del_plano(W);
      pon_punto(E->x, E->y, W);
      if (E->tipo == k_punto_en_cuadricula && P1) {
        punto nodo;
        ajusta_a_cuadricula(P1, nodo, W);
        pon_punto(E->x2, E->y2, nodo);
      }
      return;
    }
    case k_punto_en_elemento: {
      double d = 0.0;
      pon_finito(E->y2, parametro_en_objeto(E, d, W));
      return;
    }
    case k_recta_por_punto:
    case k_semirecta_por_punto: {
      const punto O = pos(E);
      if (detras_del_origen(W, O, pos2(E))) W = {2 * O.x - W.x, 2 * O.y - W.y};
      pon_punto(E->x2, E->y2, W);
      return;
    }
    case k_recta_por_2_puntos:
    case k_semirecta_por_2_puntos:
    case k_segmento:
    case k_circunferencia_centro_punto:
    case k_vector:
    case k_arco_3_puntos: {
      // Both (or all three) free defining points by one vector: the rigid
      // translation holds even when the points coincide.
      if (!P1) return;
      const punto V = resta(Q, pos(P1));
      desplaza(P1, V);
      desplaza(E->padre2, V);
      if (E->tipo == k_arco_3_puntos) desplaza(E->padre3, V);
      return;
    }
    case k_circunferencia_centro:
      pon_punto(E->x2, E->y2, W);
      return;
    case k_angulo: {
      if (!P1 || !E->padre2 || !E->padre3) return;
      const punto V = pos(E->padre2);
      const double m = std::min(distancia(pos(P1), V), distancia(pos(E->padre3), V));
      // Arms of zero length have no ratio to keep.
      if (m > 0.0) pon_finito(E->y, distancia(W, V) / m);
      return;
    }
    case k_ejes_coordenadas:
      if (E->registro != reg_ejes) return;
      if (como<ejes>(E)->marca_bajo_cursor) mueve_marca_ejes(como<ejes>(E), W);
      else if (P1) pon_punto(P1->x, P1->y, Q);
      return;
    case k_texto:
      pon_punto(E->x, E->y, Q);
      return;
    case k_nombre:
      mueve_nombre(E, W, Q);
      return;
    case k_conica_5_puntos: {
      if (E->registro != reg_conica) return;
      conica* k = como<conica>(E);
      if (!k->puntos5[0]) return;
      const punto V = resta(Q, pos(k->puntos5[0]));
      for (elem* p : k->puntos5) desplaza(p, V);
      return;
    }
    case k_vertice_poligono_regular:
      if (P1 && E->padre2) {
        punto C;
        primer_punto(P1, C);
        pon_punto(E->padre2->x, E->padre2->y, gira_punto(C, W, -E->y2));
      }
      return;
    case k_bitmap:
      if (!P1) pon_punto(E->x, E->y, Q);
      return;
    case k_punto_interseccion: case k_punto_simetria_central: case k_punto_medio:  // points
    case k_punto_simetria_axial: case k_punto_traslacion: case k_punto_giro: case k_punto_homotetico:
    case k_punto_inverso: case k_punto_desplazado: case k_punto_con_coordenadas: case k_punto_representado:
    case k_recta_paralela: case k_recta_perpendicular: case k_bisectriz: case k_mediatriz: case k_eje_x:  // lines
    case k_eje_y:
    case k_lado_poligono:  // segments
    case k_poligono:  // polygons
    case k_circunferencia_radio_centro:  // circles
    case k_lugar_geometrico: case k_representacion_funcion:  // loci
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
    case k_interseccion:  // intersections
    case k_cuadricula:  // grids
    case k_boton_ocultar_ver: case k_boton_movimiento:  // buttons
      return;
  }
}

// Algorithm 4: E, or the selected points on objects, by their own rules.
int mueve_por_reglas(punto W) {
  elem* E = elem_bajo_cursor[0];
  if (E->seleccionado && solo_puntos_en_elemento(cabeza())) {
    const punto V = resta(W, pos(E));
    for (elem* S = cabeza(); S; S = S->sig) {
      if (!S->seleccionado) continue;
      punto P;
      primer_punto(S, P);
      double d = 0.0;
      pon_finito(S->y2, parametro_en_objeto(S, d, suma(P, V)));
    }
  }
  if (E->tipo == k_bitmap && E->padre1 && clase_de(E->padre1) == clase_punto && arrastra_ancla == 0) {
    E = elem_bajo_cursor[0] = E->padre1;
    arrastra_ancla = 1;
  }
  if (arrastra_ancla == 1) W = resta(W, desp());
  elem* L = nullptr;
  if (clase_de(E) == clase_punto && E->tipo != k_punto_libre && E->tipo != k_punto_en_elemento &&
      (L = busca_lugar(E)) != nullptr && L->registro == reg_curva) {
    busca_en_lugar(E, como<curva>(L), W);
  } else {
    if (es_clase_texto(E)) {
      const punto C = resta(W, desp());
      if (clase_de(E) != clase_boton) arrastra_medida(E, C);
      if (E->subtipo2 != texto_sujeto) pon_punto(E->x2, E->y2, C);
    }
    regla_de_tipo(E, W);
  }
  recalcula_marcados_y_dibuja(lienzo_dibujo(), 0);
  return 1;
}

}  // namespace

int es_clase_texto(const elem* e) {
  switch (clase_de(e)) {
    case clase_numero:
    case clase_funcion:
    case clase_tabla:
    case clase_ecuacion:
    case clase_coordenadas:
    case clase_propiedad:
    case clase_boton:
      return 1;
    case clase_punto: case clase_recta: case clase_semirecta: case clase_segmento: case clase_poligono:
    case clase_circunferencia: case clase_arco: case clase_angulo: case clase_lugar_geometrico:
    case clase_texto: case clase_nombre: case clase_ejes: case clase_conica: case clase_interseccion:
    case clase_cuadricula: case clase_bitmap: case clase_vector:
      return 0;
  }
  return 0;
}

void prepara_arrastre(punto W0) {
  elem* E = elem_bajo_cursor[0];
  arrastre_rapido = 0;
  pasos_lentos = 0;
  borra_marcas();
  guarda_deshacer();
  if (!E) return;
  if (E->seleccionado && solo_puntos_en_elemento(cabeza())) {
    mueve_seleccion = 1;
    for (elem* S = cabeza(); S; S = S->sig)
      if (S->seleccionado) marca_con_descendientes(S);
    return;
  }
  const bool varios = E->seleccionado && cuenta_seleccionados(cabeza()) != 1;
  if (varios || !es_movible(E) || E->tipo == k_poligono) {
    marca_traslacion(E, W0);
    return;
  }
  mueve_seleccion = 1;
  marca_propia(E, W0);
}

int paso_arrastre(punto W) {
  if (!doc_actual || !elem_bajo_cursor[0]) return 0;
  doc_actual->modificado = 1;
  plataforma::TCanvas* l = lienzo_dibujo();
  // What an earlier redraw left drawing on the other threads is finished
  // before the clock starts: it is not this step's, and a drag begun just
  // after a full redraw would otherwise take it for its own first step.
  if (l) l->termina();
  const auto t0 = std::chrono::steady_clock::now();
  const int r = mueve_seleccion == 0 ? traslada_marcados(W) : mueve_por_reglas(W);
  if (!r || arrastre_rapido) return r;
  // The step is over when its picture is: most of it is drawn on the other
  // threads after the strokes are queued. The repaint would wait for it
  // next anyway.
  if (l) l->termina();
  const auto t = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);
  if (arrastre_no_llega(t, pasos_lentos)) arrastre_rapido = 1;
  return r;
}

bool arrastre_no_llega(std::chrono::microseconds paso, int& lentos) {
  // Two 60 Hz frames: a drag that keeps up at 30 Hz stays antialiased. One
  // step slower than that may be a busy machine's hiccup; two in a row, or
  // one of four frames, hand the rest of the drag to the quick strokes.
  constexpr std::chrono::microseconds dos_marcos{33333}, cuatro_marcos{66667};
  if (paso <= dos_marcos) {
    lentos = 0;
    return false;
  }
  return paso > cuatro_marcos || ++lentos >= 2;
}

void controlador::arranca_arrastre() {
  empieza_arrastre();
  if (ventana.retardo_arrastre) ventana.retardo_arrastre();
}

void controlador::empieza_arrastre() {
  // The delay belongs to the press that started it: one left running by an
  // earlier press (the first of a double click, a click just before) would
  // hold back the first steps of this drag.
  if (ventana.quita_retardo_arrastre) ventana.quita_retardo_arrastre();
  prepara_arrastre(a_mundo(raton_abajo[0], raton_abajo[1]));
  pon_cursor(cursor_arrcon);
  datos_form1->rectangulo_valido = 0;
  datos_form1->rectangulo_activo = 0;
  elem_senalado = nullptr;
  arrastrando = 1;
}

void controlador::paso_arrastre_raton(Qt::KeyboardModifiers Shift, punto W) {
  if (arrastrando && !elem_bajo_cursor[0]) {
    arrastrando = 0;
    cursor_modo();
    return;
  }
  if (!arrastrando || (Shift & Qt::ShiftModifier) || (ventana.en_retardo_arrastre && ventana.en_retardo_arrastre()))
    return;
  if (paso_arrastre(W)) repinta();
}
