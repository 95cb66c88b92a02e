// The settings file: round trip, damaged files, values out of range, fonts,
// and where the file lives.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "documents/ajustes.h"
#include "entorno_ajustes.h"
#include "kernel/documento.h"
#include "rutas_prueba.h"

// Drives the settings writer and reader against each other: tests set fields in `datos` and in
// globals such as `dist_deteccion`, serialize them, disturb either the bytes or the live values,
// then read back and compare. This first test goes through the file on disk, while the truncation,
// range and font tests work on byte arrays from `bytes_opciones` and patch them at computed
// offsets. The reset to defaults between saving and reading matters, because without it a reader
// that did nothing would still leave the saved values in place. Comparing the second save with the
// first also covers fields that have no expectation of their own. The last two tests check only
// how the file's path is built from `XDG_DATA_HOME`.
TEST_F(entorno_ajustes, EscribirLeerEscribirDaLosMismosBytes) {
  opciones_por_defecto(1);
  datos->idioma = "English";
  datos->color_seleccion = 0x123456;
  datos->tam_plano = 4567.25;
  datos->ver_edicion = 0;
  datos->fuente_nombres.Name = "Courier New";
  datos->fuente_nombres.Bold = true;
  datos->fuente_lista.StrikeOut = true;
  datos->proporcion_marca_angulo = 0.25;
  dist_deteccion = 12;
  dist_nombre = 70;
  puntos_lugar_nuevo = 500;
  datos->opciones_doc_nuevo[2] = 55;
  datos->color_clase[clase_arco] = 0x00FF00;
  datos->estilo_clase[clase_angulo] = 3;
  datos->estilo_clase[clase_segmento] = 4;
  ASSERT_EQ(guarda_opciones(1), 1);
  const QByteArray primero = contenido();
  opciones_por_defecto(1);
  EXPECT_EQ(datos->color_seleccion, 0xFFAAAA);
  ASSERT_EQ(existe_opciones(), 1);
  ASSERT_EQ(lee_opciones(), 1);
  EXPECT_EQ(datos->fuente_nombres.Name, "Courier New");
  EXPECT_EQ(datos->estilo_clase[clase_vector], 4);  // vectors follow segments
  EXPECT_EQ(puntos_lugar_nuevo, 500);
  ASSERT_EQ(guarda_opciones(1), 1);
  EXPECT_EQ(contenido(), primero);
}

TEST_F(entorno_ajustes, FicheroTruncadoNoEsValidoYNoCambiaNada) {
  datos->idioma = "English";
  const QByteArray bueno = bytes_opciones(1);
  // Set after the good bytes were made, so this colour exists only in memory and a partial read
  // that stored the file's colour would show.
  datos->color_seleccion = 0x010203;
  // Tries each proper prefix, from the empty array to one byte short of the whole.
  for (qsizetype n = 0; n < bueno.size(); ++n) {
    ASSERT_EQ(lee_bytes_opciones(bueno.left(n)), 0) << n;
    ASSERT_EQ(datos->color_seleccion, 0x010203) << n;
  }
  // The whole array is accepted and replaces the marker colour, so the refusals above came from
  // the missing bytes.
  EXPECT_EQ(lee_bytes_opciones(bueno), 1);
  EXPECT_EQ(datos->color_seleccion, 0xFFAAAA);
}

TEST_F(entorno_ajustes, ValoresFueraDeRangoTomanSuValorPorDefecto) {
  datos->idioma = "English";
  datos->color_ocultos = 0x00FF00;  // in range: survives
  const QByteArray bueno = bytes_opciones(1);
  // The 7 is the length of "English", so the offsets from `a` hold only for that language name;
  // here `a` is 19 and the window state word lies at byte 35.
  const qsizetype a = 12 + 7;
  // The font names vary in length, so the fields behind them are located from the end of the
  // fonts.
  const qsizetype b = fin_de_fuentes(bueno);
  struct caso {
    qsizetype at;
    uint32_t valor;
  };
  const caso casos[] = {
      {a + 16, 7},           // WindowState
      {a + 24, 0x01000000},  // selection colour
      {a + 44, 2},           // edit bar shown: 0 or 1 only
      {b + 12, 1},           // hit distance 2..20
      {b + 16, 500},         // name distance 20..100
      {b + 32, 9},           // angle unit 0..2
      {b + 36, 0},           // pixels per unit 1..1000
      {b + 44, 9},           // decimals 0..8
      {b + 48, 5},           // locus points 10..10000
      {b + 100, 9},          // point style 1..4
      {b + 128, 4},          // angle style 1..3
  };
  QByteArray malo = bueno;
  // Each patch overwrites four bytes in place, so the length stays the same and later offsets
  // remain good.
  for (const caso& c : casos) std::memcpy(malo.data() + c.at, &c.valor, 4);
  // NaN compares false with every bound, so a check that only looks for too small or too large
  // would let it through; 1e300 is finite but far too big.
  const double nan = std::nan(""), enorme = 1e300;
  std::memcpy(malo.data() + a + 32, &enorme, 8);   // plane size
  std::memcpy(malo.data() + b + 4, &nan, 8);       // angle mark
  // A value in range that differs from the default: the 8 expected below must come from the
  // reader, not from what memory held before.
  dist_deteccion = 3;
  // Unlike a truncated file, one with bad values is still accepted, and each bad field is replaced
  // on its own.
  ASSERT_EQ(lee_bytes_opciones(malo), 1);
  EXPECT_EQ(datos->ventana_guardada[4], 2);
  EXPECT_EQ(datos->color_seleccion, 0xFFAAAA);
  EXPECT_EQ(datos->color_ocultos, 0x00FF00);
  EXPECT_EQ(datos->ver_edicion, 1);
  EXPECT_EQ(dist_deteccion, 8);
  EXPECT_EQ(dist_nombre, 50);
  EXPECT_EQ(datos->opciones_doc_nuevo[1], 0);
  EXPECT_EQ(datos->opciones_doc_nuevo[2], 40);
  EXPECT_EQ(datos->num_decimales, 2);
  EXPECT_EQ(puntos_lugar_nuevo, 80);
  EXPECT_EQ(datos->estilo_clase[clase_punto], 1);
  EXPECT_EQ(datos->estilo_clase[clase_angulo], 1);
  EXPECT_EQ(datos->tam_plano, 3000.0);
  EXPECT_EQ(datos->proporcion_marca_angulo, 0.13);
}

