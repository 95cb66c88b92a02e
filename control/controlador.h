// The controller of the drawing area: the click machine of the tools, the
// double click, the previews and the change of tool. It takes view pixels
// (or world points), buttons and modifiers, and works on the current
// document and the tool mode of datos_form1. It holds no widget: what only a
// window can do in the middle of a step (the blink timer, an editor, the
// calculator, the drag's delay) it asks through its hooks, each of which does
// nothing until the main window sets it; what the window does once the step
// is over (the candidate menu, the mouse grab) it returns in its answer.
#pragma once

#include <QtCore/qnamespace.h>

#include <functional>
#include <string>

#include "kernel/elementos.h"

// What a press leaves the window to do, and what it changed.
struct respuesta_clic {
  // The candidate menu of an ambiguous click opens at the press.
  bool menu_candidatos = false;
  // A view pan began: the drawing area takes the mouse.
  bool captura_raton = false;
  // Elements the press added to the current list (negative: it removed them).
  int elementos_nuevos = 0;
};

// The groups of object tools that open a window of their own, each served
// by the window or module beside it.
enum class grupo_objeto {
  calculadora,        // calculation, parameter, function (41-43)
  macro,              // macros (50-52)
  texto,              // text (53)
  imagen,             // picture (57)
  color_parametrico,  // colour and fill by parameter (64, 65)
};

// Calls from the controller into the main window.
struct ganchos_controlador {
  // Starts or stops the blink of the picks.
  std::function<void(bool)> parpadeo;
  // What only the window shows of a change of tool, once the mode is set: it
  // hides the calculator and the animation bar, releases the edit bar when a
  // tool from the point redefinition on is left, presses the tool's button
  // and the viewer's, and takes the keyboard focus from the bars.
  std::function<void(int anterior, int nuevo)> modo_cambiado;
  // Starts the short delay before a drag's first step, whether it still
  // runs, and ends it before its time.
  std::function<void()> retardo_arrastre;
  std::function<bool()> en_retardo_arrastre;
  std::function<void()> quita_retardo_arrastre;
  // True while a button element still shows pressed.
  std::function<bool()> boton_pulsandose;
  // The editor of the element the click acts on (modal).
  std::function<void(elem*)> edita_elemento;
  // The font tool's dialog on the element the click acts on (modal).
  std::function<void(elem*)> elige_fuente;
  // The point-by-coordinates dialog (null: a new point), the parameter bar,
  // the calculator.
  std::function<void(elem*)> abre_puncoord;
  std::function<void(elem*)> abre_barra_parametro;
  std::function<void()> muestra_calculadora;
  // The click of an object tool: view pixel and world point.
  std::function<void(grupo_objeto, int X, int Y, punto W)> caso_objeto;
  // A step of the view pan to view pixel (x, y).
  std::function<void(int x, int y)> paso_desplazamiento;
  // Whether the status panel shows this text already.
  std::function<bool(const std::string&)> muestra_estado;
  // A warning box over the main window.
  std::function<void(const std::string&)> advierte;
  // The animation tool turned the animation of e on or off: the animation
  // bar shows it.
  std::function<void(elem* e)> animacion_elegida;
};

// What a change of tool leaves as it stands, for the two commands that
// choose their tool in a way of their own. Each flag keeps one thing the
// change otherwise resets or shows.
struct conserva_cambio {
  bool seleccion = false;     // the selected elements stay selected
  bool macro = false;         // the macro being applied stays chosen
  bool color_nuevos = false;  // whether new elements take the current colour
  bool rectangulo = false;    // the last rubber band's rectangle
  // The command shows the change itself: no window hook, no cursor, no
  // status text.
  bool vista = false;
};
// The edit bar applies its new mode to the selection, then sets the tool's
// cursor, status text and buttons itself.
inline constexpr conserva_cambio cambio_barra_edicion{
    .seleccion = true, .macro = true, .color_nuevos = true, .vista = true};
// The macro button opens the macro dialog over the tool it chose: the
// dialog finds the figure as it was (its selection, its rubber band; the
// macro tool keeps the macro last applied and the dialog's picks anyway)
// and the button shows the tool's status and button.
inline constexpr conserva_cambio cambio_macro{
    .seleccion = true, .color_nuevos = true, .rectangulo = true, .vista = true};

// The virtual key codes the keyboard steps take besides the arrows
// (kernel/pendiente.h): Ctrl.
constexpr int tecla_control = 0x11;

// A run of "+"/"-" presses or of arrow keys is in progress and has taken its
// undo snapshot; the next key release ends it.
extern int pulsando_mas_menos;
extern int pulsando_flechas;

