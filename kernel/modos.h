// The 77 tool modes of the main window and the cursors they show.
//
// ORVA_MODOS is the single table of tool modes, one row per mode at its code:
// code, name, the help page it opens, the number of its status text in the
// text table (-1: none, no language file reaches it), the cursor it shows
// over the drawing, the group of click handlers that serves it, the tool
// button the change of tool presses (its objectName), its pick pattern (how
// many elements of each class the tool accepts under the mouse; kernel/
// patrones.h copies it into patron_modo); then, on the row's second line,
// the preview it draws as the mouse moves, what it writes in its template,
// how the hit test offers polygon sides and axes, whether a coordinates
// element gives it one of its values, whether the hover label stands below
// the cursor, the style an edit tool gives, and its step prompt; and on the
// third, the bar it belongs to, the edit bar's palette it is chosen from,
// whether the hit test offers it the loci costly to pick, and whether two
// curves crossing under the cursor offer it their crossing point.
//
// A new mode is one more row, and its steps one more row of control/
// herramientas.cpp: every column must be given, and what the program does
// with a tool it reads from its columns. No code switches on the mode or
// compares mode codes by their order, so a row means the same wherever it
// stands.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "kernel/tipos.h"

// The custom cursors, numbered as the cursor table loads them; 0 is the
// standard arrow.
enum indice_cursor : int32_t {
  // The values are implicit and follow the order written, so cursor_flecha is 0, cursor_con 1 and
  // cursor_colfor 6. They double as positions in the cursor table, so a name put in the middle
  // would move every later one onto a neighbour's picture. A new cursor belongs at the end, in
  // step with the loading order.
  cursor_flecha, cursor_con, cursor_arrcon, cursor_arr, cursor_selec, cursor_interr, cursor_colfor,
  // This line runs from cursor_vernover at 7 to cursor_anim at 13. A few names of the enum, such
  // as cursor_selarr and cursor_manoi here, stand in no row of ORVA_MODOS. They still take up a
  // number, so they cannot be dropped without renumbering what follows.
  cursor_vernover, cursor_txt, cursor_edit, cursor_selarr, cursor_elim, cursor_manoi, cursor_anim,
  // From cursor_zoom at 14 to cursor_comprob at 20. The five property checks share cursor_comprob,
  // so a cursor does not identify a mode.
  cursor_zoom, cursor_boton, cursor_tabla, cursor_bitmap, cursor_traza, cursor_redef, cursor_comprob,
  // The last four are 21 to 24. cursor_relleno is shown by both the plain and the parametric fill
  // tool, while cursor_macini and cursor_macfin tell apart the two macro steps that press the same
  // button.
  cursor_relleno, cursor_fuente, cursor_macini, cursor_macfin,
};

// Which click handlers of the main window build with a mode.
enum grupo_clic : int8_t {
  // Not every tool of the edit bar is in this group. modo_color_parametrico and
  // modo_relleno_parametrico are clic_objetos, because they go through picking steps of their own
  // (prompts 2041 and 2042) before they can be applied.
  clic_ninguno,        // the move tool and the attribute tools
  // The one group whose rows may name a preview; filas_de_modos_validas refuses a previo other
  // than previo_no in the rest. modo_angulo stands on the object bar and yet belongs here, since
  // it picks three points and draws a preview as modo_arco does.
  clic_construccion,   // points, lines, circles and figures
  // The group is independent of the bar: modo_tabla is served here although its barra is
  // barra_objetos, and modo_representar_funcion is here while modo_funcion, which makes the
  // function, is in clic_objetos.
  clic_medidas,        // transformations, properties, measures, equations
  // The calculator tools modo_calcular, modo_parametro and modo_funcion are in this group although
  // they belong to the main bar, so neither grupo nor barra can be worked out from the other.
  clic_objetos,        // calculations, texts, buttons, macros and the other objects
};

// A pick pattern: word c is how many elements of class c the tool accepts;
// word 0 counts the points it wants.
struct patron_clic {
  // All words start at zero, so a fresh pattern accepts nothing and a row names just the classes
  // it wants. modo_zoom, modo_texto and modo_macro_aplicar keep the empty pattern as it is. The
  // rows use class numbers up to 23, so num_clases must stay above that.
  uint16_t w[num_clases] = {};
  // Sets the listed words and leaves the others alone, and returns the pattern itself so that
  // calls chain. They apply from left to right and the last one wins: patron_clic().c(1).pon({0},
  // 2) leaves word 0 at 2 and word 1 at 1. The result is a reference to the temporary that began
  // the chain, so it has to be copied within the same expression, as the table's initialiser does,
  // and not kept by reference.
  constexpr patron_clic& pon(std::initializer_list<int> clases, uint16_t v) {
    // A class number is used as an index with no test. In the table this is evaluated while
    // compiling, where an index outside w is an error, so a wrong number in a row stops the build.
    // A class listed twice is just written twice.
    for (int c : clases) w[c] = v;
    return *this;
  }
  // The classes on which a click can make a point.
  constexpr patron_clic& c(uint16_t v) { return pon({1, 2, 3, 4, 5, 6, 8, 13, 18, 20, 23}, v); }
  // Overwrites whatever the chain had set before, so it must come first, with the exceptions after
  // it. modo_macro_finales reads todas(1).pon({9, 10, 14}, 0): everything is accepted once, then
  // three classes are taken out. In the reverse order the exceptions would be lost.
  constexpr patron_clic& todas(uint16_t v) {
    // Walks the array itself and not a list of classes, so a class added by raising num_clases is
    // accepted at once by each tool that uses todas. The reference is needed for the write to
    // reach w and not a copy.
    for (uint16_t& x : w) x = v;
    return *this;
  }
};

// The preview a tool draws of the element being built, and when.
enum previo_modo : int8_t {
  // Taking two or three points is not enough to have a preview: modo_punto_medio and
  // modo_mediatriz pick two, modo_bisectriz three, and their rows say previo_no.
  previo_no,
  // The five rows with this value (line, ray, circle, segment and vector) also carry a
  // plantilla_dos_puntos, so the kind to draw is known from the template before the second point
  // exists.
  previo_falta_uno,         // the first point picked: the cursor stands in for the second
  // Used by modo_poligono alone. Its pattern asks for one point at a time, since the number of
  // vertices is open, so the preview goes by the number already picked.
  previo_poligono,          // two vertices or more picked
  // Used by modo_poligono_regular alone. The pattern wants two points, but the row's prompts go
  // one step further: 2006 with nothing picked, 2004 with one pick and 2037 with two, so the tool
  // still has something to ask after the centre and the vertex.
  previo_poligono_regular,  // the centre picked (a circle), then the centre and a vertex
  // Shared by modo_arco and modo_angulo, whose patterns both put 3 in word 0. Neither row gives a
  // template kind, so what is to be drawn cannot be read from plantilla.tipo, which is -1 for
  // both.
  previo_tres_puntos,       // two of the three points picked (arcs, angles)
};

