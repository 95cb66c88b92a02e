// Fixed-capacity stacks of the expression compiler, the evaluator and the
// dimension analysis. Each holds 100 items; a push onto a full stack or a pop
// from an empty one reports failure instead of touching memory outside the
// buffer, so a hostile expression is just an invalid one.
#pragma once

#include <cstdint>

constexpr int cap_pila = 100;

template <class T> struct pila {
  int32_t n = 0;
  T items[cap_pila];

  bool mete(const T& v) {
    if (n >= cap_pila) return false;
    items[n++] = v;
    return true;
  }
  bool saca(T& v) {
    if (n <= 0) return false;
    v = items[--n];
    return true;
  }
  // The top item; only when n > 0.
  T& cima() { return items[n - 1]; }
};

using pila_int = pila<int32_t>;
using pila_double = pila<double>;
