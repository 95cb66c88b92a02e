#include "kernel/recalculo.h"

// Placeholder until the recomputation of each kind is in place: the element
// keeps the values it has.
void recalcula(elem*) {}
