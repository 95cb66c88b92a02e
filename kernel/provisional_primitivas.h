// Stand-ins for functions of the drawing layer that
// the geometry needs before those modules exist. Each keeps the signature of
// the real one; remove the stand-in when the real function lands.
#pragma once

#include "kernel/elementos.h"

// Pixels per world unit of the view being drawn; 1.0 in the main view.
extern double pixeles_por_unidad;

// The step of axis ticks and grid nodes in axis units for an axis unit of u
// world units: 1, 2 or 5 times a power of ten, about 60 world units long.
double paso_escala(double u);

// Length of the arc of centre O from A to B (the reflex one when the flag is
// non-zero), in the current document's length units; always 1.
int longitud_arco(int reflejo, double& out, punto A, punto O, punto B);

// 1 when P lies within the pick distance of the conic, with the distance and
// the pair of sample indices of the chord near P.
int cerca_conica(const elem* c, double& dist, int& i1, int& i2, punto P);
