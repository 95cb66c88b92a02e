// General conics: the algebra of the conic through five points and the
// reduction that yields the 120 samples every curve user walks.
//
// Coefficients are the six doubles c0..c5 of
//   c0*y^2 + c1*x*y + c2*x^2 + c3*y + c4*x + c5 = 0,
// the matrix form the six [A, B, C, D, E, F] = [c2, c1/2, c0, c4/2, c3/2, c5]
// of A*x^2 + 2B*x*y + C*y^2 + 2D*x + 2E*y + F = 0.
//
// Conic types: 1 ellipse (circles included), 2 hyperbola, 3 parabola, 4 two
// crossing lines, 5 two parallel lines.
//
// The sample order is a contract with the drawer, the hit test, the positions
// on a conic, loci along conics and the sampled intersections:
//   ellipse   clockwise from the top of the reduced frame, sample 30 at the
//             end of the main axis (a long axis of 4999 or more: from that end,
//             counter-clockwise);
//   hyperbola samples 0..59 the branch through the vertex (sample 30),
//             60..119 the other branch; chords never join the two halves;
//   parabola  sample 0 the vertex, 0..59 out along one arm, 60 the far end of
//             the other arm and back towards the vertex;
//   line pair samples 0, 1 the first line, 2, 3 the second, the rest (1e9, 1e9).
#pragma once

#include "kernel/elementos.h"
#include "kernel/primitivas.h"

// --- values -------------------------------------------------------------------

// The polynomial and its two partial derivatives; 0.0 when the computation
// faults.
double valor_conica(double x, double y, const double* coefs);
double deriva_conica_x(double x, double y, const double* coefs);
double deriva_conica_y(double x, double y, const double* coefs);

// --- the conic through five points ----------------------------------------------

// The conic through five points: its type 1..5, or 0 when no unique conic
// passes through them (four collinear points, two equal points).
int conica_por_cinco_puntos(const punto* cinco, double* coefs);
// One row of the five-point system in the normalisation `modo` (1: c0 = 1,
// 2: c1 = 1, 3: c2 = 1): five coefficients and the right-hand side.
void fila_cinco_puntos(int modo, double x, double y, double* fila);
// Gaussian elimination with partial pivoting on n (<= 5) rows of six doubles;
// 1 with the n unknowns, 0 for a pivot below 1e-10.
int resuelve_gauss(int n, double (*sistema)[6], double* solucion);

// The type of a conic; with a conic element, collinear triples of its defining
// points turn the parabolic and hyperbolic cases into line pairs.
int clasifica_conica(const elem* e, const double* coefs);

void coeficientes_a_matriz(const double* coefs, double* forma);
double determinante_conica(const double* forma);
double determinante3(const double* m);
void producto_matrices(const double* a, const double* b, double* producto);

// 1 when the three points cannot all lie on a proper conic together with two
// others: two of them (nearly) equal, or the angle at Q (nearly) 0 or pi.
int tres_alineados(punto P, punto Q, punto R);
int hay_tres_alineados(const elem* e);
// Row {i, j, k, l, m} of the triple table: a triple and the remaining pair.
extern const int tabla_triples[10][5];

int conica_de_circunferencia(const elem* circulo, double* coefs);
// Newton steps towards a common point of two conics. Always 1.
int refina_corte_conicas(const double* a, const double* b, punto& P);
// A cap on the Newton steps: a start between two close conics can keep making
// steps that neither converge nor grow past the limit.
constexpr int max_pasos_newton = 50;
int conicas_iguales(const double* a, const double* b);
int centro_circunferencia(const double* coefs, punto& centro);
int centro_de_conica(const double* coefs, punto& centro);

// --- reduction and sampling ---------------------------------------------------------

double angulo_ejes_conica(const double* coefs);
void gira_conica(double angulo, const double* coefs, double* forma);
void traslacion_al_centro(const double* forma, double& h, double& k);
void traslada_conica(double h, double k, const double* forma, double* salida);
// Reduced conic, the offset (h, k) and the rotation angle of the reduced
// frame; returns the type of the reduced conic (4 and 5 as given).
int reduce_conica(int tipo, const double* coefs, double* reducida, punto& desplazamiento,
                  double& angulo);
int tipo_reducida(const double* reducida);
int eje_principal(int tipo, const double* reducida);
// n samples of the conic element's type in the reduced frame.
void puntos_conica(const elem* e, const double* reducida, int n, punto* muestras);
punto punto_desde_reducida(punto P, double angulo, punto desplazamiento);
// The two lines of a line pair into muestras[0..3]; 0 when no three of the
// defining points are aligned.
int rectas_degeneradas(const elem* e, punto* muestras);

punto gira_vector(double a, punto v);
punto traslada_y_gira(punto P, double a, punto O);
punto diferencia_puntos(punto P, punto Q);

// Samples beyond the first four of a line pair.
constexpr double lejos_conica = 1e9;
