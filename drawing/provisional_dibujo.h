// Stand-ins for operations other parts of the program provide and that the
// drawers call: a main-window service. It is declared as its owner will
// declare it; the body in provisional_dibujo.cpp is minimal and goes away
// when the owner's version arrives.
#pragma once

#include "kernel/constantes.h"
#include "kernel/elementos.h"
#include "kernel/conicas.h"
#include "kernel/grafica.h"
#include "kernel/interseccion.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/primitivas.h"

namespace plataforma {
class TCanvas;
}

// The conic, graph and locus helpers live in kernel/conicas.h,
// kernel/grafica.h and kernel/lugar_geometrico.h; the text and value
// drawers, colour by parameter and the placement of value texts in
// drawing/textos*.h, numeros.h, color_parametro.h and colocacion.h.

// Main-window service: the drawing area's origin in client pixels.
void origen_vista(int& x, int& y);
