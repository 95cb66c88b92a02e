// Proximity of the cursor to each curve class. Lines are measured along an
// axis-parallel line through the cursor, as kernel/cercania.cpp explains.
#include <algorithm>
#include <cmath>

#include "drawing/deteccion.h"
#include "drawing/dibujo_ejes.h"
#include "drawing/vista.h"
#include "kernel/estado.h"
#include "kernel/grafica.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/primitivas.h"

namespace {

punto pos(const elem* e) { return e ? punto{e->x, e->y} : punto{}; }

// One step of a locus of curves: is the traced curve, as it stands, near P?
bool cerca_muestra(elem* t, double& d, punto P) {
  int i1 = 0, i2 = 0;
  switch (clase_de(t)) {
    case clase_lugar_geometrico:
      return cerca_lugar(t, d, i1, i2, P);
    case clase_poligono: {
      int lado = 0;
      return cerca_poligono(t, lado, P);
    }
    case clase_arco:
      return cerca_arco(t, d, P) && d * pixeles_por_unidad < dist_deteccion;
    case clase_conica:
      return cerca_conica(t, d, i1, i2, P);
    case clase_punto: case clase_recta: case clase_semirecta: case clase_segmento: case clase_circunferencia:
    case clase_angulo: case clase_texto: case clase_nombre: case clase_numero: case clase_funcion:
    case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
    case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap: case clase_vector:
      break;
  }
  return false;
}

// Curves whose sweep or stored positions are costly or ambiguous to pick are
// offered only to the tools that act on any element.
bool modo_de_lugares() { return tabla_herramientas[datos_form1->modo].lugares; }

// t rounded half away from zero.
double redondeo_marca(double t) {
  double n = std::trunc(t);
  if (std::fabs(t - n) >= 0.5) n += t > 0 ? 1.0 : -1.0;
  return n;
}

int cerca_muestras_curva(curva* c, int n, int& i1, int& i2, punto P) {
  const bool es_grafica = c->tipo == k_representacion_funcion;
  const auto indefinida = [c](int i) { return c->estados[static_cast<size_t>(i)] == muestra_indefinida; };
  const std::vector<punto>& s = c->muestras;
  for (int i = 0; i + 1 < n; ++i) {
    if (indefinida(i) || indefinida(i + 1)) continue;
    const punto a = s[static_cast<size_t>(i)], b = s[static_cast<size_t>(i) + 1];
    if (cerca_segmento(P, a, b)) {
      i1 = i;
      i2 = i + 1;
      const bool cuenta = es_grafica ? une_muestras(c, i) != 0 : distancia(a, b) < 999.0;
      if (cuenta) return 1;
    }
    // A chord that is not part of the curve still leaves its first sample
    // pickable.
    if (es_cercano(distancia(P, a))) {
      i1 = i;
      i2 = i + 1;
      return 1;
    }
  }
  if (c->subtipo == 1 && n > 1 && !indefinida(0) && !indefinida(n - 1)) {
    const punto a = s[static_cast<size_t>(n) - 1], b = s[0];
    if (cerca_segmento(P, a, b)) {
      i1 = 0;
      i2 = n - 1;
      return distancia(a, b) < 999.0 ? 1 : 0;
    }
  }
  return 0;
}

}  // namespace

int cerca_poligono(const elem* e, int& lado, punto P) {
  const poligono* p = como<poligono>(e);
  const int n = std::min<int>(p->n_lados, static_cast<int>(p->lados.size()));
  for (int i = 0; i < n; ++i) {
    const elem& s = p->lados[static_cast<size_t>(i)];
    if (cerca_segmento(P, pos(s.padre1), pos(s.padre2))) {
      lado = i;
      return 1;
    }
  }
  return 0;
}

elem* cerca_ejes(elem* e, int& hallado, punto P) {
  ejes* a = como<ejes>(e);
  const punto O = pos(a->padre1);
  double d = 0.0;
  if (a->eje_x && distancia_recta(d, O, {a->eje_x->x2, a->eje_x->y2}, P) && es_cercano(d)) {
    hallado = 1;
    a->eje_bajo_cursor = 1;
    cerca_marca_eje(a, P);
    return a->eje_x;
  }
  if (a->eje_y && distancia_recta(d, O, {a->eje_y->x2, a->eje_y->y2}, P) && es_cercano(d)) {
    hallado = 1;
    a->eje_bajo_cursor = 0;
    cerca_marca_eje(a, P);
    return a->eje_y;
  }
  hallado = 0;
  return nullptr;
}

