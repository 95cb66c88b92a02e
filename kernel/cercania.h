// The nearness rule of the cursor and the proximity measures the kernel
// shares with the hit tests of drawing/deteccion.h. A world distance d is near
// when d * pixeles_por_unidad < dist_deteccion (strictly).
#pragma once

#include "kernel/elementos.h"

// The common rule of nearness for a world distance.
int es_cercano(double d);
// P near the segment AB, measured along an axis-parallel line through P.
int cerca_segmento(punto P, punto A, punto B);
// 1 and the distance from P to the line AB measured along an axis-parallel
// line; 0 when A and B are closer than 0.0001.
int distancia_recta(double& d, punto A, punto B, punto P);
// As distancia_recta for the ray from A through B; 0 also when the measuring
// line meets the ray's line behind A.
int distancia_semirecta(double& d, punto A, punto B, punto P);
// 1 with the pair of sample indices of the chord of the conic near P; the
// closing chord is reported as (0, 119).
int cerca_conica(const elem* c, double& d, int& i1, int& i2, punto P);
