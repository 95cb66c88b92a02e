// Refusing files whose bulk comes after what makes them invalid: a document
// and a macro file of 1,000 MB whose head is sound and whose rest is a hole
// (zeros), a saved macro made 1,000 MB so (its zeros read as element
// records, the first of which no macro can hold), and a 12 kB document of eleven run-length coded 8192 x 4096
// pictures that together pass what a document may hold. The goal: each is
// refused within 100 ms of reading its bad field, and what the refusal holds
// in memory does not grow with the file. `mb_leidos` is what the process
// read from files a refusal, `mb_memoria` how far the whole run raised the
// process's largest resident size.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include "documents/ficheros.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/memoria.h"
#include "platform/mapa_bits.h"
#include "tests/documents/bmp_rle_prueba.h"
#include "tests/documents/coste_lectura.h"

namespace {

// A document of eleven such pictures, framed by the writer.
std::string once_imagenes() {
  Documento_orva d;
  doc_actual = &d;
  bitmap_imagen = plataforma::TBitmap(QImage(1, 1, QImage::Format_RGB32));
  for (int i = 0; i < 11; ++i) {
    elem t;
    t.tipo = k_bitmap;
    crea_elemento(&t);
  }
  fichero_escritura f;
  bytes_documento(f);
  libera_lista_elementos(d.primero());
  doc_actual = nullptr;
  const std::string uno("\x3a\x00\x00\x00" "BM\x3a\x00\x00\x00", 10);
  const std::string bmp = bmp_rle8(8192, 4096);
  std::string tam(4, '\0');
  pon_palabra(tam, 0, static_cast<uint32_t>(bmp.size()));
  std::string r = f.datos;
  for (size_t i = r.find(uno); i != std::string::npos; i = r.find(uno, i + 4 + bmp.size()))
    r.replace(i, 4 + 58, tam + bmp);
  return r;
}

void BM_RechazaFichero(benchmark::State& s) {
  inicia_tablas_tipo();
  static TForm1_datos datos;
  if (!datos_form1) datos_form1 = &datos;
  QTemporaryDir dir;
  const std::string ruta = dir.filePath(QStringLiteral("f")).toStdString();
  fichero_escritura cabeza;
  int modo = -1;
  bool escrito = false;
  switch (s.range(0)) {
    case 0:
      cabeza.u32(400);
      cabeza.u32(10);
      escrito = escribe_fichero_hueco(ruta, cabeza.datos, off_t{1000} << 20);
      s.SetLabel("documento disperso de 1.000 MB");
      break;
    case 1:
      cabeza.u32(400);
      cabeza.u32(20);
      escrito = escribe_fichero_hueco(ruta, cabeza.datos, off_t{1000} << 20);
      modo = tipo_macro;
      s.SetLabel("macro dispersa de 1.000 MB");
      break;
    case 2: {
      // A macro as the program saves it, of two initials and one point
      // numbered after them, then made 1,000 MB with truncate.
      macro m;
      m.n_iniciales = 2;
      m.clases = {0, 0};
      m.nombre_macro = "guardada";
      m.version = version_fichero;
      m.lista = nuevo_de_tipo(k_punto_libre);
      m.lista->numero = 2;
      m.lista->num_padre1 = m.lista->num_padre2 = m.lista->num_padre3 = -1;
      m.lista->sig = nullptr;
      escribe_macro(cabeza, m);
      libera_macro(m);
      escrito = escribe_fichero_hueco(ruta, cabeza.datos, off_t{1000} << 20);
      modo = tipo_macro;
      s.SetLabel("macro guardada, dispersa hasta 1.000 MB");
      break;
    }
    default: {
      const std::string d = once_imagenes();
      escrito = escribe_fichero_hueco(ruta, d, static_cast<off_t>(d.size()));
      s.SetLabel("11 imagenes RLE de 8192x4096");
      break;
    }
  }
  if (!escrito) {
    s.SkipWithError("the file could not be written");
    return;
  }
  const long memoria = mayor_residente_kb();
  long long leidos = 0;
  Documento_orva d;
  for (auto _ : s) {
    const long long antes = leidos_por_el_proceso();
    int codigo = -5;
    elem* l = lee_fichero(&d, ruta, codigo, modo);
    if (l || codigo != fichero_no_valido) s.SkipWithError("the file was taken");
    leidos += leidos_por_el_proceso() - antes;
  }
  s.counters["mb_leidos"] = static_cast<double>(leidos) / static_cast<double>(s.iterations()) / (1 << 20);
  s.counters["mb_memoria"] = static_cast<double>(mayor_residente_kb() - memoria) / 1024.0;
}
BENCHMARK(BM_RechazaFichero)->DenseRange(0, 3)->ArgName("fichero")->Unit(benchmark::kMillisecond);

}  // namespace
