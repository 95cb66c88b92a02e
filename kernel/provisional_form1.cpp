#include "kernel/provisional_form1.h"

#include "kernel/documento.h"

// Placeholder: walks the main list only; sub-elements wait for the list module.
void selecciona_todo(int valor) {
  if (!doc_actual) return;
  for (elem* e = doc_actual->lista_elementos.primero; e; e = e->sig) e->seleccionado = valor;
}

void quita_animacion(elem* e, animacion* lista) {
  int i = 0;
  while (lista[i].elemento && lista[i].elemento != e) ++i;
  if (!lista[i].elemento) return;
  for (; lista[i].elemento; ++i) lista[i] = lista[i + 1];
}

// Placeholder: counts without the macro and visibility rules and never creates.
int busca_o_crea_ejes(elem*& ejes, int) {
  ejes = nullptr;
  int n = 0;
  if (!doc_actual) return 0;
  for (elem* e = doc_actual->lista_elementos.primero; e; e = e->sig)
    if (e->tipo == k_ejes_coordenadas && e->definido && e->visible != 100) {
      if (!ejes) ejes = e;
      ++n;
    }
  return n;
}
