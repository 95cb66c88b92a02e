// Intersections of sampled curves. The walk joins samples closer than 0.1
// into one chord, never tests a chord across a break or a jump, and keeps a
// point only when it is not within 0.0001 of one found before.
#include "kernel/interseccion_muestreada.h"

#include <cmath>
#include <vector>

#include "kernel/grafica.h"
#include "kernel/interseccion.h"
#include "kernel/lugar_geometrico.h"

namespace {

bool es_grafica(const curva* c) { return c->tipo == k_representacion_funcion; }
bool es_lugar(const curva* c) { return c->tipo == k_lugar_geometrico; }

int en_uso(const curva* c) {
  int n = c->n_calculadas;
  const int cap = static_cast<int>(c->muestras.size());
  if (n > cap) n = cap;
  if (n > static_cast<int>(c->estados.size())) n = static_cast<int>(c->estados.size());
  return n < 0 ? 0 : n;
}

// A sample that is no point of the curve: an undefined locus step, or a
// graph sample that carries a sentinel.
bool indefinida(const curva* c, int i) {
  const size_t k = static_cast<size_t>(i);
  if (es_grafica(c)) {
    const punto p = c->muestras[k];
    return p.y == y_muestra_fallida || (p.x == muestra_polar_lejana && p.y == muestra_polar_lejana);
  }
  return c->estados[k] == muestra_indefinida;
}

// For every i >= 1: may the chord from sample i-1 to sample i be tested?
// Computed once per search, since a graph's break test evaluates the function.
std::vector<char> continuidad(curva* c, double salto_lugar) {
  const int n = en_uso(c);
  std::vector<char> une(static_cast<size_t>(n > 0 ? n : 0), 0);
  for (int i = 1; i < n; ++i) {
    bool corta = false;
    if (es_grafica(c) && !une_muestras(c, i - 1)) corta = true;
    else if (indefinida(c, i) || indefinida(c, i - 1)) corta = true;
    else if (es_lugar(c) && distancia(c->muestras[i - 1], c->muestras[i]) > salto_lugar) corta = true;
    une[static_cast<size_t>(i)] = corta ? 0 : 1;
  }
  return une;
}

// The other element, read once.
struct otro_elemento {
  elem* e = nullptr;
  int32_t clase = -1;
  segmento tramo;
  curva* c = nullptr;
  std::vector<char> une;
};

// The crossing of the chord P with a sampled E: the first crossing of a chord
// of E's polyline.
bool corta_con_curva(const otro_elemento& o, segmento P, punto& hallado) {
  const curva* E = o.c;
  const int n = en_uso(E);
  if (n < 1) return false;
  punto A2 = E->muestras[0];
  for (int j = 1; j < n; ++j) {
    const punto t = E->muestras[static_cast<size_t>(j)];
    const double d2 = distancia(t, A2);
    // The breaks first (a jump of the anchor, an undefined sample, a break of
    // the graph, a jump of the locus), as in the walk of the curve itself.
    if (d2 > 499.0 || !o.une[static_cast<size_t>(j)]) {
      A2 = t;
      continue;
    }
    if (d2 > 0.1) {
      if (corta_segmentos(P, {A2, t}, hallado)) return true;
      A2 = t;
    }
  }
  return false;
}

bool corta_pieza(const otro_elemento& o, segmento P, punto& hallado) {
  punto p1, p2;
  int flag = 0;
  switch (o.clase) {
    case clase_recta:
      return corta_recta_segmento(o.tramo, P, hallado);
    case clase_semirecta:
      return corta_segmento_semirrecta(o.tramo, P, hallado);
    case clase_segmento:
    case clase_vector:
      return corta_segmentos(o.tramo, P, hallado);
    case clase_circunferencia:
    case clase_arco: {
      const int n = corta_segmento_circunferencia(P, o.tramo.p1, o.tramo.p2, p1, p2, flag);
      if (n == 0) return false;
      hallado = n == 2 || flag == 0 ? p1 : p2;
      return o.clase == clase_circunferencia || esta_en_arco(o.e, hallado);
    }
    case clase_conica: {
      const int n = corta_segmento_conica(como<conica>(o.e)->coeficientes, P, p1, p2, flag);
      if (n == 0) return false;
      hallado = n == 2 || flag == 0 ? p1 : p2;
      return true;
    }
    case clase_lugar_geometrico:
      return corta_con_curva(o, P, hallado);
    default:
      // No caller passes another class.
      return false;
  }
}

// Puts a curve back to its sample count on every way out of the search.
struct restaura_resolucion {
  curva* c;
  int n;
  ~restaura_resolucion() {
    if (!c) return;
    try {
      resolucion_curva(c, n);
    } catch (...) {
    }
  }
};

}  // namespace