// Whether the hit test offers a polygon's side rather than the polygon.
enum lados_modo : int8_t {
  // The polygon is offered as a whole. Tools that act on the complete figure need this, modo_area
  // and the edit tools among them.
  lados_no,
  // For tools that need a straight line and can take it from a polygon's side: parallel,
  // perpendicular, intersection, slope, proportion and three of the property checks.
  lados_si,
  // Only modo_simetria_axial has this. Its first pick is the element to reflect, which may be a
  // whole polygon; its second is the axis, for which a side will do. A fixed lados_si would make
  // it impossible to pick the polygon, and lados_no to pick the side.
  lados_tras_primera,  // once the first element is picked
};

// Whether the hit test offers a whole axes element rather than one of its axes.
enum ejes_modo : int8_t {
  // A click on the axes then yields a single axis, which serves as a line. The parallel and
  // perpendicular tools rely on it, and so do the property checks on lines.
  ejes_no,
  // Needed where the coordinate system itself is the operand, as in modo_punto_coordenadas,
  // modo_cuadricula or modo_representar_funcion, and where the element is handled as a unit, as in
  // modo_mover or modo_eliminar.
  ejes_si,
  // Only modo_macro_aplicar has this. The answer changes from one pick to the next with the macro
  // being applied, so no constant in the row could give it, and the reader has to look at the
  // macro's state on each hit test.
  ejes_segun_macro,  // when the applied macro's next initial element is axes
};

// The bar a tool belongs to, as a change of tool sees it: leaving a tool
// brings its bar's buttons up, and the edit bar's handler applies only its
// own tools.
enum barra_modo : int8_t {
  // Sel is the boton of modo_mover's row. The name is used outside this table too, so it has to be
  // changed together with the row.
  barra_principal,  // Sel comes up
  // These tools may find their button on one bar or the other, so raising a single bar could leave
  // a button down. The group includes tools of different handlers: modo_angulo is
  // clic_construccion, modo_tabla clic_medidas and the others clic_objetos.
  barra_objetos,    // the object tools, whose buttons stand on either bar: both bars come up
  // B_vernover is the boton of modo_ocultar_ver's row. This is the only bar whose rows may name a
  // palette, a condition that filas_de_modos_validas enforces.
  barra_edicion,    // the edit tools, applied at once to the selection: B_vernover comes up
};

// The edit bar's palette a tool is chosen from: its palette button stands
// down while the tool is on, and a palette tool shows the status text of a
// change of appearance rather than its own.
enum paleta_modo : int8_t {
  // Also the value of four tools that do stand on the edit bar: hide and show, edit, delete and
  // font. Being on that bar does not imply having a palette; the implication holds only the other
  // way round.
  paleta_no,
  // Shared by modo_color and modo_color_parametrico, whose rows also name the same button,
  // B_color.
  paleta_color,
  // Shared by modo_color_relleno and modo_relleno_parametrico, which both press B_color_relleno
  // and accept the same classes.
  paleta_relleno,
  // Four tools, told apart by estilo: 1 normal, 4 cross, 2 and 3 the two large ones. The values do
  // not follow the order of the rows, so the style must be read from its column and not computed
  // from the mode code.
  paleta_punto,
  // Four tools again, with estilo 1 for normal, 3 dotted, 4 dot and dash and 2 thick. The numbers
  // are shared with the point palette but mean something else here, so an estilo has a meaning
  // only together with its paleta.
  paleta_linea,
  // Three tools with estilo 1 to 3, in the order of their rows. Their patterns accept class 7 and
  // nothing else.
  paleta_angulo,
};

// What a tool writes in its template: the kind it builds (-1: its case
// chooses), the kind it builds from one point when the second click falls on
// empty space (-1: a free point is made there), whether the first point
// blinks and the second click's new point is redrawn at once, and the classes
// its second pick may have (class bits, the transformations).
struct plantilla_modo {
  // Minus one is the value that the validity check lets through without asking tipo_valido;
  // anything else has to be a real kind. A row with sin_plantilla keeps -1, so a reader must test
  // for it before using tipo as a kind.
  int32_t tipo = -1;
  // Has a meaning only if tipo is set, and the check refuses a row that gives this one alone.
  // Line, ray and circle use it: with modo_recta a second click on empty space makes a
  // k_recta_por_punto from the first point. Segment, vector, midpoint and perpendicular bisector
  // leave it at -1, so for them that click makes a second point.
  int32_t tipo_un_punto = -1;
  // True for modo_punto_medio and modo_mediatriz only, which have no preview; the blinking point
  // is then the sign on the drawing that the first pick was taken.
  bool parpadea = false;
  // Goes together with parpadea in the present rows, but is a column of its own, so a new tool may
  // have one without the other.
  bool redibuja_segundo = false;
  // Bit c stands for class c, so a test is segunda & (1u << c). Zero, as in rows other than the
  // five made by plantilla_imagen, means that the row gives no second classes. modo_inversion is
  // among those with zero: it has no template, and its two picks are described by its pattern
  // alone.
  uint32_t segunda = 0;
};
// For tools whose construction depends on what was picked, as with modo_interseccion, and for
// those that build no element, such as modo_zoom. Both kinds are -1, both flags false and the mask
// 0, which the validity check accepts.
constexpr plantilla_modo sin_plantilla{};
// For the tools that are complete with two points. The last two parameters are adjacent bools, so
// swapping them compiles without a word; the first is the blinking of the first point, the second
// the redrawing of the new one. For a tool with no one-point form pass -1, as in
// plantilla_dos_puntos(k_segmento, -1, false, false).
constexpr plantilla_modo plantilla_dos_puntos(int32_t tipo, int32_t tipo_un_punto, bool parpadea, bool redibuja) {
  // The initialisers are positional and follow the order of the fields of plantilla_modo, so a
  // field moved or inserted there must be moved here and in plantilla_imagen as well. The closing
  // 0 leaves the mask of second classes empty.
  return {tipo, tipo_un_punto, parpadea, redibuja, 0};
}
// For the transformations: the list holds the classes their second pick may have, such as the
// centre or the axis, while the classes of the element to transform are in the row's pattern. The
// rows pass the k_punto_ kind of each transformation, although their patterns accept more classes
// than 0.
constexpr plantilla_modo plantilla_imagen(int32_t tipo, std::initializer_list<int> segunda) {
  // tipo_un_punto stays at -1 and both flags false, since the two-point behaviour does not concern
  // these tools. The mask starts at zero because the loop only adds bits.
  plantilla_modo p{tipo, -1, false, false, 0};
  // Turns the list into one bit per class. For modo_traslacion {0, 23} gives 1 + 0x800000 =
  // 0x800001; for modo_simetria_axial {1, 2, 3, 4, 13, 23} gives 0x1E + 0x2000 + 0x800000 =
  // 0x80201E. A repeated class changes nothing. The mask has 32 bits, so a class from 32 on would
  // not fit, and the shift would be rejected while compiling the table. The unsigned 1u keeps the
  // top bit usable.
  for (int c : segunda) p.segunda |= 1u << c;
  return p;
}

