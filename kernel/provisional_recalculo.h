// Stand-ins for operations that the recomputation calls and that other parts
// of the kernel provide (the sampled conic crossing, conics, sampled curves,
// loci and graphs).
// Each is removed as soon as the real one is in the tree.
#pragma once

#include <cstdint>

#include "kernel/elementos.h"
#include "kernel/interseccion.h"

// --- conics, sampled curves, loci and graphs ---------------------------------
int corta_curva_muestreada(const elem* K, const elem* E, punto& out1, punto& out2, punto& out3,
                           punto& out4);
double valor_conica(double x, double y, const double* coefs);
int conica_de_circunferencia(const elem* circulo, double* coefs);
int refina_corte_conicas(const double* a, const double* b, punto& P);
int conicas_iguales(const double* a, const double* b);
// The caller owns *out (delete[]); null when nothing is found.
int interseca_curva(curva* c, elem* E, punto*& out);
int posicion_en_lugar(curva* lugar, punto& out, double t);
int evalua_muestra(curva* grafica, punto& mundo, punto& funcion_punto, double t);
