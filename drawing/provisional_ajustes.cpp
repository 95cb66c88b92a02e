#include "drawing/provisional_ajustes.h"

// The plane's edges are not kept yet; nothing to rebuild.
void pon_bordes_plano() {}
