// Font records and their meeting with live fonts and rich-text formats.
#include <gtest/gtest.h>

#include "kernel/fuentes.h"
#include "platform/colores.h"

namespace {

// The name is cut to 31 characters on its way into the font, so a record with 40 comes back
// shorter and no longer equals the one that was applied. Cutting the record's own name to 31 makes
// the two equal again.
TEST(Fuentes, NombreLargoSeCortaA31YYaNoEsIgual) {
  tFont r{std::string(40, 'x'), 0x00FF00, 12, 1, 0, 0, 1};
  plataforma::TFont f;
  aplica_tFont(f, r);
  EXPECT_EQ(f.Name.size(), 31u);
  tFont leida;
  lee_tFont(leida, f);
  EXPECT_EQ(leida.name, std::string(31, 'x'));
  EXPECT_EQ(igual_tFont(r, leida), 0);
  r.name.resize(31);
  EXPECT_EQ(igual_tFont(r, leida), 1);
}

// An empty name leaves the face alone while size, italic and colour are still applied.
TEST(Fuentes, NombreVacioConservaLaCara) {
  plataforma::TFont f;
  f.Name = "Courier New";
  aplica_tFont(f, tFont{"", 0x0000FF, 20, 0, 1, 0, 0});
  EXPECT_EQ(f.Name, "Courier New");
  EXPECT_EQ(f.Size, 20);
  EXPECT_TRUE(f.Italic);
  EXPECT_EQ(f.Color, 0x0000FF);
}

TEST(Fuentes, IgualDistingueCadaCampo) {
  const tFont base{"Arial", 1, 10, 0, 0, 0, 0};
  // One copy per field, each changed in a single place, so a comparison that skipped a field would
  // return 1 for its copy. The name differs only in case.
  tFont otros[] = {base, base, base, base, base, base, base};
  otros[0].name = "arial";
  otros[1].color = 2;
  otros[2].size = 11;
  otros[3].bold = 1;
  otros[4].italic = 1;
  otros[5].underline = 1;
  otros[6].strikeout = 1;
  for (const tFont& o : otros) EXPECT_EQ(igual_tFont(base, o), 0);
  EXPECT_EQ(igual_tFont(base, base), 1);
}

TEST(Fuentes, IndicePalabra) {
  struct caso {
    std::vector<int> cuentas;
    int p;
    int indice;
  };
  // With counts 3 and 4, positions 0 to 2 belong to run 0 and 3 to 6 to run 1; 50 is past the end
  // and gives the last run. A run of length 0 holds no position, and an empty list gives -1.
  const caso casos[] = {
      {{3, 4}, 0, 0}, {{3, 4}, 2, 0}, {{3, 4}, 3, 1}, {{3, 4}, 6, 1}, {{3, 4}, 50, 1},
      {{1, 1, 1}, 2, 2}, {{1, 1, 1}, 3, 2}, {{0, 5}, 0, 1}, {{}, 0, -1},
  };
  for (const caso& c : casos) {
    std::vector<FWordTxt> tramos;
    for (int n : c.cuentas) tramos.push_back(FWordTxt{n, {}});
    EXPECT_EQ(indice_palabra(tramos.data(), static_cast<int>(tramos.size()), c.p), c.indice);
  }
}

TEST(Fuentes, AtributosDeTextoIdaYVuelta) {
  const tFont r{"Times New Roman", plataforma::rgb(10, 20, 30), 14, 1, 1, 0, 1};
  QTextCharFormat a;
  aplica_tFont_atributos(a, r);
  tFont leida;
  lee_tFont_atributos(leida, a);
  EXPECT_EQ(igual_tFont(r, leida), 1);
  // leida still holds the colour of the previous read, so this also shows that a format without
  // one overwrites it.
  QTextCharFormat sin_color;
  sin_color.setFontFamilies({QStringLiteral("Arial")});
  lee_tFont_atributos(leida, sin_color);
  EXPECT_EQ(leida.color, plataforma::cl_window_text) << "an automatic colour reads as window text";
}

}  // namespace
