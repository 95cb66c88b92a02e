// The object tools the controller serves without a window of its own: the
// redefinition of a point, the trace and animation tools, the zoom tool's
// press and the buttons; what needs a window (a warning, the animation bar)
// it asks through its hooks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "construccion_prueba.h"
#include "kernel/listas.h"
#include "kernel/mensajes.h"

namespace {

// Both hooks store this in the controller, which is reached through a global accessor, so they
// write into the vectors of the fixture built last.
struct objetos : construccion_prueba {
  std::vector<std::string> avisos;
  std::vector<bool> parpadeos;
  objetos() {
    control().ventana.advierte = [this](const std::string& t) { avisos.push_back(t); };
    control().ventana.parpadeo = [this](bool si) { parpadeos.push_back(si); };
    // The message table is indexed from 1000, hence the subtraction; the text put here is what the
    // refusal below must hand to advierte.
    std::snprintf(datos.mensajes[msj_redefinicion_no_valida - 1000], tam_mensaje, "no");
  }
};

TEST(Objetos, RedefinirUnPuntoLoPoneSobreUnObjetoYNuncaSobreLoQueDependeDeEl) {
  objetos v;
  elem* A = v.punto_libre(-100, 0);
  elem* B = v.punto_libre(100, 0);
  elem* s = v.crea(k_segmento, A, B);
  elem* P = v.punto_libre(0, 100);
  // The line through (0, 100) and (50, 150) has slope 1, so the later click at (100, 200) falls on
  // it, away from both points. Since P defines this line, putting P on it would make P depend on
  // itself.
  elem* r = v.crea(k_recta_por_2_puntos, P, v.punto_libre(50, 150));
  v.herramienta(modo_redefinir_punto);
  v.clic(0, 100);
  EXPECT_EQ(lista_excluidos[0], P);
  // back() on an empty vector is undefined, so the ASSERT ends the test first.
  ASSERT_FALSE(v.parpadeos.empty());
  EXPECT_TRUE(v.parpadeos.back());
  // Its own line: refused with a warning, and the point stays picked.
  v.clic(100, 200);
  ASSERT_EQ(v.avisos.size(), 1u);
  EXPECT_EQ(v.avisos[0], "no");
  EXPECT_EQ(num_elegidos, 1);
  // The segment runs along y = 0 from -100 to 100, so this click meets it away from its ends, and
  // P drops from y = 100 to 0.
  v.clic(30, 0);
  EXPECT_EQ(P->tipo, k_punto_en_elemento);
  EXPECT_EQ(P->padre1, s);
  EXPECT_NEAR(P->y, 0, 1e-9);
  EXPECT_EQ(num_elegidos, 0);
  (void)r;
}

TEST(Objetos, LaTrazaSeEnciendeYSeApagaConUnClicYLoTrazadoParpadea) {
  objetos v;
  elem* P = v.punto_libre(40, 40);
  v.herramienta(modo_traza);
  v.clic(40, 40);
  EXPECT_EQ(doc_actual->lista_trazas[0], P);
  EXPECT_EQ(lista_excluidos[0], P);
  ASSERT_FALSE(v.parpadeos.empty());
  EXPECT_TRUE(v.parpadeos.back());
  v.clic(40, 40);
  EXPECT_EQ(doc_actual->lista_trazas[0], nullptr);
  EXPECT_FALSE(v.parpadeos.back());
}

TEST(Objetos, LaAnimacionDeUnPuntoSobreUnaCurvaSeAvisaALaBarra) {
  objetos v;
  elem* c = v.crea(k_circunferencia_centro_punto, v.punto_libre(0, 0), v.punto_libre(100, 0));
  v.herramienta(modo_punto);
  // (0, 100) lies on the circle of radius 100 round the origin, so the new point takes the circle
  // as its parent.
  v.clic(0, 100);
  elem* P = v.ultimo();
  ASSERT_EQ(P->padre1, c);
  std::vector<elem*> elegidos;
  control().ventana.animacion_elegida = [&](elem* e) { elegidos.push_back(e); };
  v.herramienta(modo_animacion);
  v.clic(0, 100);
  EXPECT_EQ(doc_actual->animaciones[0].elemento, P);
  EXPECT_EQ(elegidos, std::vector<elem*>{P});
}

TEST(Objetos, ElZoomTomaElCentroEnLaPulsacion) {
  objetos v;
  v.herramienta(modo_zoom);
  v.clic(30, -20);
  EXPECT_EQ(num_elegidos, 1);
  // The controller receives only pixels, so exact equality also needs (30, -20) to survive the
  // trip through a_pantalla and back.
  EXPECT_DOUBLE_EQ(desp_arrastre[0], 30);
  EXPECT_DOUBLE_EQ(desp_arrastre[1], -20);
  EXPECT_EQ(doc_actual->hay_deshacer, 1);
}

TEST(Objetos, UnBotonDeOcultarTomaLaSeleccion) {
  objetos v;
  elem* P = v.punto_libre(40, 40);
  elem* Q = v.punto_libre(-40, 40);
  v.herramienta(modo_boton_ocultar_ver);
  v.clic(40, 40);
  v.clic(-40, 40);
  EXPECT_EQ(P->seleccionado, 1);
  EXPECT_EQ(Q->seleccionado, 1);
  // Nothing stands here, so the click places the button instead of selecting, and the selection is
  // cleared.
  v.clic(0, -100);
  elem* b = v.ultimo();
  ASSERT_EQ(b->tipo, k_boton_ocultar_ver);
  EXPECT_DOUBLE_EQ(b->x2, 0);
  EXPECT_DOUBLE_EQ(b->y2, -100);
  EXPECT_EQ(P->seleccionado, 0);
}

}  // namespace
