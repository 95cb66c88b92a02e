// Every reader of outside files at a FIFO, and at a symlink to one: each
// refuses it at once, as a file it cannot read, and none waits for a
// writer. A symlink to a regular file is still followed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "carpeta_idiomas.h"
#include "documento_prueba.h"
#include "documents/ajustes.h"
#include "documents/ficheros.h"
#include "documents/idiomas.h"
#include "fifo_vigilada.h"
#include "kernel/memoria.h"
#include "platform/fichero_regular.h"

namespace {

struct lector {
  const char* nombre;
  const char* fichero;  // the name the reader is given, in the folder of the case
  std::function<bool(const std::string&)> lee;  // true when it took the file
};

TEST(LecturaFifo, NingunLectorEsperaAUnaFifoNiAUnEnlaceAElla) {
  documento_prueba doc;
  const lector lectores[] = {
      {"documento", "f.ORV",
       [](const std::string& r) {
         int codigo = 0;
         elem* l = lee_fichero(r, codigo, -1);
         libera_lista_elementos(l);
         return codigo != fichero_no_valido;
       }},
      {"clase de fichero", "f.ORV",
       [](const std::string& r) {
         int32_t c[5] = {};
         return tipo_fichero(r, c) != fichero_no_valido;
       }},
      {"macro", "f.MAC",
       [](const std::string& r) {
         int codigo = 0;
         elem* l = lee_fichero(r, codigo, tipo_macro);
         libera_lista_elementos(l);
         return codigo != fichero_no_valido;
       }},
      {"opciones", "orva.ini",
       [](const std::string& r) {
         const std::string antes = fichero_opciones;
         fichero_opciones = r;
         const bool leido = existe_opciones() || lee_opciones();
         fichero_opciones = antes;
         return leido;
       }},
      {"idioma", "languages/Fifo.lng",
       [](const std::string&) {
         auto f = tabla_integrada();
         return carga_idioma(f.get(), "Fifo") != 0;
       }},
      {"fichero entero", "f.html",
       [](const std::string& r) {
         QByteArray datos;
         return lee_fichero_regular(QString::fromStdString(r), 1 << 20, datos);
       }},
  };
  for (const bool enlace : {false, true}) {
    for (const lector& l : lectores) {
      SCOPED_TRACE(std::string(l.nombre) + (enlace ? ", enlace a una FIFO" : ", FIFO"));
      carpeta_con_idiomas carpeta({});
      const std::string ruta = carpeta.dir.filePath(QString::fromLatin1(l.fichero)).toStdString();
      fifo_vigilada fifo(ruta, enlace);
      EXPECT_FALSE(l.lee(ruta));
      EXPECT_FALSE(fifo.esperado());
    }
  }
}

// Through a symlink to a regular file each kind of outside file still reads.
TEST(LecturaFifo, UnEnlaceAUnFicheroRegularSeSigue) {
  carpeta_con_idiomas carpeta({{QStringLiteral("real.txt"), "1001=enlazado\n"}});
  const QString real = carpeta.dir.filePath(QStringLiteral("languages/real.txt"));
  const QString enlace = carpeta.dir.filePath(QStringLiteral("languages/Enlace.lng"));
  ASSERT_TRUE(QFile::link(real, enlace));
  auto f = tabla_integrada();
  ASSERT_EQ(carga_idioma(f.get(), "Enlace"), 1);
  EXPECT_STREQ(f->mensajes[1], "enlazado");
  QByteArray datos;
  ASSERT_TRUE(lee_fichero_regular(enlace, 1 << 20, datos));
  EXPECT_EQ(datos, QByteArray("1001=enlazado\n"));
  EXPECT_FALSE(lee_fichero_regular(enlace, 4, datos)) << "larger than the limit";
  EXPECT_TRUE(datos.isEmpty());
}

}  // namespace
