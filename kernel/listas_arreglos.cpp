// Null-terminated element arrays and animation arrays. Every function reads
// at most `capacidad` entries before the terminator, so an array that lost
// its terminator is never read past its end.
#include <algorithm>
#include <cstring>

#include "kernel/listas.h"

// Gives the index of the first match, or -1. A null e is never found, because the scan stops at
// the first null entry.
int busca_en_lista(const elem* e, const elem* const* lista, int capacidad) {
  if (!lista) return -1;
  for (int i = 0; i < capacidad && lista[i]; ++i)
    if (lista[i] == e) return i;
  return -1;
}

int indice_en_lista(const elem* e, const elem* const* lista, int capacidad) {
  return busca_en_lista(e, lista, capacidad);
}

int long_lista(const elem* const* lista, int capacidad) {
  int n = 0;
  while (lista && n < capacidad && lista[n]) ++n;
  return n;
}

int talla_lista(const elem* const* lista, int capacidad) { return long_lista(lista, capacidad) + 1; }

int anade_a_lista(elem* e, elem** lista, int capacidad) {
  if (!lista) return 0;
  const int n = long_lista(lista, capacidad);
  // The capacity leaves out the terminator, so the array needs capacidad + 1 slots. With capacidad
  // 4, a list of 3 takes e at index 3 and the null at index 4; a list of 4 is refused untouched.
  if (n >= capacidad) return 0;
  lista[n] = e;
  lista[n + 1] = nullptr;
  return 1;
}

void quita_de_lista(const elem* e, elem** lista, int capacidad) {
  const int i = busca_en_lista(e, lista, capacidad);
  if (i < 0) return;
  const int n = long_lista(lista, capacidad);
  // Only the first occurrence goes. Removing b from {a, b, c, null} has i = 1 and n = 3: c moves
  // to index 1 and the null to index 2.
  for (int k = i; k < n; ++k) lista[k] = lista[k + 1];
  lista[n - 1] = nullptr;
}

void copia_n_enteros(const int32_t* src, int32_t* dst, int n) {
  // memmove lets the two ranges overlap. The test keeps a negative n from becoming a huge size_t.
  if (n > 0) std::memmove(dst, src, static_cast<size_t>(n) * sizeof(int32_t));
}
void copia_n(const int32_t* src, int32_t* dst, int n) { copia_n_enteros(src, dst, n); }

// Counts the references before the first k_funcion one; a null entry does not stop the count.
int cuenta_variables(const funcion* f) {
  if (!f) return 0;
  const int n = std::min<int>(f->n_referencias, static_cast<int>(f->referencias.size()));
  int k = 0;
  while (k < n && !(f->referencias[static_cast<size_t>(k)] && f->referencias[static_cast<size_t>(k)]->tipo == k_funcion))
    ++k;
  return k;
}

// Not symmetric: b having a as padre1 does not count here, and es_primer_padre tests that case.
int relacion_directa(const elem* a, const elem* b) {
  if (!a || !b) return 0;
  return (a->padre1 == b || a->padre2 == b || b->padre2 == a) ? 1 : 0;
}

int es_primer_padre(const elem* a, const elem* b) { return (a && b && b->padre1 == a) ? 1 : 0; }

// --- animation arrays --------------------------------------------------------

int cuenta_animaciones(const animacion* anim, int capacidad) {
  int n = 0;
  while (anim && n < capacidad && anim[n].elemento) ++n;
  return n;
}

int busca_animacion(const elem* e, const animacion* anim, int capacidad) {
  const int n = cuenta_animaciones(anim, capacidad);
  for (int i = 0; i < n; ++i)
    if (anim[i].elemento == e) return i;
  return -1;
}

int anade_animacion(elem* e, animacion* anim, int capacidad) {
  if (!anim) return 0;
  const int n = cuenta_animaciones(anim, capacidad);
  if (n >= capacidad) return 0;
  anim[n] = animacion{e, 1, 1, 15};
  anim[n + 1] = animacion{};
  return 1;
}

// Removes one entry per call, so quita_animaciones in listas.cpp repeats it until busca_animacion
// finds none.
void quita_animacion(const elem* e, animacion* anim, int capacidad) {
  const int i = busca_animacion(e, anim, capacidad);
  if (i < 0) return;
  const int n = cuenta_animaciones(anim, capacidad);
  for (int k = i; k < n; ++k) anim[k] = anim[k + 1];
  anim[n - 1] = animacion{};
}
