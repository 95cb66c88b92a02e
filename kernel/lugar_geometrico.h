// Loci: the path of a traced element while its driving point (a point on an
// element, or a point on a grid) runs over its object.
//
// Sample layout (a contract with the drawer, the hit test, the positions on a
// locus, the sampled intersections and the files):
//   muestras[i]    the traced element's first point (x, y) at step i;
//   muestras2[i]   its second point (x2, y2);
//   parametros[i]  the driver's y2 at step i;
//   estados[i]     the traced element's colour at step i, or -1111 for a
//                  step where a traced point was undefined.
// A traced point keeps its undefined steps in place; any other traced element
// leaves no sample for them. subtipo is 1 for a closed locus.
//
// Every sweep puts the driver's parameter back exactly as it was, on every
// way out, and then recomputes what it moved. The element's numero fields are
// left holding marks: whoever needs numbers renumbers first.
#pragma once

#include <cstdint>
#include <functional>

#include "kernel/documento.h"
#include "kernel/elementos.h"

// The sample counts a stored locus or graph may have; a count read from a
// file or a setting outside them is brought within them.
constexpr int muestras_minimas = 10;
constexpr int muestras_maximas = 10000;
// Brings n_muestras within the limits and the four arrays to that size.
void acota_muestras(curva* c);

// May a locus be made of the template's padre1 (traced) and padre2 (driver)?
int lugar_valido(elem* plantilla);
// Sweeps the driver and stores the samples.
void calcula_lugar(curva* lugar);
// One step of the sweep at the driver's current value.
void muestra_lugar(Documento_orva* doc, curva* lugar, int& ultima_muestra, int guardar_indefinidas);
// The traced element's first point when the driver's parameter is t.
int posicion_en_lugar(curva* lugar, punto& out, double t);
// Sets subtipo: 1 when the object of the locus's own driver is closed.
void pon_cerrado(curva* lugar);

// A locus of curves (loci, graphs, arcs, conics, polygons) keeps no samples:
// it is swept whenever it is drawn or hit-tested. At every step where the
// traced element is defined, paso receives it recomputed at the driver's
// value; a step that returns true ends the sweep and the result is 1. The
// locus drawer passes a step that draws, the proximity test one that tests.
using paso_lugar = std::function<bool(elem* trazado)>;
int recorre_lugar_objeto(curva* lugar, const paso_lugar& paso);

// 1 when the traced element is a curve whose locus is swept on demand.
int traza_curvas(const elem* trazado);
