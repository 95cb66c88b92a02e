// Stand-ins for functions of the drawing layer that
// the geometry needs before those modules exist. Each keeps the signature of
// the real one; remove the stand-in when the real function lands.
#pragma once

#include "kernel/elementos.h"

// The view's scale, the axis step and the arc length come from the drawing.
#include "drawing/dibujo_circulos.h"
#include "drawing/dibujo_ejes.h"
#include "drawing/vista.h"

// 1 when P lies within the pick distance of the conic, with the distance and
// the pair of sample indices of the chord near P.
int cerca_conica(const elem* c, double& dist, int& i1, int& i2, punto P);
