// What the cases of the click construction share: the element under the
// cursor, recording a pick, the blink, narrowing the pick pattern, and the
// redraw of the view after a step.
#pragma once

#include <initializer_list>

#include "kernel/elementos.h"
#include "kernel/estado.h"

namespace construccion {

// The single element offered under the cursor, or null.
elem* bajo_cursor();
// Records e as pick num_elegidos in lista_excluidos, with the terminator
// after it; 0 (and nothing recorded) when the list is full.
int anota(elem* e);
// Starts or stops the blink of the picks.
void parpadea();
void sin_parpadeo();
// Writes v into the pattern words of the classes given (0 is the point
// word) and derives the filter from the pattern.
void pon_palabras(std::initializer_list<int> clases, uint16_t v);
void filtro_de_patron();
// Only the given classes stay pickable: every other word of the pattern
// becomes 0, those become 1.
void solo_clases(std::initializer_list<int> clases);
// The same for a set of class bits (bit c: class c; bit 0 the point word),
// as the mode table keeps them.
void solo_clases_de(uint32_t clases);
// The point a click designates: E itself when it is a point, else a point
// made by crea_punto_clic, which is stored as the element under the cursor.
elem* punto_clic(elem* E, int X, int Y, int redibuja);
// Copies the first n picks and a terminator into lista_eleccion; false when
// they do not fit.
bool eleccion_de_excluidos(int n);
// The line-like classes (lines, rays, segments, vectors; sides and axes are
// given as such by the hit test).
bool es_lineal(const elem* e);
// Recomputes the current list, draws it onto the drawing bitmap and paints
// the window; with refresca the hover is taken again and shown.
void recalcula_y_repinta(int refresca);

}  // namespace construccion
