// The element factory: the one place where construction elements come into
// being. A caller fills a template (normally elem_nuevo), calls
// crea_elemento, then recomputes the new element and redraws; the factory
// takes no undo snapshot and computes nothing.
#pragma once

#include "kernel/elementos.h"

// Creates one element of the template's kind at the tail of the current
// document's list, with its default look and its kind's set-up, and clears
// the template (parents and points, subtipo and estilo -1). Null, with
// nothing changed, when there is no document or the kind is not a kind.
elem* crea_elemento(elem* plantilla);

// The intersection point a crossing found by the hit test stands for: its
// two curves and its solution. The crossing itself is left as the hit test
// made it, as the hover and the press may still hold it.
elem* crea_punto_de_cruce(const elem* cruce);

// The colour and the two texts of a new property check.
void inicia_comprobador(comprop* c);
