// Stand-in for a main-window service the drawers call. Declared as its owner
// will declare it; the body in provisional_dibujo.cpp is minimal and goes
// away when the owner's version arrives.
#pragma once

#include "kernel/constantes.h"
#include "kernel/conicas.h"
#include "kernel/elementos.h"
#include "kernel/grafica.h"
#include "kernel/interseccion.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/primitivas.h"
#include "kernel/provisional_fabrica.h"

// Main-window service: the drawing area's origin in client pixels.
void origen_vista(int& x, int& y);
