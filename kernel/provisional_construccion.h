// Stand-ins for the kernel's derived constructions that the click
// construction calls (images, regular polygons, every intersection with a
// locus, points on objects). Each keeps the signature of the real operation
// and does the least that keeps the tools sound; they go when the real ones
// arrive.
#pragma once

#include "kernel/elementos.h"

// The image of t->padre1 under the transformation of point kind k whose data
// are t->padre2 and t->padre3. Ends with prepara_paso.
void crea_imagen_elemento(elem* t, int k);

// The regular or star polygon {n/m}: t->padre1 the centre, t->padre2 the
// first vertex, t->subtipo n, t->tipo the step m. Ends with prepara_paso.
void crea_poligono_regular(elem* t);

// One intersection point for each common point of the locus and the other
// object among t->padre1 and t->padre2; the number made.
int crea_intersecciones(elem* t);

// A point on obj at M (p null); then everything is recomputed and redrawn,
// and the window repainted when repintar is not 0. Returns the point.
elem* crea_punto_sobre_objeto(elem* obj, elem* p, int repintar, punto M);
