// What the element editor's files share: where an element keeps the text its
// name field edits, the fields some kinds add, and the check that an element
// is still in the current document.
#pragma once

#include <cstddef>
#include <string>

#include "kernel/elementos.h"

namespace edicion {

// A text slot of fixed size as a string (it need not be terminated).
std::string texto_de_ranura(const char* ranura, size_t tam);

enum class sitio { ninguno, etiqueta, propiedad, boton };
// The name label an element's field edits: its own label, or for a name
// label the label itself; null when there is none.
elem* nombre_de(elem* e);
sitio sitio_de(elem* e);
// The text the name field edits; null when the element has none.
std::string* texto_nombre(elem* e);
// The angle-range field: y of an angle value, y2 of an angle mark.
double* campo_rango(elem* e);
bool es_lugar(const elem* e);
bool es_grafica(const elem* e);
bool son_ejes(const elem* e);
// A number as the interval fields show it: fixed, 4 decimals, a point.
std::string texto_intervalo(double v);

}  // namespace edicion
