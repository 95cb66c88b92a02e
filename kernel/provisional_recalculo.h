// Stand-ins for operations that the recomputation calls and that other parts
// of the kernel provide (geometry primitives and intersections, positions on
// objects, slope, conics, sampled curves, loci, graphs, the evaluator, units,
// the variable count of a calculation). Each is removed as soon as the real
// one is in the tree.
#pragma once

#include <cstdint>

#include "kernel/elementos.h"

// --- shared constants ---------------------------------------------------------
constexpr double pi = 3.141592653589793;
constexpr double grados_por_radian = 180.0 / pi;
constexpr double gradianes_por_radian = 200.0 / pi;

// Zoom of the view being drawn (1.0 in the main view).
extern double pixeles_por_unidad;

// Two points: a segment, or the line or ray through them.
struct segmento {
  punto p1;
  punto p2;
};

// --- point and vector primitives ---------------------------------------------
double distancia(punto P, punto Q);
double distancia_a_circunferencia(punto Q, punto C, punto P);
punto punto_a_distancia(punto P, punto Q, double d);
punto punto_medio(punto A, punto B);
punto simetrico_central(punto P, punto C);
punto punto_homotetico(punto O, punto P, double k);
int punto_inverso(punto O, punto P, double k, punto& out);
punto gira_punto(punto C, punto P, double a);
int circuncentro(punto A, punto B, punto C, punto& out);
int angulo_orientado(punto A, punto V, punto B, double& out);
int angulo(punto A, punto V, punto B, double& out);
int compara_angulos(punto P1, punto P2, punto P3, punto V);
int puntos_alineados(punto A, punto B, punto C);
int esta_en_arco_puntos(punto P, punto A, punto M, punto C);
int esta_en_arco(const elem* e, punto P);
punto punto_en_arco_fraccion(const elem* e, double t);
int longitud_arco_elemento(const elem* e, double& out);
double area_circulo(punto C, punto P);
double area_poligono(const elem* e);
double perimetro_poligono(const elem* e);

// --- lines and intersections -------------------------------------------------
int perpendicular(punto P, segmento L, segmento& out);
int paralela(punto P, segmento L, segmento& out);
int bisectriz_angulo(punto A, punto V, punto B, segmento& out);
int distancia_punto_recta(segmento L, punto P, double& out);
int detras_del_origen(punto X, punto O, punto D);
int corta_rectas(segmento L1, segmento L2, punto& out);
int corta_segmentos(segmento S1, segmento S2, punto& out);
int corta_recta_segmento(segmento L, segmento S, punto& out);
int corta_semirrectas(segmento R1, segmento R2, punto& out);
int corta_recta_semirrecta(segmento R, segmento L, punto& out);
int corta_segmento_semirrecta(segmento R, segmento S, punto& out);
int corta_recta_circunferencia(segmento L, punto C, punto Q, punto& p1, punto& p2);
int corta_segmento_circunferencia(segmento S, punto C, punto Q, punto& p1, punto& p2, int& flag);
int corta_semirrecta_circunferencia(segmento R, punto C, punto Q, punto& p1, punto& p2, int& flag);
int corta_recta_conica(const double* coefs, segmento L, punto& p1, punto& p2);
int corta_segmento_conica(const double* coefs, segmento S, punto& p1, punto& p2, int& flag);
int corta_semirrecta_conica(const double* coefs, segmento R, punto& p1, punto& p2, int& flag);
int corta_circunferencias(punto C1, punto Q1, punto C2, punto Q2, punto& p1, punto& p2);
int corta_curva_muestreada(const elem* K, const elem* E, punto& out1, punto& out2, punto& out3,
                           punto& out4);

// --- positions on objects and slope ------------------------------------------
int punto_de_parametro_recta(const elem* e, punto& out, double t);
int punto_de_parametro_segmento(const elem* e, punto& out, double t);
int punto_de_parametro_poligono(const elem* e, punto& out, double t);
int punto_de_parametro_circunferencia(const elem* e, punto& out, double t);
int punto_de_parametro_conica(const elem* e, punto& out, double t);
int pendiente(double& m, segmento S);

// --- conics, sampled curves, loci and graphs ---------------------------------
double valor_conica(double x, double y, const double* coefs);
int conica_de_circunferencia(const elem* circulo, double* coefs);
int refina_corte_conicas(const double* a, const double* b, punto& P);
int conicas_iguales(const double* a, const double* b);
// The caller owns *out (delete[]); null when nothing is found.
int interseca_curva(curva* c, elem* E, punto*& out);
int posicion_en_lugar(curva* lugar, punto& out, double t);
int evalua_muestra(curva* grafica, punto& mundo, punto& funcion_punto, double t);

// --- expressions, units, lists -----------------------------------------------
int evalua(const int32_t* codigo, double* celdas, double x, int n_p, elem* const* referencias);
double factor_unidad();
int cuenta_variables(const funcion* f);
