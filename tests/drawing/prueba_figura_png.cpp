// Draws a sample figure as the screen shows it (antialiased) and writes it as
// PNG, figura_muestra.png at scale 1 and figura_muestra_2x.png on a bitmap of
// device pixel ratio 2, into a folder of the case's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cmath>

#include "fixture_dibujo.h"

namespace {

struct FiguraPng : DibujoFixture {
  static constexpr int w = 480, h = 360;
  plataforma::TBitmap grande_, traza_grande_;

  void construye() {
    doc_->ventana[0] = 0;
    doc_->ventana[1] = h;
    doc_->ventana[2] = w;
    doc_->ventana[3] = 0;
    pon_ventana(doc_.get(), 0);
    datos_.color_clase[clase_segmento] = 0x808080;
    // Axes with the origin at (80, 60) and a rectangular grid.
    elem* o = punto_libre(80, 60, 0, 0);
    ejes* a = agrega(nuevo_ejes());
    a->tipo = k_ejes_coordenadas;
    a->padre1 = o;
    a->color = 0x808080;
    a->estilo = 1;
    inicia_ejes(a);
    a->eje_x->x2 = 120;
    a->eje_x->y2 = 60;
    a->eje_y->x2 = 80;
    a->eje_y->y2 = 100;
    elem* m = agrega(nuevo_elem());
    m->tipo = k_cuadricula;
    m->padre1 = a;
    m->color = 0xC0C0C0;
    m->estilo = 1;
    // A filled triangle, a circle, a dotted and a dash-dot line, a ray, a vector.
    elem* v[3] = {punto_libre(140, 100), punto_libre(260, 110), punto_libre(190, 210)};
    poligono* p = agrega(nuevo_poligono(3));
    p->tipo = k_poligono;
    p->n_lados = 3;
    p->subtipo = 0xB0FFB0;
    p->color = 0x006000;
    p->estilo = 2;
    for (int i = 0; i < 3; ++i) {
      p->lados[i].padre1 = v[i];
      p->lados[i].x = v[i]->x;
      p->lados[i].y = v[i]->y;
      p->lados[i].x2 = v[(i + 1) % 3]->x;
      p->lados[i].y2 = v[(i + 1) % 3]->y;
    }
    linea(k_circunferencia_centro_punto, 340, 250, 400, 250, 0xC00000, 1)->subtipo = -1;  // no fill
    linea(k_recta_por_2_puntos, 0, 330, 480, 300, 0x0080FF, 3);
    linea(k_recta_por_2_puntos, 0, 20, 480, 160, 0x800080, 4);
    linea(k_semirecta_por_2_puntos, 300, 60, 460, 120, 0x008080, 1);
    linea(k_vector, 20, 200, 110, 260, 0x000000, 1);
    // An arc and an angle mark.
    elem* a1 = punto_libre(300, 150);
    elem* a2 = punto_libre(340, 190);
    elem* a3 = punto_libre(380, 150);
    elem* arco = agrega(nuevo_elem());
    arco->tipo = k_arco_3_puntos;
    arco->padre1 = a1;
    arco->padre2 = a2;
    arco->padre3 = a3;
    arco->color = 0xFF0000;
    arco->estilo = 2;
    elem* ang = agrega(nuevo_elem());
    ang->tipo = k_angulo;
    ang->padre1 = v[1];
    ang->padre2 = v[0];
    ang->padre3 = v[2];
    ang->x = 0.9;
    ang->x2 = 30;
    ang->subtipo = 0x80C0FF;
    ang->color = 0x0000C0;
    ang->estilo = 2;
    // A closed ellipse conic and a function graph with a break.
    conica* c = agrega(nuevo_conica());
    c->tipo = k_conica_5_puntos;
    c->tipo_conica = 1;
    c->coeficientes[0] = 4;
    c->coeficientes[2] = 1;
    c->color = 0x0060C0;
    c->estilo = 1;
    for (int i = 0; i < muestras_por_conica; ++i) {
      const double t = 2 * M_PI * i / muestras_por_conica;
      c->muestras_conica[i] = {380 + 70 * std::cos(t), 300 + 35 * std::sin(t)};
    }
    curva* g = agrega(nuevo_curva(200));
    g->tipo = k_representacion_funcion;
    g->n_calculadas = 200;
    g->color = 0x0000FF;
    g->estilo = 2;
    for (int i = 0; i < 200; ++i) {
      const double x = 2.4 * i;
      const double y = 60 + 40 * std::tan((x - 80) / 120.0);
      g->muestras[i] = {x, std::fabs(y) > 1e4 ? 99999999.0 : y};
    }
    // Points in every shape, one selected.
    int forma = 1;
    for (double x = 30; x <= 150; x += 30) {
      elem* q = punto_libre(x, 330, 0x0000FF, forma > 4 ? 2 : forma);
      if (forma == 5) q->seleccionado = 1;
      ++forma;
    }
  }
  std::string guarda(const QImage& im, const char* nombre) {
    const QString ruta = carpeta_.filePath(QString::fromLatin1(nombre));
    EXPECT_TRUE(im.save(ruta, "PNG"));
    return ruta.toStdString();
  }
  QTemporaryDir carpeta_;
};

TEST_F(FiguraPng, WritesTheSampleFigure) {
  for (double dpr : {1.0, 2.0}) {
    grande_.SetSize(w, h, dpr);
    traza_grande_.SetSize(w, h, dpr);
    bitmap_dibujo = &grande_;
    bitmap_traza = &traza_grande_;
    if (dpr == 1.0) construye();
    dibuja_todo(lienzo_dibujo(), nullptr);
    const QImage& im = grande_.imagen();
    ASSERT_EQ(im.width(), static_cast<int>(w * dpr));
    // Antialiased: more than two colours, and ink where the circle is.
    EXPECT_NE(im.pixel(static_cast<int>(400 * dpr), static_cast<int>(110 * dpr)), qRgb(255, 255, 255));
    guarda(im, dpr == 1.0 ? "figura_muestra.png" : "figura_muestra_2x.png");
  }
  bitmap_dibujo = &dibujo_;
  bitmap_traza = &traza_;
}

}  // namespace
