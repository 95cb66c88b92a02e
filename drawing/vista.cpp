#include "drawing/vista.h"

#include <cmath>

#include "drawing/dibujo_lineas.h"
#include "kernel/estado.h"
#include "platform/mapa_bits.h"

void origen_vista(int& x, int& y) {
  // The window keeps both at 0 while their bar is hidden.
  x = datos_form1->ancho_panel_izquierdo;
  y = datos_form1->alto_panel_superior;
}

estado_dibujo dibujo_principal;

void reinicia_estado_dibujo() {
  reinicia_estado_nucleo();
  dibujo_principal.reinicia();
}

namespace {
// Screen values stay well inside 32 bits so that box arithmetic on them
// (centre + radius + 1) cannot overflow; the device clips them anyway.
constexpr double limite_pantalla = 1e9;
constexpr double limite_mundo = 1e10;
constexpr int max_barra = 10000;

int32_t a_entero(double v) {
  if (!(v == v)) return 0;
  if (v > limite_pantalla) return static_cast<int32_t>(limite_pantalla);
  if (v < -limite_pantalla) return static_cast<int32_t>(-limite_pantalla);
  return static_cast<int32_t>(v);
}
}  // namespace

int32_t redondea(double v) {
  if (!(v == v) || v == 0.0) return 0;
  // std::round is exact for every double and symmetric about zero; the
  // fraction v - floor(v) is not exact for negatives just above -0.5.
  return a_entero(std::round(v));
}

int32_t redondea_tamano(double v) {
  if (!(v == v)) return 0;
  const double t = std::trunc(v);
  return a_entero(v - t > 0.5 ? t + 1 : t);
}

punto_pantalla a_pantalla(punto p) {
  if (std::fabs(p.x) > limite_mundo || std::fabs(p.y) > limite_mundo || !(p.x == p.x) || !(p.y == p.y))
    return {fuera_de_pantalla, fuera_de_pantalla};
  const double* v = doc_actual ? doc_actual->ventana : nullptr;
  const double xl = v ? v[0] : 0.0, yt = v ? v[1] : 0.0;
  return {redondea((p.x - xl) * pixeles_por_unidad), redondea((p.y - yt) * pixeles_por_unidad * -1.0)};
}

static void pon_bordes(segmento b[4], double xl, double yt, double xr, double yb) {
  b[borde_inferior] = {{xl, yb}, {xr, yb}};
  b[borde_superior] = {{xl, yt}, {xr, yt}};
  b[borde_izquierdo] = {{xl, yb}, {xl, yt}};
  b[borde_derecho] = {{xr, yb}, {xr, yt}};
}

void pon_bordes_plano() {
  const double h = datos_form1->tam_plano * 0.5;
  pon_bordes(bordes_plano, -h, h, h, -h);
}

void pon_ventana(Documento_orva* doc, int barras) {
  if (!doc) return;
  const double* v = doc->ventana;
  pon_bordes(bordes_ventana, v[0], v[1], v[2], v[3]);
  if (!barras) return;
  const double izq = bordes_plano[borde_izquierdo].p1.x;
  const double arriba = bordes_plano[borde_superior].p1.y;
  const double ancho = bordes_plano[borde_inferior].p2.x - izq;
  const double alto = arriba - bordes_plano[borde_inferior].p1.y;
  // A plane no wider than the window leaves nothing to scroll: the bar
  // stays at its start rather than dividing by zero.
  auto posicion = [](double num, double den) {
    if (den <= 0.0) return 0;
    const double p = std::trunc(max_barra * num / den);
    return p < 0 ? 0 : (p > max_barra ? max_barra : static_cast<int>(p));
  };
  datos_form1->pos_sb_h = posicion(v[0] - izq, ancho - datos_form1->ancho_cliente);
  datos_form1->pos_sb_v = posicion(arriba - v[1], alto - datos_form1->alto_cliente);
  if (ganchos.pon_barras) ganchos.pon_barras();
}

plataforma::TCanvas* lienzo_dibujo() { return bitmap_dibujo ? bitmap_dibujo->Canvas() : nullptr; }
plataforma::TCanvas* lienzo_traza() { return bitmap_traza ? bitmap_traza->Canvas() : nullptr; }

int es_lienzo_pantalla(const plataforma::TCanvas* lienzo) {
  if (!lienzo) return 0;
  if (lienzo == lienzo_dibujo()) return 1;
  if (lienzo == lienzo_traza()) return 1;
  if (lienzo == lienzo_impresora) return 1;
  return 0;
}

void centro_vista(plataforma::TCanvas* lienzo, punto& V, double& dV) {
  if (lienzo && !es_lienzo_pantalla(lienzo)) {
    const double h = datos_form1->tam_plano * 0.5;
    V = punto{};
    dV = std::hypot(h, h);
    return;
  }
  // The middle of the drawing area as it stands in the window; the bitmaps
  // themselves are the size of the screen and their middle may lie off the
  // window.
  if (!doc_actual) {
    V = punto{};
    dV = 0.0;
    return;
  }
  V = centro_area_dibujo();
  const punto esquina = bordes_ventana[borde_inferior].p1;
  dV = std::hypot(V.x - esquina.x, V.y - esquina.y);
}

segmento caja_ventana() {
  if (!doc_actual) return {};
  const double* v = doc_actual->ventana;
  return {{v[0], v[1]}, {v[2], v[3]}};
}

int segmento_visible(plataforma::TCanvas* lienzo, punto a, punto b) {
  const segmento* bordes = es_lienzo_pantalla(lienzo) ? bordes_ventana : bordes_plano;
  const segmento caja = caja_ventana();
  if (punto_en_caja(a, caja) || punto_en_caja(b, caja)) return 1;
  punto x;
  for (int i = 0; i < 4; ++i)
    if (corta_segmentos({a, b}, bordes[i], x)) return 1;
  return 0;
}

void dibuja_rectangulo(plataforma::TCanvas* lienzo, int32_t color, int estilo, punto a, punto b) {
  dibuja_segmento(lienzo, color, estilo, {a.x, b.y}, a);
  dibuja_segmento(lienzo, color, estilo, a, {b.x, a.y});
  dibuja_segmento(lienzo, color, estilo, {b.x, a.y}, b);
  dibuja_segmento(lienzo, color, estilo, b, {a.x, b.y});
}
