// Set while an animation tick redraws the view: the figure is moving, as in
// a drag, and the drawing bitmap takes the quick strokes.
#pragma once

#include "drawing/estado_dibujo.h"

inline auto& animacion_en_curso = dibujo_principal.animacion_en_curso;

// Set by a drag whose antialiased steps could not keep up at 30 Hz (two in a
// row over two 60 Hz frames, or one over four): the rest of that drag takes
// the quick strokes, so the figure keeps up with the mouse.
// Every drag starts antialiased, and the redraw at its release is full.
inline auto& arrastre_rapido = dibujo_principal.arrastre_rapido;
