// Drawers of the elements whose drawing is a text beside something else:
// values of numbers, functions, coordinates, property checks, equations and
// tables of recorded values; and the calculator's tags, which frame and name
// every element the calculator can use. Each composes its text and hands it
// to dibuja_rotulo at the element's anchor (x2, y2).
#pragma once

#include <cstdint>
#include <string>

#include "kernel/elementos.h"
#include "platform/lienzo.h"

// The text a number element shows: its label's text, then its value with the
// unit of its dimension, or msj_no_existente when it has no value. The decimals of a
// coordinate value are its coordinates element's.
std::string texto_medida(const elem* e);
// The value of a number element alone, in its owner's decimals and with no
// unit or label; msj_no_existente when it has no value.
std::string texto_valor(const elem* e);
// The text a function shows: its label's text, or its expression.
std::string texto_funcion(const elem* e);

void dibuja_medida(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_funcion(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_coordenadas(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_comprobacion(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_ecuacion(plataforma::TCanvas* lienzo, elem* e, int32_t color);
// Also stores the column width in x and the row height in y.
void dibuja_tabla(plataforma::TCanvas* lienzo, elem* e, int32_t color);
// The grid of n columns and m rows (swapped when orientacion is -100) of
// cells w x h pixels, corner the top-left in world units.
void dibuja_rejilla_tabla(plataforma::TCanvas* lienzo, int orientacion, int w, int32_t color, int n, int m, int h,
                          punto esquina);
// Widths in the canvas's current font.
int ancho_tabla(plataforma::TCanvas* lienzo, const elem* t);
int ancho_cabecera(plataforma::TCanvas* lienzo, const elem* columna);
// The calculator's tags on the drawing bitmap.
void dibuja_panel_variables();
