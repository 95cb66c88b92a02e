// The slope of a segment, snapping to a grid, and the moves of a whole figure
// or of the selection. The moves change element data in place; the caller
// recomputes and redraws afterwards.
#pragma once

#include "kernel/primitivas.h"

// Virtual key codes of the arrow keys, as the main window passes them.
constexpr int tecla_izquierda = 0x25;
constexpr int tecla_arriba = 0x26;
constexpr int tecla_derecha = 0x27;
constexpr int tecla_abajo = 0x28;

// The smallest ratio escala_figura applies: a zoom drag that asks for zero or
// less would collapse the figure onto one point (or turn it inside out), and
// that could never be dragged back.
constexpr double razon_minima_escala = 0.1;

// 1 with the slope of S in m; 0 (m untouched) for a vertical segment or a
// slope that overflows. Never leaves a fault behind.
int pendiente(double& m, segmento S);

// Lattice coordinates, in axis units, of the node of the grid nearest to the
// world position P; written to out and returned.
punto ajusta_a_cuadricula(const elem* cuadricula, punto& out, punto P);

// Scales the current document's figure about C by k.
void escala_figura(punto C, double k);
// Moves every element from `primero` to the end of its list by B - A.
void traslada_elementos(elem* primero, punto A, punto B);
punto suma_vector(punto P, punto A, punto B);
// Moves the selection of the current document one step for an arrow key;
// con_ctrl non-zero (Ctrl held) makes the step 3 world units instead of 1.
void mueve_con_flechas(int tecla, int con_ctrl);
