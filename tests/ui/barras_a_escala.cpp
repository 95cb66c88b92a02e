// Every button of the main bar and of the edit bar within reach at the
// display scales a desktop offers, on a 1280 x 1024 screen: a bar longer than
// the window wraps. A scale is set before the application starts, so each
// scale runs in a process of its own: this test program again, with the
// scale and the screen in its environment, running the case below that the
// ordinary runs leave out.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <string>

#include "documents/ajustes.h"
#include "entorno_prueba.h"
#include "mainwindow/arranque.h"
#include "mainwindow/boton_rapido.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "proceso_aparte.h"

namespace {

constexpr int ancho_fisico = 1280, alto_fisico = 1024;

// The settings of a fresh start (the window maximised) in one button size.
void escribe_opciones(int grandes) {
  TForm1_datos datos;
  guarda_datos_form1 instalado(&datos);
  opciones_por_defecto(1);
  datos.idioma = "Espa\xF1ol";
  datos.botones_grandes = grandes;
  QFile f(QString::fromStdString(fichero_opciones));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes_opciones(1));
}

// Whether the pointer can reach the control: shown, inside the window, and
// the widget the window has at its centre.
::testing::AssertionResult al_alcance(TForm1* f, QWidget* c) {
  if (!c->isVisible()) return ::testing::AssertionFailure() << "hidden";
  const QRect r(c->mapTo(f, QPoint(0, 0)), c->size());
  if (!f->rect().contains(r))
    return ::testing::AssertionFailure() << "at " << r.x() << "," << r.y() << " " << r.width() << " x " << r.height()
                                         << " beyond the window's " << f->width() << " x " << f->height();
  QWidget* encima = f->childAt(r.center());
  if (encima != c && !c->isAncestorOf(encima))
    return ::testing::AssertionFailure() << "covered by "
                                         << (encima ? encima->objectName().toStdString() : std::string("nothing"));
  return ::testing::AssertionSuccess();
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
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("pantalla.json"));
  {
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("{\"screens\": [{\"name\": \"pantalla\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                           "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                .arg(ancho_fisico)
                .arg(alto_fisico)
                .toUtf8());
  }
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
  entorno.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(GetParam()));
  EXPECT_TRUE(caso_aparte(QStringLiteral("BarrasEnEstaPantalla.DISABLED_CadaBotonAlAlcance"), entorno));
}

INSTANTIATE_TEST_SUITE_P(Escalas, BarrasAEscala, ::testing::Values(1.0, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<double>& i) {
                           return "Escala" + std::to_string(static_cast<int>(std::lround(i.param * 10)));
                         });
