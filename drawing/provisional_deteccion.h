// Stand-ins for the text services of the value drawers that the box hit
// tests measure with. Each keeps the signature its owner gives it and goes
// when the real one is in the tree.
#pragma once

#include <string>

#include "kernel/elementos.h"
#include "platform/fuente.h"

namespace plataforma {
class TCanvas;
}

// Rescales a font given in points to its 96-dpi pixel size on this screen.
void ajusta_fuente(plataforma::TFont& f);
// The value format: fixed notation with d decimals.
std::string texto_valor(double v, int d);
// The expression of a calculation or function as shown on the drawing.
std::string texto_expresion(const elem* e);
// The text of a coordinates element, measured in the canvas's font; places
// the anchors of its two value sub-elements inside that text.
std::string texto_coordenadas(plataforma::TCanvas* lienzo, elem* e);