int cerca_marca_eje(elem* e, punto P) {
  ejes* a = como<ejes>(e);
  a->marca_bajo_cursor = 0;
  if (datos_form1->modo != modo_mover) return 0;
  const punto O = pos(a->padre1);
  // The tick distance is compared in world units with the pixel count plus
  // two: a tick is a little easier to catch than the axis line itself.
  const double limite = dist_deteccion + 2;
  const struct {
    double unidad, cursor, origen;
  } ejes_xy[2] = {{a->unidad_x, P.x, O.x}, {a->unidad_y, P.y, O.y}};
  for (const auto& k : ejes_xy) {
    const double paso = paso_escala(k.unidad);
    const double s = paso * k.unidad;
    if (!(std::fabs(s) > 0.0)) continue;
    const double n = redondeo_marca((k.cursor - k.origen) / s);
    if (n != 0.0 && std::fabs(k.cursor - (k.origen + n * s)) < limite) {
      a->marca_bajo_cursor = 1;
      a->valor_marca = paso * n;
      return 1;
    }
  }
  return 0;
}

int cerca_circunferencia(punto P, punto C, punto Q) {
  const double r = distancia(C, Q);
  const double d = std::fabs(distancia(C, P) - r);
  // A tiny circle is hard to hit on its outline: give it one pixel more.
  if (r < 4.0) return d * pixeles_por_unidad < dist_deteccion + 1 ? 1 : 0;
  return es_cercano(d);
}

int cerca_arco(const elem* e, double& d, punto P) {
  const punto C{e->x, e->y}, Q{e->x2, e->y2};
  punto p1, p2;
  int flag = 0;
  const int n = corta_semirrecta_circunferencia({C, P}, C, Q, p1, p2, flag);
  if (n == 0) return 0;
  const punto X = (n == 1 && flag == 1) ? p2 : p1;
  if (!esta_en_arco_puntos(X, pos(e->padre1), pos(e->padre2), pos(e->padre3))) return 0;
  d = distancia_a_circunferencia(P, C, Q);
  return 1;
}

int toca_marca_angulo(const elem* e, double& d, punto P) {
  const punto V = pos(e->padre2), A3 = pos(e->padre3);
  double a = 0.0;
  if (!angulo_orientado(A3, V, P, a)) return 0;
  d = std::fabs(distancia(V, P) - e->x2);
  // A reflex angle not asked for over the full turn is drawn with its arms
  // exchanged, on the other side, so it is hit there.
  if (e->y2 == valor_indefinido || e->x <= pi + 0.0001) return a <= e->x ? 1 : 0;
  return a > e->x ? 1 : 0;
}

int cerca_lugar(elem* e, double& d, int& i1, int& i2, punto P) {
  curva* c = como<curva>(e);
  // Counts read from a file are not trusted beyond the arrays they index.
  const int n = std::max(0, std::min({c->n_calculadas, static_cast<int32_t>(c->muestras.size()),
                                      static_cast<int32_t>(c->estados.size())}));
  const int32_t trazado = clase_de(c->padre1);
  switch (static_cast<clase_elemento>(trazado)) {
    case clase_punto:
    case clase_funcion:
      if (c->padre2 && c->padre2->tipo == k_punto_en_cuadricula) {
        // A grid-driven locus is a set of isolated points.
        if (!modo_de_lugares()) return 0;
        for (int i = 0; i < n; ++i)
          if (es_cercano(distancia(P, c->muestras[static_cast<size_t>(i)]))) return 1;
        return 0;
      }
      return cerca_muestras_curva(c, n, i1, i2, P);
    case clase_recta:
    case clase_semirecta:
    case clase_segmento:
    case clase_vector:
    case clase_circunferencia: {
      if (!modo_de_lugares()) return 0;
      const int m = std::min(n, static_cast<int>(c->muestras2.size()));
      for (int i = 0; i < m; ++i) {
        const punto a = c->muestras[static_cast<size_t>(i)], b = c->muestras2[static_cast<size_t>(i)];
        double di = 0.0;
        int cerca = 0;
        if (trazado == clase_segmento || trazado == clase_vector) cerca = cerca_segmento(P, a, b);
        else if (trazado == clase_semirecta) cerca = distancia_semirecta(di, a, b, P) && es_cercano(di);
        else if (trazado == clase_recta) cerca = distancia_recta(di, a, b, P) && es_cercano(di);
        else cerca = cerca_circunferencia(P, a, b);
        if (cerca) return 1;
      }
      return 0;
    }
    case clase_poligono:
    case clase_arco:
    case clase_lugar_geometrico:
    case clase_conica:
      if (!modo_de_lugares()) return 0;
      return recorre_lugar_objeto(c, [&](elem* t) { return cerca_muestra(t, d, P); });
    case clase_angulo: case clase_texto: case clase_nombre: case clase_numero: case clase_ejes:
    case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
    case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap:
      return 0;
  }
  return 0;
}
