// Stand-ins for the proximity tests of the hit-test layer that the sweep of a
// locus of curves calls in its test mode. Each keeps the signature of the
// real one and goes as soon as the real one is in the tree.
#pragma once

#include "kernel/elementos.h"

// Proximity tests at the world point P.
int cerca_lugar(elem* lugar, double& d, int& i1, int& i2, punto P);
int cerca_poligono(const elem* pol, int& lado, punto P);
int cerca_arco(const elem* arco, double& d, punto P);
