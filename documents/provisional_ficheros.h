// Stand-ins for two functions of other modules that the file reader needs
// before those modules exist. Each keeps the signature the real one will have.
#pragma once

#include <cstdint>

// The number of used macro slots of the current document.
int numero_de_macros();
// 1 when the 0-terminated postfix code is well formed (every operator has
// its operands and one value remains), else 0.
int valida_postfija(const int32_t* codigo);
