// Allocation, copying and freeing of element records.
#pragma once

#include "kernel/elementos.h"

elem* nuevo_elem();
ecuacion* nuevo_ecuacion();
parametro* nuevo_parametro();
nombre* nuevo_nombre();
comprop* nuevo_comprop();
conica* nuevo_conica();
ejes* nuevo_ejes();
coordenadas* nuevo_coordenadas();
poligono* nuevo_poligono(int n);
curva* nuevo_curva(int n);
funcion* nuevo_funcion(int nrefs, int nceldas, int ncodigo);
boton* nuevo_boton(int n);
imagen* nuevo_imagen();
tabla* nuevo_tabla(int n);
texto* nuevo_texto(int nlineas, int ntramos);

// The record a kind is stored in, allocated empty (arrays of size 0).
elem* nuevo_de_tipo(int32_t tipo);

// An empty record of the same type as e and sized like it.
elem* nuevo_como(const elem* e);
// The shared fields of elem except the links.
void copia_campos(const elem* src, elem* dst);
// Everything but the links; dst must come from nuevo_como(src).
void copia_datos(const elem* src, elem* dst);

void inicia_lados(poligono* p);
void inicia_ejes(ejes* a);
void inicia_coordenadas(coordenadas* c);

int minimo_puntos_lugar(const curva* c);
void cambia_puntos_lugar(curva* c, int n);

// Frees one record with everything it owns, after every holder of element
// pointers outside the lists has dropped it and its sub-elements
// (olvida_elemento).
void libera_elemento(elem* e);
void libera_poligono(poligono* p);
void libera_lugar(curva* c);
void libera_ejes(ejes* a);
void libera_coordenadas(coordenadas* c);
void libera_tabla(tabla* t);
void libera_texto(texto* t);
void libera_bitmap(imagen* i);

// Frees every element from head along sig.
void libera_lista_elementos(elem* head);
// Frees a whole list, sets head and tail to null, empties the calculator lists.
void borra_elementos(elem*& head, elem*& tail);
