// Boxes of texts and values, and the rubber band.
#include <cmath>

#include "fixture_deteccion.h"

namespace {

class Cajas : public DeteccionFixture {
 protected:
  int ancho(const std::string& t, int tam = 10) {
    plataforma::TCanvas* l = lienzo();
    l->Font.Name = "Arial";
    l->Font.Size = tam;
    return l->TextWidth(t);
  }
};

TEST_F(Cajas, CajaDeNumeroConSuMargenDeUnaUnidad) {
  elem* n = numero(50, 100, 3.25);
  punto a, b;
  rect_numero(n, a, b);
  // No dimension: the value and one blank. Arial 10 points is 13 pixels.
  EXPECT_EQ(a.x, 50);
  EXPECT_EQ(a.y, 100);
  EXPECT_EQ(b.x, 50 + ancho("3.25 "));
  EXPECT_EQ(b.y, 100 - 13 - 4);
  EXPECT_GT(ancho("3.25 "), ancho("3.25"));
  EXPECT_EQ(en_numero(n, {49.001, 90}), 1);
  EXPECT_EQ(en_numero(n, {49.0, 90}), 0);
  EXPECT_EQ(en_numero(n, {60, 100.999}), 1);
  EXPECT_EQ(en_numero(n, {60, 101}), 0);
  // Without a value: text 1092 after the name label's text.
  pon_ranura(datos_.mensajes[92], tam_mensaje, "no existente");
  nombre* et = agrega(nuevo_nombre());
  et->tipo = k_nombre;
  et->texto_nombre = "d = ";
  n->etiqueta = et;
  n->subtipo = sin_valor;
  rect_numero(n, a, b);
  EXPECT_EQ(b.x, 50 + ancho("d = no existente"));
}

TEST_F(Cajas, NumeroQueDependeDeLoQueEditaLaCalculadoraNoSeToca) {
  elem* n = numero(50, 100, 1);
  elem* editado = numero(0, 0, 2);
  ventanas.calculadora_visible = 1;
  elemento_editado = editado;
  n->marca = 1;
  EXPECT_EQ(en_numero(n, {55, 95}), 0);
  n->marca = 0;
  EXPECT_EQ(en_numero(n, {55, 95}), 1);
  // A new calculation (nothing re-edited) blocks nothing.
  n->marca = 1;
  elemento_editado = nullptr;
  EXPECT_EQ(en_numero(n, {55, 95}), 1);
  ventanas.calculadora_visible = 0;
}

TEST_F(Cajas, BotonSeTocaTresUnidadesFueraPeroSoloSePulsaDentro) {
  boton* b = agrega(nuevo_boton(0));
  b->tipo = k_boton_movimiento;
  b->x2 = 50;
  b->y2 = 100;
  b->fuente = new tFont{"Arial", 0, 10, 0, 0, 0, 0};
  b->rotulo = "Mover   ";
  punto a, z;
  rect_boton(b, a, z);
  EXPECT_EQ(z.x, 50 + ancho(" Mover "));
  const double derecha = z.x;
  EXPECT_EQ(en_boton(b, {derecha + 0.5, 95}), 1);
  EXPECT_EQ(b->subtipo, 1);
  EXPECT_EQ(en_boton(b, {derecha + 3.5, 95}), 1);
  EXPECT_EQ(b->subtipo, 0);
  EXPECT_EQ(en_boton(b, {derecha + 4.0, 95}), 0);
  b->rotulo = "";
  rect_boton(b, a, z);
  EXPECT_EQ(z.x, 50 + ancho("  "));
}

TEST_F(Cajas, TablaTraspuestaYBitmapEnCualquierOrden) {
  tabla* t = agrega(nuevo_tabla(3));
  t->tipo = k_tabla;
  t->n_columnas = 3;
  t->n_filas = 5;
  t->x = 40;  // cell width
  t->y = 15;  // row height
  t->x2 = 10;
  t->y2 = 140;
  punto a, b;
  rect_tabla(t, a, b);
  EXPECT_EQ(b.x, 10 + 3 * 40);
  EXPECT_EQ(b.y, 140 - 5 * 15);
  t->subtipo = sin_valor;
  rect_tabla(t, a, b);
  EXPECT_EQ(b.x, 10 + 5 * 40);
  EXPECT_EQ(b.y, 140 - 3 * 15);

  elem* im = linea(k_bitmap, 80, 20, 30, 60);
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    EXPECT_EQ(en_bitmap(im, {50, 40}), 1);
    EXPECT_EQ(en_bitmap(im, {29.5, 40}), 1);
    EXPECT_EQ(en_bitmap(im, {29, 40}), 0);
    std::swap(im->x, im->x2);
  }
}

class Banda : public Cajas {
 protected:
  // The main window passes the bottom-right and the top-left corners.
  int en(elem* e, punto tl, punto br) { return elemento_en_rectangulo(e, br, tl); }
};

