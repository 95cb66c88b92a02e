// One recomputation pass (recalcula_lista, as the redraw drivers run it) over
// a 10,000-element document of mixed kinds (points, midpoints, lines,
// circles, intersections, measures), against a loop that computes the same
// formulas inline on plain arrays. The counters
// give the time per element and the ratio of the two; the goal is a ratio of
// at most 2.5.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "kernel/documento.h"
#include "kernel/memoria.h"
#include "kernel/recalculo.h"
#include "kernel/unidades.h"

namespace {

constexpr int grupos = 1000;  // ten elements each

struct documento_bench {
  std::unique_ptr<Documento_orva> doc = std::make_unique<Documento_orva>();
  std::vector<elem*> libres;
  int n = 0;

  elem* anade(int32_t tipo, elem* a = nullptr, elem* b = nullptr) {
    elem* e = nuevo_de_tipo(tipo);
    e->tipo = static_cast<tipo_elemento>(tipo);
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

// The same group of computations on plain arrays: the midpoint, the two lines'
// distinct-points tests, the circle, the line-line crossing, the line-circle
// crossing and the distance, each with the arithmetic and the tolerance tests
// that the kernel's cases and their geometry helpers carry out (the kernel
// takes the line-circle crossing through the tangency test and the quadratic
// of the line's equation, not through the foot of the perpendicular), so that
// both loops give the same numbers bit for bit; the benchmark checks that they
// do. What the baseline leaves out is the frame: the list, the dispatch, the
// parents' defined flags, the fault guard and the finiteness checks.
struct arreglos {
  struct pt {
    double x, y;
  };
  std::vector<double> px, py, qx, qy, rx, ry, res;
  double factor = 1.0;  // the length unit, read once as the kernel reads it once per measure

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
    factor = factor_unidad();
  }

  static double dist(pt a, pt b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
  }
  static pt unitario(pt a, pt b) {
    double l = dist(a, b);
    if (l < 1e-12) l = 1e-12;
    return {a.x + (b.x - a.x) * 1.0 / l, a.y + (b.y - a.y) * 1.0 / l};
  }
  // Crossing of the lines a1-a2 and b1-b2; false when (nearly) parallel.
  static bool rectas(pt a1, pt a2, pt b1, pt b2, pt& x) {
    if (dist(a1, a2) < 0.1) a2 = unitario(a1, a2);
    if (dist(b1, b2) < 0.1) b2 = unitario(b1, b2);
    const double ea = a1.y - a2.y, eb = a2.x - a1.x, ec = eb * a1.y + ea * a1.x;
    const double fa = b1.y - b2.y, fb = b2.x - b1.x, fc = fb * b1.y + fa * b1.x;
    const double det = ea * fb - eb * fa;
    if (std::fabs(det) < 1e-5) return false;
    x = {(ec * fb - eb * fc) / det, (ea * fc - fa * ec) / det};
    return true;
  }
  // The second point of the perpendicular through c to the line a-b.
  static bool perpendicular(pt c, pt a, pt b, pt& n) {
    if (dist(a, b) < 0.0001) return false;
    if (a.x == b.x) n = {c.x + (b.y - a.y), c.y};
    else if (a.y == b.y) n = {c.x, c.y + (a.x - b.x)};
    else n = {c.x + (b.y - a.y), c.y + (b.y - a.y) * (-1.0 / ((b.y - a.y) / (b.x - a.x)))};
    return true;
  }
  // The first crossing of the line a-b with the circle of centre c through q.
  static bool recta_circunferencia(pt a, pt b, pt c, pt q, pt& s) {
    const double r = dist(c, q);
    pt n, f;
    if (perpendicular(c, a, b, n) && rectas(a, b, c, n, f) && std::fabs(dist(f, c) - r) < 1e-8)
      return perpendicular(c, a, b, n) && rectas(a, b, c, n, s);
    if (dist(a, b) < 0.0001) return false;
    const double la = a.y - b.y, lb = b.x - a.x, lc = (b.y - a.y) * a.x - (b.x - a.x) * a.y;
    const double D = -2.0 * c.x, E = -2.0 * c.y, F = c.x * c.x + c.y * c.y - r * r;
    if (!(std::fabs(lb) > 0.001)) return false;  // not met in this figure
    const double A = 1.0 + la * la / (lb * lb);
    const double B = 2.0 * la * lc / (lb * lb) + D - E * la / lb;
    const double K = lc * lc / (lb * lb) - E * lc / lb + F;
    double disc = B * B - 4.0 * A * K;
    if (std::fabs(A) < 1e-8 || disc <= -0.001) return false;
    disc = std::fabs(disc);
    if (disc < 1e-8) return false;
    pt p1, p2;
    p1.x = (std::sqrt(disc) - B) / (2.0 * A);
    p2.x = -(B / A + p1.x);
    p1.y = -(la * p1.x + lc) / lb;
    p2.y = -(la * p2.x + lc) / lb;
    // In line order: the kernel swaps when p2->p1 runs as b->a.
    const bool mismo = std::fabs(p2.x - p1.x) < 0.001
                           ? ((p2.y > p1.y && b.y > a.y) || (p2.y < p1.y && b.y < a.y))
                           : ((p2.x > p1.x && b.x > a.x) || (p2.x < p1.x && b.x < a.x));
    s = mismo ? p2 : p1;
    return true;
  }

  void calcula() {
    for (size_t g = 0; g < static_cast<size_t>(grupos); ++g) {
      const pt p{px[g], py[g]}, q{qx[g], qy[g]}, r{rx[g], ry[g]};
      const pt m{p.x + (q.x - p.x) * 0.5, p.y + (q.y - p.y) * 0.5};
      const bool l1 = dist(p, q) >= 0.0001, l2 = dist(m, r) >= 0.0001;
      const bool c = !(m.x == r.x && m.y == r.y);
      pt x1, x2;
      const bool d1 = l1 && l2 && rectas(p, q, m, r, x1);
      const bool d2 = l1 && c && recta_circunferencia(p, q, m, r, x2);
      res[g] = d1 && d2 ? dist(x1, x2) / 40 * factor : 0.0;
    }
    benchmark::DoNotOptimize(res.data());
    benchmark::ClobberMemory();
  }
};

// Passes of the baseline, in ns per element.
double ns_por_elemento_base(arreglos& a, int vueltas) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < vueltas; ++i) {
    a.px[static_cast<size_t>(i % grupos)] += 0.001;
    a.calcula();
  }
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(t1 - t0).count() / vueltas / (grupos * 10.0);
}

