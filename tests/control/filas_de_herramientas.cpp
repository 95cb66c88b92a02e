// The rows of the tools against the mode table: a tool builds at a click
// exactly when the table gives it a click group, previews exactly when the
// table says it previews (the move handler and the hit test go by that),
// and the attribute tools, and only they, change the element clicked; the
// edit bar applies only attribute tools.
#include <gtest/gtest.h>

#include "control/herramientas.h"

namespace {

TEST(FilasDeHerramientas, CadaFilaTieneLosPasosQueSuModoPide) {
  for (int m = 0; m < num_modos; ++m) {
    SCOPED_TRACE(m);
    const fila_herramienta& f = herramienta(m);
    const info_modo& t = tabla_herramientas[m];
    EXPECT_EQ(f.modo, m);
    EXPECT_EQ(f.clic != nullptr, t.grupo != clic_ninguno);
    EXPECT_EQ(f.previo != nullptr, t.previo != previo_no);
    EXPECT_FALSE(f.clic && f.atributo);
    if (f.en_seleccion) {
      EXPECT_NE(f.atributo, nullptr);
    }
    // The attribute tools: from hide/show on, but for the two colour-by-
    // parameter tools, which pick their elements by clicks of their own.
    const bool de_atributo = m >= modo_ocultar_ver && m != modo_color_parametrico && m != modo_relleno_parametrico;
    EXPECT_EQ(f.atributo != nullptr, de_atributo);
  }
}

TEST(FilasDeHerramientas, UnModoFueraDeLaTablaNoHaceNada) {
  for (int m : {-1, num_modos, 127}) {
    const fila_herramienta& f = herramienta(m);
    EXPECT_EQ(f.clic, nullptr);
    EXPECT_EQ(f.atributo, nullptr);
    EXPECT_EQ(f.previo, nullptr);
    EXPECT_EQ(f.en_seleccion, nullptr);
  }
}

}  // namespace