TEST_F(Banda, SeleccionaLoQueLaBandaToca) {
  elem* c = circulo(100, 75, 50);
  EXPECT_EQ(en(c, {80, 90}, {120, 60}), 0);   // inside, touching nothing
  EXPECT_EQ(en(c, {40, 140}, {160, 10}), 1);  // holds it all
  EXPECT_EQ(en(c, {140, 90}, {160, 60}), 1);  // across its outline

  elem* p = punto_libre(20, 20);
  elem* q = punto_libre(180, 20);
  elem* s = segmento(p, q);
  EXPECT_EQ(en(s, {90, 30}, {110, 10}), 1);  // both ends outside, crossing
  EXPECT_EQ(en(s, {90, 50}, {110, 30}), 0);

  // A point on the edge or less than one unit outside, yes; one unit out, no.
  EXPECT_EQ(en(p, {20, 30}, {30, 20}), 1);
  EXPECT_EQ(en(p, {20.9, 30}, {30, 20.5}), 1);
  EXPECT_EQ(en(p, {21, 30}, {30, 20}), 0);
}

TEST_F(Banda, PoligonoYAnguloSoloPorLoDibujado) {
  elem* v[3] = {punto_libre(0, 0), punto_libre(150, 0), punto_libre(75, 140)};
  poligono* pol = agrega(nuevo_poligono(3));
  pol->tipo = k_poligono;
  pol->n_lados = 3;
  for (int i = 0; i < 3; ++i) {
    elem& l = pol->lados[static_cast<size_t>(i)];
    l.x = v[i]->x;
    l.y = v[i]->y;
    l.x2 = v[(i + 1) % 3]->x;
    l.y2 = v[(i + 1) % 3]->y;
  }
  EXPECT_EQ(en(pol, {60, 50}, {90, 20}), 0);
  EXPECT_EQ(en(pol, {60, 10}, {90, -10}), 1);

  // An angle at the origin between +x and +y, mark radius 20.
  elem* a1 = punto_libre(100, 0);
  elem* vx = punto_libre(0, 0);
  elem* a3 = punto_libre(0, 100);
  elem* ang = linea(k_angulo, pi / 2, valor_indefinido, 20, valor_indefinido);
  ang->padre1 = a1;
  ang->padre2 = vx;
  ang->padre3 = a3;
  EXPECT_EQ(en(ang, {60, 10}, {80, -10}), 0);  // across an arm, far from the mark
  EXPECT_EQ(en(ang, {10, 30}, {30, 10}), 1);   // over the mark's arc
  EXPECT_EQ(en(ang, {-5, 25}, {5, 15}), 1);    // around its end on the +y arm
}

TEST_F(Banda, LugaresEtiquetasEIntersecciones) {
  elem* motor = punto_libre(0, 0);
  elem* trazado = punto_libre(0, 0);
  elem* recta = linea(k_recta_por_2_puntos, 0, 0, 1, 1);
  curva* c = agrega(nuevo_curva(3));
  c->tipo = k_lugar_geometrico;
  c->padre2 = motor;
  c->n_calculadas = 3;
  c->muestras = {{0, 50}, {100, 50}, {400, 50}};
  c->estados = {0, 0, 0};
  c->padre1 = trazado;
  EXPECT_EQ(en(c, {40, 60}, {60, 40}), 1);
  // The chord 100 -> 400 is 300 long: not counted.
  EXPECT_EQ(en(c, {240, 60}, {260, 40}), 0);
  // An envelope of lines is never taken by a band.
  c->padre1 = recta;
  EXPECT_EQ(en(c, {40, 60}, {60, 40}), 0);

  nombre* n = agrega(nuevo_nombre());
  n->tipo = k_nombre;
  n->texto_nombre = "A";
  n->fuente = new tFont{"Arial", 0, 10, 0, 0, 0, 0};
  n->ancla_x = 50;
  n->ancla_y = 50;
  n->subtipo = 1;
  EXPECT_EQ(en(n, {45, 55}, {55, 45}), 1);
  n->subtipo = 0;
  EXPECT_EQ(en(n, {45, 55}, {55, 45}), 0);

  elem* x = linea(k_interseccion, 50, 50, 50, 50);
  EXPECT_EQ(en(x, {0, 100}, {100, 0}), 0);
}

TEST_F(Banda, EjesConicaYBitmap) {
  elem* O = punto_libre(20, 40);
  ejes* a = ejes_en(O, 40);
  EXPECT_EQ(en(a, {100, 50}, {110, 30}), 1);  // across the x axis
  EXPECT_EQ(en(a, {100, 100}, {110, 60}), 0);

  conica* q = agrega(nuevo_conica());
  q->tipo = k_conica_5_puntos;
  // The circle x^2 + y^2 = 2500 as c0 y^2 + c1 xy + c2 x^2 + c3 y + c4 x + c5.
  const double coef[6] = {1, 0, 1, 0, 0, -2500};
  std::copy(coef, coef + 6, q->coeficientes);
  EXPECT_EQ(en(q, {40, 10}, {60, -10}), 1);
  EXPECT_EQ(en(q, {-10, 10}, {10, -10}), 0);
  elem* pt = punto_libre(0, 0);
  q->puntos5[0] = pt;
  EXPECT_EQ(en(q, {-10, 10}, {10, -10}), 1);

  elem* im = linea(k_bitmap, 80, 20, 30, 60);
  EXPECT_EQ(en(im, {70, 30}, {120, 10}), 1);
  EXPECT_EQ(en(im, {90, 30}, {120, 10}), 0);
}

}  // namespace
