// A small figure for the geometry tests: a document of its own made current,
// elements appended in list order, everything freed at the end.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/memoria.h"
#include "kernel/primitivas.h"

struct figura_prueba {
  Documento_orva doc;
  Documento_orva* anterior = doc_actual;

  figura_prueba() { doc_actual = &doc; }
  ~figura_prueba() {
    libera_lista_elementos(doc.lista_elementos.primero);
    doc_actual = anterior;
  }
  figura_prueba(const figura_prueba&) = delete;
  figura_prueba& operator=(const figura_prueba&) = delete;

  template <class R> R* anade(R* e) {
    if (!doc.lista_elementos.primero) doc.lista_elementos.primero = e;
    else doc.lista_elementos.ultimo->sig = e;
    doc.lista_elementos.ultimo = e;
    return e;
  }
  elem* punto_libre(double x, double y) {
    elem* e = anade(nuevo_elem());
    e->tipo = k_punto_libre;
    e->x = x;
    e->y = y;
    return e;
  }
  // An element with two points and up to two parents.
  elem* dos_puntos(int32_t tipo, punto A, punto B, elem* p1 = nullptr, elem* p2 = nullptr) {
    elem* e = anade(nuevo_elem());
    e->tipo = static_cast<tipo_elemento>(tipo);
    e->x = A.x;
    e->y = A.y;
    e->x2 = B.x;
    e->y2 = B.y;
    e->padre1 = p1;
    e->padre2 = p2;
    return e;
  }
  // A polygon through free points, its sides filled as a recomputation would.
  poligono* poligono_por(std::initializer_list<punto> vertices) {
    const int n = static_cast<int>(vertices.size());
    elem* v[32];
    int i = 0;
    for (punto p : vertices) v[i++] = punto_libre(p.x, p.y);
    poligono* pol = anade(nuevo_poligono(n));
    pol->tipo = k_poligono;
    pol->n_lados = n;
    for (i = 0; i < n; ++i) {
      elem& l = pol->lados[static_cast<size_t>(i)];
      l.tipo = k_lado_poligono;
      l.padre1 = v[i];
      l.padre2 = v[(i + 1) % n];
      l.x = v[i]->x;
      l.y = v[i]->y;
      l.x2 = l.padre2->x;
      l.y2 = l.padre2->y;
    }
    return pol;
  }
};

inline void espera_punto(punto p, double x, double y, double tol = 1e-9) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}
