// Recomputation of elements from their parents.
#pragma once

#include "kernel/elementos.h"

// Recomputes one element from its parents, inside the fault guard; a fault or
// a construction without solution leaves it undefined.
void recalcula(elem* e);
