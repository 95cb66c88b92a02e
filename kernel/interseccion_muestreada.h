// Where a sampled curve (a locus or a function graph) meets a line, ray,
// segment, vector, circle, arc, conic or another sampled curve. The curve is
// resampled more finely for the search and put back before returning; each
// chord of its polyline gives at most one point.
#pragma once

#include "kernel/elementos.h"

// The number n of points found, in the order found along c; out is a new
// array of n points (delete[] it), or null when n is 0. c and a sampled E are
// restored to their sample counts and recomputed before the call returns.
int interseca_curva(curva* c, elem* E, punto*& out);
// The effective length: every pair of consecutive samples counts at least 1,
// and a jump of 10 units or more counts 1.
double longitud_curva(const curva* c);
// Gives the curve n samples and recomputes it (a locus by its sweep, a graph
// by its sampling).
void resolucion_curva(curva* c, int n);

// The most samples a search may ask for: a curve of great effective length
// must not make a single search allocate without bound.
constexpr int max_muestras_busqueda = 50000;
