// What the mouse points at: the proximity test of each curve class, the boxes
// of the elements shown as text, the candidates under the cursor with the
// tool's priority rules and the hover label, and the rubber-band predicate.
//
// Everything works on world points. A world distance d is near when
// d * pixeles_por_unidad < dist_deteccion (strictly); the few tests that
// measure otherwise say so.
#pragma once

#include <cstdint>

#include "drawing/estado_dibujo.h"
#include "kernel/cercania.h"
#include "kernel/elementos.h"
#include "kernel/interseccion.h"
#include "kernel/modos.h"

// --- proximity per class -----------------------------------------------------------
// The nearness rule, the line measures and the conics' test are the
// kernel's (kernel/cercania.h).

// 1 and the index of the first side near P.
int cerca_poligono(const elem* pol, int& lado, punto P);
// The axis (x first) whose line is near P, or null; records the hover fields
// of the axes element and runs the tick test.
elem* cerca_ejes(elem* e, int& hallado, punto P);
// 1 when a tick other than the origin's lies under P (select mode only);
// sets marca_bajo_cursor and valor_marca.
int cerca_marca_eje(elem* e, punto P);
// P near the circle of centre C through Q.
int cerca_circunferencia(punto P, punto C, punto Q);
// 1 and the distance of P from the arc's circle when P's direction from the
// centre falls on the arc.
int cerca_arco(const elem* arco, double& d, punto P);
// 1 and the distance of P from the mark's circle when P's direction from the
// vertex lies in the marked sector.
int toca_marca_angulo(const elem* ang, double& d, punto P);
// 1 when P is near the locus or graph, with the sample pair where the curve is
// a polyline; a locus of an object that is not stored is swept to find out.
int cerca_lugar(elem* lugar, double& d, int& i1, int& i2, punto P);

// --- boxes of texts and values --------------------------------------------------

// Box operations: top-left then bottom-right corner in world units (y up).
// They measure on the canvas of bitmap_dibujo and leave the element's font
// applied to it.
void rect_texto(const elem* e, punto& a, punto& b);
void rect_nombre(const elem* e, punto& a, punto& b);
void rect_numero(const elem* e, punto& a, punto& b);
void rect_funcion(const elem* e, punto& a, punto& b);
void rect_tabla(const elem* e, punto& a, punto& b);
void rect_ecuacion(const elem* e, punto& a, punto& b);
void rect_coordenadas(elem* e, punto& a, punto& b);
void rect_propiedad(const elem* e, punto& a, punto& b);
void rect_boton(const elem* e, punto& a, punto& b);

// P inside the box widened by one world unit on each side.
int en_texto(const elem* e, punto P);
int en_nombre(const elem* e, punto P);
int en_numero(const elem* e, punto P);
int en_funcion(const elem* e, punto P);
int en_tabla(const elem* e, punto P);
int en_ecuacion(const elem* e, punto P);
int en_coordenadas(elem* e, punto P);
int en_propiedad(const elem* e, punto P);
// Also records in the button's subtipo whether P is on the button proper.
int en_boton(elem* e, punto P);
int en_bitmap(const elem* e, punto P);

// --- elements under the cursor ----------------------------------------------------

constexpr int max_bajo_cursor = 100;

// The hover label: its text (always terminated, cut to fit), its rectangle
// on bitmap_dibujo and the same size at (0, 0) of bitmap_info; left, top,
// right, bottom in pixels.
inline auto& texto_info = dibujo_principal.texto_info;
inline auto& rect_info = dibujo_principal.rect_info;
inline auto& rect_info_copia = dibujo_principal.rect_info_copia;

// Fills out (room for max_bajo_cursor + 1) with the candidates under P for
// the class filter, null-terminated, and returns the count. It only answers:
// the hover it implies is the controller's to decide and show.
int elementos_en_punto(const int32_t* filtro, elem** out, punto P);
// The hover label, cursor shape and transient status text for the n
// candidates a hit test at P found, as the controller asks for them.
void muestra_info_cursor(int n, elem** out, punto P);
// The intersection of the first two candidates nearest P, within the pick
// distance: one of intersecciones_temp, valid until the next hit test.
elem* interseccion_en_punto(elem** candidatos, punto P);
// Takes the hover label off the drawing bitmap: the pixels it covers come
// back when the picture under it is still the one they were saved from. The
// flags stay as they are; the window repaints.
void quita_rotulo();
// Cursor shape over one element in the select mode.
void cursor_sobre_elemento(const elem* e);

// --- rubber band -----------------------------------------------------------------------

// 1 when the drawn part of e meets the band with opposite corners A and B.
int elemento_en_rectangulo(elem* e, punto A, punto B);
