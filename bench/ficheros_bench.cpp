// Saving and loading a 10,000-element document, against writing and reading
// the same bytes raw. The goal is a ratio of at most 3 on both sides.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "documents/ficheros.h"
#include "kernel/elementos.h"
#include "kernel/memoria.h"
#include "kernel/numeracion.h"

namespace {

// A document of 10,000 elements in groups of five: two free points, their
// segment, its midpoint and their distance (which carries a font).
struct documento_grande {
  Documento_orva doc;
  QTemporaryDir dir;
  std::string ruta;
  std::string bytes;

  documento_grande() {
    inicia_tablas_tipo();
    doc_actual = &doc;
    elem* cola = nullptr;
    auto anade = [&](int32_t t, elem* p1, elem* p2) {
      elem* e = nuevo_de_tipo(t);
      e->tipo = static_cast<tipo_elemento>(t);
      e->padre1 = p1;
      e->padre2 = p2;
      e->x = static_cast<double>(reinterpret_cast<uintptr_t>(e) % 1000);
      if (tiene_texto(e)) e->fuente = new tFont{"Arial", 0, 10, 0, 0, 0, 0};
      if (cola) cola->sig = e; else doc.primero() = e;
      cola = e;
      return e;
    };
    for (int g = 0; g < 2000; ++g) {
      elem* a = anade(k_punto_libre, nullptr, nullptr);
      elem* b = anade(k_punto_libre, nullptr, nullptr);
      anade(k_segmento, a, b);
      anade(k_punto_medio, a, b);
      anade(k_distancia_puntos, a, b);
    }
    doc.ultimo() = cola;
    ruta = dir.filePath("grande.ORV").toStdString();
    guarda_documento(ruta);
    QFile f(QString::fromStdString(ruta));
    f.open(QIODevice::ReadOnly);
    const QByteArray b = f.readAll();
    bytes.assign(b.constData(), static_cast<size_t>(b.size()));
  }
  ~documento_grande() {
    libera_lista_elementos(doc.primero());
    doc_actual = nullptr;
  }
};

documento_grande& grande() {
  static documento_grande g;
  return g;
}

void BM_guarda_documento(benchmark::State& s) {
  documento_grande& g = grande();
  for (auto _ : s) benchmark::DoNotOptimize(guarda_documento(g.ruta));
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * static_cast<int64_t>(g.bytes.size()));
}
BENCHMARK(BM_guarda_documento)->Unit(benchmark::kMillisecond);

// The same bytes written the plain way, but as safely as a save writes
// them: a temporary file beside the target, written, flushed to the disk and
// renamed over the target.
void BM_escritura_cruda(benchmark::State& s) {
  documento_grande& g = grande();
  const std::string ruta = g.ruta + ".crudo";
  const std::string temporal = ruta + ".tmp";
  for (auto _ : s) {
    FILE* f = std::fopen(temporal.c_str(), "wb");
    std::fwrite(g.bytes.data(), 1, g.bytes.size(), f);
    std::fflush(f);
    ::fsync(::fileno(f));
    std::fclose(f);
    std::rename(temporal.c_str(), ruta.c_str());
  }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * static_cast<int64_t>(g.bytes.size()));
}
BENCHMARK(BM_escritura_cruda)->Unit(benchmark::kMillisecond);

void BM_lee_fichero(benchmark::State& s) {
  documento_grande& g = grande();
  Documento_orva otro;
  for (auto _ : s) {
    doc_actual = &otro;
    int codigo = 0;
    elem* l = lee_fichero(g.ruta, codigo, -1);
    benchmark::DoNotOptimize(l);
    s.PauseTiming();
    libera_lista_elementos(l);
    s.ResumeTiming();
  }
  doc_actual = &g.doc;
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * static_cast<int64_t>(g.bytes.size()));
}
BENCHMARK(BM_lee_fichero)->Unit(benchmark::kMillisecond);

void BM_lectura_cruda(benchmark::State& s) {
  documento_grande& g = grande();
  std::string b(g.bytes.size(), '\0');
  for (auto _ : s) {
    FILE* f = std::fopen(g.ruta.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(b.data(), 1, b.size(), f));
    std::fclose(f);
  }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * static_cast<int64_t>(g.bytes.size()));
}
BENCHMARK(BM_lectura_cruda)->Unit(benchmark::kMillisecond);

// The same raw read with the caches as a load finds them: the load's loop
// frees the 10,000 records it read before each pass, which pushes the file's
// cached pages and the read buffer out of the nearer caches; here the same
// freeing comes between the reads.
void BM_lectura_cruda_tras_liberar(benchmark::State& s) {
  documento_grande& g = grande();
  std::string b(g.bytes.size(), '\0');
  for (auto _ : s) {
    s.PauseTiming();
    libera_lista_elementos(copia_lista(g.doc.primero(), 0));
    s.ResumeTiming();
    FILE* f = std::fopen(g.ruta.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(b.data(), 1, b.size(), f));
    std::fclose(f);
  }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * static_cast<int64_t>(g.bytes.size()));
}
BENCHMARK(BM_lectura_cruda_tras_liberar)->Unit(benchmark::kMillisecond);

// The records a load of that document builds (and their fonts), made
// without reading anything: the part of a load that no reader can avoid.
void BM_registros_sin_leer(benchmark::State& s) {
  documento_grande& g = grande();
  std::vector<int32_t> tipos;
  for (elem* e = g.doc.primero(); e; e = e->sig) tipos.push_back(e->tipo);
  std::vector<elem*> v(tipos.size());
  for (auto _ : s) {
    for (size_t i = 0; i < tipos.size(); ++i) {
      elem* e = nuevo_de_tipo(tipos[i]);
      e->tipo = static_cast<tipo_elemento>(tipos[i]);
      if (tiene_texto(e)) e->fuente = new tFont;
      v[i] = e;
    }
    benchmark::DoNotOptimize(v.data());
    s.PauseTiming();
    for (elem* e : v) libera_elemento(e);
    s.ResumeTiming();
  }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * static_cast<int64_t>(g.bytes.size()));
}
BENCHMARK(BM_registros_sin_leer)->Unit(benchmark::kMillisecond);

}  // namespace
