// A document that holds every kind of element a list can hold, with traces,
// animations, fonts, texts, a picture and two macros, for the file tests.
#pragma once

#include <string>
#include <vector>

#include "kernel/documento.h"

// A fresh current document, freed with everything it owns at the end.
struct documento_prueba {
  Documento_orva* d;
  documento_prueba();
  ~documento_prueba();
  documento_prueba(const documento_prueba&) = delete;
  documento_prueba& operator=(const documento_prueba&) = delete;
};

// Fills the current document with one element of every list kind.
void llena_documento_completo();
// The list's elements in order.
std::vector<elem*> elementos_de(elem* head);
