// Panning with the right button reaches the plane's edges and stops there,
// in every state the window can stand in: the far bound across is set by
// the window's outer width, the one down by the client's height (below the
// menu bar), so the bottom strip of the plane is reached as the scroll bar
// reaches it. A display scale is set before the application starts, so the
// scaled runs take a process of their own: this test program again, with
// the scale in its environment.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <cmath>
#include <string>

#include "documents/ajustes.h"
#include "documents/documentos.h"
#include "entorno_prueba.h"
#include "eventos_usuario.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "mainwindow/arranque.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "menus_usuario.h"
#include "proceso_aparte.h"

namespace {

enum class estado_ventana { normal, maximizada, pantalla_completa };

void escribe_opciones(int estado) {
  ASSERT_TRUE(escribe_opciones_prueba("Espa\xF1ol", [estado](TForm1_datos& datos) {
    const int32_t c[5] = {30, 40, 520, 730, estado};
    std::copy(c, c + 5, datos.ventana_guardada);
  }));
}

// One drag with the right button from the middle of the drawing area, far
// beyond the window: the corner it leaves the view at.
void arrastra_con_el_derecho(TForm1* f, QPoint hacia) {
  QWidget* area = f->cliente;
  const QPoint p(area->width() / 2, area->height() / 2);
  usuario::pulsa(area, p, Qt::RightButton);
  ASSERT_EQ(desplazando_vista, 1);
  for (int i = 1; i <= 4; ++i) usuario::mueve(area, p + hacia * i / 4);
  usuario::suelta(area, p + hacia, Qt::RightButton);
  EXPECT_EQ(desplazando_vista, 0);
}

}  // namespace

// Run by the cases below, in a process of the scale they ask for.
TEST(DesplazarElPlano, DISABLED_LlegaACadaBordeEnCadaEstado) {
  for (estado_ventana e : {estado_ventana::normal, estado_ventana::maximizada, estado_ventana::pantalla_completa}) {
    SCOPED_TRACE(e == estado_ventana::normal ? "normal" : e == estado_ventana::maximizada ? "maximised" : "full screen");
    carpetas_prueba carpetas;
    escribe_opciones(e == estado_ventana::maximizada ? 2 : 0);
    arranca_programa("");
    TForm1* f = Form1;
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    ASSERT_TRUE(QTest::qWaitFor([f] { return f->isEnabled(); }, 3000));
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    if (e == estado_ventana::pantalla_completa) {
      ASSERT_TRUE(usuario::elige_item(f, f->PantallaCom));
      ASSERT_TRUE(QTest::qWaitFor([f] { return f->pantalla_completa == 1 && f->width() == ancho_pantalla(); }));
    }
    ASSERT_EQ(f->isMaximized(), e == estado_ventana::maximizada);
    QApplication::processEvents();
    // The client is the window less its menu bar.
    ASSERT_LT(f->cliente->height(), f->height());
    Documento_orva* d = doc_actual;
    const double h = f->tam_plano / 2;

    // The hand up and to the left: the view goes down and to the right.
    arrastra_con_el_derecho(f, QPoint(-2 * static_cast<int>(f->tam_plano), -2 * static_cast<int>(f->tam_plano)));
    EXPECT_EQ(d->ventana[1], f->cliente->height() + 8.0 - h) << "the bottom strip of the plane in reach";
    EXPECT_EQ(d->ventana[0], h - f->frameGeometry().width() - 1.0);
    EXPECT_EQ(d->ventana[2], d->ventana[0] + ancho_pantalla());
    EXPECT_EQ(d->ventana[3], d->ventana[1] - alto_pantalla());

    // And back: the top-left corner of the plane.
    arrastra_con_el_derecho(f, QPoint(2 * static_cast<int>(f->tam_plano), 2 * static_cast<int>(f->tam_plano)));
    EXPECT_EQ(d->ventana[0], -h);
    EXPECT_EQ(d->ventana[1], h);
    d->modificado = 0;
    termina_programa();
  }
}

class DesplazarElPlanoAEscala : public ::testing::TestWithParam<double> {};

TEST_P(DesplazarElPlanoAEscala, LlegaACadaBordeEnCadaEstado) {
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(GetParam()));
  EXPECT_TRUE(caso_aparte(QStringLiteral("DesplazarElPlano.DISABLED_LlegaACadaBordeEnCadaEstado"), entorno));
}

INSTANTIATE_TEST_SUITE_P(Escalas, DesplazarElPlanoAEscala, ::testing::Values(1.0, 1.5),
                         [](const ::testing::TestParamInfo<double>& i) {
                           return "Escala" + std::to_string(static_cast<int>(std::lround(i.param * 10)));
                         });
