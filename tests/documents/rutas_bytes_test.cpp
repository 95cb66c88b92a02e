// Paths whose bytes are not UTF-8 (names from systems with older code
// pages): every write and read goes to the file those bytes name, the name
// shows readably, and two such names are told apart.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <unistd.h>

#include "documento_prueba.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "kernel/listas.h"
#include "kernel/numeracion.h"
#include "rutas_prueba.h"

using namespace rutas_prueba;

namespace {

struct caso_ruta {
  const char* descripcion;
  std::string carpeta;  // under the case's folder
  std::string nombre;
  std::string visible;  // nombre_fichero's answer, UTF-8
  const char* enlace;   // when set, the path is this link, beside the file, to `nombre`
};

std::string bytes_de_documento() {
  fichero_escritura f;
  EXPECT_EQ(bytes_documento(f), 0);
  return f.datos;
}

}  // namespace

TEST(RutasEnBytes, ElDocumentoYLaMacroVanAlFicheroQueNombranLosBytes) {
  const caso_ruta casos[] = {
      {"name in Latin-1", "nombres", "mal\xff\xfe.ORV", "mal\xc3\xbf\xc3\xbe", nullptr},
      {"folder in Latin-1", "carpeta\xe9", "dibujo.ORV", "dibujo", nullptr},
      {"both, and a byte no code page has", "carpeta\xe9", "Geometr\xed" "a\x81.ORV", "Geometr\xc3\xad" "a\xef\xbf\xbd", nullptr},
      {"through a link to nothing yet", "enlaces", "mal\xe9.ORV", "mal\xc3\xa9", "enlace.ORV"},
  };
  for (const caso_ruta& c : casos) {
    SCOPED_TRACE(c.descripcion);
    QTemporaryDir dir;
    carpeta_bytes carpeta(dir.path().toStdString() + "/" + c.carpeta);
    const std::string fichero = carpeta.en(c.nombre);
    std::string ruta = fichero;
    std::vector<std::string> esperadas{c.nombre};
    if (c.enlace) {
      ruta = carpeta.en(c.enlace);
      ASSERT_EQ(::symlink(c.nombre.c_str(), ruta.c_str()), 0);
      esperadas.push_back(c.enlace);
      std::sort(esperadas.begin(), esperadas.end());
    } else {
      ASSERT_TRUE(escribe_bytes(fichero, "antes"));
    }
    documento_prueba doc;
    llena_documento_completo();
    const std::string bytes = bytes_de_documento();
    ASSERT_EQ(guarda_documento(ruta), 0);
    EXPECT_EQ(lee_bytes(fichero) == bytes, true) << "the file the bytes name holds the document";
    EXPECT_EQ(entradas(carpeta.ruta), esperadas) << "no other file beside it";
    struct stat st {};
    if (c.enlace) {
      EXPECT_TRUE(::lstat(ruta.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) << "the link stays a link";
    }
    EXPECT_EQ(nombre_fichero(ruta), c.enlace ? "enlace" : c.visible);
    EXPECT_EQ(nombre_fichero(fichero), c.visible);

    int32_t colocacion[5] = {};
    EXPECT_EQ(tipo_fichero(ruta, colocacion), fichero_documento);
    {
      documento_prueba otro;
      int codigo = 99;
      elem* l = lee_fichero(ruta, codigo, -1);
      EXPECT_EQ(codigo, fichero_documento);
      EXPECT_NE(l, nullptr);
      otro.d->primero() = l;
      otro.d->ultimo() = ultimo_elemento(l);
      EXPECT_EQ(bytes_de_documento() == bytes, true) << "read back whole";
    }

    const std::string macro = carpeta.en("m\xe1" "cro.MAC");
    ASSERT_EQ(guarda_macro(macro, doc.d->macros[0]), 0);
    EXPECT_EQ(tipo_fichero(macro, colocacion), fichero_macro);
    int codigo = 99;
    elem* l = lee_fichero(doc.d, macro, codigo, tipo_macro);
    EXPECT_EQ(codigo, fichero_macro);
    EXPECT_EQ(longitud_lista(l), 2);
    doc.d->macros[2].lista = l;  // the slot the header went to, freed with the document
  }
}

// Names that differ only in bytes Qt cannot decode are the same text to
// it, and are two files.
TEST(RutasEnBytes, DosNombresQueSoloDifierenEnBytesNoUtf8SonDosFicheros) {
  QTemporaryDir dir;
  carpeta_bytes carpeta(dir.path().toStdString() + "/c\xf1");
  const std::string a = carpeta.en("mal\xff.ORV"), b = carpeta.en("mal\xfe.ORV");
  ASSERT_TRUE(escribe_bytes(a, "a"));
  ASSERT_TRUE(escribe_bytes(b, "b"));
  EXPECT_FALSE(misma_ruta(a, b));
  EXPECT_TRUE(misma_ruta(a, carpeta.ruta + "/./mal\xff.ORV"));
  EXPECT_FALSE(misma_ruta(carpeta.en("nuevo\xff.ORV"), carpeta.en("nuevo\xfe.ORV"))) << "neither exists yet";
  EXPECT_TRUE(misma_ruta(carpeta.en("nuevo\xff.ORV"), carpeta.ruta + "/x/../nuevo\xff.ORV"));
}
