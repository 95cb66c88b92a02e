// Stand-ins for the drawing layer's operations that the sweep of a locus of
// curves calls: the drawers of the traced curves, their proximity tests and
// colour by parameter. Each keeps the signature of the real one and goes as
// soon as the real one is in the tree.
#pragma once

#include <cstdint>

#include "kernel/elementos.h"

namespace plataforma {
class TCanvas;
}

// Proximity tests at the world point P.
int cerca_lugar(elem* lugar, double& d, int& i1, int& i2, punto P);
int cerca_poligono(const elem* pol, int& lado, punto P);
int cerca_arco(const elem* arco, double& d, punto P);

// The drawers of the traced curves and colour by parameter are the drawing
// layer's.
#include "drawing/color_parametro.h"
#include "drawing/dibujo_circulos.h"
#include "drawing/dibujo_curvas.h"
#include "drawing/dibujo_lineas.h"
