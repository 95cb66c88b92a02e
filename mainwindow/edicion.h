// The edit commands on a document as a whole: the element clipboard, the
// text and picture copies to the system clipboard, the export of the view as
// a BMP file, the scroll bars, the buttons of a figure, and the texts of the
// first two status panels.
#pragma once

#include <string>

#include "kernel/documento.h"
#include "kernel/elementos.h"

class QImage;

// The text the copy puts on the system clipboard: the lines of every
// selected element of the list that shows a text, each ended by a carriage
// return alone.
std::string texto_portapapeles(const elem* lista);
// Puts that text on the system clipboard (empty when nothing selected shows
// a text).
void copia_portapapeles(const elem* lista);

// Offers to save the picture as a BMP file, named after the current
// document. 1 written, 0 cancelled or refused (the refusal is reported, and
// a file already there is left as it was).
int guarda_bmp(const QImage& b);

// 1 when the list holds a locus driven by a point on a grid: such a locus
// samples the visible part of the grid, so moving the view recomputes it.
int hay_lugar_de_cuadricula(const elem* lista);

// The status texts of the coordinate system ("REC", "POL") and of the angle
// unit ("RAD", "DEG", "GRA") of d, put into panels 0 and 1 of the main
// window's status bar; a value outside those leaves the panel as it was.
void muestra_sistcoord(const Documento_orva* d);
void muestra_unidad_angulo(const Documento_orva* d);
