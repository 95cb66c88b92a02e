// Element numbers: references are pointers in memory and numbers everywhere
// else (undo copy, clipboard, files, macros). This numbers a list, stores its
// references as numbers, deep-copies a list, and turns numbers back into
// pointers, either through a number table or by searching a list.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "kernel/elementos.h"

// Number -> slot lookup for numbers that come from outside (a file, the
// clipboard): the first slot given a number keeps it. Numbers from the first
// one up to a few times the count sit in a direct table, which is what every
// list this program numbers looks like; anything else (a hand-made or damaged
// file) goes to a hash map, so no number can make the table large. The
// number -100 stands for no element and never gets a slot.
class indice_numeros {
 public:
  // Room for about n numbers.
  void reserva(size_t n);
  // Gives n the slot s unless n already has one.
  void anade(int32_t n, int32_t s);
  // The slot of n, or -1.
  int32_t busca(int32_t n) const {
    if (n == sin_numero) return -1;
    const int64_t d = int64_t{n} - base_;
    if (d >= 0 && d < static_cast<int64_t>(directo_.size())) {
      const int32_t c = directo_[static_cast<size_t>(d)];
      if (c != 0) return c - 1;
    }
    if (resto_.empty()) return -1;
    const auto it = resto_.find(n);
    return it == resto_.end() ? -1 : it->second;
  }

 private:
  static constexpr int32_t sin_numero = -100;
  bool con_base_ = false;
  int32_t base_ = 0;
  size_t cuenta_ = 0;
  std::vector<int32_t> directo_;  // slot + 1; 0 for none
  std::unordered_map<int32_t, int32_t> resto_;
};

// Numbers the list 1, 2, 3 ... in list order, each sub-element right after
// its owner (polygon k: sides k+1..k+n; axes and coordinates k: k+1, k+2).
void numera(elem* head);
// numero := 0 on the list and its sub-elements.
void borra_numeros(elem* head);
// Stores every reference of e and of its sub-elements as the numero of what
// it names, -1 for none.
void referencias_a_numeros(elem* e);
// numera, then referencias_a_numeros on every element.
void serializa_lista(elem* head);

int longitud_lista(const elem* head);
// Elements plus their sub-elements.
int longitud_lista_sub(const elem* head);
elem* ultimo_elemento(elem* head);

// Deep copy of a list, relinked. con_trazas 1 (undo snapshot) also rebuilds
// the document's undo copies of the traced and animation lists, in their
// own order, each entry (element or sub-element) named by its copy.
elem* copia_lista(elem* head, int con_trazas);
// Turns the numbers of a freshly copied or read list into pointers.
void enlaza_copia(elem* head);
// Resolves the references of e and of its sub-elements, and its label's back
// link, as enlaza_copia does: a number names tabla[indice.busca(number)].
void enlaza_con_indice(elem* e, const indice_numeros& indice, const std::vector<elem*>& tabla);
// Resolves e's references with busca_por_numero.
void enlaza_por_numeros(elem* lista, elem* e);
// -1: null; k below the entries of lista_excluidos: that entry (a macro's
// chosen initials); else the element or sub-element numbered k, or null.
elem* busca_por_numero(elem* lista, int k);
// In e, every reference to viejo becomes nuevo.
void sustituye_referencia(elem* e, elem* viejo, elem* nuevo);

// The sub-elements of e (polygon sides, the two axes, the two coordinate
// values) in numbering order: sub_elemento(e, i) is the i-th (null past the
// last), num_sub_elementos how many there are.
elem* sub_elemento(elem* e, int i);
inline int num_sub_elementos(const elem* e) {
  if (!e) return 0;
  switch (e->registro) {
    case reg_poligono: {
      const poligono* p = como<poligono>(e);
      const int n = p->n_lados;
      const int cap = static_cast<int>(p->lados.size());
      return n < 0 ? 0 : (n > cap ? cap : n);
    }
    case reg_ejes:
    case reg_coordenadas:
      return 2;
    case reg_elem: case reg_curva: case reg_funcion: case reg_tabla: case reg_ecuacion:
    case reg_texto: case reg_nombre: case reg_comprop: case reg_conica: case reg_parametro:
    case reg_boton: case reg_imagen:
      return 0;
  }
  return 0;
}
