// The hit test at one cursor position over a figure of 10,000 elements
// (points, segments between them, circles and lines), as every mouse move
// runs it, against a bare loop over the same distance tests. Counters:
// microseconds per mouse move for each and their ratio (goals: under 1000 us,
// ratio at most 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "drawing/deteccion.h"
#include "drawing/filtros.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/memoria.h"

namespace {

constexpr int ancho = 1920, alto = 1080;

// Links bare records straight into the document's list instead of going through the factory, so
// the constructor must fill in each coordinate that the distance tests read. The fixed seed makes
// the figure repeat from run to run.
struct figura {
  Documento_orva doc;
  explicit figura(int n) {
    inicia_tablas_tipo();
    doc.ventana[0] = 0;
    doc.ventana[1] = alto;
    doc.ventana[2] = ancho;
    doc.ventana[3] = 0;
    doc_actual = &doc;
    // No drawing bitmap: the label is not drawn, only the walk is measured.
    bitmap_dibujo = nullptr;
    bitmap_info = nullptr;
    std::mt19937 azar(12345);
    std::uniform_real_distribution<double> x(0, ancho), y(0, alto), r(5, 200);
    elem* puntos[2] = {nullptr, nullptr};
    for (int i = 0; i < n; ++i) {
      elem* e = nuevo_elem();
      // Each ten elements are four points, three segments, two circles and one line; 10,000
      // elements give 4,000, 3,000, 2,000 and 1,000. The points come first so that a segment
      // always finds two parents.
      const int k = i % 10;
      e->tipo = k < 4 ? k_punto_libre
                      : (k < 7 ? k_segmento : (k < 9 ? k_circunferencia_centro_punto : k_recta_por_2_puntos));
      e->x = x(azar);
      e->y = y(azar);
      // A circle's second point lies level with its centre, r to the right, so the radius
      // recovered from the two points is r itself, 5 to 200.
      e->x2 = e->tipo == k_circunferencia_centro_punto ? e->x + r(azar) : x(azar);
      e->y2 = e->tipo == k_circunferencia_centro_punto ? e->y : y(azar);
      if (e->tipo == k_segmento) {
        e->padre1 = puntos[0];
        e->padre2 = puntos[1];
        e->x = puntos[0]->x;
        e->y = puntos[0]->y;
        e->x2 = puntos[1]->x;
        e->y2 = puntos[1]->y;
      }
      if (e->tipo == k_punto_libre) {
        // Keeps the last two points made. After elements 0 to 3 the pair is 2 and 3, so segments
        // 4, 5 and 6 all join those two. The very first point fills both places.
        puntos[0] = puntos[1];
        puntos[1] = e;
        if (!puntos[0]) puntos[0] = e;
      }
      if (!doc.primero())
        doc.primero() = e;
      else
        doc.ultimo()->sig = e;
      doc.ultimo() = e;
    }
  }
  ~figura() {
    libera_lista_elementos(doc.primero());
    doc_actual = nullptr;
  }
};

// The same tests written straight: the measuring-line distance for lines and
// segments, the radial distance for circles, the plain distance for points.
int bucle_desnudo(const Documento_orva& doc, punto P, elem** out) {
  const double lim = dist_deteccion;
  int n = 0;
  // Stopping at max_bajo_cursor hits leaves room for the closing null, so out must hold
  // max_bajo_cursor + 1 pointers.
  for (elem* e = doc.lista_elementos.primero; e && n < max_bajo_cursor; e = e->sig) {
    bool cerca = false;
    switch (e->tipo) {
      case k_punto_libre:
        cerca = std::hypot(P.x - e->x, P.y - e->y) < lim;
        break;
      case k_circunferencia_centro_punto: {
        const double r = std::hypot(e->x2 - e->x, e->y2 - e->y);
        cerca = std::fabs(std::hypot(P.x - e->x, P.y - e->y) - r) < lim;
        break;
      }
      default: {
        // Segments read their ends through their parents; the lines of this figure are given none
        // and use their own two points.
        const double ax = e->padre1 ? e->padre1->x : e->x, ay = e->padre1 ? e->padre1->y : e->y;
        const double bx = e->padre2 ? e->padre2->x : e->x2, by = e->padre2 ? e->padre2->y : e->y2;
        const double dx = bx - ax, dy = by - ay;
        const double l = std::hypot(dx, dy);
        // Coincident ends count as no hit. Past this check the larger of dx and dy cannot be zero,
        // so the divisions below are sound.
        if (l < 0.0001) break;
        double xx, xy;
        // Measures along one axis, not perpendicularly: for a line from (0,0) to (100,50) and P at
        // (40,30), the point found is (40,20), at distance 10, where the perpendicular gives about
        // 8.9.
        if (std::fabs(dx) > std::fabs(dy)) {
          xx = P.x;
          xy = ay + dy * (P.x - ax) / dx;
        } else {
          xy = P.y;
          xx = ax + dx * (P.y - ay) / dy;
        }
        // The point found may lie up to 2 units beyond either end: on a segment of length 100, 101
        // from the first end passes and 103 does not.
        if (e->tipo == k_segmento &&
            (std::hypot(xx - ax, xy - ay) > l + 2.0 || std::hypot(xx - bx, xy - by) > l + 2.0))
          break;
        cerca = std::hypot(xx - P.x, xy - P.y) < lim;
      }
    }
    if (cerca) out[n++] = e;
  }
  out[n] = nullptr;
  return n;
}

void BM_BajoCursor(benchmark::State& state) {
  figura f(static_cast<int>(state.range(0)));
  datos_form1->modo = modo_segmento;
  int32_t filtro[num_clases];
  filtro_categoria(clase_punto, filtro);
  elem* out[max_bajo_cursor + 1];
  std::mt19937 azar(99);
  std::uniform_real_distribution<double> x(0, ancho), y(0, alto);
  double t_hit = 0, t_bucle = 0;
  long candidatos = 0;
  using reloj = std::chrono::steady_clock;
  for (auto _ : state) {
    const punto P{x(azar), y(azar)};
    auto t0 = reloj::now();
    candidatos += elementos_en_punto(filtro, out, P);
    benchmark::DoNotOptimize(out[0]);
    auto t1 = reloj::now();
    // Reuses out, so the hit test's count and first result are taken before this call.
    benchmark::DoNotOptimize(bucle_desnudo(f.doc, P, out));
    auto t2 = reloj::now();
    t_hit += std::chrono::duration<double, std::micro>(t1 - t0).count();
    t_bucle += std::chrono::duration<double, std::micro>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["us_movimiento"] = t_hit / n;
  state.counters["us_bucle"] = t_bucle / n;
  state.counters["razon"] = t_bucle > 0 ? t_hit / t_bucle : 0;
  state.counters["candidatos"] = static_cast<double>(candidatos) / n;
  // Clears the shared cursor state before f frees its elements on return, so that elem_senalado
  // cannot be left naming one of them.
  hay_bajo_cursor = varios_bajo_cursor = 0;
  elem_senalado = nullptr;
  datos_form1->modo = modo_mover;
}
BENCHMARK(BM_BajoCursor)->Arg(10000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
