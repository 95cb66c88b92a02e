// Class filters from pick patterns and from an expected class.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "drawing/filtros.h"

namespace {

// Turns a filter into the set of classes it accepts, so one comparison reports missing and extra
// classes together. Each entry must be exactly 0 or 1; another nonzero value fails here and still
// enters the set.
std::set<int> aceptadas(const int32_t (&f)[num_clases]) {
  std::set<int> r;
  for (int c = 0; c < num_clases; ++c) {
    EXPECT_TRUE(f[c] == 0 || f[c] == 1);
    if (f[c]) r.insert(c);
  }
  return r;
}

TEST(Filtros, UnaPalabraNegativaONulaNoAceptaSuClase) {
  uint16_t patron[num_clases] = {};
  // The words are judged as signed 16-bit counts: 0x7FFF is 32767 and passes, while 0x8000 is
  // -32768 and is refused like zero.
  patron[0] = 2;
  patron[3] = 0xFFFF;  // a count taken below zero
  patron[5] = 0x8000;
  patron[6] = 0x7FFF;
  patron[13] = 1;
  int32_t filtro[num_clases];
  // 7 is no legal entry, so a slot left unwritten fails in aceptadas.
  for (int32_t& f : filtro) f = 7;
  pon_filtro(filtro, patron);
  EXPECT_EQ(aceptadas(filtro), (std::set<int>{0, 6, 13}));

  const uint16_t vacio[num_clases] = {};
  pon_filtro(filtro, vacio);
  EXPECT_TRUE(aceptadas(filtro).empty());
}

TEST(Filtros, CopiarUnPatronCopiaLasVeinticuatroPalabras) {
  uint16_t origen[num_clases];
  for (int c = 0; c < num_clases; ++c) origen[c] = static_cast<uint16_t>(c * 3 + 1);
  uint16_t destino[num_clases] = {};
  copia_filtro(destino, origen);
  for (int c = 0; c < num_clases; ++c) EXPECT_EQ(destino[c], origen[c]);
  copia_filtro(destino, destino);  // the same row in and out
  for (int c = 0; c < num_clases; ++c) EXPECT_EQ(destino[c], origen[c]);
}

TEST(Filtros, CategoriaEsperada) {
  struct caso {
    int categoria;
    std::set<int> clases;
  };
  const caso casos[] = {
      {clase_punto, {0, 1, 2, 3, 4, 5, 6, 18, 23}},
      {clase_recta, {1, 13}},
      {clase_numero, {11, 16}},
      {clase_bitmap, {22}},
      {clase_ejes, {13}},
      {clase_circunferencia, {5}},
      {clase_vector, {23}},
      {-1, {}},
      {24, {}},
  };
  for (const caso& k : casos) {
    int32_t filtro[num_clases];
    // Starting from ones shows that -1 and 24, outside classes 0 to 23, still clear the whole
    // filter.
    for (int32_t& f : filtro) f = 1;
    filtro_categoria(k.categoria, filtro);
    EXPECT_EQ(aceptadas(filtro), k.clases) << "category " << k.categoria;
  }
}

}  // namespace
