// The settings file at start-up, with the language question, and the Save
// options command with its write failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

#include "destinos_especiales.h"
#include "dialogs/v_selidioma.h"
#include "entorno_ajustes.h"
#include "documents/ajustes.h"
#include "documents/idiomas.h"
#include "documents/textos.h"
#include "kernel/documento.h"
#include "mainwindow/ajustes_ventana.h"
#include "modales.h"
#include "platform/texto.h"
#include "sin_privilegios.h"
#include "ventana_prueba.h"

namespace {

std::string cp(const char* utf8) { return plataforma::utf8_a_cp1252(utf8); }

// The chooser answered with the row holding `nombre`.
void elige_en_dialogo(respuestas_modales& r, const QString& nombre, int* veces = nullptr) {
  r.otra = [nombre, veces](QWidget* w) {
    auto* d = qobject_cast<TV_selidioma*>(w);
    ASSERT_TRUE(d);
    if (veces) ++*veces;
    const auto filas = d->ListBox1->findItems(nombre, Qt::MatchExactly);
    ASSERT_EQ(filas.size(), 1);
    d->ListBox1->setCurrentItem(filas[0]);
    d->Button1->click();
  };
}

}  // namespace

TEST_F(entorno_ajustes, PrimerArranquePreguntaEscribeYCargaElIdioma) {
  respuestas_modales r;
  int veces = 0;
  elige_en_dialogo(r, QString::fromUtf8("English"), &veces);
  ASSERT_EQ(carga_opciones(), 1);
  EXPECT_EQ(veces, 1);
  EXPECT_TRUE(r.mensajes.empty());
  EXPECT_EQ(datos->idioma, "English");
  const QByteArray b = contenido();
  // "ORVA", 400, the 7-byte name, then the defaults: 140 bytes after the
  // last of the five default fonts (three "Arial" and "System" and "Arial").
  EXPECT_EQ(b.left(4), QByteArray("ORVA"));
  EXPECT_EQ(b.mid(4, 8), QByteArray("\x90\x01\0\0\x07\0\0\0", 8));
  EXPECT_EQ(b.mid(12, 7), QByteArray("English"));
  EXPECT_EQ(b.size(), 12 + 7 + 60 + 4 * (4 + 5 + 24) + (4 + 6 + 24) + 140);
  EXPECT_EQ(b.size() - fin_de_fuentes(b), 140);
  EXPECT_STREQ(datos->textos_modo[modo_segmento], "Segment through two points");
  EXPECT_STREQ(datos->mensajes_paso[2], "choose the first point");

  // The next start reads the file and asks nothing.
  auto otro = std::make_unique<TForm1_datos>();
  guarda_datos_form1 otro_instalado(otro.get());
  textos_por_defecto(otro.get());
  ASSERT_EQ(carga_opciones(), 1);
  EXPECT_EQ(veces, 1);
  EXPECT_EQ(otro->idioma, "English");
  EXPECT_STREQ(otro->mensajes[14], "No language files were found");
}

TEST_F(entorno_ajustes, PrimerArranqueConNombreAcentuado) {
  respuestas_modales r;
  elige_en_dialogo(r, QString::fromUtf8("Español"));
  ASSERT_EQ(carga_opciones(), 1);
  EXPECT_EQ(datos->idioma, cp("Español"));
  EXPECT_EQ(contenido().mid(8, 4 + 7), QByteArray("\x07\0\0\0", 4) + QByteArray(cp("Español").c_str()));
  EXPECT_STREQ(datos->mensajes_paso[2], "elige el primer punto");
}

