// Language files: the line parser, loading, the folder listing and the
// shipped files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "carpeta_idiomas.h"
#include "documents/ajustes.h"
#include "documents/idiomas.h"
#include "documents/rotulos.h"
#include "documents/textos.h"
#include "documents/textos_integrados.h"
#include "platform/texto.h"

// Checks how numbered texts get from .lng files into the text table. The line parser is tried on
// its own first; then small files are written to a temporary folder and loaded with carga_idioma
// over a table that already holds the built-in texts, so a number the file lacks shows up as an
// older text left in place. The shipped Spanish and English files are then compared with the
// numbers the program uses, in both directions, and Spanish also with the built-in wording. The
// last test covers how a table is recognised as Spanish.
TEST(LineaIdioma, Tabla) {
  struct caso {
    const char* linea;
    int inicio;  // -1: no text
    int numero;
  };
  // inicio is the offset of the first text character. In the first row two spaces, four digits and
  // three spaces put the "=" at 9, and the three spaces after it put the text at 13. Digits are
  // read up to the first other character, so "1001abc" gives 1001 and "abc" gives 0, and a huge
  // number stops at 1000000000. A ";" starts a comment only as the first non-space character.
  const caso casos[] = {
      {"  1001   =   Hola mundo  ", 13, 1001},
      {"-1001=x", 6, 1001},
      {"abc=x", 4, 0},
      {"1001abc=x", 8, 1001},
      {"1001=a=b", 5, 1001},
      {"1001=", 5, 1001},
      {"1001=   ", 8, 1001},
      {"; 1001=x", -1, 0},
      {"   ;1001=x", -1, 0},
      {"1001 ;x=y", 8, 1001},
      {"1001=\tx", 5, 1001},  // a tab is not skipped
      {"\t;1001=x", 7, 0},    // nor is it before the comment mark
      {"sin igual", -1, 0},
      {"", -1, 0},
      {"99999999999999=x", 15, 1000000000},
  };
  for (const caso& c : casos) {
    // -7 is no row's answer, so a call that returns a position without storing a number fails.
    // What n holds after a rejected line is not checked.
    int32_t n = -7;
    const int p = lee_linea_idioma(c.linea, &n);
    EXPECT_EQ(p, c.inicio) << c.linea;
    if (p >= 0) {
      EXPECT_EQ(n, c.numero) << c.linea;
    }
  }
  int32_t n = 0;
  const char* l = "  1001   =   Hola mundo  ";
  // Only the spaces before the text are skipped; the trailing ones belong to it.
  EXPECT_STREQ(l + lee_linea_idioma(l, &n), "Hola mundo  ");
}

TEST(CargaIdioma, LineasLargasUltimaDefinicionYSinSaltoFinal) {
  // "1001=" and 250 letters make 255 bytes, which is where the first chunk ends, so "2002=" begins
  // the next one exactly. Changing either length moves the split and the second definition would
  // no longer be found.
  const QByteArray largo = "1001=" + QByteArray(250, 'a') + "2002=" + QByteArray(40, 'b');
  carpeta_con_idiomas c({{QStringLiteral("prueba.lng"),
                          "; comentario\r\n" + largo + "\r\n1005=primera\n1005=segunda\r\n"
                          "500 = Mover\n1099=sin salto final"}});
  auto f = tabla_integrada();
  ASSERT_EQ(carga_idioma(f.get(), "prueba"), 1);
  // The first chunk holds 250 text characters; the slot keeps 127 of them.
  EXPECT_EQ(std::string(f->mensajes[1]), std::string(tam_mensaje - 1, 'a'));
  // The rest of the long line is a line of its own, and it holds an "=".
  EXPECT_EQ(std::string(f->mensajes_paso[2]), std::string(40, 'b'));
  // A number defined twice keeps its last text.
  EXPECT_STREQ(f->mensajes[5], "segunda");
  EXPECT_STREQ(f->textos_modo[0], "Mover");
  EXPECT_STREQ(f->mensajes[99], "sin salto final");
  EXPECT_FALSE(texto_version.empty());
}

