#include "kernel/provisional_fabrica.h"

#include <cctype>
#include <cmath>

#include "kernel/documento.h"

// No intersection case is known yet: the parents stay as given.
int tipo_interseccion(elem*, int) { return -1; }

// Until positions on objects exist every position is the start of the object.
double parametro_en_recta(elem*, double& dist, punto) { return dist = 0.0; }
double parametro_en_circunferencia(elem*, double& dist, punto) { return dist = 0.0; }
double parametro_en_conica(elem*, double& dist, punto) { return dist = 0.0; }
double parametro_en_poligono(elem*, double& dist, punto) { return dist = 0.0; }
double parametro_en_lugar(elem*, double& dist, punto) { return dist = 0.0; }

double abscisa(punto, punto, punto) { return 0.0; }
// Reports failure, so callers keep the value they had.
int angulo_orientado(punto, punto, punto, double&) { return 0; }

// The graph keeps the range its template gave it.
void rango_visible(elem*) {}

int dimension_medida(const elem*) { return 0; }

char* quita_espacios(char* texto) {
  char* w = texto;
  for (const char* r = texto; *r; ++r)
    if (*r != ' ') *w++ = *r;
  *w = '\0';
  return texto;
}

char* a_mayusculas(char* texto) {
  for (char* p = texto; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  return texto;
}

// No literal is counted or stored yet: the cells hold the result and the
// references only.
int cuenta_constantes(const char*) { return 0; }
void llena_constantes(const char*, int, double*) {}

// The main view at one pixel per world unit.
punto a_mundo(int px, int py) {
  if (!doc_actual) return punto{static_cast<double>(px), -static_cast<double>(py)};
  return punto{px + doc_actual->ventana[0], -static_cast<double>(py) + doc_actual->ventana[1]};
}

// The middle of the document's view window.
void centro_vista(plataforma::TCanvas*, punto& V, double& dV) {
  if (!doc_actual) {
    V = punto{};
    dV = 0.0;
    return;
  }
  const double* w = doc_actual->ventana;
  V = punto{(w[0] + w[2]) * 0.5, (w[1] + w[3]) * 0.5};
  dV = std::hypot(V.x - w[0], V.y - w[3]);
}
