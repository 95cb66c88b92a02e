#include "kernel/provisional_fabrica.h"

#include <cctype>
#include <cmath>

#include "kernel/documento.h"

// The graph keeps the range its template gave it.
void rango_visible(elem*) {}

// a_mundo is the view's (drawing/vista.cpp); centro_vista stands in
// drawing/provisional_dibujo.cpp until the main window provides it.
