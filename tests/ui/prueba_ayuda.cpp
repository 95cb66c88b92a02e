// Help: the page of each tool, the language of the pages, a missing folder,
// where the help window opens.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "dialogs/maccon.h"
#include "documents/ajustes.h"
#include "mainwindow/ayuda.h"
#include "documents/idiomas.h"
#include "documents/textos.h"
#include "eventos_usuario.h"
#include "modales.h"
#include "platform/texto.h"
#include "platform/ui/ventana_ayuda.h"
#include "ventana_prueba.h"

namespace {

// Puts a fresh data table in force for each test, with the built-in texts and the real resources
// folder. The order of the members matters: instalado takes its pointer from datos, so datos has
// to be built first, and it is destroyed last.
struct entorno_ayuda : ::testing::Test {
  std::unique_ptr<TForm1_datos> datos = std::make_unique<TForm1_datos>();
  guarda_datos_form1 instalado{datos.get()};
  void SetUp() override {
    textos_por_defecto(datos.get());
    carpeta_programa = ORVA_FUENTES "/resources/";
    ayuda_cargada = carga_ayuda();
  }
  void TearDown() override { cierra_ayuda(); }
  // The expected paths are put through QFileInfo as well, so both sides are compared in the same
  // form.
  QString pagina() { return QFileInfo(plataforma::ventana_ayuda::instancia()->pagina_actual()).filePath(); }
};

const QString ayuda = QStringLiteral(ORVA_FUENTES "/resources/help/");

}  // namespace

TEST_F(entorno_ayuda, PaginaActualDeLaHerramienta) {
  // The language name is handed over in code page 1252, so the accented one is converted from
  // UTF-8; plain ASCII "English" can go as it is.
  ASSERT_EQ(carga_idioma(datos.get(), plataforma::utf8_a_cp1252("Español")), 1);
  struct caso {
    int modo;
    const char* fichero;
  };
  const caso casos[] = {{modo_segmento, "es/2002.html"}, {modo_mover, "es/1001.html"},
                        {modo_linea_gruesa, "es/1002.html"}, {modo_tipo_letra, "es/1006.html"}};
  for (const caso& c : casos) {
    datos->modo = static_cast<modo_herramienta>(c.modo);
    orden_pagina_actual_ayuda();
    EXPECT_EQ(pagina(), QFileInfo(ayuda + c.fichero).filePath()) << c.modo;
  }
  // The window still shows the last case of the loop, es/1006.html, so its text must name the font
  // tool.
  EXPECT_TRUE(plataforma::ventana_ayuda::instancia()->isVisible());
  EXPECT_TRUE(plataforma::ventana_ayuda::instancia()->navegador()->toPlainText().contains(
      QString::fromUtf8("Tipo de letra")));
  orden_contenidos_ayuda();
  EXPECT_EQ(pagina(), QFileInfo(ayuda + "es/contenidos.html").filePath());
  orden_novedades_ayuda();
  EXPECT_EQ(pagina(), QFileInfo(ayuda + "es/novedades.html").filePath());
}

TEST_F(entorno_ayuda, OtrosIdiomasAbrenLaAyudaInglesa) {
  ASSERT_EQ(carga_idioma(datos.get(), "English"), 1);
  datos->modo = modo_segmento;
  orden_pagina_actual_ayuda();
  EXPECT_EQ(pagina(), QFileInfo(ayuda + "en/2002.html").filePath());
}

TEST(ContextosAyuda, CadaContextoTienePaginaEnLosDosIdiomas) {
  // A set, so modes that share a page count once. It starts with the contexts asked for by name;
  // the loop adds those of the modes, running three past each end of the range to take in invalid
  // ones, as -1, which falls back to 1001.
  std::set<int> contextos = {contexto_contenidos, contexto_novedades, contexto_macros};
  for (int m = -3; m < num_modos + 3; ++m) contextos.insert(contexto_ayuda(m));
  EXPECT_EQ(contexto_ayuda(-1), 1001);
  EXPECT_EQ(contexto_ayuda(77), 1001);
  EXPECT_EQ(contexto_ayuda(modo_macro_finales), 5002);
  EXPECT_EQ(contexto_ayuda(modo_comp_equidistancia), 4011);
  // The total is exact: a tool given a context of its own changes the 65 and needs a page under
  // both es/ and en/.
  EXPECT_EQ(contextos.count(3008), 0u);
  EXPECT_EQ(contextos.size(), 65u);
  for (int c : contextos)
    for (const char* idioma : {"es/", "en/"}) {
      const QString f = ayuda + idioma + pagina_ayuda(c);
      EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
    }
}

