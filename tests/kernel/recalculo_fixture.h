// A small document built by hand for the recomputation tests: elements are
// appended in order, parents first, and a pass recomputes them all.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "kernel/documento.h"
#include "kernel/memoria.h"
#include "kernel/recalculo.h"

class doc_recalculo {
 public:
  doc_recalculo() : doc_(std::make_unique<Documento_orva>()), anterior_(doc_actual) {
    doc_->unidad_ang = 0;
    doc_->unidad_long = 1;
    doc_->pixeles_unidad = 40;
    doc_->sistema_coord = 0;
    doc_actual = doc_.get();
  }
  ~doc_recalculo() {
    libera_lista_elementos(doc_->primero());
    doc_actual = anterior_;
  }
  doc_recalculo(const doc_recalculo&) = delete;
  doc_recalculo& operator=(const doc_recalculo&) = delete;

  Documento_orva& doc() { return *doc_; }
  elem* primero() { return doc_->primero(); }

  // Appends an element (the list owns it from now on).
  template <class R> R* anade(R* e) {
    if (doc_->ultimo()) doc_->ultimo()->sig = e;
    else doc_->primero() = e;
    doc_->ultimo() = e;
    return e;
  }
  elem* libre(double x, double y) {
    elem* e = anade(nuevo_elem());
    e->tipo = k_punto_libre;
    e->x = x;
    e->y = y;
    return e;
  }
  elem* nuevo(int32_t tipo, elem* a = nullptr, elem* b = nullptr, elem* c = nullptr) {
    elem* e = anade(nuevo_de_tipo(tipo));
    e->tipo = static_cast<tipo_elemento>(tipo);
    e->padre1 = a;
    e->padre2 = b;
    e->padre3 = c;
    if (clase_de_tipo(tipo) == clase_numero) e->subtipo = con_valor;
    return e;
  }
  // A free number (a parameter), with a value or without one.
  elem* numero(double v, bool con = true) {
    elem* e = nuevo(k_parametro);
    e->x = v;
    e->subtipo = con ? con_valor : sin_valor;
    return e;
  }
  poligono* poligono_de(std::initializer_list<elem*> vertices) {
    const int n = static_cast<int>(vertices.size());
    poligono* p = anade(nuevo_poligono(n));
    p->tipo = k_poligono;
    p->n_lados = n;
    inicia_lados(p);
    std::vector<elem*> v(vertices);
    for (int k = 0; k < n; ++k) {
      elem& l = p->lados[static_cast<size_t>(k)];
      l.padre1 = v[static_cast<size_t>(k)];
      l.padre2 = v[static_cast<size_t>((k + 1) % n)];
      l.padre3 = p;
    }
    p->padre1 = v[0];
    return p;
  }
  ejes* ejes_en(elem* origen, double ux, double uy) {
    ejes* a = anade(nuevo_ejes());
    a->tipo = k_ejes_coordenadas;
    inicia_ejes(a);
    a->padre1 = origen;
    a->unidad_x = ux;
    a->unidad_y = uy;
    a->eje_x->padre1 = a->eje_y->padre1 = origen;
    a->eje_x->padre2 = a->eje_y->padre2 = a;
    // The axes run from the origin ten units along x and along y.
    a->eje_x->x = a->eje_y->x = origen->x;
    a->eje_x->y = a->eje_y->y = origen->y;
    a->eje_x->x2 = origen->x + 10.0;
    a->eje_x->y2 = origen->y;
    a->eje_y->x2 = origen->x;
    a->eje_y->y2 = origen->y + 10.0;
    return a;
  }
  // An intersection point of a and b, classified as the factory would.
  elem* corte(elem* a, elem* b, int solucion) {
    elem* e = nuevo(k_punto_interseccion, a, b);
    e->subtipo = tipo_interseccion(e, solucion);
    return e;
  }

  void pasa() {
    for (elem* e = doc_->primero(); e; e = e->sig) recalcula(e);
  }

 private:
  std::unique_ptr<Documento_orva> doc_;
  Documento_orva* anterior_;
};