// How a tool's prompt follows its step, n picks made and p points still
// wanted: texts 2000-2099 of the prompt slots (0: none), chosen by n (0, 1, 2,
// more), by p (2 / else) or by n and p (n 0 / p 0 / else); a message stands
// alone, a prompt follows the mode's hint; polar: the first two are one more
// in polar coordinates.
enum criterio_paso : int8_t { criterio_n, criterio_p2, criterio_n_p0 };
// The numbers alone do not say when each is shown: the same t[1] means one pick made, two points
// no longer wanted or no point left to pick, according to criterio. The functions below build each
// form, so that a row need not know the slots.
struct paso_modo {
  // With criterio_n_p0 the test on n comes before the one on p, so a tool with nothing picked
  // shows its first text whatever p is.
  criterio_paso criterio = criterio_n;
  // By criterio_n the slots are for 0, 1, 2 and 3 or more picks. By criterio_p2 only t[0] (two
  // points wanted) and t[1] (otherwise) are used, by criterio_n_p0 only the first three; the rest
  // stay 0. Zero means no text, and the other values must lie between 2000 and 2099, which fits an
  // int16_t with room to spare.
  int16_t t[4] = {};
  // Set by aviso_por_n for modo_longitud_distancia and modo_ecuacion_coordenadas. The text then
  // takes the place of the mode's hint and is not appended to it, so it must be a complete
  // message.
  bool aviso = false;
  // Set by paso_por_n_polar, for modo_punto_coordenadas alone. Each of its first two numbers
  // therefore needs a companion text at the next number, and those must be kept in pairs when
  // texts are renumbered.
  bool polar = false;
};
// Criterion criterio_n with four zeros, so whatever the number of picks no prompt is added. This
// is not the same as a missing column: the row still has to name it.
constexpr paso_modo sin_paso{};
// The fourth argument covers three picks and any number beyond. modo_poligono passes (2004, 2004,
// 2004, 2005): with 0, 1 or 2 vertices it shows 2004, and from the third on 2005. A 0 ends the
// prompts, as in modo_comp_pertenencia, which has texts for the first two steps only.
constexpr paso_modo paso_por_n(int a, int b, int c, int d) {
  // The casts are required: inside braces the conversion of an int parameter to int16_t counts as
  // narrowing and does not compile. They would also cut a number too large for 16 bits without
  // notice, but text numbers are far below that.
  return {criterio_n, {int16_t(a), int16_t(b), int16_t(c), int16_t(d)}, false, false};
}
// Fills the four slots, since a single one would leave the prompt blank after the first pick.
// modo_conica uses it to ask for each of its five points with text 2004.
constexpr paso_modo paso_siempre(int t) { return paso_por_n(t, t, t, t); }
// For tools that start with two points wanted. modo_recta passes (2004, 2005): before the first
// pick p is 2 and 2004 shows; after it p is 1 and 2005 shows. The test is on the points wanted and
// not on the picks made, so the first text does not depend on n. Slots 2 and 3 are not read under
// this criterion.
constexpr paso_modo paso_por_p2(int a, int b) { return {criterio_p2, {int16_t(a), int16_t(b), 0, 0}, false, false}; }
// For tools whose two picks may come in either order. modo_recta_paralela passes (2007, 2008,
// 2004) and wants one point: with nothing picked it shows 2007; if the point came first, p is 0
// and 2008 asks for the line; if the line came first, the point is still wanted and 2004 asks for
// it. modo_inversion works the same way with 2018, 2019 and 2020.
constexpr paso_modo paso_por_n_p0(int a, int b, int c) {
  // The fourth slot stays 0 because this criterion has just three cases. The validity check walks
  // it all the same, and 0 passes.
  return {criterio_n_p0, {int16_t(a), int16_t(b), int16_t(c), 0}, false, false};
}
// b fills three slots, so the message stays the same from the first pick on. For
// modo_longitud_distancia that is 2024 with nothing picked and 2025 afterwards. The first of the
// two closing flags is aviso and the second polar; swapping them would turn the message into a
// prompt with shifted numbers.
constexpr paso_modo aviso_por_n(int a, int b) { return {criterio_n, {int16_t(a), int16_t(b), int16_t(b), int16_t(b)}, true, false}; }
// modo_punto_coordenadas passes (2030, 2032, 2029). In cartesian coordinates the steps show 2030,
// 2032 and then 2029; in polar ones 2031, 2033 and again 2029, since the third text is not
// shifted. The gap between 2030 and 2032 is there to leave room for the polar text.
constexpr paso_modo paso_por_n_polar(int a, int b, int c) {
  // c is repeated so that it serves two picks and more. As in the other functions the casts avoid
  // the narrowing error, and here the second flag, polar, is the one set.
  return {criterio_n, {int16_t(a), int16_t(b), int16_t(c), int16_t(c)}, false, true};
}