TEST_F(entorno_ajustes, FuentesNombreCortadoYEstilosSoloCon1) {
  datos->idioma = "English";
  datos->fuente_texto.Name = std::string(31, 'n');
  QByteArray b = bytes_opciones(1);
  // The first font record starts 60 bytes after the language name, at byte 79, with a four-byte
  // name length followed by the name.
  const qsizetype f1 = 12 + 7 + 60;
  // Make the first font's name 40 characters and its bold word 2.
  QByteArray nombre(40, 'n');
  const uint32_t cuarenta = 40, dos = 2, uno = 1;
  // The record grows by 9 bytes, from 4 + 31 to 4 + 40, so this must come before the style words
  // are patched: their offsets count from the end of the longer name.
  b.replace(f1, 4 + 31, QByteArray(reinterpret_cast<const char*>(&cuarenta), 4) + nombre);
  std::memcpy(b.data() + f1 + 4 + 40 + 8, &dos, 4);
  std::memcpy(b.data() + f1 + 4 + 40 + 12, &uno, 4);
  ASSERT_EQ(lee_bytes_opciones(b), 1);
  // The 40 characters are cut to 31, yet the style words after them are still found, so the reader
  // must advance by the stored length and not by the shortened one.
  EXPECT_EQ(datos->fuente_texto.Name, std::string(31, 'n'));
  EXPECT_FALSE(datos->fuente_texto.Bold);
  EXPECT_TRUE(datos->fuente_texto.Italic);
}

// A data folder whose name is not UTF-8: the settings file goes inside it,
// and no folder named after Qt's reading of it is made beside it.
TEST(RutaOpciones, UnaCarpetaDeDatosNoUtf8SeUsaPorSusBytes) {
  QTemporaryDir dir;
  // A lone 0xE9 byte opens a multi-byte sequence in UTF-8 that never completes, so a round trip
  // through QString would not give the same name back.
  rutas_prueba::carpeta_bytes datos(dir.path().toStdString() + "/datos\xe9");
  const QByteArray antes = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(datos.ruta));
  ruta_opciones();
  // The environment belongs to the whole process, so it is put back before the checks;
  // `fichero_opciones` already holds the result.
  qputenv("XDG_DATA_HOME", antes);
  EXPECT_EQ(fichero_opciones, datos.ruta + "/Orvasoft/ORVA 4/orva.ini");
  EXPECT_EQ(rutas_prueba::entradas(dir.path().toStdString()), std::vector<std::string>{"datos\xe9"});
  EXPECT_EQ(rutas_prueba::entradas(datos.ruta), std::vector<std::string>{"Orvasoft"});
}

TEST(RutaOpciones, CarpetaDeDatosDelUsuario) {
  QTemporaryDir dir;
  const QByteArray antes = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", dir.path().toUtf8());
  ruta_opciones();
  EXPECT_EQ(fichero_opciones, (dir.path() + QStringLiteral("/Orvasoft/ORVA 4/orva.ini")).toStdString());
  // Working out the path also creates the folders, so a later save has somewhere to write.
  EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/Orvasoft/ORVA 4")).exists());
  qputenv("XDG_DATA_HOME", antes);
  std::string d;
  directorio_de("/a/b/c.orv", d);
  EXPECT_EQ(d, "/a/b/");
  // The same string is reused while it still holds "/a/b/", so a path without a slash has to clear
  // it rather than leave it alone.
  directorio_de("c.orv", d);
  EXPECT_EQ(d, "");
}