TEST(CargaIdioma, UnTextoQueFaltaConservaElAnterior) {
  carpeta_con_idiomas c({{QStringLiteral("a.lng"), "1125=Cerrar A\n1126=Guardar A\n"},
                         {QStringLiteral("b.lng"), "1126=Guardar B\n"}});
  auto f = tabla_integrada();
  ASSERT_EQ(carga_idioma(f.get(), "a"), 1);
  // The second load goes into the same table with no reset in between, so 1125, missing from
  // b.lng, still has the wording of a.lng.
  ASSERT_EQ(carga_idioma(f.get(), "b"), 1);
  EXPECT_STREQ(f->mensajes[125], "Cerrar A");
  EXPECT_STREQ(f->mensajes[126], "Guardar B");
}

TEST(CargaIdioma, SoloNombresDeLaCarpeta) {
  carpeta_con_idiomas c({{QStringLiteral("pt.br.lng"), "1001=br\n"},
                         {QStringLiteral("pt.lng"), "1001=pt\n"},
                         {QStringLiteral("otro.LNG"), "1001=mayusculas\n"},
                         {QStringLiteral("largo_de_mas_de_cuarenta_caracteres_xxxxxx.lng"), "1=x\n"}});
  // A real file with a valid line, so that refusing "../fuera" below cannot be put down to there
  // being nothing to open.
  QFile fuera(c.dir.path() + QStringLiteral("/fuera.lng"));
  ASSERT_TRUE(fuera.open(QIODevice::WriteOnly));
  fuera.write("1001=fuera\n");
  fuera.close();

  std::set<std::string> nombres;
  for (const fichero_idioma& i : idiomas_disponibles()) nombres.insert(i.nombre);
  // Only the final ".lng" is removed, so "pt.br" keeps its inner dot. The upper-case extension and
  // the 42-character name are left out of the listing.
  EXPECT_EQ(nombres, (std::set<std::string>{"pt", "pt.br"}));

  auto f = tabla_integrada();
  ASSERT_EQ(carga_idioma(f.get(), "pt.br"), 1);
  EXPECT_STREQ(f->mensajes[1], "br");
  ASSERT_EQ(carga_idioma(f.get(), "pt"), 1);
  EXPECT_STREQ(f->mensajes[1], "pt");
  // Names that are not in the listing are never opened, wherever they point.
  for (const char* n : {"../fuera", "", "otro", "pt.lng", "nada"}) {
    // A refused name returns 0 and leaves the table as it was. "pt.lng" is refused too, because
    // names are given without their extension.
    EXPECT_EQ(carga_idioma(f.get(), n), 0) << n;
    EXPECT_STREQ(f->mensajes[1], "pt") << n;
  }
}

