// Stand-ins (see provisional_objetos.h): an empty text until the number and
// equation texts are in place.
#include "kernel/provisional_objetos.h"

std::string ecuacion_recta(const elem*) { return {}; }
std::string ecuacion_circunferencia(const elem*) { return {}; }
std::string ecuacion_conica(const double*, int) { return {}; }
