// The frame of the recomputation: dispatch by kind, the fault guard and the
// catch-all around each element, and the check that a defined element holds
// only finite numbers.
#include "kernel/recalculo.h"

#include <cmath>
#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "kernel/documento.h"
#include "kernel/recalculo_casos.h"
#include "platform/guarda_fp.h"

double a_radianes(double v) {
  switch (doc_actual ? doc_actual->unidad_ang : 0) {
    case 1:
      return v / grados_por_radian;
    case 2:
      return v / gradianes_por_radian;
    default:
      return v;
  }
}

double de_radianes(double v) {
  switch (doc_actual ? doc_actual->unidad_ang : 0) {
    case 1:
      return v * grados_por_radian;
    case 2:
      return v * gradianes_por_radian;
    default:
      return v;
  }
}

namespace {

// Every kind is listed so that a new kind cannot be forgotten here. Returns
// false for the kinds that nothing recomputes: no arithmetic ran, so the
// frame has no fault flags to read for them. It is inlined into the passes
// so that the frame and the dispatch make one jump per element.
[[gnu::always_inline]] inline bool despacha(elem* e) {
  switch (static_cast<tipo_elemento>(e->tipo)) {
    case k_punto_en_elemento:
    case k_punto_simetria_central:
    case k_punto_medio:
    case k_punto_simetria_axial:
    case k_punto_traslacion:
    case k_punto_giro:
    case k_punto_homotetico:
    case k_punto_inverso:
    case k_punto_desplazado:
    case k_punto_con_coordenadas:
    case k_vertice_poligono_regular:
    case k_punto_representado:
    case k_punto_en_cuadricula:
      recalcula_punto(e);
      return true;
    case k_punto_interseccion:
      recalcula_interseccion(e);
      return true;
    case k_recta_por_punto:
    case k_recta_por_2_puntos:
    case k_semirecta_por_punto:
    case k_semirecta_por_2_puntos:
    case k_recta_paralela:
    case k_recta_perpendicular:
    case k_bisectriz:
    case k_mediatriz:
    case k_segmento:
    case k_vector:
    case k_poligono:
      recalcula_recta(e);
      return true;
    case k_circunferencia_centro:
    case k_circunferencia_centro_punto:
    case k_circunferencia_radio_centro:
    case k_arco_3_puntos:
    case k_angulo:
      recalcula_circulo(e);
      return true;
    case k_distancia_puntos:
    case k_distancia_punto_recta:
    case k_longitud_segmento:
    case k_longitud_circunferencia:
    case k_longitud_arco:
    case k_perimetro_poligono:
    case k_area_circunferencia:
    case k_area_poligono:
    case k_valor_angulo:
    case k_calculo:
    case k_funcion:
    case k_pendiente:
    case k_proporcion:
      recalcula_medida(e);
      return true;
    case k_comprobador_paralelismo:
    case k_comprobador_perpendicularidad:
    case k_comprobador_pertenencia:
    case k_comprobador_equidistancia:
    case k_comprobador_alineacion:
      recalcula_propiedad(e);
      return true;
    case k_ejes_coordenadas:
      recalcula_ejes(e);
      return true;
    case k_cuadricula:
      recalcula_cuadricula(e);
      return true;
    case k_coordenadas_punto:
      recalcula_coordenadas(e);
      return true;
    case k_ecuacion_recta:
      recalcula_ecuacion_recta(e);
      return true;
    case k_ecuacion_circunferencia:
      recalcula_ecuacion_circunferencia(e);
      return true;
    case k_ecuacion_conica:
      recalcula_ecuacion_conica(e);
      return true;
    case k_nombre:
      recalcula_nombre(e);
      return true;
    case k_bitmap:
      recalcula_bitmap(e);
      return true;
    case k_conica_5_puntos:
      recalcula_conica(e);
      return true;
    case k_lugar_geometrico:
      recalcula_lugar(e);
      return true;
    case k_representacion_funcion:
      recalcula_representacion_funcion(e);
      return true;
    // Set by the user, recorded elsewhere, free numbers and buttons; the
    // sub-elements that their owners recompute; and the hover candidate,
    // which the hover code recomputes as an intersection point.
    case k_punto_libre:
    case k_lado_poligono:
    case k_tabla:
    case k_eje_x:
    case k_eje_y:
    case k_coordenada_x:
    case k_coordenada_y:
    case k_texto:
    case k_interseccion:
    case k_parametro:
    case k_boton_ocultar_ver:
    case k_boton_movimiento:
      return false;
  }
  return false;
}

// The four numbers of the record. Every element is tested after its case, so
// the four tests are made at once: a number is not finite when its exponent
// field is all ones. Each is read on its own, as the cases store them one by
// one (a wider read of two separate stores waits for both to reach the cache).
bool finito(const elem* e) {
#if defined(__x86_64__) && defined(__SSE2__)
  auto lee = [](const double& v) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&v)); };
  const __m128i exponente = _mm_set1_epi64x(0x7FF0000000000000);
  const __m128i a = _mm_and_si128(_mm_unpacklo_epi64(lee(e->x), lee(e->y)), exponente);
  const __m128i b = _mm_and_si128(_mm_unpacklo_epi64(lee(e->x2), lee(e->y2)), exponente);
  const __m128i todos_unos = _mm_or_si128(_mm_cmpeq_epi32(a, exponente), _mm_cmpeq_epi32(b, exponente));
  // The high half of each number, where its exponent lies.
  return (_mm_movemask_ps(_mm_castsi128_ps(todos_unos)) & 0b1010) == 0;
