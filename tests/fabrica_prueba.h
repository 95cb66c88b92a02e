// Elements built through the factory as the construction code builds them:
// the new-element slot filled in, and the picks list set first for the kinds
// that take parents from it.
#pragma once

#include <initializer_list>

#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"

inline elem* crea_de_fabrica(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr,
                             std::initializer_list<elem*> eleccion = {}) {
  int i = 0;
  for (elem* e : eleccion) lista_eleccion[i++] = e;
  lista_eleccion[i] = nullptr;
  elem_nuevo->tipo = static_cast<tipo_elemento>(tipo);
  elem_nuevo->padre1 = p1;
  elem_nuevo->padre2 = p2;
  elem_nuevo->padre3 = p3;
  elem* e = crea_elemento(elem_nuevo);
  lista_eleccion[0] = nullptr;
  return e;
}

inline elem* libre_de_fabrica(double x, double y) {
  elem_nuevo->x = x;
  elem_nuevo->y = y;
  return crea_de_fabrica(k_punto_libre);
}
