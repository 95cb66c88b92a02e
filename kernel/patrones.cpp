/*
 * Fills the table of per-mode counters by copying each mode's row from tabla_herramientas, forcing
 * the intersection counter to 0 in every row.
 */
#include "kernel/patrones.h"

#include <cstring>

uint16_t patron_modo[num_modos][num_clases];

void pon_patron_modo(int modo, const uint16_t (&palabras)[num_clases]) {
  if (!modo_valido(modo)) return;
  std::memcpy(patron_modo[modo], palabras, sizeof palabras);
  patron_modo[modo][clase_interseccion] = 0;
}

void inicia_patrones() {
  std::memset(patron_modo, 0, sizeof patron_modo);
  for (int m = 0; m < num_modos; ++m) pon_patron_modo(m, tabla_herramientas[m].patron.w);
}
