// Where straight and curved elements meet, and the straight constructions
// those computations need. Everything works on values and writes its results
// to out arguments; the only global read is pixeles_por_unidad, which scales
// the slack of the on-segment tests.
//
// The curve intersections return the number of results (0, 1 or 2) in a fixed
// order. Intersection points store that order in documents as their solution
// index, so the orders here must never change.
#pragma once

#include "kernel/primitivas.h"

// Straight constructions, distances and comparisons.
inline int perpendicular(punto P, segmento L, segmento& out);
int paralela(punto P, segmento L, segmento& out);
int bisectriz_angulo(punto A, punto V, punto B, segmento& out);
inline int distancia_punto_recta(segmento L, punto P, double& out);
int distancia_punto_segmento(segmento S, punto P, double& out);
int mas_cerca(punto P1, punto P2, punto P3);
int segmento_toca_rectangulo(segmento R, segmento B);

// Solvers.
inline int resuelve_cuadratica(double a, double b, double c, double& r1, double& r2);
inline int resuelve_sistema(double a1, double b1, double a2, double b2, double c1, double c2,
                            double& x, double& y);
inline int corta_recta_circunferencia_coef(double D, double E, double F, double a, double b,
                                           double c, punto& p1, punto& p2);
int corta_recta_conica_coef(double c0, double c1, double c2, double c3, double c4, double c5,
                            double a, double b, double c, punto& p1, punto& p2);

// Crossings of lines, segments and rays; each writes the crossing to out.
inline int corta_rectas(segmento L1, segmento L2, punto& out);
int corta_segmentos(segmento S1, segmento S2, punto& out);
int corta_recta_segmento(segmento L, segmento S, punto& out);
int corta_semirrectas(segmento R1, segmento R2, punto& out);
int corta_recta_semirrecta(segmento R, segmento L, punto& out);
int corta_segmento_semirrecta(segmento R, segmento S, punto& out);
int detras_del_origen(punto X, punto O, punto D);
// 1 when the crossing X lies on S, within holgura × pixeles_por_unidad beyond
// either end.
int dentro_de_segmento(punto X, segmento S, double holgura);
inline int mismo_sentido(punto W1, punto W2, punto W3, punto W4);

// Curves. A circle is its centre C and a point Q on it; a conic is the six
// coefficients c0..c5 of c0*y^2 + c1*x*y + c2*x^2 + c3*y + c4*x + c5 = 0.
// With two results p1 lies further along L.p1->L.p2 than p2. The segment and
// ray versions set `flag` when exactly one result survives: 0 when it is p1,
// 1 when it is p2 (it is not moved).
inline int corta_recta_circunferencia(segmento L, punto C, punto Q, punto& p1, punto& p2);
int corta_recta_conica(const double* coefs, segmento L, punto& p1, punto& p2);
int corta_segmento_circunferencia(segmento S, punto C, punto Q, punto& p1, punto& p2, int& flag);
int corta_segmento_conica(const double* coefs, segmento S, punto& p1, punto& p2, int& flag);
int corta_semirrecta_circunferencia(segmento R, punto C, punto Q, punto& p1, punto& p2, int& flag);
int corta_semirrecta_conica(const double* coefs, segmento R, punto& p1, punto& p2, int& flag);
// Two circles: with two results p1 lies on the right of the directed line
// C1->C2 (y upwards) and p2 on its left.
int corta_circunferencias(punto C1, punto Q1, punto C2, punto Q2, punto& p1, punto& p2);

// The conic element K, walked along its 120 samples, with E: a circle, an arc
// (taken as its whole circle; the caller checks the arc) or another conic
// element. Returns how many points were gathered, in the order found; the
// first four go to out1..out4.
int corta_curva_muestreada(const elem* K, const elem* E, punto& out1, punto& out2, punto& out3,
                           punto& out4);
// 0 when one of the first n points of lista equals P within 0.001 in both
// coordinates, else 1.
int punto_nuevo(int n, const punto* lista, punto P);

// The foot F of the perpendicular from P on the line L.
inline int pie_perpendicular(segmento L, punto P, punto& F);

#include "kernel/interseccion_enlinea.h"
