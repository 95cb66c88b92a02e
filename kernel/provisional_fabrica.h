// Stand-ins for operations the factory and the list code call that are not
// in place yet. Each keeps the signature of the real operation and does the
// least that keeps callers sound; they go when the real ones arrive.
#pragma once

#include "kernel/elementos.h"

namespace plataforma {
class TCanvas;
}

// The range of a function graph from the current view.
void rango_visible(elem* grafica);

// The view transform and the middle of the view come from the drawing.
#include "drawing/vista.h"
