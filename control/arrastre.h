// Dragging with the move tool: what a press on an element will move, and one
// step of the drag at the cursor's world point. No widget here: the
// controller calls these around the window's delay, cursor and repaint, and
// the benchmark drives them straight.
#pragma once

#include <chrono>

#include "kernel/elementos.h"
#include "kernel/primitivas.h"

// The text-like classes: their value text can stand apart from the element,
// with (x2, y2) as its reference point.
int es_clase_texto(const elem* e);

// Decides what moves when the drag of elem_bajo_cursor[0] begins at the world
// point W0: takes the undo snapshot, marks what moves and what depends on
// it, sets mueve_seleccion and desp_arrastre. The caller sets the cursor and
// arrastrando.
void prepara_arrastre(punto W0);

// One effective step at the cursor's world point W (the caller has checked
// the drag is moving and Shift is up): moves, recomputes and redraws into the
// drawing bitmap. 1 when something was redrawn and wants a repaint.
int paso_arrastre(punto W);

// The fallback rule of a drag: whether, after an antialiased step that took
// `paso` from a finished picture to its own, the rest of the drag takes the
// quick strokes. `lentos` counts the slow steps in a row before it and is
// kept up to date here; a drag starts it at 0.
bool arrastre_no_llega(std::chrono::microseconds paso, int& lentos);

// Two rules of paso_arrastre that live in their own file.
// The locus search: E is traced by the locus L; moves L's driving point to
// the trial position that brings E nearest to W.
void busca_en_lugar(elem* E, curva* L, punto W);
// The label rule: E a name label, C the cursor less the grab offset, W the
// cursor itself.
void mueve_nombre(elem* E, punto W, punto C);

// Stores v in dst only when it is a finite number: no drag step may leave a
// NaN or an infinity in an element.
inline void pon_finito(double& dst, double v) {
  if (v - v == 0.0) dst = v;
}
inline void pon_punto(double& x, double& y, punto p) {
  if (p.x - p.x == 0.0 && p.y - p.y == 0.0) {
    x = p.x;
    y = p.y;
  }
}
