#include "documents/provisional_ficheros.h"

#include "kernel/documento.h"

int numero_de_macros() {
  if (!doc_actual) return 0;
  int n = 0;
  while (n < max_macros && doc_actual->macros[n].lista) ++n;
  return n;
}

int valida_postfija(const int32_t* codigo) {
  // Only the stack depth is followed: operands push, the five binary
  // operators take two and give one, everything else positive takes one and
  // gives one.
  int profundidad = 0;
  for (const int32_t* c = codigo; *c != 0; ++c) {
    const int32_t w = *c;
    if (w < 0) {
      ++profundidad;
    } else if (w == 42 || w == 43 || w == 45 || w == 47 || w == 94) {
      if (profundidad < 2) return 0;
      --profundidad;
    } else if (profundidad < 1) {
      return 0;
    }
  }
  return profundidad == 1 ? 1 : 0;
}