class controlador {
 public:
  ganchos_controlador ventana;

  // A press at view pixel (X, Y) of the drawing area.
  respuesta_clic pulsa(Qt::MouseButton boton, Qt::KeyboardModifiers teclas, int X, int Y);
  // A press at the view pixel that shows world point W.
  respuesta_clic pulsa_en(punto W, Qt::MouseButton boton = Qt::LeftButton,
                          Qt::KeyboardModifiers teclas = Qt::NoModifier);
  // A double click (after its press).
  void doble_clic();
  // A move of the mouse to view pixel (x, y): the pan, or the hover followed
  // by the tool's reaction (the rubber band, the drag, the zoom, the
  // preview).
  void mueve(Qt::KeyboardModifiers teclas, int x, int y);
  // The pointer has left the drawing area: nothing lies under the cursor
  // any more. (Coming back, it is a move to where it enters.)
  void sale();
  // The hover. The hit test only answers; here its answer (n elements in
  // elem_bajo_cursor, found at W) becomes the hover the area shows: the
  // label beside the cursor, the cursor over it, the status text, or with
  // none their removal. Every hover shown comes through here.
  void muestra_bajo_cursor(int n, punto W);
  // The hit test at W through the tool's filter, its answer shown; the count.
  int bajo_cursor_en(punto W);
  // The hover taken again where the mouse is now and shown (after a redraw
  // or a change of what can be picked); nothing when the window does not
  // know where the mouse is.
  void refresca_bajo_cursor();
  // The release of the button: the end of a pan, a zoom drag, a rubber band
  // (which selects what it meets) and a drag.
  void suelta(Qt::KeyboardModifiers teclas);
  // The end of a rubber band: a big enough one selects what it meets, unless
  // Ctrl only records it.
  void fin_rectangulo(Qt::KeyboardModifiers teclas);
  // The drag of what is under the cursor: its start after the window's short
  // delay (a press), the start itself at the press point (which ends any
  // delay still running), and a step to the cursor's world point W, which
  // Shift and the delay hold back.
  void arranca_arrastre();
  void empieza_arrastre();
  void paso_arrastre_raton(Qt::KeyboardModifiers teclas, punto W);
  // A step of the zoom drag, the cursor at W.
  void paso_zoom(punto W);
  // The keys of the drawing area: a character typed (Esc, "+", "-"), a key
  // down (Ctrl, the arrows) by its virtual code, a key up.
  void tecla_pulsada(char c);
  void tecla_abajo(int tecla, Qt::KeyboardModifiers teclas);
  void tecla_arriba();

  // The point a click at (X, Y) designates on e (null: a free point), made
  // with the construction's undo snapshot; with redibuja the view is redrawn.
  elem* crea_punto_clic(elem* e, int X, int Y, int redibuja);
  // Makes the element the template describes and starts the next step.
  elem* fin_paso();
  // The picks, pattern and blink back to the tool's start.
  void prepara_paso();
  // The first pick of the colour-by-parameter tools: the element to colour.
  void paso1colorpar(elem* E);
  // The preview of what the next click would make, the cursor at W.
  void muestra_previo(punto W);
  // The same preview drawn over the view's full redraw that has just been
  // made, the pointer where it rests: a redraw made while the pointer stays
  // still (a window closed over it, a command, a timer) shows it as the
  // last move did. Nothing while the pointer is off the drawing surface.
  void previo_sobre_redibujo();
  // The pointer gone off the drawing surface: the preview it led goes
  // with it, as the view's redraw without a pointer has none.
  void quita_previo();

  // The change of tool, the one way the tool mode is written. Without
  // dibuja the caller redraws the whole figure straight after, so the
  // change leaves its own redraw out, unless the document has traces;
  // conserva names what the change leaves as it stands.
  void cambia_modo(int n, bool dibuja = true, conserva_cambio conserva = {});
  // The status text asking for initial element i of the macro being applied.
  void mensaje_inicial(int i);
  // What every change of tool does to the construction; dibuja redraws the
  // view after it.
  void reinicia_construccion(bool dibuja);
  // The status text of the tool at its present step.
  void mensaje_modo();

 private:
  void pulsa_sin_cuenta(respuesta_clic& r, Qt::MouseButton boton, Qt::KeyboardModifiers teclas, int X, int Y);
};

// A name label shares its element's selection.
void copia_seleccion_etiqueta(elem* e);

// The program's one controller.
controlador& control();

// Every hook of the controller back to empty.
void reinicia_control();
