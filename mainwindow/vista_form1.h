// The view's redraws that the windows and dialogs share, reachable without
// the main window's class.
#pragma once

// Recomputes the current document's list, draws it onto the drawing bitmap
// and paints the main window. With refresca the hover is taken again after
// the recompute, and shown.
void recalcula_dibuja_y_repinta(int refresca);

// The redraw after the view moved over the plane: only a locus driven by a
// grid point depends on the view, so the list is recomputed when it holds
// one and merely drawn otherwise; then the main window is painted.
void redibuja_vista_movida();
