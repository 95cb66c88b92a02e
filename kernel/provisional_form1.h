// Stand-ins for list services the main window needs before the list
// operations exist. Each is removed when the real one lands.
#pragma once

#include "kernel/elementos.h"

// Sets the selected flag of every element of the current document.
void selecciona_todo(int valor);

struct animacion;

// Removes the first entry of the animation list for element e.
void quita_animacion(elem* e, animacion* lista);
// The number of defined coordinate axes of the current document (1 when
// exactly one is shown), with the one to use in `ejes`; this stand-in never
// creates axes.
int busca_o_crea_ejes(elem*& ejes, int crear);
