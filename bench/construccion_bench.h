// Building the benchmark figures through the factory, as the tools do: the
// template record takes the kind and the parents, crea_elemento the rest.
#pragma once

#include <cstdint>

#include "kernel/elementos.h"
#include "kernel/fabrica.h"

inline elem* crea(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr) {
  elem_nuevo->tipo = tipo;
  elem_nuevo->padre1 = p1;
  elem_nuevo->padre2 = p2;
  elem_nuevo->padre3 = nullptr;
  return crea_elemento(elem_nuevo);
}

inline elem* libre(double x, double y) {
  elem_nuevo->x = x;
  elem_nuevo->y = y;
  return crea(k_punto_libre);
}
