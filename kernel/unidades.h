// Dimensions of numbers and the unit suffix shown after them. A number
// element keeps its dimension in subtipo3: 0 none, 1 length, 2 area, 3 angle.
// A calculation takes its dimension from an analysis of its compiled code
// that propagates the dimensions of the elements it names through the
// operators. Lengths are measured in centimetres inside the kernel.
#pragma once

#include <cstdint>

#include "kernel/pilas.h"

struct elem;
struct funcion;

// A value of the dimension analysis: tipo 0 dimensionless, 1 length,
// 3 angle; exponente the power of the length (1 length, 2 area); valor the
// numeric value of a literal, for the exponent of a power (not a number —
// NaN — when the item was computed by an operator).
struct unimed {
  int32_t tipo = 0;
  int32_t exponente = 0;
  double valor = 0.0;
};
static_assert(sizeof(unimed) == 16);

using pila_unimed = pila<unimed>;

enum dimension_numero : int32_t {
  dim_ninguna = 0,
  dim_longitud = 1,
  dim_area = 2,
  dim_angulo = 3,
};

// Walks the postfix code on unimed values: -1 with the result in celdas[0],
// or 0 when the dimensions do not fit together. Same operand rules and trust
// as evalua.
int evalua_unidades(const int32_t* codigo, unimed* celdas, unimed x, int n_p, elem* const* referencias);

// The unimed of a calculation's or function's expression for the variable x;
// {0, 0} when the analysis fails or the element's code does not fit it.
unimed unidad_funcion(const funcion* f, unimed x);

// The integer next to v when v is within 1e-8 of it from below or above, else 0.
int redondea_exponente(double v);

// The dimension code 0..3 of a number element.
int dimension_medida(const elem* e);

// subtipo3 := dimension_medida for every number element from `primero` on.
void actualiza_dimensiones(elem* primero);

// The unit suffix (Windows-1252) of a number element in the current
// document's units; "" for coordinates and dimensionless numbers.
const char* texto_unidad(const elem* e);

// The factor from centimetres to the current document's length unit.
double factor_unidad();