TEST(AyudaVentana, SeAbreCentradaSobreLaVentanaPrincipalYDentroDeLaPantalla) {
  struct caso {
    const char* nombre;
    QRect principal;
  };
  // In the second case the window asked for starts 300 pixels left of the last column and is 700
  // wide, so it runs 399 past it, and 339 past the last row. Centring on it would leave the help
  // partly off the screen.
  const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
  const caso casos[] = {
      {"en medio", QRect(40, 30, 700, 540)},
      {"junto a la esquina de abajo a la derecha", QRect(pantalla.right() - 300, pantalla.bottom() - 200, 700, 540)},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana_prueba v;
    carpeta_programa = ORVA_FUENTES "/resources/";
    v.f->setGeometry(c.principal);
    QApplication::processEvents();
    usuario::tecla(v.f.get(), Qt::Key_F1);
    auto* ayuda = plataforma::ventana_ayuda::instancia();
    // The frame is only known once the window system has shown the window, so the geometry is read
    // after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ayuda));
    const QRect r = ayuda->frameGeometry(), p = v.f->frameGeometry();
    // On the screen as every dialog is kept there: its corner and its size.
    EXPECT_TRUE(pantalla.contains(QRect(ayuda->pos(), ayuda->size())))
        << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    // Centring is only required where the centred rectangle fits the screen. One pixel of slack
    // absorbs the integer halving of odd and even sizes.
    if (pantalla.contains(QRect(p.center() - QPoint(r.width() / 2, r.height() / 2), r.size()))) {
      EXPECT_LE(std::abs(r.center().x() - p.center().x()), 1);
      EXPECT_LE(std::abs(r.center().y() - p.center().y()), 1);
    }
    // Open, it stays where the user has put it when another page is asked for.
    ayuda->move(r.topLeft() + QPoint(-7, -5));
    // With another tool the second F1 must load a different page, so an unchanged position cannot
    // come from the key being ignored.
    control().cambia_modo(modo_circunferencia);
    usuario::tecla(v.f.get(), Qt::Key_F1);
    EXPECT_EQ(ayuda->pos(), r.topLeft() + QPoint(-7, -5));
    EXPECT_TRUE(ayuda->pagina_actual().endsWith(QStringLiteral("/es/2006.html")));
    // The help window is shared through instancia(), so it is closed here for the next case to
    // open and place it anew.
    cierra_ayuda();
  }
}

// Counts the presses that reach a widget.
struct pulsaciones : QObject {
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) ++n;
    // False lets the press go on to the widget: the filter counts and swallows nothing.
    return false;
  }
};

TEST(AyudaVentana, LaAyudaDelDialogoDeMacrosSeUsaConElDialogoAbierto) {
  ventana_prueba v;
  carpeta_programa = ORVA_FUENTES "/resources/";
  bool abierto = false;
  QString pagina;
  int recibidas = 0;
  respuestas_modales r;
  r.otra = [&](QWidget* w) {
    auto* d = qobject_cast<TMacCon*>(w);
    if (!d) return;
    abierto = true;
    // Deferred to the event loop, so the dialog's opening handler returns first. The pointer d is
    // copied because that handler's locals are gone by then; as the timer's context, it also drops
    // the call if the dialog is destroyed earlier.
    QTimer::singleShot(0, d, [&, d] {
      usuario::clic(d->B_ayuda, d->B_ayuda->rect().center());
      auto* ayuda = plataforma::ventana_ayuda::instancia();
      // If the help is not visible the name stays empty and the check for 5003.html fails.
      if (ayuda->isVisible()) pagina = QFileInfo(ayuda->pagina_actual()).fileName();
      // The open dialog does not block the help: a click in it reaches it.
      pulsaciones p;
      ayuda->navegador()->viewport()->installEventFilter(&p);
      usuario::clic(ayuda->navegador()->viewport(), QPoint(30, 30));
      recibidas = p.n;
      ayuda->navegador()->viewport()->removeEventFilter(&p);
      d->reject();
    });
  };
  usuario::tecla(v.f.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(abierto);
  EXPECT_EQ(pagina, QStringLiteral("5003.html"));
  EXPECT_EQ(recibidas, 1);
  cierra_ayuda();
}

TEST_F(entorno_ayuda, SinCarpetaDeAyudaAvisa1013) {
  QTemporaryDir vacia;
  // Changed after SetUp has loaded the help, so the help counts as loaded while its pages are not
  // there.
  carpeta_programa = vacia.path().toStdString() + "/";
  respuestas_modales r;
  orden_pagina_actual_ayuda();
  ASSERT_EQ(r.mensajes.size(), 1u);
  EXPECT_EQ(r.mensajes[0], "No se ha encontrado el archivo de ayuda");
  EXPECT_EQ(r.iconos[0], QMessageBox::Warning);
  // Without the help window the message still comes first; then nothing.
  ayuda_cargada = 0;
  // The folder is still the empty one, so the count goes from 1 to 2; with the real folder back,
  // the same command adds no message.
  orden_contenidos_ayuda();
  EXPECT_EQ(r.mensajes.size(), 2u);
  carpeta_programa = ORVA_FUENTES "/resources/";
  orden_contenidos_ayuda();
  EXPECT_EQ(r.mensajes.size(), 2u);
}
