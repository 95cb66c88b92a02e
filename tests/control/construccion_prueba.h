// A document and its view with no window, and helpers that click on world
// points as a user does: the hover runs the hit test at the point first
// (what the mouse move leaves behind), the controller takes the press, and
// the release finds the hover again where the mouse stands.
#pragma once

#include <cmath>
#include <vector>

#include "control/controlador.h"
#include "documents/documentos.h"
#include "drawing/deteccion.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/modos.h"
#include "elementos_prueba.h"
#include "platform/mapa_bits.h"

struct construccion_prueba : elementos_prueba {
  // The window's record, which the controller reads the tool mode from.
  TForm1_datos datos;
  guarda_datos_form1 registro{&datos};
  TForm1_datos* const f = &datos;
  plataforma::TBitmap dibujo, traza, info;
  // The last mouse position over the drawing area, in its pixels.
  punto_pantalla raton;

  construccion_prueba() {
    for (plataforma::TBitmap* b : {&dibujo, &traza}) b->SetSize(ancho_pantalla() + 1, alto_pantalla() + 1);
    bitmap_dibujo = &dibujo;
    bitmap_traza = &traza;
    bitmap_info = &info;
    ganchos.prepara_paso = [] { control().prepara_paso(); };
    ganchos.raton_cliente = [this](int& x, int& y) {
      x = raton.x;
      y = raton.y;
      return true;
    };
    nuevo_documento(0);
  }
  ~construccion_prueba() {
    libera_documentos();
    ganchos.prepara_paso = nullptr;
    ganchos.raton_cliente = nullptr;
    bitmap_dibujo = bitmap_traza = bitmap_info = nullptr;
  }
  construccion_prueba(const construccion_prueba&) = delete;
  construccion_prueba& operator=(const construccion_prueba&) = delete;

  // The hover at w, as the mouse move would leave it.
  void apunta(punto w) {
    raton = a_pantalla(w);
    num_bajo_cursor = control().bajo_cursor_en(a_mundo(raton.x, raton.y));
  }
  // The press at the mouse, then the release's new hover.
  void pulsa(Qt::MouseButton b) {
    control().pulsa(b, Qt::NoModifier, raton.x, raton.y);
    control().refresca_bajo_cursor();
  }
  // A left click at w with the hover of w.
  void clic(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
    apunta({x, y});
    pulsa(b);
  }
  // A left click at w with e alone under the cursor (for elements shown as
  // text, whose boxes depend on the fonts).
  void clic_sobre(elem* e, double x = 300, double y = -250) {
    raton = a_pantalla({x, y});
    elem_bajo_cursor[0] = e;
    elem_bajo_cursor[1] = nullptr;
    num_bajo_cursor = 1;
    hay_bajo_cursor = 1;
    varios_bajo_cursor = 0;
    control().pulsa(Qt::LeftButton, Qt::NoModifier, raton.x, raton.y);
  }
  void herramienta(int m) { control().cambia_modo(m); }
};
