// Minimal bodies for the operations declared in provisional_dibujo.h. The
// geometry ones compute what their owners' versions compute, without every
// refinement; the text drawers, colour by parameter, the hit test and the
// locus sweep do nothing yet.
#include "drawing/provisional_dibujo.h"

#include <cmath>

#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"

int centro_circunferencia(const double c[6], punto& centro) {
  // The conic must already be scaled so that c[0] and c[2] are 1: the same circle doubled gives 0
  // and leaves centro untouched. With c[3] = -6 and c[4] = -4 the centre is (2, 3).
  if (std::fabs(c[0] - 1) < 0.0001 && std::fabs(c[1]) < 0.0001 && std::fabs(c[2] - 1) < 0.0001) {
    centro = {-c[4] / 2, -c[3] / 2};
    return 1;
  }
  return 0;
}

int une_muestras(curva*, int) { return 1; }

int recorre_lugar_objeto(plataforma::TCanvas*, curva*, int32_t, double&, punto, int, int) { return 0; }

punto punto_medio_arco(punto p, punto q, punto c) {
  const punto m = {(p.x + q.x) / 2, (p.y + q.y) / 2};
  const double r = distancia(c, q);
  // The chord's midpoint is pushed out from c to the radius: p = (0, 5), q = (5, 0), c = (0, 0)
  // give about (3.54, 3.54), on the shorter arc. For opposite ends m is c, and the floor keeps the
  // division from being 0 / 0.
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

void centro_vista(plataforma::TCanvas* lienzo, punto& v, double& dv) {
  if (es_lienzo_pantalla(lienzo) && doc_actual) {
    const double* w = doc_actual->ventana;
    v = {(w[0] + w[2]) / 2, (w[1] + w[3]) / 2};
    // Half the window's diagonal: for a window of 0, 6, 8, 0 the centre is (4, 3) and dv is 5.
    dv = distancia(v, {w[0], w[3]});
  } else {
    // Other canvases, or no document, take the whole plane centred on the origin.
    const double h = datos_form1->tam_plano / 2;
    v = {0, 0};
    dv = distancia(v, {-h, -h});
  }
}

// actualiza_bajo_cursor subtracts this origin from the mouse's client pixel before converting it
// to world coordinates.
void origen_vista(int& x, int& y) {
  x = datos_form1->ancho_panel_izquierdo;
  y = datos_form1->alto_panel_superior;
}
