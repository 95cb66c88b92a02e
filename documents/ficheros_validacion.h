// The reference check of an element list read from a file.
#pragma once

#include "kernel/elementos.h"

// True when every reference of the list (in number form, sub-elements set up)
// names an earlier element of a class its kind allows, the colour source
// names a number anywhere in the list, every expression's code fits its
// cells and references, and the sample counts are in range. In a macro's
// list the numbers below the first element's number name the initial
// elements and are not checked further.
bool valida_lista_leida(elem* head, bool es_macro);
