// Start-up through the start window, the command line and the policy for
// exceptions that reach the event loop.
#include <gtest/gtest.h>

#include <QFile>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <stdexcept>

#include "dialogs/v_inicio.h"
#include "dialogs/v_selidioma.h"
#include "entorno_prueba.h"
#include "eventos_usuario.h"
#include "modales.h"
#include "mainwindow/arranque.h"
#include "mainwindow/form1.h"
#include "ventana_prueba.h"

TEST(Arranque, SinArgumentoAbreUnDocumentoEnModoMoverYEsperaAlTemporizador) {
  carpetas_prueba carpetas;
  arranca_programa("");
  ASSERT_NE(Form1, nullptr);
  ASSERT_NE(V_inicio, nullptr);
  EXPECT_TRUE(V_inicio->isVisible());
  EXPECT_FALSE(Form1->isEnabled()) << "the main window takes no input during the first second";
  ASSERT_NE(documentos[0], nullptr);
  EXPECT_EQ(documentos[1], nullptr);
  EXPECT_EQ(doc_actual, documentos[0]);
  ASSERT_EQ(Form1->CB_doc->count(), 1);
  EXPECT_EQ(Form1->CB_doc->itemText(0), QStringLiteral("Documento 1"));
  EXPECT_EQ(Form1->modo, modo_mover);
  EXPECT_TRUE(Form1->Sel->abajo());
  EXPECT_EQ(Form1->cursor_en_uso, 4);
  EXPECT_TRUE(Form1->Panel_bv->isVisible());
  EXPECT_TRUE(Form1->Panel_bh->isVisible());
  // The view bitmaps cover the whole screen plus one pixel.
  ASSERT_NE(bitmap_dibujo, nullptr);
  EXPECT_EQ(bitmap_dibujo->Width(), ancho_pantalla() + 1);
  EXPECT_EQ(bitmap_traza->Height(), alto_pantalla() + 1);

  QTest::qWait(600);
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([] { return Form1->isEnabled(); }, 3000));
  EXPECT_FALSE(V_inicio->isVisible());
  EXPECT_FALSE(V_inicio->Timer1->isActive());
  termina_programa();
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(documentos[0], nullptr);
  EXPECT_EQ(bitmap_dibujo, nullptr);
  EXPECT_EQ(datos_form1->modo, modo_mover);
}

// The first start has no settings file: the language question comes first,
// with the start window out of its way, and then the start window shows for
// its second as on every other start.
TEST(Arranque, LaPrimeraVezLaVentanaDeInicioSaleTrasElegirElIdioma) {
  carpetas_prueba carpetas;
  ASSERT_TRUE(QFile::remove(QString::fromStdString(fichero_opciones)));
  respuestas_modales r;
  bool inicio_durante_pregunta = true;
  r.otra = [&](QWidget* w) {
    auto* d = qobject_cast<TV_selidioma*>(w);
    ASSERT_TRUE(d);
    inicio_durante_pregunta = V_inicio && V_inicio->isVisible();
    const auto filas = d->ListBox1->findItems(QStringLiteral("Espa\u00F1ol"), Qt::MatchExactly);
    ASSERT_EQ(filas.size(), 1);
    d->ListBox1->setCurrentItem(filas[0]);
    QTest::mouseClick(d->Button1, Qt::LeftButton);
  };
  arranca_programa("");
  ASSERT_NE(Form1, nullptr);
  ASSERT_NE(V_inicio, nullptr);
  EXPECT_FALSE(inicio_durante_pregunta);
  EXPECT_EQ(Form1->idioma, "Espa\xF1ol");
  EXPECT_TRUE(V_inicio->isVisible());
  EXPECT_TRUE(V_inicio->Timer1->isActive());
  QTest::qWait(600);
  EXPECT_TRUE(V_inicio->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([] { return Form1->isEnabled(); }, 3000));
  EXPECT_FALSE(V_inicio->isVisible());
  termina_programa();
}

