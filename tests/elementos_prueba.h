// Elements made straight into the current document, as the construction
// tests of the controller and of the window both build their figures.
#pragma once

#include <cmath>
#include <vector>

#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/fabrica.h"

struct elementos_prueba {
  // Elements made directly, recomputed and drawn.
  elem* crea(int tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr, double x = 0, double y = 0) {
    elem t;
    t.tipo = static_cast<tipo_elemento>(tipo);
    t.padre1 = p1;
    t.padre2 = p2;
    t.padre3 = p3;
    t.x = x;
    t.y = y;
    elem* e = crea_elemento(&t);
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    return e;
  }
  elem* punto_libre(double x, double y) { return crea(k_punto_libre, nullptr, nullptr, nullptr, x, y); }

  std::vector<elem*> lista() const {
    std::vector<elem*> v;
    for (elem* e = doc_actual->lista_elementos.primero; e; e = e->sig) v.push_back(e);
    return v;
  }
  size_t cuantos() const { return lista().size(); }
  elem* ultimo() const { return doc_actual->lista_elementos.ultimo; }
};

inline double dist(const elem* a, const elem* b) { return std::hypot(a->x - b->x, a->y - b->y); }
