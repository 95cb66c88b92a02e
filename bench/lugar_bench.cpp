// A locus of 1000 samples whose traced point stands at the end of a chain of
// 20 dependent elements, against recomputing that chain directly 1000 times
// with the driver at the same positions. The counters give the time per
// sample and the ratio of the two; the goal is a ratio of at most 1.5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "kernel/documento.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/memoria.h"
#include "kernel/primitivas.h"
#include "kernel/recalculo.h"

namespace {

constexpr int muestras = 1000;
constexpr int eslabones = 20;

struct cadena {
  std::unique_ptr<Documento_orva> doc = std::make_unique<Documento_orva>();
  elem* motor = nullptr;
  std::vector<elem*> dependientes;  // the driver's chain, in list order
  curva* lugar = nullptr;

  elem* anade(elem* e) {
    if (doc->ultimo()) doc->ultimo()->sig = e;
    else doc->primero() = e;
    doc->ultimo() = e;
    return e;
  }
  elem* nuevo(int32_t tipo, elem* a = nullptr, elem* b = nullptr) {
    elem* e = anade(nuevo_de_tipo(tipo));
    e->tipo = static_cast<tipo_elemento>(tipo);
    e->padre1 = a;
    e->padre2 = b;
    return e;
  }
  elem* libre(double x, double y) {
    elem* e = nuevo(k_punto_libre);
    e->x = x;
    e->y = y;
    return e;
  }

  cadena() {
    doc_actual = doc.get();
    elem* circ = nuevo(k_circunferencia_centro_punto, libre(0, 0), libre(100, 0));
    motor = nuevo(k_punto_en_elemento, circ);
    dependientes.push_back(motor);
    // Alternating midpoints and central symmetries, each built on the last.
    elem* ultimo = motor;
    for (int i = 0; i < eslabones; ++i) {
      elem* otro = libre(i * 3.0, 50.0 - i);
      ultimo = nuevo(i % 2 ? k_punto_simetria_central : k_punto_medio, ultimo, otro);
      dependientes.push_back(ultimo);
    }
    lugar = como<curva>(nuevo(k_lugar_geometrico, ultimo, motor));
    lugar->dimensiona(muestras);
    lugar->n_muestras = muestras;
    for (elem* e = doc->primero(); e; e = e->sig) recalcula(e);
  }
  ~cadena() {
    libera_lista_elementos(doc->primero());
    doc_actual = nullptr;
  }

  // The same sweep written out: the chain recomputed at each driver value.
  void directo() {
    const double guardado = motor->y2;
    for (int i = 0; i < muestras; ++i) {
      motor->y2 = i * 2.0 * pi / muestras;
      for (elem* e : dependientes) recalcula(e);
      benchmark::DoNotOptimize(dependientes.back()->x);
    }
    motor->y2 = guardado;
    for (elem* e : dependientes) recalcula(e);
    benchmark::ClobberMemory();
  }
};

template <class F> double ns_por_muestra(F&& f, int vueltas) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < vueltas; ++i) f();
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(t1 - t0).count() / vueltas / muestras;
}

void BM_lugar_1000_muestras(benchmark::State& st) {
  inicia_tablas_tipo();
  cadena c;
  for (auto _ : st) {
    calcula_lugar(c.lugar);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * muestras);
  const double lugar = ns_por_muestra([&] { calcula_lugar(c.lugar); }, 50);
  const double directo = ns_por_muestra([&] { c.directo(); }, 50);
  st.counters["ns_por_muestra"] = lugar;
  st.counters["ns_directo"] = directo;
  st.counters["razon"] = lugar / directo;
}
BENCHMARK(BM_lugar_1000_muestras)->Unit(benchmark::kMicrosecond);

void BM_cadena_directa(benchmark::State& st) {
  inicia_tablas_tipo();
  cadena c;
  for (auto _ : st) c.directo();
  st.SetItemsProcessed(st.iterations() * muestras);
}
BENCHMARK(BM_cadena_directa)->Unit(benchmark::kMicrosecond);

}  // namespace