// At the very first start the main window is not on the screen yet: the
// language chooser stands at the screen's centre, with a dialog border and
// no border icons, and takes the choice by the mouse.
TEST(Arranque, LaPrimeraVezElSelectorDeIdiomaSaleEnMedioDeLaPantallaSinIconos) {
  carpetas_prueba carpetas;
  ASSERT_TRUE(QFile::remove(QString::fromStdString(fichero_opciones)));
  respuestas_modales r;
  QRect marco, pantalla;
  Qt::WindowFlags banderas;
  bool principal_visible = true;
  int vistos = 0;
  r.otra = [&](QWidget* w) {
    auto* d = qobject_cast<TV_selidioma*>(w);
    ASSERT_TRUE(d);
    ++vistos;
    marco = d->frameGeometry();
    pantalla = d->screen()->geometry();
    banderas = d->windowFlags();
    principal_visible = Form1 && Form1->isVisible();
    const auto filas = d->ListBox1->findItems(QStringLiteral("English"), Qt::MatchExactly);
    ASSERT_EQ(filas.size(), 1);
    usuario::clic(d->ListBox1->viewport(), d->ListBox1->visualItemRect(filas[0]).center());
    usuario::clic(d->Button1, d->Button1->rect().center());
  };
  arranca_programa("");
  ASSERT_NE(Form1, nullptr);
  ASSERT_EQ(vistos, 1);
  EXPECT_EQ(Form1->idioma, "English");
  EXPECT_FALSE(principal_visible);
  EXPECT_LE(std::abs(marco.center().x() - pantalla.center().x()), 2) << marco.x() << "," << marco.y();
  EXPECT_LE(std::abs(marco.center().y() - pantalla.center().y()), 2) << marco.x() << "," << marco.y();
  EXPECT_EQ(banderas & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_TRUE(banderas.testFlag(Qt::WindowTitleHint));
  for (Qt::WindowType icono : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                               Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
    EXPECT_FALSE(banderas.testFlag(icono)) << std::hex << icono;
  termina_programa();
}

TEST(Arranque, LaLineaDeComandosEsUnaSolaRutaSinLimite) {
  std::string largo(1000, 'a');
  const char* args[] = {"orva", "mi", "dibujo.ORV"};
  EXPECT_EQ(une_argumentos(3, const_cast<char**>(args)), "mi dibujo.ORV");
  const char* comillas[] = {"orva", "\"c:/x y.orv\""};
  EXPECT_EQ(une_argumentos(2, const_cast<char**>(comillas)), "\"c:/x y.orv\"");
  const char* uno[] = {"orva", largo.c_str()};
  EXPECT_EQ(une_argumentos(2, const_cast<char**>(uno)).size(), 1000u);
  EXPECT_EQ(une_argumentos(1, const_cast<char**>(args)), "");
}

TEST(Arranque, UnaRutaQueNoSeAbreDejaUnDocumentoNuevo) {
  carpetas_prueba carpetas;
  respuestas_modales r;  // the unreadable path is reported
  arranca_programa("/no/existe.ORV");
  EXPECT_EQ(linea_comandos, "/no/existe.ORV");
  ASSERT_NE(documentos[0], nullptr);
  EXPECT_EQ(documentos[1], nullptr);
  termina_programa();
  // A main window made later must not open the path again.
  EXPECT_EQ(linea_comandos, "");
}

TEST(Arranque, LasExcepcionesQueLleganAlBucleSeDescartan) {
  bool despues = false;
  EXPECT_FALSE(entrega_sin_excepciones([]() -> bool { throw std::runtime_error("x"); }));
  EXPECT_FALSE(entrega_sin_excepciones([]() -> bool { throw 7; }));
  EXPECT_TRUE(entrega_sin_excepciones([&] { despues = true; return true; }));
  EXPECT_TRUE(despues);
}