double longitud_curva(const curva* c) {
  double L = 0.0;
  const int n = en_uso(c);
  for (int i = 0; i + 1 < n; ++i) {
    const double d = indefinida(c, i) || indefinida(c, i + 1)
                         ? 0.0
                         : distancia(c->muestras[static_cast<size_t>(i)], c->muestras[static_cast<size_t>(i + 1)]);
    L += d < 1.0 ? 1.0 : d < 10.0 ? d : 1.0;
  }
  return L;
}

void resolucion_curva(curva* c, int n) {
  if (n < 1) n = 1;
  if (n > max_muestras_busqueda) n = max_muestras_busqueda;
  c->n_muestras = n;
  c->dimensiona(n);
  c->n_calculadas = 0;
  if (es_lugar(c)) calcula_lugar(c);
  else if (es_grafica(c)) muestrea_funcion(c);
}

int interseca_curva(curva* c, elem* E, punto*& out) {
  out = nullptr;
  if (!c || !E) return 0;
  std::vector<punto> lista;
  {
    otro_elemento o;
    o.e = E;
    o.clase = clase_de(E);
    o.tramo = {{E->x, E->y}, {E->x2, E->y2}};
    const bool muestreado = o.clase == clase_lugar_geometrico && E->registro == reg_curva && E != c;
    // Declared in this order so that c is put back first, then E.
    restaura_resolucion vuelve_E{muestreado ? como<curva>(E) : nullptr, muestreado ? como<curva>(E)->n_muestras : 0};
    restaura_resolucion vuelve_c{c, c->n_muestras};
    if (c->n_muestras < 500) resolucion_curva(c, 500);
    const int r = static_cast<int>(longitud_curva(c) * 0.5);
    if (r > c->n_muestras) resolucion_curva(c, r);

    if (muestreado) {
      o.c = como<curva>(E);
      resolucion_curva(o.c, 500);
      const int r2 = static_cast<int>(longitud_curva(o.c) * 0.5);
      if (r2 > o.c->n_muestras) resolucion_curva(o.c, r2);
      o.une = continuidad(o.c, 999.0);
    } else if (o.clase == clase_lugar_geometrico) {
      o.clase = -1;
    }

    const int n = en_uso(c);
    const std::vector<char> une = continuidad(c, 999.0);
    lista.reserve(static_cast<size_t>(n));
    punto A = n > 0 ? c->muestras[0] : punto{};
    for (int i = 1; i < n; ++i) {
      const punto s = c->muestras[static_cast<size_t>(i)];
      if (!une[static_cast<size_t>(i)]) {
        A = s;
        continue;
      }
      if (!(distancia(s, A) > 0.1)) continue;
      punto q;
      if (corta_pieza(o, {A, s}, q)) {
        bool nuevo = true;
        for (const punto& p : lista)
          if (distancia(p, q) < 0.0001) nuevo = false;
        if (nuevo) lista.push_back(q);
      }
      A = s;
    }
  }
  if (lista.empty()) return 0;
  out = new punto[lista.size()];
  for (size_t i = 0; i < lista.size(); ++i) out[i] = lista[i];
  return static_cast<int>(lista.size());
}
