// The one walk over compiled postfix code. The evaluator runs it on numbers
// and the dimension analysis on units; each supplies the rules for its own
// value type, so both read operands, calls and the terminator identically.
#pragma once

#include <cstdint>

#include "kernel/constantes.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/expresiones.h"
#include "kernel/pilas.h"

inline bool es_operador_binario(int32_t c) {
  return c == cod_suma || c == cod_resta || c == cod_producto || c == cod_division || c == cod_potencia;
}

// Reglas provides, each returning false to fail the walk:
//   binario(c, a, b, r), unario(c, a, r), llamada(funcion*, a, r): r from
//   the operands; acepta(r): whether a result may go on the stack.
// Returns -1 with the result in celdas[0], or 0 on any failure: a stack
// under- or overflow, an operand outside the cells, a call that does not
// name a document function, a rule that fails, no terminator.
template <class T, class Reglas>
int recorre_codigo(const int32_t* codigo, T* celdas, T x, int n_p, elem* const* referencias, Reglas& reglas) {
  pila<T> p;
  for (int i = 0; i < cap_codigo; ++i) {
    const int32_t c = codigo[i];
    if (c == cod_fin) {
      if (p.n < 1) return 0;
      celdas[0] = p.cima();
      return -1;
    }
    T r{};
    if (c < 0) {
      if (c >= cod_var_r && c <= cod_var_x) {
        r = x;
      } else if (c > -cap_celdas) {
        r = celdas[-c];
      } else {
        return 0;
      }
    } else if (es_operador_binario(c)) {
      T a, b;
      if (!p.saca(b) || !p.saca(a) || !reglas.binario(c, a, b, r)) return 0;
    } else if (c > cod_funcion_doc) {
      const int n = c - cod_funcion_doc;
      T a;
      if (n > max_funciones_doc || n_p < 0 || !referencias || !p.saca(a)) return 0;
      elem* e = referencias[n_p + n - 1];
      if (!e || e->registro != reg_funcion) return 0;
      if (!reglas.llamada(como<funcion>(e), a, r)) return 0;
    } else {
      T a;
      if (!p.saca(a) || !reglas.unario(c, a, r)) return 0;
    }
    if (!reglas.acepta(r)) return 0;
    if (!p.mete(r)) return 0;
  }
  return 0;
}
