#include "documents/bytes_le.h"

#ifdef ORVA_TRAZA_LECTURA
std::vector<campo_leido>* traza_lectura = nullptr;

#if defined(__clang__)
__attribute__((no_sanitize("coverage")))
#endif
void anota_campo(uint32_t inicio, uint32_t n, char forma) {
  // The mutator reserves room for a long trace; a longer one grows here.
  traza_lectura->push_back(campo_leido{inicio, n, forma});
}
#endif
