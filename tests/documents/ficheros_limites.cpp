// Files at the format's limits: files far larger than any document, files
// whose bulk lies after a field that already refuses them, pictures that
// declare more than they hold or more than the program takes, and
// documents too large to be read back, which are therefore not written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "documento_prueba.h"
#include "documents/ficheros.h"
#include "documents/limites_documento.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/memoria.h"
#include "kernel/numeracion.h"
#include "platform/mapa_bits.h"
#include "bmp_rle_prueba.h"
#include "coste_lectura.h"

namespace {

// Writes `cabeza` at the start of a file of `tamano` bytes whose rest is a
// hole.
void fichero_hueco(const std::string& ruta, const std::string& cabeza, off_t tamano) {
  ASSERT_TRUE(escribe_fichero_hueco(ruta, cabeza, tamano));
}

void descarta(elem* l) {
  libera_lista_elementos(l);
  libera_macros_doc(doc_actual);
}

// A head the program wrote, then a hole up to a size: the reader refuses the
// file as no document or macro, having read no more than a little of it.
struct fichero_con_hueco {
  const char* nombre;
  std::string cabeza;
  int modo;  // the reader's mode: -1 any file, tipo_macro the macro dialog's
};

void se_rechaza_sin_leerlo(const QTemporaryDir& dir, const fichero_con_hueco& c, off_t tamano) {
  SCOPED_TRACE(c.nombre);
  const std::string ruta = dir.filePath(QString::fromLatin1(c.nombre)).toStdString();
  fichero_hueco(ruta, c.cabeza, tamano);
  const long long antes = leidos_por_el_proceso();
  ASSERT_GE(antes, 0);
  int codigo = -5;
  elem* l = lee_fichero(ruta, codigo, c.modo);
  EXPECT_EQ(l, nullptr);
  EXPECT_EQ(codigo, fichero_no_valido);
  EXPECT_LT(leidos_por_el_proceso() - antes, 1 << 20);
  descarta(l);
  QFile::remove(QString::fromStdString(ruta));
}

TEST(FicherosLimites, UnFicheroEnormeSeRechazaSinLeerlo) {
  // A real document followed by zeros up to 2 GB, the same as a macro file,
  // and an all-zero file offered to the macro dialog's Load: none can be a
  // document or a macro, and none is read to find it out.
  documento_prueba doc;
  llena_documento_completo();
  fichero_escritura f;
  ASSERT_EQ(bytes_documento(f), 0);
  fichero_escritura m;
  ASSERT_EQ(escribe_macro(m, doc_actual->macros[0]), 0);
  QTemporaryDir dir;
  const off_t dos_gb = off_t{2} << 30;
  for (const fichero_con_hueco& c :
       {fichero_con_hueco{"documento", f.datos, -1}, fichero_con_hueco{"macro", m.datos, tipo_macro},
        fichero_con_hueco{"ceros", std::string(), tipo_macro}})
    se_rechaza_sin_leerlo(dir, c, dos_gb);
  // The document itself, at its own size, still reads.
  const std::string ruta = dir.filePath(QStringLiteral("entero.orv")).toStdString();
  fichero_hueco(ruta, f.datos, static_cast<off_t>(f.datos.size()));
  int codigo = 0;
  elem* l = lee_fichero(ruta, codigo, -1);
  EXPECT_EQ(codigo, fichero_documento);
  EXPECT_NE(l, nullptr);
  descarta(l);
}

// A file the program wrote, then made larger with zeros (truncate), but
// still smaller than the largest document: the zeros read as element
// records, and the first of them that no list could hold ends the reading.
// What is read is then about what was written, whatever the file's size.
TEST(FicherosLimites, LosCerosTrasLoEscritoSeRechazanEnSuPrimerRegistro) {
  documento_prueba doc;
  llena_documento_completo();
  fichero_escritura f;
  ASSERT_EQ(bytes_documento(f), 0);
  fichero_escritura m;
  ASSERT_EQ(escribe_macro(m, doc_actual->macros[0]), 0);
  QTemporaryDir dir;
  const off_t tamano = off_t{64} << 20;
  ASSERT_LT(tamano, limite_documento);
  for (const fichero_con_hueco& c :
       {fichero_con_hueco{"documento", f.datos, -1}, fichero_con_hueco{"macro", m.datos, tipo_macro},
        fichero_con_hueco{"macro como fichero cualquiera", m.datos, -1}})
    se_rechaza_sin_leerlo(dir, c, tamano);
}

// --- pictures -------------------------------------------------------------------

uint32_t palabra_en(const std::string& s, size_t i) {
  return static_cast<uint32_t>(static_cast<unsigned char>(s[i])) |
         static_cast<uint32_t>(static_cast<unsigned char>(s[i + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[i + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[i + 3])) << 24;
}
TEST(FicherosLimites, UnaImagenMasCortaQueLoQueDeclaraOMayorQueElTopeSeRechaza) {
  documento_prueba doc;
  llena_documento_completo();
  fichero_escritura f;
  ASSERT_EQ(bytes_documento(f), 0);
  // The document's one picture: its size word and its BMP (5 x 3, 24 bits,
  // rows of 16 bytes after a 54-byte head).
  const size_t bmp = f.datos.find("BM\x66\x00\x00\x00", 0, 6);
  ASSERT_NE(bmp, std::string::npos);
  ASSERT_EQ(palabra_en(f.datos, bmp - 4), 102u);
  ASSERT_EQ(palabra_en(f.datos, bmp + 22), 3u);

  struct caso {
    const char* nombre;
    std::function<void(std::string&)> cambia;
    int esperado;
  };
  const caso casos[] = {
      {"tal cual", [](std::string&) {}, fichero_documento},
      {"una fila de mas", [bmp](std::string& s) { pon_palabra(s, bmp + 22, 4); }, fichero_no_valido},
      {"cinco por 6,619,139", [bmp](std::string& s) { pon_palabra(s, bmp + 22, 6619139); }, fichero_no_valido},
      {"codificada, sobre el tope",
       [bmp](std::string& s) {
         const std::string r = bmp_rle8(8192, 4097);
         std::string tam(4, '\0');
         pon_palabra(tam, 0, static_cast<uint32_t>(r.size()));
         s.replace(bmp - 4, 4 + 102, tam + r);
       },
       fichero_no_valido},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string datos = f.datos;
    c.cambia(datos);
    int codigo = -5;
    elem* l = lee_fichero_memoria(datos.data(), datos.size(), codigo, -1);
    EXPECT_EQ(codigo, c.esperado);
    EXPECT_EQ(l != nullptr, c.esperado == fichero_documento);
    descarta(l);
  }
}

// Adds n pictures of w x h to the current document, as the picture tool does.
void anade_imagenes(int n, int w, int h) {
  bitmap_imagen = plataforma::TBitmap(QImage(w, h, QImage::Format_RGB32));
  for (int i = 0; i < n; ++i) {
    elem t;
    t.tipo = k_bitmap;
    t.x = 10.0 * i;
    crea_elemento(&t);
  }
}

// The bytes of a document of n pictures, each picture's BMP `bmp`: the
// framing is the writer's own (a document of n one-pixel pictures), and
// each one-pixel BMP is then swapped for `bmp`.
std::string documento_de_imagenes(int n, const std::string& bmp) {
  documento_prueba doc;
  anade_imagenes(n, 1, 1);
  fichero_escritura f;
  EXPECT_EQ(bytes_documento(f), 0);
  // A one-pixel picture on file: its size word, 58, and "BM" with 58 again.
  const std::string uno("\x3a\x00\x00\x00" "BM\x3a\x00\x00\x00", 10);
  std::string tam(4, '\0');
  pon_palabra(tam, 0, static_cast<uint32_t>(bmp.size()));
  std::string r = f.datos;
  int cambiados = 0;
  for (size_t i = r.find(uno); i != std::string::npos; i = r.find(uno, i + 4 + bmp.size())) {
    r.replace(i, 4 + 58, tam + bmp);
    ++cambiados;
  }
  EXPECT_EQ(cambiados, n);
  return r;
}

// The share of the document the pictures may take is counted as the
// writer writes them; what the writer writes for a picture must be that.
TEST(FicherosLimites, LoQueSeCuentaDeUnaImagenEsLoQueEscribeElEscritor) {
  for (const QSize s : {QSize(1, 1), QSize(5, 3), QSize(7, 2), QSize(64, 64), QSize(0, 0)}) {
    SCOPED_TRACE(s.width());
    plataforma::TBitmap b;
    if (!s.isEmpty()) b = plataforma::TBitmap(QImage(s, QImage::Format_RGB32));
    fichero_escritura f;
    escribe_grafico(f, b);
    EXPECT_EQ(static_cast<int64_t>(f.datos.size()), bytes_grafico(s.width(), s.height()));
  }
}

// Reads a file, or a file image, into a document of its own and frees what
// it read: the result code.
int codigo_leido(const std::string& ruta, int modo, Documento_orva* d = nullptr) {
  Documento_orva aparte;
  if (!d) d = &aparte;
  int codigo = -5;
  elem* l = lee_fichero(d, ruta, codigo, modo);
  libera_lista_elementos(l);
  if (d == &aparte) libera_macros_doc(d);
  return codigo;
}
int codigo_leido_memoria(const std::string& datos, int modo, Documento_orva* d = nullptr) {
  Documento_orva aparte;
  if (!d) d = &aparte;
  int codigo = -5;
  elem* l = lee_fichero_memoria(d, datos.data(), datos.size(), codigo, modo);
  libera_lista_elementos(l);
  if (d == &aparte) libera_macros_doc(d);
  return codigo;
}

// Eleven run-length coded pictures of 8192 x 4096 in under 13 kB: each one
// a picture the program takes, their sum past what a document may hold.
// Refused as soon as the head of the picture that passes it is read, before
// any is decoded (which took seconds and gigabytes), from memory as from a
// file. At a lower limit, the pictures that fit in their share are taken and
// one more is not; a macro file's pictures join those of the document it is
// loaded into.
TEST(FicherosLimites, ImagenesCodificadasQuePasanLoQueCabeEnUnDocumentoSeRechazan) {
  QTemporaryDir dir;
  const std::string once = documento_de_imagenes(11, bmp_rle8(8192, 4096));
  ASSERT_LT(once.size(), 13000u);
  EXPECT_EQ(codigo_leido_memoria(once, -1), fichero_no_valido);
  const std::string ruta = dir.filePath(QStringLiteral("once.ORV")).toStdString();
  fichero_hueco(ruta, once, static_cast<off_t>(once.size()));
  EXPECT_EQ(codigo_leido(ruta, -1), fichero_no_valido);

  // Pictures of 64 x 64 take 12,346 bytes each once written: two fit in the
  // share of a 32 kB document (30,720 bytes), three do not.
  limite_documento = 32 * 1024;
  const std::string pequena = bmp_rle8(64, 64);
  for (const auto& [n, esperado] : {std::pair{2, fichero_documento}, std::pair{3, fichero_no_valido}}) {
    SCOPED_TRACE(n);
    const std::string datos = documento_de_imagenes(n, pequena);
    Documento_orva d;
    int codigo = -5;
    elem* l = lee_fichero_memoria(&d, datos.data(), datos.size(), codigo, -1);
    EXPECT_EQ(codigo, esperado);
    int leidas = 0;
    for (elem* e = l; e; e = e->sig) leidas += e->tipo == k_bitmap && como<imagen>(e)->bitmap->Width() == 64;
    EXPECT_EQ(leidas, esperado == fichero_documento ? n : 0);
    libera_lista_elementos(l);
  }
  fichero_escritura mac;
  {
    documento_prueba origen;
    anade_imagenes(2, 64, 64);
    macro m;
    m.nombre_macro = "dos imagenes";
    m.lista = origen.d->primero();
    origen.d->primero() = origen.d->ultimo() = nullptr;
    serializa_lista(m.lista);
    ASSERT_EQ(escribe_macro(mac, m), 0);
    libera_lista_elementos(m.lista);
  }
  for (const auto& [ya, esperado] : {std::pair{0, fichero_macro}, std::pair{1, fichero_no_valido}}) {
    SCOPED_TRACE(ya);
    documento_prueba doc;
    anade_imagenes(ya, 64, 64);
    EXPECT_EQ(codigo_leido_memoria(mac.datos, tipo_macro, doc.d), esperado);
  }
}

// A save whose file would pass what the reader takes writes nothing and
// leaves the old file byte for byte; at the limit itself it writes, and the
// file reads back. The same for a macro file. Pictures past their share fail
// the save before anything is built.
TEST(FicherosLimites, UnDocumentoQueElLectorNoTomariaNoSeEscribe) {
  QTemporaryDir dir;
  documento_prueba doc;
  llena_documento_completo();
  fichero_escritura f;
  ASSERT_EQ(bytes_documento(f), 0);
  fichero_escritura m;
  ASSERT_EQ(escribe_macro(m, doc_actual->macros[0]), 0);
  const std::string antes = "el fichero de antes";
  auto contenido = [](const std::string& ruta) {
    QFile q(QString::fromStdString(ruta));
    return q.open(QIODevice::ReadOnly) ? q.readAll().toStdString() : std::string();
  };
  struct caso {
    const char* nombre;
    int64_t tamano;
    std::function<int(const std::string&)> guarda;
    int modo, leido;
    int demasiado;  // what the writer gives for a file past the limit
  };
  const caso casos[] = {
      {"documento", static_cast<int64_t>(f.datos.size()), [](const std::string& r) { return guarda_documento(r); },
       -1, fichero_documento, documento_demasiado_grande},
      {"macro", static_cast<int64_t>(m.datos.size()),
       [](const std::string& r) { return guarda_macro(r, doc_actual->macros[0]); }, tipo_macro, fichero_macro, 1},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QTemporaryDir carpeta;
    const std::string ruta = carpeta.filePath(QString::fromLatin1(c.nombre)).toStdString();
    fichero_hueco(ruta, antes, static_cast<off_t>(antes.size()));
    limite_documento = c.tamano - 1;
    EXPECT_EQ(c.guarda(ruta), c.demasiado);
    EXPECT_EQ(contenido(ruta), antes);
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    limite_documento = c.tamano;
    ASSERT_EQ(c.guarda(ruta), 0);
    EXPECT_EQ(QFileInfo(QString::fromStdString(ruta)).size(), c.tamano);
    EXPECT_EQ(codigo_leido(ruta, c.modo), c.leido);
  }
  limite_documento = max_tam_documento;
  const std::string ruta = dir.filePath(QStringLiteral("documento")).toStdString();
  ASSERT_EQ(guarda_documento(ruta), 0);
  const std::string escrito = contenido(ruta);
  limite_documento = 100;
  ASSERT_GT(bytes_imagenes(doc_actual), limite_imagenes());
  fichero_escritura g;
  EXPECT_EQ(bytes_documento(g), documento_demasiado_grande);
  EXPECT_TRUE(g.datos.empty());
  EXPECT_EQ(guarda_documento(ruta), documento_demasiado_grande);
  EXPECT_EQ(contenido(ruta), escrito);
}

// --- files whose bulk follows a field that refuses them ---------------------------

// Runs `cuerpo` in a child process: the answer is what it returns, 98 when
// it throws, or 99 when the child does not end normally. The child's figures
// of memory then begin where this process stands, and nothing it allocates
// stays here.
int en_hijo(const std::function<int()>& cuerpo) {
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    int r = 98;
    try {
      r = cuerpo();
    } catch (...) {
    }
    ::_exit(r);
  }
  int estado = 0;
  if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado)) return 99;
  return WEXITSTATUS(estado);
}

