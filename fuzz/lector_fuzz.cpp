// libFuzzer target over the document and macro reader: any byte string is
// read into a fresh current document. A document it accepts must be a list
// the program could have built (it passes the list checker), and it must
// round-trip: saved, read again and saved again, it gives the same bytes, so
// that opening and saving never changes a figure. With ORVA_SEMILLAS naming
// a folder, the first run seeds it with documents the program writes (every
// kind, texts with runs, a picture, macros), an empty one, a macro file and
// hand-made documents of the older versions.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "documento_prueba.h"
#include "documents/ficheros.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"

namespace {

void escribe(const QDir& dir, const char* nombre, const std::string& bytes) {
  QFile f(dir.filePath(QString::fromLatin1(nombre)));
  if (f.open(QIODevice::WriteOnly)) f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A document of an older version: free points, a midpoint and a segment
// between them, in the record layout of that version.
std::string documento_antiguo(int32_t version, int32_t tipo) {
  fichero_escritura f;
  f.i32(version);
  f.i32(tipo);
  f.i32(0xFFFFFF);                    // background
  if (version >= 300) f.i32(1);       // length unit
  for (int32_t w : {1, 40, 0}) f.i32(w);  // angle unit, pixels per unit, coordinates
  f.f64(-300.0);
  f.f64(200.0);
  if (version >= 200) {
    f.i32(1);  // one traced element
    f.i32(3);
    f.i32(1);  // one animation, at speed 10 (of 20 in version 200)
    for (int32_t w : {1, 1, 0, 10}) f.i32(w);
  }
  auto registro = [&](int32_t kind, int32_t numero, int32_t p1, int32_t p2, double x, double y) {
    f.i32(kind);
    for (int32_t w : {numero, p1, p2, -1}) f.i32(w);
    for (double d : {x, y, x + 1.0, y - 1.0}) f.f64(d);
    if (version >= 300) {
      for (int32_t w : {1, 1, 0, 0, -1, 0, 0, 0, 0, 2}) f.i32(w);
    } else {
      for (int32_t w : {1, 1, 0, 0, 0}) f.i32(w);
    }
  };
  registro(k_punto_libre, 1, -1, -1, 10.0, 20.0);
  registro(k_punto_libre, 2, -1, -1, 60.0, -5.0);
  registro(k_punto_medio, 3, 1, 2, 35.0, 7.5);
  registro(k_segmento, 4, 1, 2, 0.0, 0.0);
  return f.datos;
}

void siembra(const char* carpeta) {
  QDir dir(QString::fromUtf8(carpeta));
  if (!dir.exists() || dir.exists(QStringLiteral("completo.ORV"))) return;
  documento_prueba doc;
  guarda_documento(dir.filePath("vacio.ORV").toStdString());
  llena_documento_completo();
  guarda_documento(dir.filePath("completo.ORV").toStdString());
  guarda_macro(dir.filePath("macro.MAC").toStdString(), doc.d->macros[0]);
  escribe(dir, "version100.ORV", documento_antiguo(100, 1));
  escribe(dir, "version200.ORV", documento_antiguo(200, 1));
  escribe(dir, "version300.ORV", documento_antiguo(300, 10));
  escribe(dir, "version301.ORV", documento_antiguo(301, 10));
}

[[noreturn]] void falla(const char* que) {
  std::fprintf(stderr, "lector_fuzz: %s\n", que);
  std::abort();
}

// Reads a file image as the current document's list; the code read.
int lee_en_documento(const char* datos, size_t n) {
  int codigo = 0;
  elem* l = lee_fichero_memoria(datos, n, codigo, -1);
  Documento_orva* d = doc_actual;
  if (codigo == fichero_macro) {
    // The caller of a macro read keeps the list in the slot that got the header.
    d->macros[0].lista = l;
    return codigo;
  }
  d->primero() = l;
  d->ultimo() = l;
  while (d->ultimo() && d->ultimo()->sig) d->ultimo() = d->ultimo()->sig;
  return codigo;
}

}  // namespace

#ifdef ORVA_TRAZA_LECTURA
// Set by the document target's mutator, which takes the reading trace of
// every input run: the input it mutates next is then one whose fields it
// knows without reading it again. The blind target leaves it null.
void (*recibe_traza_entrada)(const uint8_t* datos, size_t n, const traza_campos& traza) = nullptr;

// Room for the trace of an input of n bytes, which holds fewer fields than
// the input has bytes: a field spans two bytes or more, but for an empty
// string's bytes, which follow a four-byte length, and an element record
// spans the many fields it holds.
traza_campos& traza_para(std::vector<campo_leido>& almacen, traza_campos& t, size_t n) {
  if (almacen.size() < n + 64) almacen.resize(n + 64);
  t.campos = almacen.data();
  t.capacidad = almacen.size();
  t.n = 0;
  return t;
}
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  inicia_tablas_tipo();
  static TForm1_datos datos;
  datos_form1 = &datos;
  if (const char* s = std::getenv("ORVA_SEMILLAS")) siembra(s);
  return 0;
}

// The buffers a run reuses: a trace and two saves. With ASan every
// allocation records its stack and is quarantined when freed, so a buffer
// grown once and kept is cheaper than one made on every run, and a run then
// frees what it allocates, which spares libFuzzer its leak re-runs.
namespace {

struct memoria_ejecucion {
  fichero_escritura primera;
  fichero_escritura segunda;
#ifdef ORVA_TRAZA_LECTURA
  std::vector<campo_leido> almacen;
  traza_campos traza;
#endif
};

memoria_ejecucion& memoria() {
  static memoria_ejecucion m;
  return m;
}

// Frees what a reading put into the document and leaves it as the reader
// finds a fresh one: no elements and every macro slot free. The reader sets
// everything else it reads (settings, view, traced and animation lists).
void vacia_documento(Documento_orva* d) {
  libera_lista_elementos(d->primero());
  d->primero() = d->ultimo() = nullptr;
  libera_macros_doc(d);
  d->lista_trazas[0] = nullptr;
  d->animaciones[0] = animacion{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  memoria_ejecucion& m = memoria();
  documento_prueba doc;
#ifdef ORVA_TRAZA_LECTURA
  if (recibe_traza_entrada) traza_lectura = &traza_para(m.almacen, m.traza, n);
  const int codigo = lee_en_documento(reinterpret_cast<const char*>(datos), n);
  traza_lectura = nullptr;
  if (recibe_traza_entrada) recibe_traza_entrada(datos, n, m.traza);
#else
  const int codigo = lee_en_documento(reinterpret_cast<const char*>(datos), n);
#endif
  if (codigo != fichero_documento && codigo != fichero_documento_visor) return 0;
  // What the reader accepts must be a list the program could have built.
  if (!comprueba_lista(doc.d->primero(), doc.d->ultimo()).empty()) falla("an accepted list fails the list checker");
  if (bytes_documento(m.primera) != 0) falla("an accepted document cannot be saved");
  const std::string& primera = m.primera.datos;
  // A document saved as it was read reads back as the input did, which the
  // reader has just done: the second reading would repeat the first.
  if (primera.size() == n && std::memcmp(primera.data(), datos, n) == 0) return 0;
  vacia_documento(doc.d);
  if (lee_en_documento(primera.data(), primera.size()) != fichero_documento)
    falla("a saved document does not read back");
  if (bytes_documento(m.segunda) != 0 || m.segunda.datos != primera) falla("a document changes between two saves");
  return 0;
}
