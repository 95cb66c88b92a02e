// The drawing world of fixture_dibujo.h plus what the hit test reads and
// writes: the tool mode, the picked elements, the hover state and its
// bitmap, and window hooks that record the status text and the cursor.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "drawing/deteccion.h"
#include "drawing/filtros.h"
#include "fixture_dibujo.h"
#include "kernel/memoria.h"

class DeteccionFixture : public DibujoFixture {
 protected:
  void SetUp() override {
    DibujoFixture::SetUp();
    lista_excluidos[0] = nullptr;
    num_elegidos = 0;
    hay_bajo_cursor = varios_bajo_cursor = 0;
    elem_senalado = nullptr;
    dist_deteccion = 8;
    datos_.modo = modo_mover;
    info_ = plataforma::TBitmap();
    bitmap_info = &info_;
    cursor_ = 0;
    estados_.clear();
    ganchos.pon_estado = [this](const std::string& t, int f) { estados_.push_back(f ? "[ " + t + " ]" : t); };
    ganchos.pon_cursor = [this](int n) { cursor_ = n; };
    ganchos.cursor_actual = [this] { return cursor_; };
    ganchos.cursor_modo = [this] { cursor_ = datos_.modo == modo_mover ? cursor_selec : 0; };
    limpia();
  }

  void TearDown() override {
    ganchos.pon_estado = nullptr;
    ganchos.pon_cursor = nullptr;
    ganchos.cursor_actual = nullptr;
    ganchos.cursor_modo = nullptr;
    bitmap_info = nullptr;
    lista_excluidos[0] = nullptr;
    hay_bajo_cursor = varios_bajo_cursor = 0;
    elem_senalado = nullptr;
    DibujoFixture::TearDown();
  }

  // The hit test with the filter of an expected class, as the tools build it.
  std::vector<elem*> bajo(punto P, int categoria = clase_punto) {
    int32_t filtro[num_clases];
    filtro_categoria(categoria, filtro);
    return bajo_filtro(P, filtro);
  }
  std::vector<elem*> bajo_filtro(punto P, const int32_t* filtro) {
    elem* out[max_bajo_cursor + 1];
    // The hit test, and its answer shown as the controller shows the hover.
    const int n = elementos_en_punto(filtro, out, P);
    EXPECT_EQ(out[n], nullptr);
    muestra_info_cursor(n, out, P);
    return std::vector<elem*>(out, out + n);
  }
  static void todas_las_clases(int32_t (&f)[num_clases]) {
    for (int32_t& x : f) x = 1;
  }

  elem* de_tipo(int32_t tipo, double x, double y) {
    elem* p = punto_libre(x, y);
    p->tipo = static_cast<tipo_elemento>(tipo);
    return p;
  }
  elem* segmento(elem* a, elem* b) {
    elem* s = linea(k_segmento, a->x, a->y, b->x, b->y);
    s->padre1 = a;
    s->padre2 = b;
    return s;
  }
  elem* circulo(double cx, double cy, double r) { return linea(k_circunferencia_centro, cx, cy, cx + r, cy); }

  // Axes through the origin point O with both units u; axis points one unit
  // out along each axis.
  ejes* ejes_en(elem* O, double u) {
    ejes* a = agrega(nuevo_ejes());
    a->tipo = k_ejes_coordenadas;
    a->padre1 = O;
    a->unidad_x = a->unidad_y = u;
    a->x = O->x;
    a->y = O->y;
    a->eje_x->tipo = k_eje_x;
    a->eje_x->padre2 = a;
    a->eje_x->x = O->x;
    a->eje_x->y = O->y;
    a->eje_x->x2 = O->x + u;
    a->eje_x->y2 = O->y;
    a->eje_y->tipo = k_eje_y;
    a->eje_y->padre2 = a;
    a->eje_y->x = O->x;
    a->eje_y->y = O->y;
    a->eje_y->x2 = O->x;
    a->eje_y->y2 = O->y + u;
    return a;
  }

  // A number with the given value text anchor and font.
  elem* numero(double x2, double y2, double valor) {
    elem* n = agrega(nuevo_elem());
    n->tipo = k_distancia_puntos;
    n->x = valor;
    n->subtipo = con_valor;
    n->x2 = x2;
    n->y2 = y2;
    n->decimales = 2;
    n->fuente = new tFont{"Arial", 0, 10, 0, 0, 0, 0};
    return n;
  }

  static void pon_ranura(char* ranura, size_t tam, const char* t) {
    std::strncpy(ranura, t, tam - 1);
    ranura[tam - 1] = '\0';
  }

  plataforma::TBitmap info_;
  int cursor_ = 0;
  std::vector<std::string> estados_;
};
