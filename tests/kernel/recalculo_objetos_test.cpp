// Recomputation of axes, coordinates, equations, labels and pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "figura_prueba.h"
#include "kernel/memoria.h"
#include "platform/mapa_bits.h"
#include "recalculo_fixture.h"

namespace {

// Builds small figures at known pixel positions, runs a recompute pass and compares the derived
// values with hand-worked ones. The tests write straight into parents or document settings, which
// recomputes nothing by itself, so d.pasa() has to run before any derived field is read again.
// Several cases also clear definido on a parent to show that the flag reaches the elements that
// depend on it.
TEST(RecalculoEjes, EjesYUnidadPolar) {
  doc_recalculo d;
  elem* o = d.libre(10, 20);
  ejes* a = d.ejes_en(o, 40, 25);
  elem* rejilla = d.nuevo(k_cuadricula, a);
  d.pasa();
  espera_punto({a->eje_x->x2, a->eje_x->y2}, 20, 20);
  espera_punto({a->eje_y->x2, a->eje_y->y2}, 10, 30);
  EXPECT_EQ(a->unidad_y, 25);
  // Polar coordinates need one scale in both directions, so the pass replaces unidad_y, 25 until
  // now, with the x unit of 40.
  d.doc().sistema_coord = 1;
  d.pasa();
  EXPECT_EQ(a->unidad_y, 40);
  o->definido = 0;
  d.pasa();
  EXPECT_EQ(a->definido, 0);
  EXPECT_EQ(a->eje_x->definido, 0);
  EXPECT_EQ(a->eje_y->definido, 0);
  EXPECT_EQ(rejilla->definido, 0);
}

TEST(RecalculoCoordenadas, PolaresYRectangulares) {
  doc_recalculo d;
  ejes* a = d.ejes_en(d.libre(100, 100), 40, 40);
  elem* p = d.libre(100, 60);  // (0, -1) in axis units
  coordenadas* c = como<coordenadas>(d.nuevo(k_coordenadas_punto, p, a));
  // A subtipo of -100 forces polar, 100 forces rectangular and 0 follows sistema_coord. The point
  // lies one unit below the origin, so the polar angle reads -90, -100 or -pi/2 for unidad_ang 1,
  // 2 or 0.
  struct caso {
    int sistema, subtipo, unidad;
    double v1, v2;
  } casos[] = {
      {1, 0, 1, 1.0, -90.0}, {0, -100, 1, 1.0, -90.0}, {0, -100, 2, 1.0, -100.0},
      {0, -100, 0, 1.0, -pi / 2}, {1, 100, 1, 0.0, -1.0}, {0, 0, 1, 0.0, -1.0},
  };
  for (const caso& k : casos) {
    d.doc().sistema_coord = k.sistema;
    d.doc().unidad_ang = k.unidad;
    c->subtipo = k.subtipo;
    d.pasa();
    ASSERT_EQ(c->definido, 1);
    EXPECT_NEAR(c->coord_x->x, k.v1, 1e-12);
    EXPECT_NEAR(c->coord_y->x, k.v2, 1e-12);
  }
  p->definido = 0;
  d.pasa();
  EXPECT_EQ(c->coord_x->definido, 0);
  EXPECT_EQ(c->coord_y->definido, 0);
}

TEST(RecalculoEcuaciones, RectaYCircunferencia) {
  doc_recalculo d;
  ejes* a = d.ejes_en(d.libre(0, 0), 40, 40);
  elem* r = d.nuevo(k_recta_por_2_puntos, d.libre(0, 40), d.libre(80, 200));  // (0,1), (2,5)
  // The slope (5 - 1) / (2 - 0) = 2 goes to x and the intercept 1 to y, with subtipo 1. A vertical
  // line has no slope, so it gets subtipo 0 and its abscissa 120 / 40 = 3 in y.
  elem* e = d.nuevo(k_ecuacion_recta, r, a);
  elem* v = d.nuevo(k_recta_por_2_puntos, d.libre(120, 0), d.libre(120, 40));  // x = 3
  elem* ev = d.nuevo(k_ecuacion_recta, v, a);
  ejes* b = d.ejes_en(d.libre(0, 0), 40, 20);
  elem* circ = d.nuevo(k_circunferencia_centro_punto, d.libre(0, 0), d.libre(40, 0));
  // With unequal units the radius of 40 pixels measures 40 / 40 = 1 across and 40 / 20 = 2
  // upwards, so the equation is an ellipse's; with equal units it stays a circle's, subtipo 1.
  elem* ec = d.nuevo(k_ecuacion_circunferencia, circ, b);
  elem* ec2 = d.nuevo(k_ecuacion_circunferencia, circ, a);
  d.pasa();
  EXPECT_EQ(e->subtipo, 1);
  EXPECT_NEAR(e->x, 2.0, 1e-12);
  EXPECT_NEAR(e->y, 1.0, 1e-12);
  EXPECT_EQ(ev->subtipo, 0);
  EXPECT_NEAR(ev->y, 3.0, 1e-12);
  EXPECT_EQ(ec->subtipo, 0);
  EXPECT_NEAR(ec->x, 1.0, 1e-12);
  EXPECT_NEAR(ec->y, 2.0, 1e-12);
  EXPECT_EQ(ec2->subtipo, 1);
}

TEST(RecalculoEcuaciones, ConicaIndefinidaConSuConica) {
  doc_recalculo d;
  ejes* a = d.ejes_en(d.libre(0, 0), 40, 40);
  conica* k = como<conica>(d.nuevo(k_conica_5_puntos));
  const punto p[5] = {{40, 0}, {0, 40}, {-40, 0}, {0, -40}, {40, 0}};  // two equal
  for (int i = 0; i < 5; ++i) k->puntos5[i] = d.libre(p[i].x, p[i].y);
  elem* e = d.nuevo(k_ecuacion_conica, k, a);
  d.pasa();
  EXPECT_EQ(k->definido, 0);
  EXPECT_EQ(e->definido, 0);
  // 24² + 32² = 40², so the fifth point is now distinct from the others and still on their circle.
  k->puntos5[4]->x = 24, k->puntos5[4]->y = 32;
  d.pasa();
  EXPECT_EQ(k->definido, 1);
  EXPECT_EQ(e->definido, 1);
}

TEST(RecalculoNombre, AnclaSobreElElemento) {
  doc_recalculo d;
  elem* seg = d.nuevo(k_segmento, d.libre(0, 0), d.libre(100, 50));
  nombre* n = como<nombre>(d.nuevo(k_nombre, seg));
  n->y2 = 0.5;
  n->dx = 3;
  // The vertical offset is subtracted: 25 - (-10) = 35.
  n->dy = -10;
  elem* circ = d.nuevo(k_circunferencia_centro_punto, d.libre(0, 0), d.libre(10, 0));
  nombre* m = como<nombre>(d.nuevo(k_nombre, circ));
  // On a circle y2 is an angle, whereas on the segment it is a fraction of the length.
  m->y2 = pi / 2;
  d.pasa();
  EXPECT_EQ(n->definido, 1);
  EXPECT_NEAR(n->ancla_x, 53.0, 1e-12);
  EXPECT_NEAR(n->ancla_y, 35.0, 1e-12);  // above the midpoint (50, 25)
  EXPECT_NEAR(m->ancla_x, 0.0, 1e-9);
  EXPECT_NEAR(m->ancla_y, 10.0, 1e-9);
  seg->padre1->definido = 0;
  d.pasa();
  EXPECT_EQ(n->definido, 0);
}

TEST(RecalculoImagen, AnclajesYVisibilidad) {
  doc_recalculo d;
  elem* p = d.libre(100, 100);
  imagen* im = como<imagen>(d.nuevo(k_bitmap, p));
  if (!im->bitmap) im->bitmap = new plataforma::TBitmap();
  im->bitmap->SetSize(40, 20);
  // Half of 40 by 20 on each side of (100, 100) gives x from 80 to 120 and y from 110 down to 90.
  im->subtipo = 5;  // centred on the point
  d.pasa();
  espera_punto({im->x, im->y}, 80, 110);
  espera_punto({im->x2, im->y2}, 120, 90);
  im->subtipo = 0;
  p->x = 500;
  p->definido = 0;
  d.pasa();
  espera_punto({im->x, im->y}, 80, 110);  // does not follow the point
  EXPECT_EQ(im->definido, 0);             // but its visibility does
  elem* seg = d.nuevo(k_segmento, d.libre(0, 0), d.libre(30, -30));
  // Hung on a segment, the picture takes the two endpoints as its opposite corners, whatever the
  // bitmap's size.
  imagen* estirada = como<imagen>(d.nuevo(k_bitmap, seg));
  d.pasa();
  espera_punto({estirada->x, estirada->y}, 0, 0);
  espera_punto({estirada->x2, estirada->y2}, 30, -30);
}

}  // namespace
