// A macro of the current document for the tests that need one: the
// midpoint of two points.
#pragma once

#include <gtest/gtest.h>

#include "elementos_prueba.h"
#include "kernel/estado.h"
#include "kernel/macros.h"

// The macro `nombre` of the midpoint m of a and b, recorded as the macro
// tool records it: a and b its initial elements, m its final one.
inline void graba_macro_punto_medio(elem* a, elem* b, elem* m, const char* nombre) {
  lista_excluidos[0] = a;
  lista_excluidos[1] = b;
  lista_excluidos[2] = nullptr;
  anade_puntos_definidores(lista_excluidos);
  completa_macro(lista_excluidos);
  elem* fin[2] = {m, nullptr};
  ASSERT_EQ(crea_macro(nombre, lista_excluidos, fin, 2), 1);
  lista_excluidos[0] = nullptr;
}

inline void una_macro_punto_medio(elementos_prueba& t) {
  elem* a = t.punto_libre(-60, 0);
  elem* b = t.punto_libre(60, 0);
  graba_macro_punto_medio(a, b, t.crea(k_punto_medio, a, b), "medio");
}
