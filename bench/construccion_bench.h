// Building the benchmark figures through the factory, as the tools do: the
// template record takes the kind and the parents, crea_elemento the rest.
#pragma once

#include <QApplication>
#include <cmath>
#include <cstdint>
#include <string>

#include "documents/ajustes.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/memoria.h"
#include "kernel/recalculo.h"
#include "platform/mapa_bits.h"

inline elem* crea(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr) {
  elem_nuevo->tipo = static_cast<tipo_elemento>(tipo);
  elem_nuevo->padre1 = p1;
  elem_nuevo->padre2 = p2;
  elem_nuevo->padre3 = nullptr;
  return crea_elemento(elem_nuevo);
}

inline elem* libre(double x, double y) {
  elem_nuevo->x = x;
  elem_nuevo->y = y;
  return crea(k_punto_libre);
}

// The benchmarks' drawing surface: a 1920 x 1080 view of a 4,000-unit plane
// at one pixel a unit, drawn into the two given bitmaps.
constexpr int ancho_vista = 1920, alto_vista = 1080;
inline void prepara_vista(Documento_orva& doc, plataforma::TBitmap& dibujo, plataforma::TBitmap& traza) {
  doc.ventana[0] = 0;
  doc.ventana[1] = alto_vista;
  doc.ventana[2] = ancho_vista;
  doc.ventana[3] = 0;
  doc_actual = &doc;
  datos_form1->tam_plano = 4000;
  pon_bordes_plano();
  pon_ventana(&doc, 0);
  dibujo.SetSize(ancho_vista, alto_vista);
  traza.SetSize(ancho_vista, alto_vista);
  bitmap_dibujo = &dibujo;
  bitmap_traza = &traza;
}

// A benchmark's document on that surface, made current; at the end its
// elements are freed and nothing names it any more. With opciones_nuevas the
// options are those a new user gets.
struct documento_bench {
  Documento_orva doc;
  plataforma::TBitmap dibujo, traza;
  explicit documento_bench(bool opciones_nuevas) {
    inicia_tablas_tipo();
    if (opciones_nuevas) opciones_por_defecto(1);
    prepara_vista(doc, dibujo, traza);
  }
  ~documento_bench() {
    libera_lista_elementos(doc.primero());
    bitmap_dibujo = bitmap_traza = nullptr;
    doc_actual = nullptr;
  }
  documento_bench(const documento_bench&) = delete;
  documento_bench& operator=(const documento_bench&) = delete;
};

// The drag figure's body: n fixed anchors A about the view's centre and, for
// each, the segment PA from the driver P, its midpoint M, the circle of
// centre M through A and the line MA.
inline void anade_anclas(elem* motor, int n) {
  for (int i = 0; i < n; ++i) {
    const double a = i * 0.00314159 * 2, r = 100 + (i % 50) * 8;
    elem* A = libre(ancho_vista / 2.0 + r * std::cos(a), alto_vista / 2.0 + r * std::sin(a));
    crea(k_segmento, motor, A);
    elem* M = crea(k_punto_medio, motor, A);
    crea(k_circunferencia_centro_punto, M, A);
    crea(k_recta_por_2_puntos, M, A);
  }
}

// The construction-list figure in the current document: a driver point at
// the origin and 2,000 anchors A on a circle of 300 about it, each named
// when con_nombres, with the segment from the driver, its midpoint M, the
// circle of centre M through A and the line MA; recomputed.
inline void figura_de_lista(bool con_nombres) {
  elem_nuevo->x = 0;
  elem_nuevo->y = 0;
  elem* motor = crea(k_punto_libre);
  for (int i = 0; i < 2000; ++i) {
    elem_nuevo->x = 300 * std::cos(i * 0.01);
    elem_nuevo->y = 300 * std::sin(i * 0.01);
    elem* A = crea(k_punto_libre);
    if (con_nombres) como<nombre>(crea(k_nombre, A))->texto_nombre = "A" + std::to_string(i);
    crea(k_segmento, motor, A);
    elem* M = crea(k_punto_medio, motor, A);
    crea(k_circunferencia_centro_punto, M, A);
    crea(k_recta_por_2_puntos, M, A);
  }
  recalcula_lista(doc_actual->primero(), nullptr);
}

// The entry point makes a widget application for the whole run; a benchmark
// that needs windows skips itself without one.
inline bool hay_aplicacion_de_ventanas() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}
