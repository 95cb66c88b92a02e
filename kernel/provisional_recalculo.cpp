// Stand-ins (see provisional_recalculo.h): they do the least that keeps the
// recomputation sound; the real operations replace them.
#include "kernel/provisional_recalculo.h"

#include <cmath>

#include "kernel/documento.h"
#include "kernel/recalculo.h"

int corta_curva_muestreada(const elem*, const elem*, punto&, punto&, punto&, punto&) { return 0; }

double valor_conica(double x, double y, const double* c) {
  return c[0] * y * y + c[1] * x * y + c[2] * x * x + c[3] * y + c[4] * x + c[5];
}
int conica_de_circunferencia(const elem*, double*) { return 0; }
int refina_corte_conicas(const double*, const double*, punto&) { return 1; }
int conicas_iguales(const double* a, const double* b) {
  for (int i = 0; i < 6; ++i)
    if (std::fabs(a[i] - b[i]) > 0.0001) return 0;
  return 1;
}
int interseca_curva(curva*, elem*, punto*& out) {
  out = nullptr;
  return 0;
}
int posicion_en_lugar(curva*, punto&, double) { return 0; }
int evalua_muestra(curva*, punto&, punto&, double) { return 0; }

// The cases of the kinds with larger records: until they are in place the
// element keeps what it has.
void recalcula_ejes(elem*) {}
void recalcula_cuadricula(elem*) {}
void recalcula_coordenadas(elem*) {}
void recalcula_ecuacion_recta(elem*) {}
void recalcula_ecuacion_circunferencia(elem*) {}
void recalcula_ecuacion_conica(elem*) {}
void recalcula_nombre(elem*) {}
void recalcula_bitmap(elem*) {}
void recalcula_conica(elem*) {}
void recalcula_lugar(elem*) {}
void recalcula_representacion_funcion(elem*) {}
