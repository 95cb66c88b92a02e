// Macro-constructions: a part of a construction kept as a private element
// list in a slot of the document, and applied again to initial elements the
// user picks. Making a macro finds what can be built from the initials,
// keeps what the final elements need and stores copies whose references are
// numbers: 0 .. k-1 the initials in pick order followed by their defining
// points, k on the copies themselves. Applying appends fresh copies to the
// document and resolves those numbers against lista_excluidos and the copies.
//
// Reading and writing macros in files lives with the document files.
#pragma once

#include <cstddef>
#include <string>

#include "kernel/documento.h"
#include "kernel/elementos.h"

// The used slots of the current document: those before the first free one,
// at most max_macros.
int numero_de_macros();

// conjunto holds the initial elements (with their defining points), null
// terminated, with room for capacidad entries. Sets marca on every element of
// the document buildable from them, and on nothing else. The array is work
// space and ends cut back to its initial entries.
void completa_macro(elem** conjunto, int capacidad);
template <size_t N> void completa_macro(elem* (&conjunto)[N]) {
  completa_macro(conjunto, static_cast<int>(N) - 1);
}

// Marks in numero everything e is built from, not e, stopping at the entries
// of iniciales (null terminated), which are not marked either.
void marca_ascendientes_macro(elem* e, elem* const* iniciales);

// Appends, for each entry present on entry and in entry order, the points it
// is built on: a segment's or vector's two ends, a circle's centre, an arc's
// three points, an axes element's origin and its two axes, a conic's five
// points. Duplicates stay; a full array takes no more.
void anade_puntos_definidores(elem** lista, int capacidad);
template <size_t N> void anade_puntos_definidores(elem* (&lista)[N]) {
  anade_puntos_definidores(lista, static_cast<int>(N) - 1);
}

// 1 when e is an entry of the null-terminated array.
int esta_en_lista(const elem* e, const elem* const* lista);

// Stores a new macro in the first free slot of the current document from the
// marks completa_macro left: iniciales are the picks followed by their
// defining points, n_iniciales the number of picks, finales the final
// elements (both null terminated). 1 when stored; 0 when every slot is in use
// or nothing is left to copy (the document's macros are then unchanged).
int crea_macro(const std::string& nombre, elem* const* iniciales, elem* const* finales, int n_iniciales);

// An independent copy of e for a macro: e's record type, arrays, texts, font
// and picture; every link null; the number fields hold e's numbers.
elem* duplica_elemento(const elem* e);
// The copying half of duplica_elemento; copia comes from nuevo_como(e).
void copia_base(const elem* e, elem* copia);
// A sub-element's share: kind, number, the parents' and colour source's
// numbers, colour-by-parameter mode, colour and style.
void copia_base_sub(const elem* sub, elem* copia_sub);

// 1 when the macro can be applied with the initials now in lista_excluidos:
// every class is a class, enough initials are there, and every number of its
// list names an initial, -1 or an element of the list before it (a colour
// source: any element of the list).
int macro_aplicable(const macro* m);
// Applies the macro: appends copies of its list to the current document,
// bound to the initials the caller put in lista_excluidos (picks, then their
// defining points). Text-like copies go to the last mouse-down. 1 when
// applied; 0, with the document unchanged, when macro_aplicable refuses.
// The caller recomputes and redraws.
int duplica_lista(const macro* m);
