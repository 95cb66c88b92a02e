// A picture that decodes but cannot be turned into the program's own form
// for want of memory: the file is refused, not read without its picture.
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
#include "platform/mapa_bits.h"
#include "bmp_rle_prueba.h"

namespace {

// The process's address space in use, in bytes.
long long espacio_usado() {
  std::ifstream s("/proc/self/status");
  std::string clave;
  while (s >> clave) {
    if (clave == "VmSize:") {
      long long kb = 0;
      s >> kb;
      return kb * 1024;
    }
    s.ignore(1 << 20, '\n');
  }
  return -1;
}

TEST(ImagenSinMemoria, UnaImagenQueNoCabeAlConvertirlaRechazaElFichero) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator takes no address-space limit";
#endif
  documento_prueba doc;
  llena_documento_completo();
  fichero_escritura f;
  ASSERT_EQ(bytes_documento(f), 0);
  // The document's one picture (5 x 3, 102 bytes) becomes a coded one of
  // 4096 x 4096: 16 MB once decoded, 64 MB in the program's form.
  const size_t bmp = f.datos.find("BM\x66\x00\x00\x00", 0, 6);
  ASSERT_NE(bmp, std::string::npos);
  const std::string r = bmp_rle8(4096, 4096);
  std::string tam(4, '\0');
  pon_palabra(tam, 0, static_cast<uint32_t>(r.size()));
  f.datos.replace(bmp - 4, 4 + 102, tam + r);
  QTemporaryDir dir;
  const std::string ruta = dir.filePath(QStringLiteral("grande.ORV")).toStdString();
  {
    QFile q(QString::fromStdString(ruta));
    ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    q.write(f.datos.data(), static_cast<qint64>(f.datos.size()));
  }
  // With the memory there the file reads, its picture whole.
  {
    int codigo = -5;
    elem* l = lee_fichero(ruta, codigo, -1);
    ASSERT_EQ(codigo, fichero_documento);
    int imagenes = 0;
    for (elem* e = l; e; e = e->sig) {
      if (e->tipo != k_bitmap) continue;
      ++imagenes;
      EXPECT_EQ(como<imagen>(e)->bitmap->Width(), 4096);
    }
    EXPECT_EQ(imagenes, 1);
    libera_lista_elementos(l);
    libera_macros_doc(doc_actual);
  }
  // In a child process whose address space has room for the decoded picture
  // and not for its conversion: the reading fails as a whole.
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    const long long usado = espacio_usado();
    rlimit limite{};
    getrlimit(RLIMIT_AS, &limite);
    limite.rlim_cur = static_cast<rlim_t>(usado + (40LL << 20));
    if (usado < 0 || setrlimit(RLIMIT_AS, &limite) != 0) ::_exit(2);
    int codigo = -5;
    elem* l = lee_fichero(ruta, codigo, -1);
    ::_exit(l == nullptr && codigo == fichero_no_valido ? 0 : 10 + codigo);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado)) << "signal " << WTERMSIG(estado);
  EXPECT_EQ(WEXITSTATUS(estado), 0) << "11: read without its picture";
}

}  // namespace
