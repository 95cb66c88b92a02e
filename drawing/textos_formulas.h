// The texts in which the program writes formulas and names: equations of
// lines, circles, axis-parallel ellipses and conics, the coordinates of a
// point, the display name of a label, an expression with its variables
// replaced by the names of their elements, the forms of functions, and the
// text of an element in a pop-up menu. Texts are Windows-1252: "²" is byte
// 0xB2 and the middle dot of a product 0xB7. Numbers in them come from the
// formatter of numeros.h.
#pragma once

#include <cstddef>
#include <string>

#include "kernel/ecuaciones.h"
#include "kernel/elementos.h"
#include "platform/lienzo.h"

// The label record of e, or null when it has none.
const nombre* etiqueta_de(const elem* e);

// "(x;y)" after the label's text, measured in the element's font on the
// canvas; places the anchors of the two value sub-elements inside it.
std::string texto_coordenadas(plataforma::TCanvas* lienzo, elem* e);
// A label's text as a name: blanks trimmed, a final "=" dropped.
std::string limpia_nombre(const std::string& s);
std::string texto_expresion(const elem* e);
std::string sustituye_asterisco(const std::string& s);
// "y = ", "x = ", "r = " or "w = " by the function's form, then its expression.
std::string prefijo_funcion(const elem* e);
std::string variable_funcion(const elem* e);
std::string texto_menu_elemento(const elem* e);
// Inserts s into t before position p (at the end for p = length) and
// returns t.
std::string& subcadena(std::string& t, const std::string& s, int p);
// dst (room for `capacidad` bytes) receives the first pos characters of src,
// then ins, then the rest of src; a result too long for dst is cut.
void inserta_texto(char* dst, size_t capacidad, const char* src, const char* ins, int pos);
