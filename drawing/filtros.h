// Class filters for the hit test: which element classes the tool in force
// accepts under the mouse, built from a pick pattern or from the class that a
// macro expects next.
#pragma once

#include <cstdint>

#include "kernel/tipos.h"

// filtro[c] := 1 where word c of the pattern, read as a signed 16-bit count,
// is positive; a count decremented below zero accepts nothing.
void pon_filtro(int32_t (&filtro)[num_clases], const uint16_t (&patron)[num_clases]);
// Copies the 24 words of a pattern (loads patron_actual from a mode's row).
void copia_filtro(uint16_t (&destino)[num_clases], const uint16_t (&patron)[num_clases]);
// The filter for an expected class: a point also accepts the curves a point
// can be put on, a line also axes, a number also coordinates.
void filtro_categoria(int categoria, int32_t (&filtro)[num_clases]);
