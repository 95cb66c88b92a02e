// Stand-ins for main-window operations that the mouse handlers call and
// whose modules are not in the tree yet (edit commands).
// Each keeps the signature its owner gives it and goes when the real one
// lands.
#pragma once

#include "kernel/elementos.h"

// 1 when the current document holds a locus driven by a point on a grid.
int hay_lugar_de_cuadricula();
