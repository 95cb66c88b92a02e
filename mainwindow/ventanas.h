// Placement helpers that every dialog opener uses.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Moves a window back onto the screen (a window larger than the screen ends
// at its top-left corner).
void ajusta_a_pantalla(QWidget* w);
// A saved or document size of the main window (the inside's) brought within
// the screen its corner opens on, frame included, and to at least a usable
// minimum: what fits is kept.
QSize tamano_en_pantalla(QSize tamano, QPoint esquina, const QWidget* ventana = nullptr);
// The main window's place (the frame's Left and Top, the inside's Width and
// Height) with its frame on the screen: wholly on it where the window fits,
// else from its top-left corner.
QRect lugar_en_pantalla(QRect lugar);
// A placement from the settings or a document, as the main window takes it:
// its size by tamano_en_pantalla, then its place by lugar_en_pantalla. Every
// saved or document placement the window takes comes through here.
QRect colocacion_en_pantalla(QRect lugar, const QWidget* ventana = nullptr);
// Centres w over o, then keeps it on the screen.
void centra_ventana(QWidget* w, QWidget* o);
// The control's rectangle in its parent: left, top, left + width, top + height.
void rect_control(QWidget* c, int r[4]);
int punto_en_rectangulo(int x, int y, const int r[4]);
// Whether the point (in the parent's coordinates) lies over the control; the
// two pixel rows at its top and bottom do not count.
int en_control(QWidget* c, int x, int y);
