// The animation of a document: how one entry of its animation list moves its
// element, and the tick that moves every playing entry and shows the result.
// Nothing here needs a widget: the bar (v_animac.h) paces the ticks.
#pragma once

#include "kernel/documento.h"

// Moves the entry's element by one step of its own rule (along its object,
// turning, growing or sweeping its range) and turns the entry round where
// its rule bounces. Only the element's own values and the entry's sentido
// change; the dependants follow at the tick's recomputation.
void avanza_elemento(animacion& a);

// One tick on the current document: nothing at all while its list is empty;
// otherwise every playing entry moves, and (unless the plane-size dialog is
// open) the whole view is recomputed, redrawn and repainted.
void paso_animacion();