TEST_F(entorno_ajustes, SinPoderCrearElFicheroElPrimerArranqueNoDiceNada) {
  // What stands at the settings file's place is not a file, or its folder
  // cannot take one: the question comes (a FIFO is not opened for reading,
  // which would wait for a writer), the language is loaded, nothing is
  // written and nothing is said; a device or a FIFO stays what it was.
  int n = 0;
  for (destino_especial d : destinos_especiales()) {
    SCOPED_TRACE(d.que);
    ASSERT_TRUE(haz_destino(d, (dir.path() + QStringLiteral("/orva%1.ini").arg(n++)).toStdString()));
    fichero_opciones = d.ruta;
    opciones_por_defecto(1);
    respuestas_modales r;
    int veces = 0;
    elige_en_dialogo(r, QString::fromUtf8("English"), &veces);
    ASSERT_EQ(carga_opciones(), 1);
    EXPECT_EQ(veces, 1);
    EXPECT_TRUE(r.mensajes.empty());
    EXPECT_EQ(datos->idioma, "English");
    EXPECT_STREQ(datos->mensajes_paso[2], "choose the first point");
    EXPECT_TRUE(intacto(d));
  }
  // A folder that cannot be written, for an identity other than root.
  const QString fija = dir.path() + QStringLiteral("/fija");
  ASSERT_TRUE(QDir().mkpath(fija));
  QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755));
  QFile::setPermissions(fija, QFileDevice::Permissions(0x5555));
  fichero_opciones = (fija + QStringLiteral("/orva.ini")).toStdString();
  // The language files come from where that identity can read them.
  const copia_legible programa({QStringLiteral(ORVA_FUENTES "/resources/languages")});
  ASSERT_TRUE(programa.ok());
  carpeta_programa = programa.ruta_std();
  {
    sin_privilegios identidad;
    ASSERT_TRUE(identidad.ok());
    respuestas_modales r;
    elige_en_dialogo(r, QString::fromUtf8("English"));
    EXPECT_EQ(carga_opciones(), 1);
    EXPECT_TRUE(r.mensajes.empty());
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(fichero_opciones)));
  QFile::setPermissions(fija, QFileDevice::Permissions(0x7700));
  if (geteuid() != 0) GTEST_SKIP() << "the device cases need root";
}

TEST_F(entorno_ajustes, SinRespuestaElProgramaTermina) {
  respuestas_modales r;
  r.otra = [](QWidget* w) { qobject_cast<TV_selidioma*>(w)->Button2->click(); };
  EXPECT_EQ(carga_opciones(), 0);
  ASSERT_EQ(r.mensajes.size(), 1u);
  EXPECT_EQ(r.mensajes[0], "No se encuentran ficheros de lenguaje");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(fichero_opciones)));
}

TEST_F(entorno_ajustes, SinFicherosDeIdiomaUnSoloAviso) {
  QTemporaryDir vacia;
  carpeta_programa = vacia.path().toStdString() + "/";
  respuestas_modales r;
  EXPECT_EQ(carga_opciones(), 0);
  EXPECT_EQ(r.mensajes, (std::vector<std::string>{"No se encuentran ficheros de lenguaje"}));
}

TEST_F(entorno_ajustes, IdiomaGuardadoQueYaNoExisteVuelveAPreguntar) {
  datos->idioma = "Klingon";
  ASSERT_EQ(guarda_opciones(1), 1);
  respuestas_modales r;
  int veces = 0;
  elige_en_dialogo(r, QStringLiteral("English"), &veces);
  ASSERT_EQ(carga_opciones(), 1);
  EXPECT_EQ(veces, 1);
  EXPECT_TRUE(r.mensajes.empty());
  EXPECT_EQ(datos->idioma, "English");
  EXPECT_EQ(contenido().mid(12, 7), QByteArray("English"));
}

