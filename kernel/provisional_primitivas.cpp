#include "kernel/provisional_primitivas.h"

#include <cmath>

#include "kernel/documento.h"
#include "kernel/primitivas.h"

int cerca_conica(const elem*, double&, int&, int&, punto) {
  // Without the hit test nothing counts as near; the position on a conic then
  // takes its chord from the nearest sample.
  return 0;
}
