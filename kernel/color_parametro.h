// Colour by parameter: an element whose `colorpar` names a number element
// runs through a colour scheme as that number changes. Colours are
// 0x00BBGGRR values; hue in degrees [0, 360), saturation and value in [0, 1].
#pragma once

#include <cstdint>

struct elem;

// Recolours e from its source number; nothing when it has none.
void color_por_parametro(elem* e);
// Scheme |esquema|: 1 hue circle, 2 grey scale, 3..100 one hue from white;
// t in [0, 1].
int32_t escala_color(int esquema, double t);
// The fill of a polygon, circle or angle, or the background of a text-like
// element; with alterna non-zero, giving the colour already there clears it.
void cambia_color_relleno(elem* e, int32_t color, int alterna);
void hsv_a_rgb(double h, double s, double v, int& r, int& g, int& b);
void rgb_a_hsv(int r, int g, int b, double& h, double& s, double& v);
