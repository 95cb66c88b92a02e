// The files the program reads on the user's paths, each a FIFO or a symlink
// to one: a language picked in Archivo > Opciones > Idioma, the language
// the settings name at the start, a picture for the picture tool, a help
// page's picture and a page it links to, and the store of recent files.
// None is waited on; each is refused as a file that cannot be read, and the
// program goes on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>
#include <string>

#include "construccion_prueba.h"
#include "dialogs/dialogos_fichero.h"
#include "dialogs/v_selidioma.h"
#include "documents/ajustes.h"
#include "documents/idiomas.h"
#include "documents/textos.h"
#include "eventos_usuario.h"
#include "fifo_vigilada.h"
#include "idioma_prueba.h"
#include "mainwindow/ajustes_ventana.h"
#include "mainwindow/ayuda.h"
#include "mainwindow/registro.h"
#include "menus_usuario.h"
#include "modales.h"
#include "platform/ui/ventana_ayuda.h"
#include "ventana_prueba.h"

namespace {

// A program folder of the case's own: the shipped Spanish language file,
// and beside it "EnlaceFifo.lng", a link to a FIFO.
struct programa_con_fifo {
  QTemporaryDir dir;
  std::string antes = carpeta_programa;
  std::unique_ptr<fifo_vigilada> fifo;
  programa_con_fifo() {
    QDir(dir.path()).mkpath(QStringLiteral("languages"));
    EXPECT_TRUE(QFile::copy(QStringLiteral(ORVA_FUENTES "/resources/languages/Espa\u00F1ol.lng"),
                            dir.path() + QStringLiteral("/languages/Espa\u00F1ol.lng")));
    carpeta_programa = dir.path().toStdString() + "/";
    fifo = std::make_unique<fifo_vigilada>(carpeta_programa + "languages/EnlaceFifo.lng", true);
  }
  ~programa_con_fifo() { carpeta_programa = antes; }
};

// Picks the row `nombre` in the chooser with the mouse and clicks OK.
void elige_fila(QWidget* w, const QString& nombre, int& vistos) {
  auto* d = qobject_cast<TV_selidioma*>(w);
  if (!d) return;
  ++vistos;
  const auto filas = d->ListBox1->findItems(nombre, Qt::MatchExactly);
  ASSERT_EQ(filas.size(), 1) << nombre.toStdString();
  usuario::clic(d->ListBox1->viewport(), d->ListBox1->visualItemRect(filas[0]).center());
  usuario::clic(d->Button1, d->Button1->rect().center());
}

TEST(LecturaFifoVentanas, ElegirUnIdiomaQueEsUnEnlaceAUnaFifoNoEspera) {
  guarda_locale locale;
  ventana_prueba v;
  programa_con_fifo programa;
  const std::string antes = v.f->mensajes[1];
  respuestas_modales r;
  int vistos = 0;
  r.otra = [&](QWidget* w) { elige_fila(w, QStringLiteral("EnlaceFifo"), vistos); };
  ASSERT_TRUE(usuario::elige_item(v.f.get(), v.f->M_idioma));
  EXPECT_EQ(vistos, 1);
  EXPECT_FALSE(programa.fifo->esperado());
  // Nothing was read: the texts stay those of the language in force.
  EXPECT_EQ(v.f->mensajes[1], antes);
  EXPECT_TRUE(v.f->isVisible());
}

// The start with settings that name it: the saved language cannot be
// loaded, so the chooser asks again, and the start goes on with the one
// picked.
TEST(LecturaFifoVentanas, ArrancarConLosAjustesNombrandoloPreguntaDeNuevo) {
  guarda_locale locale;
  carpetas_prueba carpetas;
  programa_con_fifo programa;
  TForm1_datos datos;
  guarda_datos_form1 instalado(&datos);
  textos_por_defecto(&datos);
  opciones_por_defecto(1);
  datos.idioma = "EnlaceFifo";
  ASSERT_EQ(guarda_opciones(1), 1);
  datos.idioma.clear();
  respuestas_modales r;
  int vistos = 0;
  r.otra = [&](QWidget* w) { elige_fila(w, QString::fromUtf8("Espa\u00F1ol"), vistos); };
  EXPECT_EQ(carga_opciones(), 1);
  EXPECT_FALSE(programa.fifo->esperado());
  EXPECT_EQ(vistos, 1);
  EXPECT_EQ(datos.idioma, "Espa\xF1ol");
  EXPECT_TRUE(r.mensajes.empty());
}

TEST(LecturaFifoVentanas, UnaImagenQueEsUnaFifoNoSeEspera) {
  construccion_prueba v;
  respuestas_modales r;
  for (const bool enlace : {false, true}) {
    SCOPED_TRACE(enlace ? "enlace a una FIFO" : "FIFO");
    fifo_vigilada fifo(v.carpetas.ruta(enlace ? "enlace.bmp" : "fifo.bmp"), enlace);
    respuesta_dialogo_fichero = [&fifo](QFileDialog&) { return fifo.ruta; };
    const size_t antes = v.cuantos();
    r.mensajes.clear();
    v.herramienta(modo_bitmap);
    v.clic(0, 0);
    respuesta_dialogo_fichero = nullptr;
    EXPECT_FALSE(fifo.esperado());
    EXPECT_EQ(r.mensajes, std::vector<std::string>{"No se puede leer la imagen"});
    EXPECT_EQ(v.cuantos(), antes);
  }
}

// The help browser reads the pages it follows and the pictures they show:
// a page whose picture is a link to a FIFO opens, and its link to a page
// that is a FIFO, clicked, shows nothing.
TEST(LecturaFifoVentanas, LaAyudaNoEsperaAUnaFifoEnlazadaDesdeSusPaginas) {
  ventana_prueba v;
  QTemporaryDir dir;
  const std::string antes = carpeta_programa;
  carpeta_programa = dir.path().toStdString() + "/";
  const QString carpeta = dir.path() + QStringLiteral("/help/es/");
  ASSERT_TRUE(QDir().mkpath(carpeta));
  {
    QFile f(carpeta + QStringLiteral("contenidos.html"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><p>Indice</p><p><img src=\"dibujo.png\"></p>"
            "<p><a href=\"tuberia.html\">Siguiente</a></p></body></html>");
  }
  fifo_vigilada dibujo((carpeta + QStringLiteral("dibujo.png")).toStdString(), true);
  fifo_vigilada pagina((carpeta + QStringLiteral("tuberia.html")).toStdString());
  ASSERT_TRUE(usuario::elige_item(v.f.get(), v.item("Contenidos_hlp")));
  auto* ayuda = plataforma::ventana_ayuda::instancia();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ayuda));
  QTextBrowser* b = ayuda->navegador();
  // The page laid out, its picture asked for.
  (void)b->document()->size();
  QTest::qWait(50);
  EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("Indice")));
  int seguidos = 0;
  QObject::connect(b, &QTextBrowser::anchorClicked, b, [&](const QUrl& u) {
    if (u.fileName() == QStringLiteral("tuberia.html")) ++seguidos;
  });
  QTextCursor enlace = b->document()->find(QStringLiteral("Siguiente"));
  ASSERT_FALSE(enlace.isNull());
  enlace.setPosition(enlace.selectionStart() + 2);
  usuario::clic(b->viewport(), b->cursorRect(enlace).center());
  QTest::qWait(50);
  EXPECT_EQ(seguidos, 1);
  EXPECT_FALSE(dibujo.esperado());
  EXPECT_FALSE(pagina.esperado());
  cierra_ayuda();
  carpeta_programa = antes;
}

// The store of recent files and folders is a FIFO, or the organisation's
// file beside it a link to one: the window starts and closes without
// waiting, and the store is left as it was.
TEST(LecturaFifoVentanas, UnRegistroQueEsUnaFifoNoDetieneElArranque) {
  for (const char* nombre : {"ORVA/ORVA4.conf", "ORVA.conf"}) {
    SCOPED_TRACE(nombre);
    carpetas_prueba carpetas;
    ASSERT_TRUE(QDir().mkpath(carpetas.dir.path() + QStringLiteral("/registro/ORVA")));
    fifo_vigilada fifo(carpetas.ruta((std::string("registro/") + nombre).c_str()),
                       std::string(nombre) == "ORVA.conf");
    {
      auto f = std::make_unique<TForm1>();
      anade_reciente(carpetas.ruta("a.ORV"));
      EXPECT_EQ(ruta_reciente(0), carpetas.ruta("a.ORV"));
    }  // the window closes and would store the list
    EXPECT_FALSE(fifo.esperado());
    struct stat st {};
    ASSERT_EQ(::stat(fifo.ruta.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
  }
}

}  // namespace
