// Files at the format's limits: files far larger than any document, and
// pictures that declare more than they hold or more than the program takes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "documento_prueba.h"
#include "documents/ficheros.h"
#include "kernel/memoria.h"

namespace {

// The bytes this process has read from files so far (Linux's count of
// read() calls, page cache included).
long long leidos_por_el_proceso() {
  std::ifstream io("/proc/self/io");
  std::string clave;
  long long valor = 0;
  while (io >> clave >> valor)
    if (clave == "rchar:") return valor;
  return -1;
}

// Writes `cabeza` at the start of a file of `tamano` bytes whose rest is a
// hole (it takes no disk and reads as zeros).
void fichero_hueco(const std::string& ruta, const std::string& cabeza, off_t tamano) {
  QFile f(QString::fromStdString(ruta));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(cabeza.data(), static_cast<qint64>(cabeza.size())), static_cast<qint64>(cabeza.size()));
  f.close();
  ASSERT_EQ(::truncate(ruta.c_str(), tamano), 0);
}

void descarta(elem* l) {
  libera_lista_elementos(l);
  libera_macros_doc(doc_actual);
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
  struct caso {
    const char* nombre;
    std::string cabeza;
    int modo;
  };
  const off_t dos_gb = off_t{2} << 30;
  for (const caso& c : {caso{"documento", f.datos, -1}, caso{"macro", m.datos, tipo_macro},
                        caso{"ceros", std::string(), tipo_macro}}) {
    SCOPED_TRACE(c.nombre);
    const std::string ruta = dir.filePath(QString::fromLatin1(c.nombre)).toStdString();
    fichero_hueco(ruta, c.cabeza, dos_gb);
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
  // The document itself, at its own size, still reads.
  const std::string ruta = dir.filePath(QStringLiteral("entero.orv")).toStdString();
  fichero_hueco(ruta, f.datos, static_cast<off_t>(f.datos.size()));
  int codigo = 0;
  elem* l = lee_fichero(ruta, codigo, -1);
  EXPECT_EQ(codigo, fichero_documento);
  EXPECT_NE(l, nullptr);
  descarta(l);
}

// --- pictures -------------------------------------------------------------------

uint32_t palabra_en(const std::string& s, size_t i) {
  return static_cast<uint32_t>(static_cast<unsigned char>(s[i])) |
         static_cast<uint32_t>(static_cast<unsigned char>(s[i + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[i + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[i + 3])) << 24;
}
void pon_palabra(std::string& s, size_t i, uint32_t v) {
  for (int k = 0; k < 4; ++k) s[i + static_cast<size_t>(k)] = static_cast<char>(v >> (8 * k));
}

// An 8-bit run-length coded BMP of w x h pixels whose data only ends the
// picture: a few bytes for any declared size.
std::string bmp_rle8(int32_t w, int32_t h) {
  fichero_escritura f;
  const uint32_t datos = 14 + 40 + 2 * 4;
  f.bytes("BM", 2);
  f.u32(datos + 2);
  f.u32(0);
  f.u32(datos);
  f.u32(40);
  f.i32(w);
  f.i32(h);
  f.u16(1);
  f.u16(8);
  f.u32(1);  // BI_RLE8
  f.u32(2);
  f.u32(2835);
  f.u32(2835);
  f.u32(2);
  f.u32(0);
  f.u32(0x000000FF);
  f.u32(0x0000FF00);
  f.bytes("\x00\x01", 2);  // end of picture
  return f.datos;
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

}  // namespace
