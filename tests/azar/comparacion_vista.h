// What the main window shows of its drawing area, against what the
// program's own full redraw makes of the same state in a fresh bitmap.
//
// The window shows bitmap_dibujo, which the program changes in place
// between its full redraws (the hover label and the pixels it saves and puts
// back, the blink of the picks, a button's pressed look, the previews). Once
// the pointer rests where nothing is under it and no timer is about to change
// the look, every such change should have been undone or redrawn, and the
// picture on the screen should be the one a full redraw gives.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <string>

class QWidget;
class TForm1;

// The drawing surface of the client widget: its rectangle less the bars and
// controls it holds, which lie over the view.
QRegion superficie_dibujo(QWidget* cliente);

struct comparacion_vista {
  bool hecha = false;   // false: nothing to compare (no document, no bitmap)
  std::string motivo;   // why it was not made
  long distintos = 0;   // pixels of the drawing area that differ
  QRect rect;           // their bounding box, in the drawing area's pixels
  long admitidos = 0;   // pixels left out as the program's own exceptions
  // The drawing area (the client widget, its bars included) as the window
  // shows it and as the full redraw gives it; only pixels the bars do not
  // cover are compared.
  QImage ventana, redibujo;
};

// The animation bar's pacer is running over a document with something to
// play: each of its ticks redraws the figure as a drag step does, with quick
// aliased strokes, and the window shows the last tick's picture.
bool animacion_en_marcha(TForm1& f);

// Compares now: no events are processed between the window's picture and
// the redraw. Leaves the program's state as it found it (the drawing and
// trace bitmaps, the hover flags, the clear count the blink relies on).
comparacion_vista compara_vista(TForm1& f);
