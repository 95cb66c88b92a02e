// Point and vector primitives: distances, points derived from points, angles,
// positions on arcs, measures of circles and polygons, coordinates on axes and
// the point-in-box tests. Plain values in, plain values out; nothing here
// allocates or touches a list.
//
// Operations that can fail return 1 with the result in their out argument, or
// 0 leaving it as it was.
#pragma once

#include <cmath>
#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "kernel/constantes.h"
#include "kernel/elementos.h"

// Two points p1, p2. The same form stands for a segment (p1 to p2), a line
// (through both) and a ray (from p1 through p2). A box uses it too: p1 the
// top-left corner (left x, top y), p2 the bottom-right (right x, bottom y).
struct segmento {
  punto p1;
  punto p2;
};

// Distances and comparisons. distancia, puntos_distintos, punto_medio,
// punto_a_distancia and segmento_unitario are defined here so that they
// inline: every recomputation calls them several times per element, and the
// call, with its points passed through the stack, cost more than the
// arithmetic.
inline double distancia(punto P, punto Q);
double distancia_2(punto P, punto Q);
inline int puntos_distintos(punto P, punto Q);
double distancia_a_circunferencia(punto Q, punto C, punto P);
double producto_escalar(punto u, punto v);
// |CA|² − |CB|², without the loss of subtracting two large squares when A
// and B are close together and C is far from both.
double diferencia_cuadrados(punto C, punto A, punto B);
// |CA| − |CB| the same way: exact where a huge circle of centre C through B
// passes near A.
double diferencia_distancias(punto C, punto A, punto B);
int mas_horizontal(punto P, punto Q);

// Points from points.
inline punto punto_a_distancia(punto P, punto Q, double d);
inline segmento segmento_unitario(segmento S);
inline punto punto_medio(punto A, punto B);
punto simetrico_central(punto P, punto C);
punto punto_homotetico(punto O, punto P, double k);
int punto_inverso(punto O, punto P, double k, punto& out);
punto gira_punto(punto C, punto P, double a);
punto punto_en_circunferencia(const elem* e, double a);
int circuncentro(punto A, punto B, punto C, punto& out);

// Angles. angulo_orientado gives the counter-clockwise turn at V from the arm
// V->B to the arm V->A, in [0, 2*pi).
int angulo_orientado(punto A, punto V, punto B, double& out);
int angulo(punto A, punto V, punto B, double& out);
int compara_angulos(punto P1, punto P2, punto P3, punto V);
int puntos_alineados(punto A, punto B, punto C);

// Positions on lines and arcs.
double abscisa(punto D, punto O, punto X);
int esta_en_arco_puntos(punto P, punto A, punto M, punto C);
int esta_en_arco(const elem* e, punto P);
punto punto_en_arco_fraccion(const elem* e, double t);
double angulos_arco(const elem* e, punto P);
int longitud_arco_elemento(const elem* e, double& out);

// Measures of elements, in world units.
double area_circulo(punto C, punto P);
double area_poligono(const elem* e);
double perimetro_poligono(const elem* e);
punto coordenadas_en_ejes(const elem* e, punto P);

// Box tests, with a margin of 1.0 world unit on every side.
int punto_en_caja(punto P, segmento caja);
int punto_en_caja_segmento(punto P, segmento S);

// --- the inline primitives ------------------------------------------------------

// The square root as the processor gives it. std::sqrt may have to set errno,
// and in the recomputation GCC compiled the inline distances' roots as calls
// into the C library, spilling every live register around each. The
// instruction gives the same correctly rounded root that the library returns,
// and raises the same flags.
inline double raiz_cuadrada(double v) {
#if defined(__x86_64__) && defined(__SSE2__)
  return _mm_cvtsd_f64(_mm_sqrt_sd(_mm_set_sd(v), _mm_set_sd(v)));
#else
  return std::sqrt(v);
#endif
}

// Above this magnitude the difference of two finite doubles may overflow.
constexpr double limite_resta = 0x1p1022;

// distancia for coordinates whose differences may fault (huge or not finite):
// each difference that faults is taken as 0.
double distancia_guardada(punto P, punto Q);

// True when the differences of the coordinates of P and Q cannot fault: none
// is a NaN, an infinity or larger than limite_resta.
inline bool coordenadas_moderadas(punto P, punto Q) {
#if defined(__x86_64__) && defined(__SSE2__)
  // The four tests at once on the high words of the numbers, in integer
  // arithmetic, so that a NaN raises no flag in the caller's guard. A number
  // of exactly limite_resta fails it and takes the guarded path, which gives
  // it the same result.
  const __m128 p = _mm_castpd_ps(_mm_set_pd(P.y, P.x));
  const __m128 q = _mm_castpd_ps(_mm_set_pd(Q.y, Q.x));
  const __m128 altos_pq = _mm_shuffle_ps(p, q, _MM_SHUFFLE(3, 1, 3, 1));
  const __m128i altos = _mm_and_si128(_mm_castps_si128(altos_pq), _mm_set1_epi32(0x7FFFFFFF));
  const __m128i bajo = _mm_cmpgt_epi32(_mm_set1_epi32(0x7FD00000), altos);
  return _mm_movemask_ps(_mm_castsi128_ps(bajo)) == 0xF;
#else
  // islessequal is quiet, so a NaN goes to the guarded path without raising
  // a flag in the caller's guard.
  return std::islessequal(std::fabs(P.x), limite_resta) &&
         std::islessequal(std::fabs(Q.x), limite_resta) &&
         std::islessequal(std::fabs(P.y), limite_resta) &&
         std::islessequal(std::fabs(Q.y), limite_resta);
#endif
}

inline double distancia(punto P, punto Q) {
  if (coordenadas_moderadas(P, Q)) {
    const double dx = P.x - Q.x;
    const double dy = P.y - Q.y;
    return std::fabs(raiz_cuadrada(std::fabs(dx * dx + dy * dy)));
  }
  return distancia_guardada(P, Q);
}

inline punto punto_medio(punto A, punto B) {
  return {A.x + (B.x - A.x) * 0.5, A.y + (B.y - A.y) * 0.5};
}

inline int puntos_distintos(punto P, punto Q) { return distancia(P, Q) >= 0.0001 ? 1 : 0; }

inline punto punto_a_distancia(punto P, punto Q, double d) {
  double l = distancia(P, Q);
  if (l < 1e-12) l = 1e-12;
  return {P.x + (Q.x - P.x) * d / l, P.y + (Q.y - P.y) * d / l};
}

inline segmento segmento_unitario(segmento S) { return {S.p1, punto_a_distancia(S.p1, S.p2, 1.0)}; }

// Measures the drawing shares with the kernel.
// The length of the arc from a to b about o (its reflex complement with
// reflejo non-zero), in the document's units: world length over its pixels
// per unit.
int longitud_arco(int reflejo, double& out, punto a, punto o, punto b);
// The step between ticks of an axis whose unit measures `unidad` world
// units: 1, 2 or 5 times a power of ten, about 60 units long.
double paso_escala(double unidad);
// The first significant digit of x; 0 for 0 and the non-finite values.
int primera_cifra(double x);
