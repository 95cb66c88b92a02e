// Minimal bodies for the operations declared in provisional_dibujo.h: the
// middle of an arc computes what its owner's version computes; the text
// drawers, colour by parameter and the hit test do nothing yet.
#include "drawing/provisional_dibujo.h"

#include <cmath>

#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"

punto punto_medio_arco(punto p, punto q, punto c) {
  const punto m = {(p.x + q.x) / 2, (p.y + q.y) / 2};
  const double r = distancia(c, q);
  const double d = std::max(distancia(c, m), 1e-12);
  return {c.x + (m.x - c.x) * r / d, c.y + (m.y - c.y) * r / d};
}

void posicion_medida(elem*) {}
void color_por_parametro(elem*) {}
void dibuja_texto(plataforma::TCanvas*, elem*, int32_t, int32_t) {}
void dibuja_nombre(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_medida(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_funcion(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_coordenadas(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_comprobacion(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_ecuacion(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_tabla(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_boton(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_imagen(plataforma::TCanvas*, elem*, int32_t) {}
void dibuja_panel_variables() {}

int elementos_en_punto(const int32_t*, elem** out, punto) {
  if (out) out[0] = nullptr;
  return 0;
}

void origen_vista(int& x, int& y) {
  x = datos_form1->ancho_panel_izquierdo;
  y = datos_form1->alto_panel_superior;
}
