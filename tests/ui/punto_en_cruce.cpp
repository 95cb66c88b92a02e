// A click where two segments cross, in a tool that takes a point, makes the
// intersection point of the two. The press and the pointed element still
// hold the crossing the hit test found, before and after any move: it must
// still be a crossing of the two segments, whatever tool made the point and
// whichever of its points it was.
#include <gtest/gtest.h>

#include <functional>

#include "construccion_prueba.h"
#include "eventos_usuario.h"
#include "kernel/listas.h"

namespace {

TEST(PuntoEnCruce, LaPulsacionGuardaUnCruceDeDosSegmentos) {
  struct caso {
    const char* boton;
    int clics_antes;  // clicks on empty places before the one on the crossing
  };
  const caso casos[] = {
      {"B_Punto", 0},       // the point tool
      {"B_Segmento", 0},    // a segment's first end
      {"B_Segmento", 1},    // its second end
      {"B_Circunf", 0},     // a circle's centre
      {"B_Circunf", 1},     // the point it passes through
      {"B_Poligono", 2},    // a polygon's third vertex
      {"B_Conica_5p", 1},   // a conic's second point
      {"B_arco3p", 2},      // an arc's last point
  };
  const punto vacios[] = {{-150, 120}, {150, 120}};
  for (const caso& k : casos) {
    SCOPED_TRACE(std::string(k.boton) + " after " + std::to_string(k.clics_antes) + " clicks");
    construccion_prueba v;
    v.f->activateWindow();
    (void)QTest::qWaitForWindowActive(v.f.get());
    elem* s1 = v.crea(k_segmento, v.punto_libre(-100, -50), v.punto_libre(100, 50));
    elem* s2 = v.crea(k_segmento, v.punto_libre(-100, 50), v.punto_libre(100, -50));
    auto* herramienta = v.f->findChild<QWidget*>(QString::fromLatin1(k.boton));
    ASSERT_NE(herramienta, nullptr);
    usuario::clic(herramienta, herramienta->rect().center());
    QWidget* c = v.f->cliente;
    for (int i = 0; i < k.clics_antes; ++i) usuario::clic(c, v.pixel(vacios[i]));
    const size_t antes = v.cuantos();

    usuario::clic(c, v.pixel({0, 0}));
    // The new intersection point, of the two segments.
    elem* P = nullptr;
    for (elem* e : v.lista())
      if (e->tipo == k_punto_interseccion) P = e;
    ASSERT_NE(P, nullptr);
    EXPECT_GT(v.cuantos(), antes);
    EXPECT_TRUE((P->padre1 == s1 && P->padre2 == s2) || (P->padre1 == s2 && P->padre2 == s1));
    EXPECT_NEAR(P->x, 0, 1e-9);
    EXPECT_NEAR(P->y, 0, 1e-9);
    // What the press and the pointed element hold, at once and after a move.
    const auto sanos = [&](const char* cuando) {
      SCOPED_TRACE(cuando);
      EXPECT_EQ(comprueba_poseedores(), "");
      for (int i = 0; i < cap_lista && clic.elementos[i]; ++i)
        if (es_interseccion_temporal(clic.elementos[i])) {
          EXPECT_EQ(clic.elementos[i]->tipo, k_interseccion);
          EXPECT_TRUE(clic.elementos[i]->padre1 && clic.elementos[i]->padre2) << "a crossing of the two";
        }
    };
    sanos("after the click");
    usuario::mueve(c, v.pixel({170, -140}));
    sanos("after a move away");
    usuario::tecla(v.f.get(), Qt::Key_Escape);
  }
}

}  // namespace
