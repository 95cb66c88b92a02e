// The drawing layer's share of the process state: the borders of the plane
// and of the view window, the printer's canvas during a print, the quick-
// stroke flags of moving figures and the hover label. One record, one reset.
#pragma once

#include "kernel/primitivas.h"
#include "platform/lienzo.h"

constexpr int tam_texto_info = 100;

struct estado_dibujo {
  segmento bordes_plano[4] = {};
  segmento bordes_ventana[4] = {};
  plataforma::TCanvas* lienzo_impresora = nullptr;
  int animacion_en_curso = 0;
  int arrastre_rapido = 0;
  char texto_info[tam_texto_info] = {};
  int rect_info[4] = {0, 0, 0, 0};
  int rect_info_copia[4] = {0, 0, 0, 0};
  void reinicia() { *this = estado_dibujo{}; }
};
extern estado_dibujo dibujo_principal;

// The kernel's records and the drawing's.
void reinicia_estado_dibujo();
