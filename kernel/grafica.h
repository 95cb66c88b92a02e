// Function graphs: a function element drawn in the frame of an axes element,
// held as n_muestras samples over the range y..x2 of the function's variable.
//
// Sample layout (a contract with the drawer, the hit test, the positions on a
// graph and the sampled intersections):
//   muestras[i]    the world point;
//   muestras2[i]   the function's own coordinates (X, Y) before the axes;
//   parametros[i]  i/(n-1), the place in the range;
//   a failed evaluation keeps 99999999.0 as the y of both points, a polar
//   sample beyond 999999.0 the world point (999999.0, 999999.0).
// The forms (the function's subtipo): 1 y = f(x), 2 x = f(y), 3 r = f(w),
// 4 w = f(r); w in the document's angle unit.
#pragma once

#include "kernel/elementos.h"

constexpr double y_muestra_fallida = 99999999.0;
constexpr double muestra_polar_lejana = 999999.0;

void muestrea_funcion(curva* grafica);
// The sample at the fraction t of the range: 1 when usable, else 0 with the
// sentinels above.
int evalua_muestra(curva* grafica, punto& mundo, punto& funcion_punto, double t);
// The range from the current document's view window.
void rango_visible(elem* grafica);
// 1 when samples i and i+1 may be joined by a line, 0 when the graph breaks.
int une_muestras(curva* grafica, int i);
// 1 when the function jumps between a and b (values fa and fb).
int hay_salto(elem* funcion_e, double a, double b, double fa, double fb);

// 1 when the function calls itself, directly or through other document
// functions: such a function is refused instead of being evaluated.
int funcion_circular(const elem* funcion_e);
