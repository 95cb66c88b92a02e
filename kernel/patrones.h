// Per-tool pick patterns: for every tool mode, how many elements of each class
// the tool accepts under the mouse.
#pragma once

#include <cstdint>

#include "kernel/modos.h"
#include "kernel/tipos.h"

using patron = uint16_t[num_clases];

extern uint16_t patron_modo[num_modos][num_clases];

// Writes the 24 counters of one row; word 19 (intersections) stays 0.
void pon_patron_modo(int modo, const uint16_t (&palabras)[num_clases]);
// Fills every row from the mode table; row 50 (applying a macro) stays empty.
void inicia_patrones();
