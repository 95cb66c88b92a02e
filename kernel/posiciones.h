// Positions on objects. A point on an element keeps its place on its object
// (its padre1) as one number, the position parameter in its y2. Its meaning
// depends on the object's class and is stored in documents:
//   line, kind 6:          signed ratio along A->B
//   line, other kinds:     signed distance from A along A->B, world units
//   ray, kind 8 / kind 7:  ratio / distance from A, 0 and above
//   segment, vector:       fraction from A to B, 0..1
//   polygon:               side index + fraction along that side
//   circle:                direction angle from the centre, [0, 2*pi)
//   arc:                   fraction of the arc's span from its first point
//   conic:                 sample index + fraction of the chord to the next
//                          sample (for 119 < t < 120, from sample 0 to 119)
//   locus, graph:          the value of the driving parameter
// A and B are the object's stored points (x, y) and (x2, y2).
//
// The operations from a world position return the parameter and write through
// `dist` how far the position lies from the place the parameter denotes.
#pragma once

#include "kernel/primitivas.h"

punto primer_punto(const elem* e, punto& out);

// From a world position P.
double parametro_en_objeto(elem* e, double& dist, punto P);
double parametro_en_recta(const elem* recta, double& dist, punto P);
double parametro_en_semirrecta(const elem* semirrecta, double& dist, punto P);
double parametro_en_segmento(const elem* seg, double& dist, punto P);
double proyecta_en_segmento(double& dist, punto A, punto B, punto P);
double parametro_en_poligono(const elem* pol, double& dist, punto P);
double parametro_en_circunferencia(const elem* circ, double& dist, punto P);
double parametro_en_arco(const elem* arco, double& dist, punto P);
double parametro_en_conica(const elem* con, double& dist, punto P);
double parametro_en_lugar(const elem* curva, double& dist, punto P);
// 1 when chord C1 is strictly nearer to P, 2 when C2 is, 0 on a tie.
int cuerda_mas_cercana(punto P, segmento C1, segmento C2);

// From a parameter t; each writes the world point to out and returns 1.
int punto_de_parametro_recta(const elem* recta, punto& out, double t);
int punto_de_parametro_segmento(const elem* seg, punto& out, double t);
int punto_de_parametro_poligono(const elem* pol, punto& out, double t);
int punto_de_parametro_circunferencia(const elem* circ, punto& out, double t);
int punto_de_parametro_conica(const elem* con, punto& out, double t);
