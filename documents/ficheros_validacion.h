// The reference check of an element list read from a file.
#pragma once

#include <unordered_set>
#include <vector>

#include "kernel/elementos.h"
#include "kernel/numeracion.h"

// Checks a list as it is read, one element at a time (in number form, its
// sub-elements set up): every reference names an earlier element of a class
// its kind allows, every expression's code fits its cells and references,
// the sample counts are in range, and (once the whole list is in) the colour
// sources name numbers anywhere in the list. In a macro's list the numbers
// below the first element's number name the initial elements and are not
// checked further. A colour source is checked as soon as the number it names
// is in, and at the end when it never comes. Since an element names only earlier ones, a document's
// list can be linked and numbered in the same pass, while each element is
// still at hand.
class comprobador_lista {
 public:
  // With `enlaza` the references become pointers and the elements are
  // numbered 1, 2, 3 ... as numera does, once each is checked.
  comprobador_lista(bool es_macro, bool enlaza);

  // Room for about n elements and sub-elements.
  void reserva(size_t n);
  // e comes next in the list: false when its references are not sound.
  bool anade(elem* e);
  // The checks that need the whole list; with `enlaza` the colour sources
  // are linked here.
  bool termina();
  // With `enlaza`, the element or sub-element numbered k, or null.
  elem* numerado(int32_t k) const;

  // Looks at parts of the record that comes next while it is being read,
  // each false only where anade would refuse the whole record: so a file is
  // refused at the first field that cannot stand, not after the many that
  // may follow it. A side's vertex, a table's column, an element a button
  // acts on, and the references and code of a calculation or function whose
  // cells are still to come.
  bool admite_vertice(int32_t n) const;
  bool admite_columna(int32_t n) const;
  bool admite_del_boton(const elem* b, int32_t n) const;
  bool admite_codigo(const funcion* g) const;

 private:
  elem* elemento(int32_t n, int* posicion = nullptr) const;
  bool referencia(int32_t n, int i, uint32_t clases, bool obligatoria, elem** a = nullptr) const;
  bool valida_padres(elem* e, int i) const;
  bool valida_subs(elem* e, int i) const;
  bool referencias_funcion(const funcion* g, int i, int& n_variables) const;
  bool valida_funcion(funcion* g, int i) const;
  // Whether the early looks can judge the next record: not the first of a
  // macro, whose own number (read last) sets which numbers are initials.
  bool puede_mirar() const { return !(es_macro_ && n_elementos_ == 0); }
  bool valida_elemento(elem* e, int i);

  bool es_macro_;
  bool enlaza_;
  int32_t base_ = 0;
  int n_elementos_ = 0;
  indice_numeros indice_;
  std::vector<elem*> tabla_;     // elements and sub-elements in list order
  std::vector<int> posiciones_;  // each entry's place in the list (a sub-element's owner's)
  std::vector<elem*> colores_;   // elements whose colour source is still to check
  std::unordered_set<const elem*> nombrados_;
};
