// Stand-ins for drawing services the main window needs before the drawing
// layer exists. Each is removed when the real one lands.
#pragma once

#include <cstdint>

#include "kernel/elementos.h"

// Class filter from a pick pattern: 1 where the word is positive.
void pon_filtro(int32_t* filtro, const uint16_t* patron);
// The filter of an initial element of a macro, by its class.
void filtro_categoria(int32_t c, int32_t* filtro);

// The view's redraws, on the canvas of bitmap_dibujo. Until the drawers
// exist they only clear the view to the document's background.
void dibuja_todo_vista(elem* fin);
void recalcula_y_dibuja_vista(elem* fin, int refresca);
// Clears bitmap_traza as the trace layer does.
void borra_fondo_traza();
