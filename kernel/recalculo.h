// Recomputation of elements from their parents.
//
// The element list keeps parents before their children, so one forward pass
// that calls recalcula on every element makes the whole construction
// consistent. An element whose parents are undefined, or whose construction
// has no solution, becomes undefined, keeps its last values, and comes back
// unchanged as soon as its parents do.
#pragma once

#include "kernel/elementos.h"

// subtipo2 of a transient intersection candidate computed for the hover
// display; elements in a document never carry it.
constexpr int32_t marca_candidato = 111;

// Recomputes one element from its parents. Never fails and never reports: a
// floating-point fault or any exception inside makes the element undefined.
// A defined element never holds a non-finite coordinate or value.
void recalcula(elem* e);
// The passes of the redraw drivers: recalcula on every element from primero
// up to parada (not included; null: to the end of the list), or on every
// element whose marca is set, in list order. Each element ends exactly as
// its own recalcula call would leave it; the pass only shares the fault
// guard among the elements.
void recalcula_lista(elem* primero, elem* parada);
void recalcula_marcados(elem* primero);

// --- intersection points ------------------------------------------------------

// Classifies the pair (padre1, padre2) of an intersection point into its case
// code, exchanging the two parents into the case's order; -1 when the pair has
// no case (the parents are then left as they were).
int tipo_interseccion(elem* e, int solucion);
// 1 when the point element p lies on obj by construction.
int esta_en(const elem* p, const elem* obj);
// How many (0..2) of the defining points of obj lie on otro by construction.
int puntos_definidos_en(const elem* obj, const elem* otro, punto& q1, punto& q2);
// How many (0..2) common points a and b have by construction.
int puntos_comunes(const elem* a, const elem* b, punto& q1, punto& q2);

// --- the element kinds with larger records ------------------------------------
// Axes and grid, coordinates, equations, labels, pictures, conics, loci and
// function graphs: the cases of recalcula for these kinds.
void recalcula_ejes(elem* e);                    // k_ejes_coordenadas
void recalcula_cuadricula(elem* e);              // k_cuadricula
void recalcula_coordenadas(elem* e);             // k_coordenadas_punto
void recalcula_ecuacion_recta(elem* e);          // k_ecuacion_recta
void recalcula_ecuacion_circunferencia(elem* e); // k_ecuacion_circunferencia
void recalcula_ecuacion_conica(elem* e);         // k_ecuacion_conica
void recalcula_nombre(elem* e);                  // k_nombre
void recalcula_bitmap(elem* e);                  // k_bitmap
void recalcula_conica(elem* e);                  // k_conica_5_puntos
void recalcula_lugar(elem* e);                   // k_lugar_geometrico
void recalcula_representacion_funcion(elem* e);  // k_representacion_funcion
