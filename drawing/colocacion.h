// Where the value text of a measure, an equation or the coordinates of a
// point sits. Attached (subtipo2 100) the text's top-left anchor (x2, y2)
// follows a position parameter on the measured object; free (-100) it stays
// where the user dropped it. Dragging moves between the two with hysteresis.
#pragma once

#include "kernel/primitivas.h"

constexpr int32_t texto_sujeto = 100;
constexpr int32_t texto_libre = -100;

// Sets e's anchor from its parameter; kinds without automatic placement are
// left as they are.
void posicion_medida(elem* e);
// One mouse move of a dragged value text, M the mouse's world position less
// the grab offset: updates the parameter and subtipo2 (the caller then puts
// a text that is not attached at M).
void arrastra_medida(elem* e, punto M);
// The anchor of an angle measure's text, on the bisector of its angle.
punto posicion_medida_angulo(const elem* e);
// The middle of the shorter arc from P to Q on the circle of centre C
// through Q.
punto punto_medio_arco(punto P, punto Q, punto C);
