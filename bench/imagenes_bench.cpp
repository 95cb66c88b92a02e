// Ten pictures of 96 MB each (4896 x 4896 pixels of four bytes) placed one by
// one, each step with its undo snapshot as the picture tool takes it, and
// the document saved. The goal: each picture's pixels are held once, and the
// save's bytes do not make a second copy of the document in memory.
// `mb_pico` is how far the run raised the process's largest resident size;
// run alone (--benchmark_filter=BM_ImagenesColocadasYGuardadas), as that
// size is the whole process's.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include "documents/deshacer.h"
#include "documents/ficheros.h"
#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/memoria.h"
#include "platform/mapa_bits.h"
#include "tests/documents/coste_lectura.h"

namespace {

void BM_ImagenesColocadasYGuardadas(benchmark::State& s) {
  inicia_tablas_tipo();
  static TForm1_datos datos;
  if (!datos_form1) datos_form1 = &datos;
  QTemporaryDir dir;
  const std::string ruta = dir.filePath(QStringLiteral("imagenes.ORV")).toStdString();
  const long antes = mayor_residente_kb();
  for (auto _ : s) {
    Documento_orva d;
    doc_actual = &d;
    for (int i = 0; i < 10; ++i) {
      {
        // A picture as the reader gives it, different in each.
        QImage img(4896, 4896, QImage::Format_RGB32);
        img.fill(qRgb(20 * i, 255 - 20 * i, 90));
        bitmap_imagen = plataforma::TBitmap(img);
      }
      guarda_deshacer();
      elem t;
      t.tipo = k_bitmap;
      t.x = 10.0 * i;
      crea_elemento(&t);
    }
    bitmap_imagen = plataforma::TBitmap();
    if (guarda_documento(&d, ruta) != 0) s.SkipWithError("the document was not saved");
    if (d.lista_deshacer.primero) borra_elementos(d.lista_deshacer.primero, d.lista_deshacer.ultimo);
    d.lista_deshacer = lista_elem{};
    libera_lista_elementos(d.primero());
    d.lista_elementos = lista_elem{};
    doc_actual = nullptr;
  }
  s.counters["mb_pico"] = static_cast<double>(mayor_residente_kb() - antes) / 1024.0;
}
BENCHMARK(BM_ImagenesColocadasYGuardadas)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
