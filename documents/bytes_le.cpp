#include "documents/bytes_le.h"

#ifdef ORVA_TRAZA_LECTURA
traza_campos* traza_lectura = nullptr;

#if defined(__clang__)
__attribute__((no_sanitize("coverage")))
#endif
void anota_campo(uint32_t inicio, uint32_t n, char forma) {
  traza_campos& t = *traza_lectura;
  if (t.n < t.capacidad) t.campos[t.n++] = campo_leido{inicio, n, forma};
}
#endif
