// Constructions that make several elements at once or change the structure of
// the list: images under the transformations, regular and star polygons, all
// intersection points of a sampled curve with another object, points made on
// objects, and redefinitions. Every element comes from the factory and the
// list keeps its order rule (everything after what it refers to). The callers
// have taken the undo snapshot.
#pragma once

#include "kernel/elementos.h"

// The image of t->padre1 under the transformation of point kind k (3, 22, 23,
// 24 or 25) whose data are t->padre2 and t->padre3: a point becomes an image
// point; lines, rays, segments, vectors, polygons, circles, arcs and conics
// are rebuilt from images of their points. Other classes give nothing. Ends
// with prepara_paso.
void crea_imagen_elemento(elem* t, int k);

// The regular or star polygon {n/m}: t->padre1 the centre, t->padre2 the
// first vertex, t->subtipo n (3 .. 100), t->tipo the step m. Makes the n - 1
// other vertices turned about the centre, then the polygon. Ends with
// prepara_paso.
void crea_poligono_regular(elem* t);

// One intersection point for each common point of the sampled curve and the
// other object among t->padre1 and t->padre2; the number found.
int crea_intersecciones(elem* t);

// A point on obj at M (existente null), or the existing point existente made
// a point on obj at M; then everything is recomputed and redrawn, and the window is
// repainted when repintar is not 0. Returns the point.
elem* crea_punto_sobre_objeto(elem* obj, elem* existente, int repintar, punto M);

// nuevo takes viejo's place in everything that depends on viejo; a label
// passes to nuevo when nuevo has none; viejo is deleted.
void redefine_elemento(elem* nuevo, elem* viejo);

// When viejo stands before nuevo, moves viejo and everything that depends on
// it after the rest of the list, keeping their order. Leaves viejo and its
// dependants marked in marca.
void reordena_dependientes(elem* viejo, elem* nuevo);
