// A small drawing world for the drawing tests: a current document whose view
// window maps world (x, y) to pixel (x, alto - y), the two view bitmaps of
// that size with antialiasing off, and helpers to build elements and probe
// pixels.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <memory>

#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/memoria.h"
#include "platform/lienzo.h"
#include "platform/mapa_bits.h"

class DibujoFixture : public ::testing::Test {
 protected:
  static constexpr int ancho = 200;
  static constexpr int alto = 150;
  static constexpr QRgb blanco = 0xFFFFFFFF;

  // The process state is reset around every case (tests/main_pruebas.cpp).
  void SetUp() override {
    doc_ = std::make_unique<Documento_orva>();
    doc_actual = doc_.get();
    documentos[0] = doc_.get();
    doc_->ventana[0] = 0;
    doc_->ventana[1] = alto;
    doc_->ventana[2] = ancho;
    doc_->ventana[3] = 0;
    dibujo_.SetSize(ancho, alto);
    traza_.SetSize(ancho, alto);
    bitmap_dibujo = &dibujo_;
    bitmap_traza = &traza_;
    dibujo_.Canvas()->pon_suavizado(false);
    traza_.Canvas()->pon_suavizado(false);
    pon_bordes_plano();
    pon_ventana(doc_.get(), 0);
  }

  void TearDown() override {
    libera_lista_elementos(doc_->primero());
    doc_->primero() = doc_->ultimo() = nullptr;
    bitmap_dibujo = nullptr;
    bitmap_traza = nullptr;
    doc_actual = nullptr;
    documentos[0] = nullptr;
  }

  plataforma::TCanvas* lienzo() { return dibujo_.Canvas(); }
  const QImage& imagen() { return dibujo_.imagen(); }
  // Clears the drawing bitmap to white.
  void limpia() { dibujo_.imagen().fill(Qt::white); }

  bool tinta(int x, int y) {
    const QImage& im = imagen();
    if (x < 0 || y < 0 || x >= im.width() || y >= im.height()) return false;
    return im.pixel(x, y) != blanco;
  }
  int cuenta_tinta() {
    int n = 0;
    for (int y = 0; y < alto; ++y)
      for (int x = 0; x < ancho; ++x) n += tinta(x, y);
    return n;
  }
  // Every inked pixel passes the test.
  bool toda_tinta(const std::function<bool(int, int)>& f) {
    for (int y = 0; y < alto; ++y)
      for (int x = 0; x < ancho; ++x)
        if (tinta(x, y) && !f(x, y)) return false;
    return true;
  }

  // Appends an element to the current document's list.
  template <class R> R* agrega(R* e) {
    if (!doc_->primero())
      doc_->primero() = e;
    else
      doc_->ultimo()->sig = e;
    doc_->ultimo() = e;
    return e;
  }
  elem* punto_libre(double x, double y, int32_t color = 0x0000FF, int estilo = 2) {
    elem* p = agrega(nuevo_elem());
    p->tipo = k_punto_libre;
    p->x = x;
    p->y = y;
    p->color = color;
    p->estilo = estilo;
    return p;
  }
  elem* linea(int32_t tipo, double x1, double y1, double x2, double y2, int32_t color = 0, int estilo = 1) {
    elem* s = agrega(nuevo_elem());
    s->tipo = static_cast<tipo_elemento>(tipo);
    s->x = x1;
    s->y = y1;
    s->x2 = x2;
    s->y2 = y2;
    s->color = color;
    s->estilo = estilo;
    return s;
  }

  TForm1_datos datos_;
  guarda_datos_form1 instalado_{&datos_};
  std::unique_ptr<Documento_orva> doc_;
  plataforma::TBitmap dibujo_;
  plataforma::TBitmap traza_;
};
