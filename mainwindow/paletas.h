// The choices the edit bar's palettes keep between uses, and the style
// number each style tool gives.
#pragma once

#include "control/controlador.h"

#include "kernel/elementos.h"
#include "kernel/modos.h"

// The last mode chosen in each style palette (66, 70 and 74 at start) and
// the last checker (25 at start): a quick click chooses it again.
extern int estilo_punto_actual;
extern int estilo_linea_actual;
extern int estilo_angulo_actual;
extern int comprobacion_actual;

// pulsando_mas_menos and pulsando_flechas: control/controlador.h.
// All of the above back to their values at start.
void reinicia_paletas();
