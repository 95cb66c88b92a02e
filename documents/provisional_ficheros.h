// Stand-ins for two functions of other modules that the file reader needs
// before those modules exist. Each keeps the signature the real one will have.
#pragma once

#include <cstdint>

// The number of used macro slots of the current document.
int numero_de_macros();
// The check of a postfix code comes from the expression compiler.
#include "kernel/expresiones.h"
