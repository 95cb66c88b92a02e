// What the secondary windows need of the main window: its frame and the
// parts of it they are placed against, the drawing area, the captions and
// glyphs of its controls they copy, and the few things they ask it to do.
// Each answers as if there were no window (null, empty, nothing done) while
// the main window does not exist.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string_view>

class QColor;
class QWidget;
class TV_animac;
struct elem;

// The main window as a plain widget, from the start of its construction to
// its destruction (a parent, a window to centre over).
QWidget* ventana_form1();
// Its frame on the screen.
QRect marco_ventana_principal();
// The status bar's height; with solo_visible a hidden bar counts 0.
int alto_barra_estado(bool solo_visible);

// The screen edges of the part of the main window between the menu bar and
// the tool bar above, the bottom bar and the status bar below, and the side
// bar on the right: abajo and derecha are one past the last row and column.
struct bordes_vista {
  int arriba = 0;
  int abajo = 0;
  int derecha = 0;
};
bordes_vista bordes_zona_dibujo();

// The drawing area, which takes the mouse and the keys of the view.
QWidget* area_dibujo();
// A point of the view (the drawing area's pixels less the view's origin) on
// the screen, and a point of the screen in the view.
QPoint vista_a_pantalla(int x, int y);
QPoint pantalla_a_vista(const QPoint& p);

// The glyph and the tooltip of a tool button, the caption of a menu item,
// by the names the window knows them by.
QPixmap glifo_boton(std::string_view nombre);
QString consejo_boton(std::string_view nombre);
QString texto_item(std::string_view nombre);

// The colour behind the view.
void pon_color_ventana(const QColor& c);
// The bars laid out again, after the button size changed.
void recoloca_barras();
// The Delete and Undo keys of the Edit menu: given back to the menu, or
// taken off it while a window of its own uses them.
void teclas_edicion(bool activas);
// Enables the main window again after the start-up window.
void habilita_ventana_principal();

// The construction-list window, once created (owned by the main window).
QWidget* ventana_lista_guardada();
void guarda_ventana_lista(QWidget* v);
// The animation bar, once created.
TV_animac* barra_animacion();

// The drag of the element under the cursor, begun by another window.
void empieza_arrastre_ventana();
// The colour-by-parameter tool chosen from the element editor: the tool
// and its button set, then (once the element is chosen) its first step on
// that element.
void pasa_a_color_parametrico();
void primer_paso_color_parametrico(elem* e);

// Commands of the main window's menus.
// The element editor of e.
void orden_editar_elemento(elem* e);
void orden_documento_siguiente();
void orden_documento_anterior();
