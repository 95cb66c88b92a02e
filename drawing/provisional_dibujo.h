// Stand-ins for operations other parts of the program provide and that the
// drawers call: the point and line primitives, the intersections, conic and
// graph helpers, the text and value drawers, colour by parameter, the hit
// test and two main-window services. Each is declared as its owner will
// declare it; the bodies in provisional_dibujo.cpp are minimal and go away
// when the owner's version arrives.
#pragma once

#include "kernel/elementos.h"
#include "kernel/interseccion.h"
#include "kernel/primitivas.h"

namespace plataforma {
class TCanvas;
}

// Conics, graphs and loci.
int centro_circunferencia(const double coeficientes[6], punto& centro);
int une_muestras(curva* grafica, int i);
int recorre_lugar_objeto(plataforma::TCanvas* lienzo, curva* lugar, int32_t color, double& dist, punto p,
                         int probar, int estilo);

// Texts, values and their placement.
punto punto_medio_arco(punto p, punto q, punto c);
void posicion_medida(elem* e);
void color_por_parametro(elem* e);
void dibuja_texto(plataforma::TCanvas* lienzo, elem* e, int32_t color, int32_t fondo);
void dibuja_nombre(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_medida(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_funcion(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_coordenadas(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_comprobacion(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_ecuacion(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_tabla(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_boton(plataforma::TCanvas* lienzo, elem* e, int32_t color);
void dibuja_imagen(plataforma::TCanvas* lienzo, elem* e, int32_t estilo);
void dibuja_panel_variables();

// Hit test at a world point: fills out (null-terminated) and returns the count.
int elementos_en_punto(const int32_t* filtro, elem** out, punto p);

// Main-window services: the centre of what is shown and its distance to the
// view's lower-left corner; the drawing area's origin in client pixels.
void centro_vista(plataforma::TCanvas* lienzo, punto& v, double& dv);
void origen_vista(int& x, int& y);
