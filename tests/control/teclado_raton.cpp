// The keyboard and the mouse moves of the drawing area as the controller
// takes them: the keys as the window hands them over (a held key's
// auto-repeats are presses without a release), the moves as view pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construccion_prueba.h"
#include "documents/deshacer.h"
#include "fabrica_prueba.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/pendiente.h"

namespace {

// A key held down: its first press, n auto-repeats, the release.
void manten(int tecla, Qt::KeyboardModifiers m, int n) {
  for (int i = 0; i <= n; ++i) control().tecla_abajo(tecla, m);
  control().tecla_arriba();
}

// A character key held down the same way.
void manten_caracter(char c, int n) {
  for (int i = 0; i <= n; ++i) control().tecla_pulsada(c);
  control().tecla_arriba();
}

TEST(Teclado, CtrlFlechaMantenidaMueveLaSeleccionConUnaSolaCopia) {
  construccion_prueba v;
  v.herramienta(modo_mover);
  elem* P = v.punto_libre(0, 0);
  elem* Q = v.punto_libre(50, 50);
  P->seleccionado = 1;
  control().tecla_abajo(tecla_control, Qt::ControlModifier);
  manten(tecla_derecha, Qt::ControlModifier, 3);
  EXPECT_DOUBLE_EQ(P->x, 12.0);  // four steps of 3
  EXPECT_DOUBLE_EQ(P->y, 0.0);
  EXPECT_DOUBLE_EQ(Q->x, 50.0);
  EXPECT_EQ(doc_actual->modificado, 1);
  manten(tecla_abajo, {}, 1);
  EXPECT_DOUBLE_EQ(P->y, -2.0);
  deshaz();
  // The undo goes back to before the last run, whole.
  EXPECT_DOUBLE_EQ(v.lista()[0]->x, 12.0);
  EXPECT_DOUBLE_EQ(v.lista()[0]->y, 0.0);
}

TEST(Teclado, FlechasSinSeleccionOFueraDelModoMoverNoHacenNada) {
  construccion_prueba v;
  v.herramienta(modo_mover);
  elem* P = v.punto_libre(0, 0);
  manten(tecla_izquierda, {}, 2);
  EXPECT_DOUBLE_EQ(P->x, 0.0);
  v.herramienta(modo_segmento);
  P->seleccionado = 1;
  manten(tecla_izquierda, {}, 2);
  EXPECT_DOUBLE_EQ(P->x, 0.0);
  EXPECT_EQ(doc_actual->hay_deshacer, 0);
}

TEST(Teclado, CtrlOlvidaLoQueHayBajoElCursor) {
  construccion_prueba v;
  v.herramienta(modo_mover);
  v.punto_libre(0, 0);
  v.apunta({0, 0});
  ASSERT_EQ(hay_bajo_cursor, 1);
  control().tecla_abajo(tecla_control, Qt::ControlModifier);
  EXPECT_EQ(hay_bajo_cursor, 0);
  EXPECT_EQ(varios_bajo_cursor, 0);
}

TEST(Teclado, MasYMenosCambianLasMuestrasDeUnLugarElegido) {
  construccion_prueba v;
  v.herramienta(modo_mover);
  elem* O = libre_de_fabrica(0, 0);
  elem* c = crea_de_fabrica(k_circunferencia_centro_punto, O, libre_de_fabrica(100, 0));
  elem_nuevo->x = 0;
  elem_nuevo->y = 100;
  elem* P = crea_de_fabrica(k_punto_en_elemento, c);
  elem* M = crea_de_fabrica(k_punto_medio, P, libre_de_fabrica(200, 200));
  curva* L = como<curva>(crea_de_fabrica(k_lugar_geometrico, M, P));
  recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  ASSERT_EQ(L->registro, reg_curva);
  struct caso {
    int desde;
    char tecla;
    int repeticiones;
    int hasta;
  };
  const caso casos[] = {
      {80, '+', 2, 95},
      {80, '-', 0, 75},
      {12, '-', 1, 10},
      {9998, '+', 0, 10000},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.desde);
    cambia_puntos_lugar(L, k.desde);
    ASSERT_EQ(L->n_muestras, k.desde);
    selecciona_todo(0);
    L->seleccionado = 1;
    manten_caracter(k.tecla, k.repeticiones);
    EXPECT_EQ(L->n_muestras, k.hasta);
    EXPECT_EQ(L->seleccionado, 1);
    EXPECT_EQ(doc_actual->modificado, 1);
  }
  // One undo restores the count from before the last run.
  deshaz();
  const elem* l = v.lista().back();
  ASSERT_EQ(l->tipo, k_lugar_geometrico);
  EXPECT_EQ(como<curva>(l)->n_muestras, 9998);
}

TEST(Teclado, EscAbandonaLaConstruccionYVuelveAlModoMover) {
  construccion_prueba v;
  v.herramienta(modo_segmento);
  v.clic(0, 0);
  ASSERT_EQ(v.cuantos(), 1u);
  control().tecla_pulsada(27);
  EXPECT_EQ(v.f->modo, modo_mover);
  EXPECT_EQ(num_elegidos, 0);
  EXPECT_EQ(v.cuantos(), 0u);
}

