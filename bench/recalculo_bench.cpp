// One recomputation pass over a 10,000-element document of mixed kinds
// (points, midpoints, lines, circles, intersections, measures), against a
// loop that computes the same formulas inline on plain arrays. The counters
// give the time per element and the ratio of the two; the goal is a ratio of
// at most 3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "kernel/documento.h"
#include "kernel/memoria.h"
#include "kernel/recalculo.h"

namespace {

constexpr int grupos = 1000;  // ten elements each

struct documento_bench {
  std::unique_ptr<Documento_orva> doc = std::make_unique<Documento_orva>();
  std::vector<elem*> libres;
  int n = 0;

  elem* anade(int32_t tipo, elem* a = nullptr, elem* b = nullptr) {
    elem* e = nuevo_de_tipo(tipo);
    e->tipo = tipo;
    e->padre1 = a;
    e->padre2 = b;
    if (clase_de_tipo(tipo) == clase_numero) e->subtipo = con_valor;
    if (doc->ultimo()) doc->ultimo()->sig = e;
    else doc->primero() = e;
    doc->ultimo() = e;
    ++n;
    return e;
  }

  documento_bench() {
    doc_actual = doc.get();
    for (int g = 0; g < grupos; ++g) {
      elem* p = anade(k_punto_libre);
      elem* q = anade(k_punto_libre);
      elem* r = anade(k_punto_libre);
      p->x = g;
      p->y = 0;
      q->x = g + 7;
      q->y = 5;
      r->x = g + 1;
      r->y = 9;
      libres.push_back(p);
      elem* m = anade(k_punto_medio, p, q);
      elem* l1 = anade(k_recta_por_2_puntos, p, q);
      elem* l2 = anade(k_recta_por_2_puntos, m, r);
      elem* c = anade(k_circunferencia_centro_punto, m, r);
      elem* x1 = anade(k_punto_interseccion, l1, l2);
      x1->subtipo = tipo_interseccion(x1, 0);
      elem* x2 = anade(k_punto_interseccion, l1, c);
      x2->subtipo = tipo_interseccion(x2, 0);
      anade(k_distancia_puntos, x1, x2);
    }
  }
  ~documento_bench() {
    libera_lista_elementos(doc->primero());
    doc_actual = nullptr;
  }
};

// The same group of formulas on plain arrays: midpoint, two lines, a circle,
// a line-line and a line-circle crossing, a distance.
struct arreglos {
  std::vector<double> px, py, qx, qy, rx, ry, res;
  arreglos() {
    for (int g = 0; g < grupos; ++g) {
      px.push_back(g);
      py.push_back(0);
      qx.push_back(g + 7);
      qy.push_back(5);
      rx.push_back(g + 1);
      ry.push_back(9);
    }
    res.assign(grupos, 0.0);
  }
  void calcula() {
    for (int g = 0; g < grupos; ++g) {
      const double mx = px[g] + (qx[g] - px[g]) * 0.5, my = py[g] + (qy[g] - py[g]) * 0.5;
      // Line p-q with line m-r.
      const double a1 = py[g] - qy[g], b1 = qx[g] - px[g], c1 = b1 * py[g] + a1 * px[g];
      const double a2 = my - ry[g], b2 = rx[g] - mx, c2 = b2 * my + a2 * mx;
      const double det = a1 * b2 - b1 * a2;
      const double xx = (c1 * b2 - b1 * c2) / det, xy = (a1 * c2 - a2 * c1) / det;
      // Line p-q with the circle of centre m through r: the first crossing.
      const double r = std::sqrt((rx[g] - mx) * (rx[g] - mx) + (ry[g] - my) * (ry[g] - my));
      const double l = std::sqrt(b1 * b1 + a1 * a1);
      const double ux = b1 / l, uy = -a1 / l;
      const double t0 = (mx - px[g]) * ux + (my - py[g]) * uy;
      const double fx = px[g] + ux * t0, fy = py[g] + uy * t0;
      const double d = std::sqrt((fx - mx) * (fx - mx) + (fy - my) * (fy - my));
      const double h = std::sqrt(std::fabs(r * r - d * d));
      const double cx = fx + ux * h, cy = fy + uy * h;
      res[g] = std::sqrt((xx - cx) * (xx - cx) + (xy - cy) * (xy - cy)) / 40.0;
    }
    benchmark::DoNotOptimize(res.data());
    benchmark::ClobberMemory();
  }
};

double ns_por_elemento_base() {
  arreglos a;
  const int vueltas = 2000;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < vueltas; ++i) {
    a.px[static_cast<size_t>(i % grupos)] += 0.001;
    a.calcula();
  }
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(t1 - t0).count() / vueltas / (grupos * 10.0);
}

// One pass over the document, in ns per element.
double ns_por_elemento_documento(documento_bench& d) {
  const int vueltas = 200;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < vueltas; ++i) {
    d.libres[static_cast<size_t>(i % grupos)]->x += 0.001;
    for (elem* e = d.doc->primero(); e; e = e->sig) recalcula(e);
    benchmark::ClobberMemory();
  }
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(t1 - t0).count() / vueltas / d.n;
}

void BM_recalculo_10000(benchmark::State& st) {
  inicia_tablas_tipo();
  documento_bench d;
  int i = 0;
  for (auto _ : st) {
    d.libres[static_cast<size_t>(i++ % grupos)]->x += 0.001;
    for (elem* e = d.doc->primero(); e; e = e->sig) recalcula(e);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * d.n);
  const double doc = ns_por_elemento_documento(d);
  const double base = ns_por_elemento_base();
  st.counters["elementos"] = d.n;
  st.counters["ns_por_elemento"] = doc;
  st.counters["ns_base"] = base;
  st.counters["razon"] = doc / base;
}
BENCHMARK(BM_recalculo_10000)->Unit(benchmark::kMicrosecond);

void BM_formulas_en_arreglos(benchmark::State& st) {
  arreglos a;
  int i = 0;
  for (auto _ : st) {
    a.px[static_cast<size_t>(i++ % grupos)] += 0.001;
    a.calcula();
  }
  st.SetItemsProcessed(st.iterations() * grupos * 10);
}
BENCHMARK(BM_formulas_en_arreglos)->Unit(benchmark::kMicrosecond);

}  // namespace
