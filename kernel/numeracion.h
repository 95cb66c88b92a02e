// Element numbers: references are pointers in memory and numbers everywhere
// else (undo copy, clipboard, files, macros). This numbers a list, stores its
// references as numbers, deep-copies a list, and turns numbers back into
// pointers, either through a number table or by searching a list.
#pragma once

#include <cstdint>

#include "kernel/elementos.h"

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
// Links e after the last element of head's list (when head is not null);
// e->sig := null. Returns e; the caller keeps the head.
elem* encadena_al_final(elem* e, elem* head);

// Deep copy of a list, relinked. con_trazas 1 (undo snapshot) also rebuilds
// the document's undo copies of the traced and animation lists.
elem* copia_lista(elem* head, int con_trazas);
// Turns the numbers of a freshly copied or read list into pointers.
void enlaza_copia(elem* head);
// Resolves e's references through a number table of n entries.
void enlaza_con_tabla(elem* const* tabla, const int32_t* numeros, int n, elem* e);
elem* elemento_de_tabla(elem* const* tabla, int i);
// Resolves e's references with busca_por_numero.
void enlaza_por_numeros(elem* lista, elem* e);
// -1: null; k below the entries of lista_excluidos: that entry (a macro's
// chosen initials); else the element or sub-element numbered k, or null.
elem* busca_por_numero(elem* lista, int k);
// In e, every reference to viejo becomes nuevo.
void sustituye_referencia(elem* e, elem* viejo, elem* nuevo);

// The sub-elements of e (polygon sides, the two axes, the two coordinate
// values) in numbering order; n receives their count. Null for none.
elem* sub_elemento(elem* e, int i);
int num_sub_elementos(const elem* e);