// --- the mouse moves -----------------------------------------------------------------

struct movimiento : construccion_prueba {
  std::vector<std::string> estados;
  movimiento() {
    ganchos.pon_estado = [this](const std::string& t, int) { estados.push_back(t); };
  }
  ~movimiento() { ganchos.pon_estado = nullptr; }
  void mueve(punto w, Qt::KeyboardModifiers m = {}) {
    raton = a_pantalla(w);
    control().mueve(m, raton.x, raton.y);
  }
};

TEST(Raton, ElMovimientoHallaLoQueHayBajoElCursorSalvoConCtrl) {
  movimiento v;
  v.herramienta(modo_mover);
  elem* P = v.punto_libre(0, 0);
  v.mueve({0, 0});
  EXPECT_EQ(hay_bajo_cursor, 1);
  EXPECT_EQ(elem_bajo_cursor[0], P);
  // Away from it, the status line gets the tool's text back.
  v.f->texto_estado = "mover";
  v.estados.clear();
  v.mueve({200, 200});
  EXPECT_EQ(hay_bajo_cursor, 0);
  EXPECT_EQ(v.estados, std::vector<std::string>{"mover"});
  // With Ctrl held the hover stays as it was.
  v.mueve({0, 0}, Qt::ControlModifier);
  EXPECT_EQ(hay_bajo_cursor, 0);
}

TEST(Raton, LaBandaElasticaSigueAlCursorSinArrastrarYElPaneoEsDeLaVentana) {
  movimiento v;
  v.herramienta(modo_mover);
  v.apunta({-50, 50});
  v.pulsa(Qt::LeftButton);
  ASSERT_EQ(v.f->rectangulo_activo, 1);
  v.mueve({30, -20});
  EXPECT_DOUBLE_EQ(v.f->rectangulo_sel[0], -50);
  EXPECT_DOUBLE_EQ(v.f->rectangulo_sel[1], 50);
  EXPECT_DOUBLE_EQ(v.f->rectangulo_sel[2], 30);
  EXPECT_DOUBLE_EQ(v.f->rectangulo_sel[3], -20);
  EXPECT_EQ(arrastrando, 0);
  // A right press on empty space pans: the moves go to the window's pan step.
  int pasos = 0;
  control().ventana.paso_desplazamiento = [&](int, int) { ++pasos; };
  v.f->rectangulo_activo = 0;
  v.apunta({100, 100});
  v.pulsa(Qt::RightButton);
  v.mueve({120, 100});
  EXPECT_EQ(pasos, 1);
  EXPECT_EQ(arrastrando, 0);
}

TEST(Raton, LaBandaElasticaEligeAlSoltarLoQueEncierraYConCtrlSoloSeAnota) {
  movimiento v;
  v.herramienta(modo_mover);
  elem* dentro = v.punto_libre(10, 10);
  elem* fuera = v.punto_libre(200, 10);
  auto banda = [&](punto a, punto b, Qt::KeyboardModifiers m) {
    v.apunta(a);
    control().pulsa(Qt::LeftButton, m, v.raton.x, v.raton.y);
    v.mueve(b, m);
    control().suelta(m);
  };
  banda({-50, 50}, {50, -50}, Qt::ControlModifier);
  EXPECT_EQ(v.f->rectangulo_valido, 1);
  EXPECT_EQ(v.f->rectangulo_activo, 0);
  EXPECT_EQ(dentro->seleccionado, 0);
  banda({-50, 50}, {50, -50}, {});
  EXPECT_EQ(dentro->seleccionado, 1);
  EXPECT_EQ(fuera->seleccionado, 0);
  // Too small a band selects nothing, and a new one clears the selection.
  banda({-50, 50}, {-49, 49}, {});
  EXPECT_EQ(v.f->rectangulo_valido, 0);
  EXPECT_EQ(dentro->seleccionado, 0);
}

TEST(Raton, ElMovimientoEligeElPoligonoRegularQueElTercerClicConstruye) {
  movimiento v;
  v.herramienta(modo_poligono_regular);
  v.clic(0, 0);
  v.clic(100, 0);
  ASSERT_EQ(num_elegidos, 2);
  // Just short of a sixth of a turn past the vertex, clockwise on the
  // world's axes (the mouse stands on whole pixels).
  v.mueve({50, -84});
  EXPECT_EQ(elem_nuevo->subtipo, 6);
  EXPECT_EQ(elem_nuevo->tipo, 1);
  v.clic(50, 86);
  poligono* p = como<poligono>(v.ultimo());
  ASSERT_EQ(p->tipo, k_poligono);
  EXPECT_EQ(p->n_lados, 6);
}

TEST(Raton, ElPrevioDelAnguloMideElGiroHastaElCursor) {
  movimiento v;
  v.herramienta(modo_angulo);
  v.clic(100, 0);
  v.clic(0, 0);
  v.mueve({0, -100});
  // A quarter turn clockwise from the first arm, as the angles turn.
  EXPECT_NEAR(elem_nuevo->x, pi / 2, 1e-9);
}

}  // namespace
