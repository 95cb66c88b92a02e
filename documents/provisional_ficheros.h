// A stand-in for a function of the macro records that the file reader needs
// before that module exists; it keeps the signature the real one will have.
#pragma once

#include <cstdint>

// The number of used macro slots of the current document.
int numero_de_macros();
