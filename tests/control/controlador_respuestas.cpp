// What the controller answers and asks of the window: the pan and the
// candidate menu are left to the window, the elements a press made are
// counted, the blink starts and stops with the picks, and a check hands the
// drag over to the window in the move tool; a change of tool writes the
// macro's first request and redraws only what it must.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "construccion_prueba.h"

namespace {

TEST(Controlador, UnaPulsacionDerechaEnElVacioEmpiezaElPaneoYLaVentanaTomaElRaton) {
  construccion_prueba v;
  v.herramienta(modo_segmento);
  v.clic(-100, 0);
  v.apunta({50, 50});
  const respuesta_clic r = control().pulsa(Qt::RightButton, Qt::NoModifier, v.raton.x, v.raton.y);
  EXPECT_TRUE(r.captura_raton);
  EXPECT_FALSE(r.menu_candidatos);
  EXPECT_EQ(r.elementos_nuevos, 0);
  EXPECT_EQ(desplazando_vista, 1);
  EXPECT_EQ(origen_desplazamiento[0], v.raton.x);
  // The pan keeps the construction's first pick.
  EXPECT_EQ(patron_actual[0], 1);
  EXPECT_EQ(lista_excluidos[0], v.ultimo());
  EXPECT_EQ(elem_nuevo->padre1, v.ultimo());
}

TEST(Controlador, VariosElementosBajoElCursorPidenElMenuDeCandidatosSinConstruir) {
  construccion_prueba v;
  elem* a = v.crea(k_segmento, v.punto_libre(-100, -100), v.punto_libre(100, 100));
  elem* b = v.crea(k_segmento, v.punto_libre(-100, 100), v.punto_libre(100, -100));
  // In the move tool both segments are offered at their crossing.
  v.herramienta(modo_mover);
  v.apunta({0, 0});
  ASSERT_EQ(varios_bajo_cursor, 1);
  const size_t antes = v.cuantos();
  const respuesta_clic r = control().pulsa(Qt::LeftButton, Qt::NoModifier, v.raton.x, v.raton.y);
  EXPECT_TRUE(r.menu_candidatos);
  EXPECT_FALSE(r.captura_raton);
  EXPECT_EQ(v.cuantos(), antes);
  (void)a;
  (void)b;
}

TEST(Controlador, LaRespuestaCuentaLosElementosHechosYElParpadeoSigueALasElecciones) {
  construccion_prueba v;
  std::vector<bool> parpadeos;
  control().ventana.parpadeo = [&](bool si) { parpadeos.push_back(si); };
  v.herramienta(modo_punto_medio);
  parpadeos.clear();
  v.apunta({-100, 40});
  EXPECT_EQ(control().pulsa(Qt::LeftButton, Qt::NoModifier, v.raton.x, v.raton.y).elementos_nuevos, 1);
  EXPECT_EQ(parpadeos, std::vector<bool>{true});
  v.apunta({60, -20});
  // The second free point and the midpoint.
  EXPECT_EQ(control().pulsa(Qt::LeftButton, Qt::NoModifier, v.raton.x, v.raton.y).elementos_nuevos, 2);
  ASSERT_FALSE(parpadeos.empty());
  EXPECT_FALSE(parpadeos.back());
  EXPECT_EQ(v.ultimo()->tipo, k_punto_medio);
}

TEST(Controlador, UnaComprobacionTerminadaVuelveAMoverPorLaVentanaYLeDaElArrastre) {
  construccion_prueba v;
  elem* A = v.punto_libre(-100, 0);
  elem* B = v.punto_libre(100, 0);
  v.crea(k_segmento, A, B);
  v.crea(k_segmento, v.punto_libre(-100, 100), v.punto_libre(100, 100));
  v.herramienta(modo_comp_paralelismo);
  std::vector<int> modos;
  int arrastres = 0;
  control().ventana.modo_cambiado = [&](int, int n) { modos.push_back(n); };
  control().ventana.retardo_arrastre = [&] { ++arrastres; };
  v.clic(0, 0);
  v.clic(0, 100);
  EXPECT_EQ(v.ultimo()->tipo, k_comprobador_paralelismo);
  EXPECT_EQ(modos, std::vector<int>{modo_mover});
  EXPECT_EQ(arrastres, 0) << "the box follows the mouse without the drag's delay";
  EXPECT_EQ(arrastrando, 1);
}

// Choosing the macro to apply asks at once for its first initial element,
// not for the tool's own hint.
TEST(Controlador, AplicarUnaMacroPideSuPrimerElementoInicial) {
  construccion_prueba v;
  macro m;
  m.nombre_macro = "M";
  m.clases = {1, 0};
  std::strcpy(v.f->nombres_clase[1], "recta");
  std::strcpy(v.f->textos_modo[modo_macro_aplicar], "aplicar");
  std::vector<std::string> estados;
  const auto antes = ganchos.pon_estado;
  ganchos.pon_estado = [&](const std::string& t, int flag) {
    if (flag == 0) estados.push_back(t);
  };
  v.f->macro_actual = &m;
  control().cambia_modo(modo_macro_aplicar);
  ganchos.pon_estado = antes;
  EXPECT_EQ(estados, std::vector<std::string>{"M ->recta?"});
  v.f->macro_actual = nullptr;
}

// A change of tool without its redraw still redraws a document with traces,
// whose bitmap would otherwise miss the marks of that redraw.
TEST(Controlador, UnCambioSinDibujoSoloRepintaSiHayTrazas) {
  construccion_prueba v;
  int repintados = 0;
  const auto antes = ganchos.repinta;
  ganchos.repinta = [&] { ++repintados; };
  auto cuenta = [&](bool dibuja) {
    const int n = repintados;
    control().cambia_modo(modo_mover, dibuja);
    return repintados - n;
  };
  const int con_dibujo = cuenta(true);
  EXPECT_GT(con_dibujo, 0);
  EXPECT_EQ(cuenta(false), con_dibujo - 1);
  doc_actual->hay_trazas = 1;
  EXPECT_EQ(cuenta(false), con_dibujo);
  doc_actual->hay_trazas = 0;
  ganchos.repinta = antes;
}

}  // namespace
