// The redraw drivers: recompute the document's list, redraw the whole
// construction into the drawing bitmap in three passes (fills, lines and
// texts, points), lay the traces over it and add the rubber band.
#pragma once

#include <cstdint>

#include "drawing/vista.h"

void recalcula_y_dibuja(plataforma::TCanvas* lienzo, elem* parada, int refresca);
void recalcula_marcados_y_dibuja(plataforma::TCanvas* lienzo, int refresca);
void dibuja_todo(plataforma::TCanvas* lienzo, elem* parada);
void dibuja_elemento(plataforma::TCanvas* lienzo, elem* e, int32_t color, int estilo);
void borra_fondo(plataforma::TCanvas* lienzo);
// How many times the drawing bitmap has been cleared for a new picture: a
// copy of its pixels taken at one count is stale at the next.
extern int borrados_dibujo;
void dibuja_etiquetas(plataforma::TCanvas* lienzo, elem* parada);
// Asks the hit test what lies under the mouse now (the window's client
// pixel, through the tool's filter) into elem_bajo_cursor, and gives the
// count, and in donde the world point; -1 when the window does not know
// where the mouse is. It shows nothing: the controller shows the hover.
int actualiza_bajo_cursor(punto* donde = nullptr);

// Drawn by the drivers: not internal to a macro, defined, and shown or with
// hidden elements shown; and the colour it is drawn in.
int es_dibujable(const elem* e);
int32_t color_dibujo(const elem* e);
