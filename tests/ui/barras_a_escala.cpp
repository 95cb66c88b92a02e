// Every button of the main bar and of the edit bar within reach at the
// display scales a desktop offers, on a 1280 x 1024 screen: a bar longer than
// the window wraps. Each scale runs the case below in a process of its own.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <string>

#include "a_escala.h"
#include "documents/ajustes.h"
#include "entorno_prueba.h"
#include "mainwindow/arranque.h"
#include "mainwindow/boton_rapido.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"

namespace {

// The settings of a fresh start (the window maximised) in one button size.
void escribe_opciones(int grandes) {
  ASSERT_TRUE(escribe_opciones_prueba("Espa\xF1ol", [grandes](TForm1_datos& datos) { datos.botones_grandes = grandes; }));
}

}  // namespace

// Run only by the case below, in a process with the scale and the screen
// set. Both button sizes, the window maximised as at a fresh start.
TEST(BarrasEnEstaPantalla, DISABLED_CadaBotonAlAlcance) {
  const double escala = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), std::lround(ancho_fisico / escala))
      << "the screen and scale of the environment";
  for (int grandes : {0, 1}) {
    SCOPED_TRACE(grandes ? "large buttons" : "small buttons");
    carpetas_prueba carpetas;
    escribe_opciones(grandes);
    arranca_programa("");
    TForm1* f = Form1;
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    ASSERT_TRUE(QTest::qWaitFor([f] { return f->isMaximized() && f->Panel1->width() == f->cliente->width(); }));
    QApplication::processEvents();
    int vistos = 0;
    for (QWidget* barra : {static_cast<QWidget*>(f->Panel1), static_cast<QWidget*>(f->Panel2)}) {
      for (QWidget* c : barra->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<boton_rapido*>(c) && !qobject_cast<QComboBox*>(c)) continue;
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_TRUE(al_alcance(f, c));
        ++vistos;
      }
    }
    EXPECT_EQ(vistos, 35 - 2 + 28 + 15) << "every control of both bars (not the two separators)";
    // The checker palette opens under its button, wherever the bar put it,
    // and within the window.
    const QRect comp(f->Panel_comp->mapTo(f, QPoint(0, 0)), f->Panel_comp->size());
    EXPECT_EQ(comp.topLeft(), f->B_comp_1->mapTo(f, QPoint(-2, f->B_comp_1->height() + 2)));
    EXPECT_TRUE(f->rect().contains(comp));
    // The drawing area keeps most of the window.
    EXPECT_LT(f->origen_y(), f->cliente->height() / 3);
    termina_programa();
  }
}

class BarrasAEscala : public ::testing::TestWithParam<double> {};

TEST_P(BarrasAEscala, CadaBotonAlAlcance) {
  corre_a_escala(GetParam(), "BarrasEnEstaPantalla.DISABLED_CadaBotonAlAlcance");
}

INSTANTIATE_TEST_SUITE_P(Escalas, BarrasAEscala, ::testing::Values(1.0, 1.5, 2.0), nombre_escala);
