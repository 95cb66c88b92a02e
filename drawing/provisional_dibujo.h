// Stand-ins for operations other parts of the program provide and that the
// drawers call: conic, graph and locus helpers, the text and value drawers,
// colour by parameter, the hit test and a main-window service. Each is declared as its owner will
// declare it; the bodies in provisional_dibujo.cpp are minimal and go away
// when the owner's version arrives.
#pragma once

#include "kernel/constantes.h"
#include "kernel/elementos.h"
#include "kernel/interseccion.h"
#include "kernel/primitivas.h"
#include "kernel/provisional_fabrica.h"

namespace plataforma {
class TCanvas;
}

// Conics, graphs and loci are the kernel's.
#include "kernel/conicas.h"
#include "kernel/grafica.h"
#include "kernel/lugar_geometrico.h"

// The text and value drawers, colour by parameter and the placement of
// value texts live in drawing/textos*.h, numeros.h, color_parametro.h and
// colocacion.h.

// Main-window service: the drawing area's origin in client pixels.
void origen_vista(int& x, int& y);
