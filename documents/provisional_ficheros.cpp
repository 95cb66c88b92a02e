/*
 * Counts the used macro slots up to the first empty one; 0 without a current document.
 */
#include "documents/provisional_ficheros.h"

#include "kernel/documento.h"

int numero_de_macros() {
  if (!doc_actual) return 0;
  int n = 0;
  while (n < max_macros && doc_actual->macros[n].lista) ++n;
  return n;
}
