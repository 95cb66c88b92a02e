// The view: the scale, the world/screen transform and its rounding, the two
// border sets used for clipping, and which canvases are drawn at view scale.
#pragma once

#include <cstdint>

#include "drawing/estado_dibujo.h"
#include "kernel/conicas.h"
#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/grafica.h"
#include "kernel/interseccion.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/primitivas.h"
#include "kernel/constantes.h"
#include "kernel/estado.h"
#include "platform/lienzo.h"

// A screen pixel, y downwards.
struct punto_pantalla {
  int32_t x = 0;
  int32_t y = 0;
};

// Border segments in the order bottom, top, left, right.
enum { borde_inferior = 0, borde_superior = 1, borde_izquierdo = 2, borde_derecho = 3 };
inline auto& bordes_plano = dibujo_principal.bordes_plano;
inline auto& bordes_ventana = dibujo_principal.bordes_ventana;
// The printer's canvas while a print is in progress, else null.
inline auto& lienzo_impresora = dibujo_principal.lienzo_impresora;

// The drawing area's origin in the main window's client pixels: the left
// tool bar's width and the top tool bar's height, each while it is shown.
void origen_vista(int& x, int& y);

punto_pantalla a_pantalla(punto p);
int32_t redondea(double v);
int32_t redondea_tamano(double v);

void pon_bordes_plano();
void pon_ventana(Documento_orva* doc, int barras);

int es_lienzo_pantalla(const plataforma::TCanvas* lienzo);
int segmento_visible(plataforma::TCanvas* lienzo, punto a, punto b);
void dibuja_rectangulo(plataforma::TCanvas* lienzo, int32_t color, int estilo, punto a, punto b);

// The world point at the middle of what lienzo shows and its distance to the
// shown area's lower-left corner: the view window on the view canvases (and
// for null, the main view), the whole plane about the origin on any other.
void centro_vista(plataforma::TCanvas* lienzo, punto& V, double& dV);
// The current document's view window as a box (top-left, bottom-right).
segmento caja_ventana();
// The canvases of the two view bitmaps (null while a bitmap does not exist).
plataforma::TCanvas* lienzo_dibujo();
plataforma::TCanvas* lienzo_traza();