#else
  return plataforma::son_finitos(e->x, e->y, e->x2, e->y2);
#endif
}

// The parts of the larger records: each defined part holds finite numbers.
bool partes_finitas(elem* e) {
  switch (e->registro) {
    case reg_poligono: {
      poligono* p = como<poligono>(e);
      for (int i = 0; i < p->n_lados && static_cast<size_t>(i) < p->lados.size(); ++i) {
        const elem& l = p->lados[static_cast<size_t>(i)];
        if (l.definido && !finito(&l)) return false;
      }
      return true;
    }
    case reg_ejes: {
      ejes* a = como<ejes>(e);
      if (!std::isfinite(a->unidad_x) || !std::isfinite(a->unidad_y)) return false;
      return !(a->eje_x && a->eje_x->definido && !finito(a->eje_x)) &&
             !(a->eje_y && a->eje_y->definido && !finito(a->eje_y));
    }
    case reg_coordenadas: {
      coordenadas* c = como<coordenadas>(e);
      return !(c->coord_x && c->coord_x->definido && !finito(c->coord_x)) &&
             !(c->coord_y && c->coord_y->definido && !finito(c->coord_y));
    }
    case reg_conica: {
      conica* k = como<conica>(e);
      for (double c : k->coeficientes)
        if (!std::isfinite(c)) return false;
      for (const punto& m : k->muestras_conica)
        if (!plataforma::son_finitos(m.x, m.y)) return false;
      return true;
    }
    case reg_elem:
    case reg_curva:
    case reg_funcion:
    case reg_tabla:
    case reg_ecuacion:
    case reg_texto:
    case reg_nombre:
    case reg_comprop:
    case reg_parametro:
    case reg_boton:
    case reg_imagen:
      return true;
  }
  return true;
}

// A defined element, and each defined part of it, holds finite numbers. A
// part that does not is taken as a fault of the whole element. Most elements
// are plain records, checked here without a call.
inline bool datos_finitos(elem* e) {
  return finito(e) && (e->registro == reg_elem || partes_finitas(e));
}

// One element under a guard that the caller opened. The fault flags are
// clear on entry and are left clear, so that a single guard serves a whole
// pass: reading the flags once per element is cheap, while saving, clearing
// and restoring them around every element cost more than most elements'
// computations. It is inlined into the passes' loops, which then make one
// call per element, the case's own.
[[gnu::always_inline]] inline void recalcula_bajo(elem* e, plataforma::guarda_fp_rapida& guarda) {
  // Kept to undo a fault that left infinities or NaNs behind: lines through
  // one point and circles by their centre build on their own stored points,
  // and a non-finite leftover would keep them undefined for good.
  const double antes[4] = {e->x, e->y, e->x2, e->y2};
  bool fallo = false;
  try {
    // The case wrote its results through e, out of this file's sight, so
    // they exist before the flags are read. A kind with nothing to compute
    // ran no arithmetic since the last read, which left the flags clear.
    if (despacha(e)) fallo = guarda.fallo() != 0;
  } catch (...) {
    fallo = true;
  }
  if (!fallo && e->definido && !datos_finitos(e)) fallo = true;
  if (fallo) {
    e->definido = 0;
    if (!finito(e)) {
      e->x = antes[0];
      e->y = antes[1];
      e->x2 = antes[2];
      e->y2 = antes[3];
    }
    // Cleared last: comparing a signalling NaN in the checks above raises
    // the invalid flag again, which would fault the next element. Writing
    // MXCSR is slow, but this is the rare path.
    guarda.limpia_fallos();
  }
}

}  // namespace

void recalcula(elem* e) {
  if (!e || !tipo_valido(e->tipo)) return;
  plataforma::guarda_fp_rapida guarda;
  recalcula_bajo(e, guarda);
}

void recalcula_lista(elem* primero, elem* parada) {
  plataforma::guarda_fp_rapida guarda;
  for (elem* e = primero; e && e != parada; e = e->sig)
    if (tipo_valido(e->tipo)) recalcula_bajo(e, guarda);
}

void recalcula_marcados(elem* primero) {
  plataforma::guarda_fp_rapida guarda;
  for (elem* e = primero; e; e = e->sig)
    if (e->marca && tipo_valido(e->tipo)) recalcula_bajo(e, guarda);
}