// A field record: the words and doubles of a file head, little-endian.
struct cabeza {
  fichero_escritura f;
  cabeza& w(uint32_t v) { f.u32(v); return *this; }
  cabeza& d(double v) { f.f64(v); return *this; }
  // A document's head and settings, no traces, no animations.
  static cabeza documento() {
    cabeza c;
    c.w(400).w(10).w(0xFFFFFF).w(1).w(1).w(40).w(0).d(0).d(0).w(0).w(0);
    return c;
  }
};

// Files of 1,000 MB whose head is sound and whose rest is a hole, so zeros:
// each is refused at a field near its start, a count or a reference that
// cannot be, with the bulk of the file unread and no memory taken for what
// the counts promised. The first two are the figures of a document and a
// macro file; the rest put a count or a size of millions before an item, or
// a head, that is wrong.
TEST(FicherosLimites, UnFicheroDispersoSeRechazaEnSuPrimerCampoImposible) {
  QTemporaryDir dir;
  const off_t mil_mb = off_t{1000} << 20;
  struct caso {
    const char* nombre;
    std::string cabeza;
    int modo;
  };
  const caso casos[] = {
      // Zero pixels per unit.
      {"documento", cabeza().w(400).w(10).f.datos, -1},
      // A free point whose colour comes from itself, a point.
      {"macro", cabeza().w(400).w(20).f.datos, tipo_macro},
      // 20 million sides; the first names vertex 0, which is no element.
      {"poligono", cabeza::documento().w(k_poligono).w(20000000).f.datos, -1},
      // 100 million cells after a code word that is no code.
      {"funcion", cabeza::documento().w(k_calculo).w(0).w(100000000).w(1).w(0).w(0x7FFFFFFF).f.datos, -1},
      // 50 million columns of one row; the first names element 0.
      {"tabla", cabeza::documento().w(k_tabla).w(50000000).w(1).f.datos, -1},
      // A button on 60 million elements; the first is element 0.
      {"boton", cabeza::documento().w(k_boton_ocultar_ver).w(60000000).w(0).f.datos, -1},
      // 200 million lines, the first of 1,000 bytes.
      {"texto", cabeza::documento().w(k_texto).w(200000000).w(1).w(1000).f.datos, -1},
      // A picture of 900 million bytes whose head is no BMP head.
      {"imagen", cabeza::documento().w(k_bitmap).w(900000000).f.datos, -1},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string ruta = dir.filePath(QString::fromLatin1(c.nombre)).toStdString();
    fichero_hueco(ruta, c.cabeza, mil_mb);
    const int r = en_hijo([&] {
      const long long leidos = leidos_por_el_proceso();
      const long memoria = mayor_residente_kb();
      documento_prueba doc;
      int codigo = -5;
      elem* l = lee_fichero(ruta, codigo, c.modo);
      int fallos = 0;
      if (l || codigo != fichero_no_valido) fallos |= 1;
      // What was read: the window, and no more.
      if (leidos_por_el_proceso() - leidos > static_cast<long long>(2 * ventana_lectura)) fallos |= 2;
      if (mayor_residente_kb() - memoria > 16 * 1024) fallos |= 4;
      return fallos;
    });
    EXPECT_EQ(r, 0) << "1 taken, 2 read past the window, 4 memory grew";
    QFile::remove(QString::fromStdString(ruta));
  }
}

}  // namespace
