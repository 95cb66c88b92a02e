// Minimal bodies for provisional_raton.h: what their owners' versions do, no
// more.
#include "mainwindow/provisional_raton.h"

#include "kernel/documento.h"

int hay_lugar_de_cuadricula() {
  if (!doc_actual) return 0;
  for (const elem* e = doc_actual->primero(); e; e = e->sig)
    if (e->tipo == k_lugar_geometrico && e->padre2 && e->padre2->tipo == k_punto_en_cuadricula) return 1;
  return 0;
}