TEST_F(entorno_ajustes, LongitudesImposiblesYCabecerasAjenas) {
  datos->idioma = "English";
  const QByteArray bueno = bytes_opciones(1);
  auto con_u32 = [&](qsizetype at, uint32_t v) {
    QByteArray b = bueno;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  const qsizetype fuente1 = 12 + 7 + 60;
  const QByteArray malos[] = {
      con_u32(8, 41),                   // language name over 40 bytes
      con_u32(8, 0xFFFFFFFF),           // negative length
      con_u32(fuente1, 0x7FFFFFFF),     // font name past the end of the file
      con_u32(fuente1, 1000),
      con_u32(4, 401),                  // another version
      QByteArray("ORVB") + bueno.mid(4),
  };
  for (const QByteArray& b : malos) EXPECT_EQ(lee_bytes_opciones(b), 0);

  // A file far larger than any settings file is refused before it is read.
  escribe(bueno + QByteArray(1 << 20, 'x'));
  EXPECT_EQ(existe_opciones(), 1);
  EXPECT_EQ(lee_opciones(), 0);
  // A foreign file makes the first start ask again and replaces it.
  escribe(QByteArray("ORVB") + bueno.mid(4));
  EXPECT_EQ(existe_opciones(), 0);
  respuestas_modales r;
  elige_en_dialogo(r, QStringLiteral("English"));
  ASSERT_EQ(carga_opciones(), 1);
  EXPECT_EQ(contenido().left(4), QByteArray("ORVA"));
}

TEST_F(entorno_ajustes, UnFalloDeEscrituraSeDiceYNoEstropeaElFichero) {
  datos->idioma = "English";
  ASSERT_EQ(guarda_opciones(1), 1);
  const QByteArray antes = contenido();
  // The folder cannot take the temporary file: its path is a plain file.
  QFile bloqueo(dir.path() + QStringLiteral("/bloqueo"));
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  const std::string bueno = fichero_opciones;
  fichero_opciones = (dir.path() + QStringLiteral("/bloqueo/orva.ini")).toStdString();
  EXPECT_EQ(guarda_opciones(1), 0);
  // The Save options command reports it.
  respuestas_modales r;
  r.boton = QMessageBox::Yes;
  EXPECT_EQ(orden_guardar_opciones(), 0);
  EXPECT_EQ(r.mensajes, (std::vector<std::string>{cp("¿ Guardar las opciones actuales ?"),
                                                  "error de escritura"}));
  fichero_opciones = bueno;
  EXPECT_EQ(contenido(), antes);
}

TEST_F(entorno_ajustes, DiscoLlenoSeDiceYDejaElFicheroByteAByte) {
  // A file-size limit makes the write fail past a few bytes, as a full disk
  // does; Qt buffers the bytes, so the failure only shows at the flush.
  datos->idioma = "English";
  ASSERT_EQ(guarda_opciones(1), 1);
  const QByteArray antes = contenido();
  ASSERT_GT(antes.size(), 64);
  datos->idioma = "Deutsch";
  rlimit limite{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
  auto senal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit poco = limite;
  poco.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &poco), 0);
  const int directo = guarda_opciones(1);
  int orden = -1;
  std::vector<std::string> mensajes;
  {
    respuestas_modales r;
    r.boton = QMessageBox::Yes;
    orden = orden_guardar_opciones();
    mensajes = r.mensajes;
  }
  setrlimit(RLIMIT_FSIZE, &limite);
  std::signal(SIGXFSZ, senal);
  EXPECT_EQ(directo, 0);
  EXPECT_EQ(orden, 0);
  EXPECT_EQ(mensajes, (std::vector<std::string>{cp("¿ Guardar las opciones actuales ?"), "error de escritura"}));
  EXPECT_EQ(contenido(), antes);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"orva.ini"});
  ASSERT_EQ(lee_opciones(), 1);
  EXPECT_EQ(datos->idioma, "English");
}

TEST_F(entorno_ajustes, GuardarOpcionesConFondoBlanco) {
  Documento_orva doc;
  doc.color_fondo = 0xFFFFFF;
  doc.pixeles_unidad = 25;
  doc_actual = &doc;
  datos->idioma = "English";
  respuestas_modales r;
  r.boton = QMessageBox::Yes;
  ASSERT_EQ(orden_guardar_opciones(), 1);
  EXPECT_EQ(datos->color_fondo_nuevo, 0xFFFFFF);
  EXPECT_EQ(datos->opciones_doc_nuevo[2], 25);
  opciones_por_defecto(1);
  ASSERT_EQ(lee_opciones(), 1);
  EXPECT_EQ(datos->color_fondo_nuevo, 0xFFFFFF);
  // Restoring the defaults resets the document but not the new-document
  // defaults.
  opciones_por_defecto(0);
  EXPECT_EQ(doc.color_fondo, 0);
  EXPECT_EQ(doc.unidad_long, 1);
  EXPECT_EQ(datos->color_fondo_nuevo, 0xFFFFFF);
  doc_actual = nullptr;
}

// Save options onto what is not a regular file says so and leaves it as it
// was; onto a link to a file it writes that file and the link stays.
TEST(GuardarOpciones, SobreLoQueNoEsUnFicheroLoRechaza) {
  ventana_prueba v;
  const std::string ruta = fichero_opciones;
  for (destino_especial d : destinos_especiales()) {
    SCOPED_TRACE(d.que);
    ASSERT_TRUE(haz_destino(d, ruta));
    respuestas_modales r;
    r.boton = QMessageBox::Yes;
    v.item("M_op_save")->trigger();
    EXPECT_EQ(r.mensajes, (std::vector<std::string>{cp("¿ Guardar las opciones actuales ?"), "error de escritura"}));
    EXPECT_TRUE(intacto(d));
    ::unlink(d.ruta.c_str());
    ::unlink(d.nodo.c_str());
  }
  const std::string real = haz_enlace_a_fichero(ruta, "opciones anteriores");
  {
    respuestas_modales r;
    r.boton = QMessageBox::Yes;
    v.item("M_op_save")->trigger();
    EXPECT_EQ(r.mensajes, std::vector<std::string>{cp("¿ Guardar las opciones actuales ?")});
  }
  EXPECT_TRUE(sigue_enlazado(ruta, real));
  EXPECT_EQ(bytes_de(real).left(4), QByteArray("ORVA"));
  if (geteuid() != 0) GTEST_SKIP() << "the device cases need root";
}