// Groups whose distance comes out bit for bit the same from the kernel and
// from the baseline, starting from the same positions: the baseline is only
// fair if this is every group.
double mismos_resultados() {
  documento_bench d;
  arreglos a;
  recalcula_lista(d.doc->primero(), nullptr);
  a.calcula();
  int iguales = 0;
  int g = 0;
  for (elem* e = d.doc->primero(); e; e = e->sig)
    if (e->tipo == k_distancia_puntos) iguales += e->definido && e->x == a.res[static_cast<size_t>(g++)];
  return iguales;
}

// Passes over the document, in ns per element.
double ns_por_elemento_documento(documento_bench& d, int vueltas) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < vueltas; ++i) {
    d.libres[static_cast<size_t>(i % grupos)]->x += 0.001;
    recalcula_lista(d.doc->primero(), nullptr);
    benchmark::ClobberMemory();
  }
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(t1 - t0).count() / vueltas / d.n;
}

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_recalculo_10000(benchmark::State& st) {
  inicia_tablas_tipo();
  documento_bench d;
  int i = 0;
  for (auto _ : st) {
    d.libres[static_cast<size_t>(i++ % grupos)]->x += 0.001;
    recalcula_lista(d.doc->primero(), nullptr);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * d.n);
  // The two loops timed by turns, a few milliseconds each, so that a spell
  // of load on a shared machine weighs on both alike; the ratio is the
  // median of the rounds' ratios.
  arreglos a;
  std::vector<double> docs, bases, razones;
  for (int ronda = 0; ronda < 25; ++ronda) {
    docs.push_back(ns_por_elemento_documento(d, 20));
    bases.push_back(ns_por_elemento_base(a, 50));
    razones.push_back(docs.back() / bases.back());
  }
  st.counters["elementos"] = d.n;
  st.counters["ns_por_elemento"] = mediana(docs);
  st.counters["ns_base"] = mediana(bases);
  st.counters["razon"] = mediana(razones);
  st.counters["iguales"] = mismos_resultados();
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
