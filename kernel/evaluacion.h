// The evaluator: runs a postfix code of the expression compiler on a stack of
// doubles, in the current document's angle unit, and leaves the value in
// cell 0. Every failure (division by zero, a value outside a function's
// domain, a result beyond 10^99, a fault of the mathematical library) fails
// the whole evaluation; the caller then treats the value as not existing.
#pragma once

#include <cstdint>
#include <string>

struct elem;
struct funcion;

// -1 and the value in celdas[0], or 0 (celdas[0] unchanged). The code is
// trusted to fit the cells (the compiler's own output, or code that passed
// valida_funcion); x is the value of the function variable; the document
// function n is referencias[n_p + n - 1].
int evalua(const int32_t* codigo, double* celdas, double x, int n_p, elem* const* referencias);

// evalua over a calculation or function element with its own arrays, after
// checking its code against them (valida_funcion): code from a file that does
// not fit its element fails here instead of reading outside the cells.
int evalua_funcion(funcion* f, double x);

// Copies the value (x) of each of the first n referenced elements into
// celdas[1 .. n]; 0 when one of them is missing or has no value (its subtipo
// is sin_valor), in which case the expression is not to be evaluated.
int copia_valores_referencias(elem* const* referencias, int n, double* celdas);

// For a negative base and a non-integer exponent e: 2 when e = p/q with q odd
// and p even, 1 when p is odd, 0 when no such fraction exists.
int exponente_racional(double e);

// Compiles and evaluates an expression without variables or document
// functions (the number fields of the dialogs). The text is left with its
// blanks removed and upper-cased. 1 and the value, or 0.
int evalua_constante(std::string& texto, double& valor);
