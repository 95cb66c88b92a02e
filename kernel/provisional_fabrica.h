// Stand-ins for operations the factory and the list code call that are not
// in place yet. Each keeps the signature of the real operation and does the
// least that keeps callers sound; they go when the real ones arrive.
#pragma once

#include "kernel/elementos.h"

namespace plataforma {
class TCanvas;
}

// World point at the middle of the drawing area and its distance to the
// view's lower-left corner.
void centro_vista(plataforma::TCanvas* lienzo, punto& V, double& dV);