// X is a macro that this list applies to each row, so the enum and the table are made from the
// same text and cannot drift apart. The columns must keep the order of ORVA_FILA_MODO's
// parameters. Commas inside parentheses do not split an argument, but those in a bare brace list
// would, which is why patterns, templates and prompts are written as calls. Each line but the last
// needs its backslash, and a // comment inside would swallow the rows after it.
#define ORVA_MODOS(X)                                                                                                                                                          \
  X(0, modo_mover, 1001, 500, cursor_selec, clic_ninguno, "Sel", patron_clic().todas(1),                                                                                       \
    previo_no, sin_plantilla, lados_no, ejes_si, false, false, 0, sin_paso,                                                                                                    \
    barra_principal, paleta_no, true, false)                                                                                                                                   \
  X(1, modo_punto, 2001, 501, cursor_con, clic_construccion, "B_Punto", patron_clic().c(1),                                                                                    \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, sin_paso,                                                                                                    \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(2, modo_recta, 2004, 502, cursor_con, clic_construccion, "B_Recta", patron_clic().c(1).pon({0}, 2),                                                                        \
    previo_falta_uno, plantilla_dos_puntos(k_recta_por_2_puntos, k_recta_por_punto, false, false), lados_no, ejes_no, false, false, 0, paso_por_p2(2004, 2005),                \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(3, modo_semirecta, 2005, 503, cursor_con, clic_construccion, "B_Rayo", patron_clic().c(1).pon({0}, 2),                                                                     \
    previo_falta_uno, plantilla_dos_puntos(k_semirecta_por_2_puntos, k_semirecta_por_punto, false, false), lados_no, ejes_no, false, false, 0, paso_por_p2(2004, 2005),        \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(4, modo_conica, 2017, 580, cursor_con, clic_construccion, "B_Conica_5p", patron_clic().c(1).pon({0}, 5),                                                                   \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_siempre(2004),                                                                                          \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(5, modo_circunferencia, 2006, 504, cursor_con, clic_construccion, "B_Circunf", patron_clic().c(1).pon({0}, 2),                                                             \
    previo_falta_uno, plantilla_dos_puntos(k_circunferencia_centro_punto, k_circunferencia_centro, false, false), lados_no, ejes_no, false, false, 0, paso_por_p2(2006, 2005), \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(6, modo_circunferencia_radio, 2007, 510, cursor_con, clic_construccion, "B_Circ2pr", patron_clic().c(1).pon({0}, 3),                                                       \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_por_n(2004, 2004, 2006, 2006),                                                                          \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(7, modo_recta_paralela, 2010, 505, cursor_con, clic_construccion, "B_Recta_Para", patron_clic().c(1).pon({0}, 1),                                                          \
    previo_no, sin_plantilla, lados_si, ejes_no, false, false, 0, paso_por_n_p0(2007, 2008, 2004),                                                                             \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(8, modo_recta_perpendicular, 2011, 506, cursor_con, clic_construccion, "B_Recta_Perp", patron_clic().c(1).pon({0}, 1),                                                     \
    previo_no, sin_plantilla, lados_si, ejes_no, false, false, 0, paso_por_n_p0(2007, 2008, 2004),                                                                             \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(9, modo_segmento, 2002, 507, cursor_con, clic_construccion, "B_Segmento", patron_clic().c(1).pon({0}, 2),                                                                  \
    previo_falta_uno, plantilla_dos_puntos(k_segmento, -1, false, false), lados_no, ejes_no, false, false, 0, paso_por_p2(2002, 2003),                                         \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(10, modo_poligono, 2003, 508, cursor_con, clic_construccion, "B_Poligono", patron_clic().c(1).pon({0}, 1),                                                                 \
    previo_poligono, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_por_n(2004, 2004, 2004, 2005),                                                                    \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(11, modo_poligono_regular, 2018, 581, cursor_con, clic_construccion, "B_Polireg", patron_clic().c(1).pon({0}, 2),                                                          \
    previo_poligono_regular, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_por_n(2006, 2004, 2037, 0),                                                               \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(12, modo_vector, 2019, 624, cursor_con, clic_construccion, "B_vector", patron_clic().c(1).pon({0}, 2),                                                                     \
    previo_falta_uno, plantilla_dos_puntos(k_vector, -1, false, false), lados_no, ejes_no, false, false, 0, sin_paso,                                                          \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(13, modo_arco, 2008, 511, cursor_con, clic_construccion, "B_arco3p", patron_clic().c(1).pon({0}, 3),                                                                       \
    previo_tres_puntos, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_siempre(2004),                                                                                 \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(14, modo_punto_medio, 2014, 512, cursor_con, clic_construccion, "B_2_div_seg", patron_clic().c(1).pon({0}, 2),                                                             \
    previo_no, plantilla_dos_puntos(k_punto_medio, -1, true, true), lados_no, ejes_no, false, false, 0, paso_por_p2(2002, 2003),                                               \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(15, modo_bisectriz, 2012, 514, cursor_con, clic_construccion, "B_2_Sectriz", patron_clic().c(1).pon({0}, 3),                                                               \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_siempre(2004),                                                                                          \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(16, modo_mediatriz, 2013, 513, cursor_con, clic_construccion, "B_Mediatriz", patron_clic().c(1).pon({0}, 2),                                                               \
    previo_no, plantilla_dos_puntos(k_mediatriz, -1, true, true), lados_no, ejes_no, false, false, 0, paso_por_p2(2002, 2003),                                                 \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(17, modo_interseccion, 2015, 515, cursor_con, clic_construccion, "B_Punto_Inter", patron_clic().pon({1, 2, 3, 4, 5, 6, 8, 18, 23}, 2).pon({13}, 1),                        \
    previo_no, sin_plantilla, lados_si, ejes_no, false, false, 0, paso_por_n(2000, 2001, 2001, 2001),                                                                          \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(18, modo_lugar_geometrico, 2016, 516, cursor_con, clic_construccion, "B_Lugar_G", patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 8, 18, 23}, 1),                                  \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_por_n(2009, 2010, 2010, 2010),                                                                          \
    barra_principal, paleta_no, false, false)                                                                                                                                  \
  X(19, modo_simetria_central, 4001, 517, cursor_con, clic_medidas, "B_Punto_Sim", patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 13, 18, 23}, 1),                                    \
    previo_no, plantilla_imagen(k_punto_simetria_central, {0}), lados_no, ejes_no, false, false, 0, paso_por_n(2011, 2012, 2012, 2012),                                        \
    barra_principal, paleta_no, false, false)                                                                                                                                  \
  X(20, modo_simetria_axial, 4002, 518, cursor_con, clic_medidas, "B_sim_ax", patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 13, 18, 23}, 1),                                         \
    previo_no, plantilla_imagen(k_punto_simetria_axial, {1, 2, 3, 4, 13, 23}), lados_tras_primera, ejes_no, false, false, 0, paso_por_n(2011, 2013, 2013, 2013),               \
    barra_principal, paleta_no, false, false)                                                                                                                                  \
  X(21, modo_traslacion, 4003, 519, cursor_con, clic_medidas, "B_traslac", patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 13, 18, 23}, 1),                                            \
    previo_no, plantilla_imagen(k_punto_traslacion, {0, 23}), lados_no, ejes_no, false, false, 0, paso_por_n(2011, 2002, 2003, 2003),                                          \
    barra_principal, paleta_no, false, false)                                                                                                                                  \
  X(22, modo_giro, 4004, 520, cursor_con, clic_medidas, "B_giro", patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 13, 18, 23}, 1),                                                     \
    previo_no, plantilla_imagen(k_punto_giro, {0}), lados_no, ejes_no, true, false, 0, paso_por_n(2011, 2014, 2015, 2015),                                                     \
    barra_principal, paleta_no, false, false)                                                                                                                                  \
  X(23, modo_homotecia, 4005, 521, cursor_con, clic_medidas, "B_homotec", patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 13, 18, 23}, 1),                                             \
    previo_no, plantilla_imagen(k_punto_homotetico, {0}), lados_no, ejes_no, true, false, 0, paso_por_n(2011, 2016, 2017, 2017),                                               \
    barra_principal, paleta_no, false, false)                                                                                                                                  \
  X(24, modo_inversion, 4006, 522, cursor_con, clic_medidas, "B_inversion", patron_clic().pon({0, 5}, 1),                                                                      \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_por_n_p0(2018, 2019, 2020),                                                                             \
    barra_principal, paleta_no, false, false)                                                                                                                                  \
  X(25, modo_comp_paralelismo, 4007, 584, cursor_comprob, clic_medidas, "B_comp_1", patron_clic().pon({1, 2, 3, 4, 13, 23}, 1),                                                \
    previo_no, sin_plantilla, lados_si, ejes_no, false, true, 0, paso_siempre(2008),                                                                                           \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(26, modo_comp_perpendicularidad, 4008, 585, cursor_comprob, clic_medidas, "B_comp_1", patron_clic().pon({1, 2, 3, 4, 13, 23}, 1),                                          \
    previo_no, sin_plantilla, lados_si, ejes_no, false, true, 0, paso_siempre(2008),                                                                                           \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(27, modo_comp_pertenencia, 4009, 586, cursor_comprob, clic_medidas, "B_comp_1", patron_clic().pon({0}, 1),                                                                 \
    previo_no, sin_plantilla, lados_si, ejes_no, false, true, 0, paso_por_n(2004, 2040, 0, 0),                                                                                 \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(28, modo_comp_equidistancia, 4011, 587, cursor_comprob, clic_medidas, "B_comp_1", patron_clic().pon({0}, 1),                                                               \
    previo_no, sin_plantilla, lados_no, ejes_no, false, true, 0, paso_por_n(2006, 2002, 2003, 0),                                                                              \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(29, modo_comp_alineacion, 4010, 588, cursor_comprob, clic_medidas, "B_comp_1", patron_clic().pon({0}, 1),                                                                  \
    previo_no, sin_plantilla, lados_no, ejes_no, false, true, 0, paso_siempre(2004),                                                                                           \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(30, modo_punto_desplazado, 3009, 524, cursor_con, clic_medidas, "B_punto_desp", patron_clic().pon({0}, 1),                                                                 \
    previo_no, sin_plantilla, lados_no, ejes_no, true, false, 0, paso_por_n(2021, 2022, 2023, 2023),                                                                           \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(31, modo_punto_coordenadas, 3010, 523, cursor_con, clic_medidas, "B_puncoord", patron_clic().pon({11, 16}, 1),                                                             \
    previo_no, sin_plantilla, lados_no, ejes_si, true, false, 0, paso_por_n_polar(2030, 2032, 2029),                                                                           \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(32, modo_representar_puntos, 3016, 582, cursor_con, clic_medidas, "B_rep_pun", patron_clic().pon({13}, 1),                                                                 \
    previo_no, sin_plantilla, lados_no, ejes_si, false, false, 0, paso_siempre(2029),                                                                                          \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(33, modo_longitud_distancia, 3001, 525, cursor_con, clic_medidas, "B_N_longdist", patron_clic().pon({0, 3, 4, 5, 6, 23}, 1),                                               \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, aviso_por_n(2024, 2025),                                                                                     \
    barra_principal, paleta_no, false, false)                                                                                                                                  \
  X(34, modo_mide_angulo, 3003, 526, cursor_con, clic_medidas, "B_N_angulo", patron_clic().pon({0, 7}, 1),                                                                     \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_siempre(2004),                                                                                          \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(35, modo_area, 3002, 527, cursor_con, clic_medidas, "B_N_area", patron_clic().pon({4, 5}, 1),                                                                              \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_siempre(2026),                                                                                          \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(36, modo_pendiente, 3011, 583, cursor_con, clic_medidas, "B_N_pend", patron_clic().pon({1, 2, 3, 4, 23}, 1),                                                               \
    previo_no, sin_plantilla, lados_si, ejes_no, false, false, 0, paso_siempre(2038),                                                                                          \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(37, modo_proporcion, 3017, 623, cursor_con, clic_medidas, "B_N_prop", patron_clic().pon({0, 3, 4, 23}, 1),                                                                 \
    previo_no, sin_plantilla, lados_si, ejes_no, false, false, 0, sin_paso,                                                                                                    \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(38, modo_ejes, 3004, 528, cursor_con, clic_medidas, "B_N_ejes", patron_clic().c(1).pon({0}, 1),                                                                            \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_siempre(2027),                                                                                          \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(39, modo_ecuacion_coordenadas, 3005, 529, cursor_con, clic_medidas, "B_N_ecoord", patron_clic().pon({0, 1, 5, 18}, 1),                                                     \
    previo_no, sin_plantilla, lados_no, ejes_si, false, false, 0, aviso_por_n(2028, 2029),                                                                                     \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(40, modo_cuadricula, 3012, 590, cursor_con, clic_medidas, "B_N_cuadricula", patron_clic().pon({13}, 1),                                                                    \
    previo_no, sin_plantilla, lados_no, ejes_si, false, false, 0, paso_siempre(2029),                                                                                          \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(41, modo_calcular, 3006, 532, cursor_selec, clic_objetos, "B_N_calcular", patron_clic().pon({11, 12, 16}, 1),                                                              \
    previo_no, sin_plantilla, lados_no, ejes_no, true, false, 0, paso_siempre(2035),                                                                                           \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(42, modo_parametro, 3013, 592, cursor_selec, clic_objetos, "B_N_parametro", patron_clic().pon({11, 12, 16}, 1),                                                            \
    previo_no, sin_plantilla, lados_no, ejes_no, true, false, 0, paso_siempre(2035),                                                                                           \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(43, modo_funcion, 3014, 593, cursor_selec, clic_objetos, "B_N_funcion", patron_clic().pon({11, 12, 16}, 1),                                                                \
    previo_no, sin_plantilla, lados_no, ejes_no, true, false, 0, paso_siempre(2035),                                                                                           \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(44, modo_representar_funcion, 3015, 594, cursor_con, clic_medidas, "B_N_rep_fun", patron_clic().pon({12}, 1),                                                              \
    previo_no, sin_plantilla, lados_no, ejes_si, false, false, 0, paso_por_n(2036, 2029, 0, 0),                                                                                \
    barra_principal, paleta_no, false, true)                                                                                                                                   \
  X(45, modo_redefinir_punto, 6002, 589, cursor_redef, clic_objetos, "B_redefpun", patron_clic().pon({0}, 1),                                                                  \
    previo_no, sin_plantilla, lados_no, ejes_no, false, true, 0, sin_paso,                                                                                                     \
    barra_objetos, paleta_no, false, true)                                                                                                                                     \
  X(46, modo_traza, 6003, 591, cursor_traza, clic_objetos, "B_traza", patron_clic().pon({0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 18, 22, 23}, 1),                                       \
    previo_no, sin_plantilla, lados_no, ejes_no, false, true, 0, sin_paso,                                                                                                     \
    barra_objetos, paleta_no, true, false)                                                                                                                                     \
  X(47, modo_animacion, 6004, 595, cursor_anim, clic_objetos, "B_anim", patron_clic().pon({0, 1, 2, 5, 11}, 1),                                                                \
    previo_no, sin_plantilla, lados_no, ejes_no, false, true, 0, paso_siempre(2039),                                                                                           \
    barra_objetos, paleta_no, false, false)                                                                                                                                    \
  X(48, modo_zoom, 6005, 596, cursor_zoom, clic_objetos, "B_zoom", patron_clic(),                                                                                              \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, sin_paso,                                                                                                    \
    barra_objetos, paleta_no, false, true)                                                                                                                                     \
  X(49, modo_tabla, 3007, 530, cursor_tabla, clic_medidas, "B_N_tabla", patron_clic().pon({11, 14, 16}, 1),                                                                    \
    previo_no, sin_plantilla, lados_no, ejes_no, true, true, 0, paso_siempre(2034),                                                                                            \
    barra_objetos, paleta_no, false, true)                                                                                                                                     \
  X(50, modo_macro_aplicar, 5001, 533, cursor_con, clic_objetos, "B_MacCon", patron_clic(),                                                                                    \
    previo_no, sin_plantilla, lados_no, ejes_segun_macro, true, false, 0, sin_paso,                                                                                            \
    barra_objetos, paleta_no, true, true)                                                                                                                                      \
  X(51, modo_macro_iniciales, 5002, 534, cursor_macini, clic_objetos, "B_MacCon", patron_clic().pon({0, 1, 2, 3, 5, 6, 11, 12, 13, 18, 20, 23}, 1),                            \
    previo_no, sin_plantilla, lados_no, ejes_si, false, true, 0, sin_paso,                                                                                                     \
    barra_objetos, paleta_no, true, false)                                                                                                                                     \
  X(52, modo_macro_finales, 5002, 535, cursor_macfin, clic_objetos, "B_MacCon", patron_clic().todas(1).pon({9, 10, 14}, 0),                                                    \
    previo_no, sin_plantilla, lados_no, ejes_si, false, true, 0, sin_paso,                                                                                                     \
    barra_objetos, paleta_no, true, false)                                                                                                                                     \
  X(53, modo_texto, 6001, 536, cursor_txt, clic_objetos, "B_Texto", patron_clic(),                                                                                             \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, sin_paso,                                                                                                    \
    barra_objetos, paleta_no, true, false)                                                                                                                                     \
  X(54, modo_angulo, 2009, 509, cursor_con, clic_construccion, "B_Angulo", patron_clic().c(1).pon({0}, 3),                                                                     \
    previo_tres_puntos, sin_plantilla, lados_no, ejes_no, false, false, 0, paso_siempre(2004),                                                                                 \
    barra_objetos, paleta_no, true, false)                                                                                                                                     \
  X(55, modo_boton_ocultar_ver, 6007, 603, cursor_boton, clic_objetos, "B_vernoverbot", patron_clic().todas(1),                                                                \
    previo_no, sin_plantilla, lados_no, ejes_si, false, true, 0, sin_paso,                                                                                                     \
    barra_objetos, paleta_no, true, false)                                                                                                                                     \
  X(56, modo_boton_movimiento, 6008, 625, cursor_boton, clic_objetos, "B_movbot", patron_clic().pon({0}, 1),                                                                   \
    previo_no, sin_plantilla, lados_no, ejes_no, false, true, 0, sin_paso,                                                                                                     \
    barra_objetos, paleta_no, true, false)                                                                                                                                     \
  X(57, modo_bitmap, 6006, 605, cursor_bitmap, clic_objetos, "B_inbitmap", patron_clic().pon({0, 3, 23}, 1),                                                                   \
    previo_no, sin_plantilla, lados_no, ejes_no, false, true, 0, sin_paso,                                                                                                     \
    barra_objetos, paleta_no, true, false)                                                                                                                                     \
  X(58, modo_ocultar_ver, 1002, 598, cursor_vernover, clic_ninguno, "B_vernover", patron_clic().todas(1),                                                                      \
    previo_no, sin_plantilla, lados_no, ejes_si, false, true, 0, paso_siempre(2040),                                                                                           \
    barra_edicion, paleta_no, true, false)                                                                                                                                     \
  X(59, modo_editar, 1004, 537, cursor_edit, clic_ninguno, "B_editelem", patron_clic().todas(1),                                                                               \
    previo_no, sin_plantilla, lados_no, ejes_si, false, true, 0, paso_siempre(2040),                                                                                           \
    barra_edicion, paleta_no, true, false)                                                                                                                                     \
  X(60, modo_eliminar, 1003, 538, cursor_elim, clic_ninguno, "B_elimelem", patron_clic().todas(1),                                                                             \
    previo_no, sin_plantilla, lados_no, ejes_si, false, true, 0, paso_siempre(2040),                                                                                           \
    barra_edicion, paleta_no, true, false)                                                                                                                                     \
  X(61, modo_tipo_letra, 1006, -1, cursor_fuente, clic_ninguno, "B_font", patron_clic().pon({9, 10, 11, 12, 14, 15, 16, 17, 21}, 1),                                           \
    previo_no, sin_plantilla, lados_no, ejes_no, false, true, 0, sin_paso,                                                                                                     \
    barra_edicion, paleta_no, true, false)                                                                                                                                     \
  X(62, modo_color, 1002, -1, cursor_colfor, clic_ninguno, "B_color", patron_clic().todas(1).pon({22}, 0),                                                                     \
    previo_no, sin_plantilla, lados_no, ejes_si, false, false, 0, sin_paso,                                                                                                    \
    barra_edicion, paleta_color, true, false)                                                                                                                                  \
  X(63, modo_color_relleno, 1002, -1, cursor_relleno, clic_ninguno, "B_color_relleno", patron_clic().pon({4, 5, 7, 9, 10, 11, 12, 14, 15, 16, 17, 21}, 1),                     \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 0, sin_paso,                                                                                                    \
    barra_edicion, paleta_relleno, true, false)                                                                                                                                \
  X(64, modo_color_parametrico, 1005, -1, cursor_colfor, clic_objetos, "B_color", patron_clic().todas(1).pon({22}, 0),                                                         \
    previo_no, sin_plantilla, lados_no, ejes_no, true, false, 0, paso_por_n(2041, 2042, 0, 0),                                                                                 \
    barra_edicion, paleta_color, true, false)                                                                                                                                  \
  X(65, modo_relleno_parametrico, 1005, -1, cursor_relleno, clic_objetos, "B_color_relleno", patron_clic().pon({4, 5, 7, 9, 10, 11, 12, 14, 15, 16, 17, 21}, 1),               \
    previo_no, sin_plantilla, lados_no, ejes_no, true, false, 0, paso_por_n(2041, 2042, 0, 0),                                                                                 \
    barra_edicion, paleta_relleno, true, false)                                                                                                                                \
  X(66, modo_punto_normal, 1002, -1, cursor_colfor, clic_ninguno, "B_edit_forma_punto", patron_clic().pon({0, 20}, 1),                                                         \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 1, sin_paso,                                                                                                    \
    barra_edicion, paleta_punto, true, false)                                                                                                                                  \
  X(67, modo_punto_cruz, 1002, -1, cursor_colfor, clic_ninguno, "B_edit_forma_punto", patron_clic().pon({0, 20}, 1),                                                           \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 4, sin_paso,                                                                                                    \
    barra_edicion, paleta_punto, true, false)                                                                                                                                  \
  X(68, modo_punto_grande, 1002, -1, cursor_colfor, clic_ninguno, "B_edit_forma_punto", patron_clic().pon({0, 20}, 1),                                                         \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 2, sin_paso,                                                                                                    \
    barra_edicion, paleta_punto, true, false)                                                                                                                                  \
  X(69, modo_punto_grande2, 1002, -1, cursor_colfor, clic_ninguno, "B_edit_forma_punto", patron_clic().pon({0, 20}, 1),                                                        \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 3, sin_paso,                                                                                                    \
    barra_edicion, paleta_punto, true, false)                                                                                                                                  \
  X(70, modo_linea_normal, 1002, -1, cursor_colfor, clic_ninguno, "B_edit_forma_linea", patron_clic().pon({1, 2, 3, 4, 5, 6, 8, 13, 18, 23}, 1),                               \
    previo_no, sin_plantilla, lados_no, ejes_si, false, false, 1, sin_paso,                                                                                                    \
    barra_edicion, paleta_linea, true, false)                                                                                                                                  \
  X(71, modo_linea_punteada, 1002, -1, cursor_colfor, clic_ninguno, "B_edit_forma_linea", patron_clic().pon({1, 2, 3, 4, 5, 6, 8, 13, 18, 23}, 1),                             \
    previo_no, sin_plantilla, lados_no, ejes_si, false, false, 3, sin_paso,                                                                                                    \
    barra_edicion, paleta_linea, true, false)                                                                                                                                  \
  X(72, modo_linea_punto_raya, 1002, -1, cursor_colfor, clic_ninguno, "B_edit_forma_linea", patron_clic().pon({1, 2, 3, 4, 5, 6, 8, 13, 18, 23}, 1),                           \
    previo_no, sin_plantilla, lados_no, ejes_si, false, false, 4, sin_paso,                                                                                                    \
    barra_edicion, paleta_linea, true, false)                                                                                                                                  \
  X(73, modo_linea_gruesa, 1002, -1, cursor_colfor, clic_ninguno, "B_edit_forma_linea", patron_clic().pon({1, 2, 3, 4, 5, 6, 8, 13, 18, 23}, 1),                               \
    previo_no, sin_plantilla, lados_no, ejes_si, false, false, 2, sin_paso,                                                                                                    \
    barra_edicion, paleta_linea, true, false)                                                                                                                                  \
  X(74, modo_marca_angulo_1, 1002, -1, cursor_colfor, clic_ninguno, "B_edit_forma_angulo", patron_clic().pon({7}, 1),                                                          \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 1, sin_paso,                                                                                                    \
    barra_edicion, paleta_angulo, true, false)                                                                                                                                 \
  X(75, modo_marca_angulo_2, 1002, -1, cursor_colfor, clic_ninguno, "B_edit_forma_angulo", patron_clic().pon({7}, 1),                                                          \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 2, sin_paso,                                                                                                    \
    barra_edicion, paleta_angulo, true, false)                                                                                                                                 \
  X(76, modo_marca_angulo_3, 1002, -1, cursor_colfor, clic_ninguno, "B_edit_forma_angulo", patron_clic().pon({7}, 1),                                                          \
    previo_no, sin_plantilla, lados_no, ejes_no, false, false, 3, sin_paso,                                                                                                    \
    barra_edicion, paleta_angulo, true, false)

// The value of a mode is the number in its first column, not its place in the list;
// filas_de_modos_validas makes the two agree. The codes run from 0 to 76, and the int8_t
// underneath allows up to 127.
enum modo_herramienta : int8_t {
// Takes the code and the name and drops the other columns through the ellipsis, so the enum does
// not depend on what they contain or how many there are. The comma is part of the expansion, and
// the one left after the last row is allowed in an enum.
#define ORVA_ENUM_MODO(codigo, nombre, ...) nombre = codigo,
  // The first of the two expansions of the list. The helper macro is undefined right after it, so
  // its name does not reach the files that include this header.
  ORVA_MODOS(ORVA_ENUM_MODO)
#undef ORVA_ENUM_MODO
};

// One row of ORVA_MODOS as data. It is filled by position, so the order of the fields, of the
// columns and of ORVA_FILA_MODO's list has to be changed in all three together. Neighbouring
// fields of the same type, such as the two pairs of bools, would accept swapped values without an
// error. The table is constexpr, so each field type must remain usable in constant expressions.
struct info_modo {
  // Repeats the index of the row. It is there so that the check can compare the two; once it
  // passes, tabla_herramientas[m].codigo is m for every valid m.
  int32_t codigo;
  // Made by the # operator from the enumerator's name, prefix included, as in "modo_recta".
  // Renaming the enumerator changes this string as well.
  const char* nombre;  // the mode's code name
  // Several modes may open the same page: 1002 serves hide and show as well as the plain colour,
  // point, line and angle styles, and 5002 both steps of defining a macro. The mode cannot be
  // found back from it.
  int32_t contexto_ayuda;
  // Every row from modo_tipo_letra (61) on has -1, so a reader must test for it before looking in
  // the text table. The numbers do not follow the mode codes: modo_conica has 580 and modo_vector
  // 624 among neighbours that start with 50 and 51.
  int32_t texto;  // the status text's number; -1: none
  // Being of the enum type, it does not accept a plain number in a row, only a named cursor.
  indice_cursor cursor;
  // Says which handler receives the clicks. It also decides whether previo may be other than
  // previo_no.
  grupo_clic grupo;
  // Must not be null or empty, which the check enforces. It is not unique: the five property
  // checks share B_comp_1, the three macro modes B_MacCon, and each palette its own button.
  // Looking up a mode by its button would therefore be ambiguous.
  const char* boton;  // the objectName of the tool button the change of tool presses
  // Held by value, so the row does not refer to the temporary that built it. Word 0 is a count of
  // points (3 for modo_arco), while in modo_interseccion the words of most curves are 2, which
  // lets both picks be of the same class.
  patron_clic patron;
  // A row that names a preview must be in clic_construccion, or the static_assert at the end stops
  // the build.
  previo_modo previo;
  // Its defaults mean that nothing is fixed by the row. The check tests the two kinds; the flags
  // and the mask it takes as they come.
  plantilla_modo plantilla;
  // Three-valued, so it cannot be used as a plain condition: lados_tras_primera is nonzero too and
  // would act from the first pick.
  lados_modo lados;
  // Three-valued like lados: ejes_segun_macro is nonzero as well, so the value must be compared
  // and not just tested for truth.
  ejes_modo ejes_enteros;
  // True for tools that take a number as operand: rotation, homothety, displaced point, point by
  // coordinates, the three calculator tools, table, applying a macro and the two parametric
  // colours. The angle of a rotation, for instance, can then come from an abscissa shown on the
  // drawing.
  bool valores_coordenadas;  // a coordinates element gives one of its values as a number
  bool rotulo_bajo;          // the hover label stands below the cursor
  // Its meaning depends on paleta: 2 is a large point, a thick line or the second angle mark.
  // Tools that give no style have 0, which is why the real styles start at 1.
  int8_t estilo;             // the style an edit tool gives (0: none)
  // Zero in the slot that applies means no prompt at that step, not an error.
  paso_modo paso;
  // Decides which buttons come up when the tool is left. It is separate from grupo, and both have
  // to be chosen for a new row.
  barra_modo barra;
  // Anything but paleta_no requires barra_edicion. The palette tools have -1 in texto, in keeping
  // with the common text they show.
  paleta_modo paleta;
  // True for modo_mover, for the edit bar and for tools such as modo_traza that act on an existing
  // element. The tools that build points and lines have false, so those loci do not get in the way
  // of their picks.
  bool lugares;  // the hit test offers the loci whose samples are costly or ambiguous to pick
  // Of use where a point is wanted at the crossing, as in modo_punto or modo_segmento.
  // modo_macro_aplicar is the one row with both this and lugares true; the transformations have
  // both false.
  bool cruces;   // two curves crossing under the cursor offer their crossing point
};

// One row per mode, indexed by mode code.
inline constexpr info_modo tabla_herramientas[] = {
#define ORVA_FILA_MODO(codigo, nombre, ayuda, texto, cursor, grupo, boton, patron, previo, plantilla, lados, ejes, \
                       valores, rotulo, estilo, paso, barra, paleta, lugares, cruces)                          \
  {codigo, #nombre, ayuda, texto, cursor, grupo, boton, patron, previo, plantilla, lados, ejes, valores, rotulo, estilo, paso, \
   barra, paleta, lugares, cruces},
    ORVA_MODOS(ORVA_FILA_MODO)
#undef ORVA_FILA_MODO
};
// Worked out from the table, so it follows when a row is added and no count has to be kept by
// hand. It is 77 now, with 76 as the last valid code.
constexpr int num_modos = static_cast<int>(sizeof tabla_herramientas / sizeof tabla_herramientas[0]);

// To be asked before a number from outside is used as an index or converted to modo_herramienta.
// The parameter is an int on purpose: 256 is refused here, whereas once narrowed to the enum's
// eight bits it would become 0 and pass for modo_mover.
constexpr bool modo_valido(int m) { return m >= 0 && m < num_modos; }

// Every row stands at its code and gives values its readers can use.
constexpr bool filas_de_modos_validas() {
  // Runs while compiling, from the static_assert below, and stops at the first row that breaks a
  // rule. A row is tested on its own; the one relation between rows is that each stands at its
  // code, which also excludes repeated codes.
  for (int m = 0; m < num_modos; ++m) {
    const info_modo& f = tabla_herramientas[m];
    // With codigo equal to m the table can be indexed directly by mode, and a row inserted in the
    // middle without renumbering is refused. The null test must precede *f.boton, which reads the
    // first character to exclude an empty name.
    if (f.codigo != m || !f.boton || !*f.boton) return false;
    // Only one direction is required: a construction tool may do without a preview, as modo_punto
    // does, but a preview in another group is refused.
    if (f.previo != previo_no && f.grupo != clic_construccion) return false;
    const plantilla_modo& p = f.plantilla;
    // Each kind is either -1 or accepted by tipo_valido, and the second needs the first.
    // modo_segmento passes with k_segmento and -1, sin_plantilla with both at -1, but -1 followed
    // by k_recta_por_punto would fail, since the one-point form is a variant of a two-point kind.
    if ((p.tipo != -1 && !tipo_valido(p.tipo)) || (p.tipo_un_punto != -1 && (p.tipo == -1 || !tipo_valido(p.tipo_un_punto))))
      return false;
    // The upper limit is the largest style in use, 4, for the cross and for dot and dash. A fifth
    // style would need this limit raised along with its row.
    if (f.estilo < 0 || f.estilo > 4) return false;
    // The reverse is not asked, because modo_editar and three more edit tools have no palette.
    if (f.paleta != paleta_no && f.barra != barra_edicion) return false;
    // Looks at the four slots whatever the criterion, so the unused ones must be 0 or in range as
    // well. The limits are those of the prompt slots: 2000 and 2099 pass, 2100 does not. The
    // number that polar adds is not part of what is tested here.
    for (int t : f.paso.t)
      if (t != 0 && (t < 2000 || t > 2099)) return false;
  }
  // Reached when every row has passed. The enum columns are held to their names by their types;
  // the help page, the status text and the pattern are not compared with anything here and have to
  // be checked by hand when a row is written.
  return true;
}
// Makes a bad row a compile error in each source that includes this header, with no cost when the
// program runs. The message does not say which row failed, so after an edit the first place to
// look is the row just added and the codes of those that follow it.
static_assert(filas_de_modos_validas(), "a tool mode row out of its place or with a value no reader takes");