TEST(FicherosEntregados, DefinenCadaTextoQueUsaElPrograma) {
  std::set<int> usados;
  for (int i = 0; i < num_mensajes_integrados; ++i) usados.insert(mensajes_integrados[i].numero);
  // Entries whose number is not above 0 have no line in a language file, so they are not asked
  // for.
  for (const auto& t : textos_modo_integrados)
    if (t.numero > 0) usados.insert(t.numero);
  for (const auto& t : nombres_clase_integrados)
    if (t.numero > 0) usados.insert(t.numero);
  usados.insert(nombre_unidad_integrado.numero);
  for (const info_tipo& t : tabla_tipos) usados.insert(t.texto_largo);
  for (int i = 0; i < num_textos_control; ++i) usados.insert(tabla_textos_control[i].numero);
  // Shown by the program, worded only in the language files.
  for (int n : {1049, 1050, 1052, 1076, 1085, 1086, 1087, 1088, 1089, 1102, 1103, 1104, 1106,
                1107, 1108, 1109, 1110, 1113, 1114, 1115, 1116, 1117, 1118, 1119, 1120, 1121,
                1122, 1123, 1124, 1125, 1126, 1127, 1128, 1130, 1131, 1132, 1133, 1134})
    usados.insert(n);
  // The captions of the windows' controls and of the font dialog.
  for (int n = rotulo_aceptar; n <= rotulo_carpeta; ++n) usados.insert(n);
  // The printer set-up's captions.
  for (int n = rotulo_preparar_impresora; n <= rotulo_impresora_pdf; ++n) usados.insert(n);
  for (int n = 2000; n <= 2042; ++n) usados.insert(n);

  const auto es = lee_fichero(carpeta_fuentes + QString::fromUtf8("Español.lng"));
  const auto en = lee_fichero(carpeta_fuentes + QStringLiteral("English.lng"));
  for (int n : usados) {
    EXPECT_TRUE(es.count(n)) << "Español " << n;
    EXPECT_TRUE(en.count(n)) << "English " << n;
  }
  for (const auto* fichero : {&es, &en})
    for (const auto& [n, t] : *fichero) {
      // The reverse check: a number in a file that nothing above collected is a leftover, or is
      // missing from the lists in this test. A new text shown by the program must be added there.
      EXPECT_TRUE(usados.count(n)) << n << " is defined but never used";
      // Numbers from 1000 up go to the long message slots and the lower ones are held to the short
      // size. The comparison is strict because the slot also needs its terminating zero.
      const size_t tam = (n >= 1000) ? tam_mensaje : tam_texto_corto;
      EXPECT_LT(t.size(), tam) << n;
      // 616 to 622 are control texts that may be left empty in the files.
      if (n < 616 || n > 622) {
        EXPECT_FALSE(t.empty()) << n;
      }
    }
}

TEST(FicherosEntregados, ElEspanolRepiteLosTextosIntegrados) {
  carpeta_programa = ORVA_FUENTES "/resources/";
  auto integrada = tabla_integrada();
  auto f = tabla_integrada();
  ASSERT_EQ(carga_idioma(f.get(), cp("Español")), 1);
  // memcmp covers the whole arrays, including the bytes after each terminator, so it is stricter
  // than comparing strings.
  EXPECT_EQ(std::memcmp(f->textos_modo, integrada->textos_modo, sizeof f->textos_modo), 0);
  EXPECT_EQ(std::memcmp(f->nombres_clase, integrada->nombres_clase, sizeof f->nombres_clase), 0);
  EXPECT_EQ(std::memcmp(f->descripciones_tipo, integrada->descripciones_tipo,
                        sizeof f->descripciones_tipo), 0);
  for (int i = 0; i < num_mensajes_integrados; ++i) {
    const int n = mensajes_integrados[i].numero;
    EXPECT_STREQ(f->mensajes[n - 1000], integrada->mensajes[n - 1000]) << n;
  }
  // Goes through the built-in controls only, since the file may define more. On f, [] gives an
  // empty string for a missing number, which fails the comparison instead of throwing.
  for (const auto& [n, t] : integrada->textos_controles) EXPECT_EQ(f->textos_controles[n], t) << n;
  EXPECT_EQ(es_espanol(f.get()), 1);
  // Text 2002 has no built-in wording, so finding it proves the file was read. Without this the
  // comparisons above would also pass on a table nobody had loaded.
  EXPECT_FALSE(std::string(f->mensajes_paso[2]).empty());

  ASSERT_EQ(carga_idioma(f.get(), "English"), 1);
  EXPECT_EQ(es_espanol(f.get()), 0);
  EXPECT_STREQ(f->textos_modo[modo_segmento], "Segment through two points");
}

TEST(EsEspanol, TextosUnoYDos) {
  auto f = tabla_integrada();
  EXPECT_EQ(es_espanol(f.get()), 1);
  // Case and surrounding blanks, tabs and carriage returns do not count when texts 1 and 2 are
  // compared.
  pon_texto(f.get(), 1, " Punto ");
  EXPECT_EQ(es_espanol(f.get()), 1);
  pon_texto(f.get(), 2, "\tRECTA\r");
  EXPECT_EQ(es_espanol(f.get()), 1);
  // Text 1 is still the Spanish one here: a single different text is enough for the answer to be
  // 0.
  pon_texto(f.get(), 2, "line");
  EXPECT_EQ(es_espanol(f.get()), 0);
}
