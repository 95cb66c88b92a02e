#include "kernel/provisional_fabrica.h"

#include <cctype>
#include <cmath>

#include "kernel/documento.h"

// The graph keeps the range its template gave it.
void rango_visible(elem*) {}

