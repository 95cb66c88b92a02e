// Stand-ins for operations the factory and the list code call that are not
// in place yet. Each keeps the signature of the real operation and does the
// least that keeps callers sound; they go when the real ones arrive.
#pragma once

#include "kernel/elementos.h"

namespace plataforma {
class TCanvas;
}

// Intersection case of the two parents of e (may swap them); -1: no case.
int tipo_interseccion(elem* e, int solucion);

// Position parameters of a world point on an object; dist gets its distance.
double parametro_en_recta(elem* recta, double& dist, punto P);
double parametro_en_circunferencia(elem* circ, double& dist, punto P);
double parametro_en_conica(elem* con, double& dist, punto P);
double parametro_en_poligono(elem* pol, double& dist, punto P);
double parametro_en_lugar(elem* lugar, double& dist, punto P);

// Signed distance of X from O along O->D.
double abscisa(punto D, punto O, punto X);
// Counter-clockwise angle at V from V->B to V->A in [0, 2pi); 0 on failure.
int angulo_orientado(punto A, punto V, punto B, double& out);

// The range of a function graph from the current view.
void rango_visible(elem* grafica);

// Dimension code of a number element: 0 none, 1 length, 2 area, 3 angle.
int dimension_medida(const elem* e);

// Expression text helpers.
char* quita_espacios(char* texto);
char* a_mayusculas(char* texto);
int cuenta_constantes(const char* texto);
void llena_constantes(const char* texto, int n_refs, double* celdas);

// Screen pixel of the drawing area to world point.
punto a_mundo(int px, int py);
// World point at the middle of the drawing area and its distance to the
// view's lower-left corner.
void centro_vista(plataforma::TCanvas* lienzo, punto& V, double& dV);
