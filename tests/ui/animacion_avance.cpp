// One animation step of each kind of animated element, on figures built
// through the factory and recomputed as the program does: the step, the
// clamps and wraps at the ends of the ranges, and where the entry turns round.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dialogs/animacion.h"
#include "kernel/constantes.h"
#include "kernel/expresiones.h"
#include "kernel/documento_prueba.h"
#include "kernel/recalculo.h"

namespace {

class AvanzaElemento : public DocumentoPrueba {
 protected:
  // The template the factory reads goes with each main window of the tests
  // before.
  void SetUp() override {
    inicia_tablas_tipo();
    DocumentoPrueba::SetUp();
  }
  void recalcula() { recalcula_lista(doc.primero(), nullptr); }
  elem* en(elem* objeto, double t) {
    elem* p = crea(k_punto_en_elemento, objeto);
    p->y2 = t;
    recalcula();
    return p;
  }
  elem* segmento(punto A, punto B) { return crea(k_segmento, punto_libre(A.x, A.y), punto_libre(B.x, B.y)); }
  // The locus of the midpoint of P and a fixed point, P running along a
  // segment 100 long.
  elem* lugar_sobre_segmento() {
    elem* P = en(segmento({0, 0}, {100, 0}), 0.5);
    elem* M = crea(k_punto_medio, P, punto_libre(0, 100));
    elem* L = crea(k_lugar_geometrico, M, P);
    recalcula();
    return L;
  }
  // A constant function in a form, as the calculator leaves it for the factory.
  elem* funcion(int forma) {
    int32_t infijo[cap_codigo + 1] = {};
    traduce_expresion("2", "", 0, infijo, forma);
    a_postfija(infijo, codigo_postfijo);
    texto_ed_expr = "2";
    tipo_funcion = forma;
    elem* f = crea(k_funcion);
    tipo_funcion = 0;
    texto_ed_expr.clear();
    return f;
  }
  elem* ejes_xy(double ux, double uy) {
    elem* e = crea(k_ejes_coordenadas, punto_libre(0, 0));
    como<ejes>(e)->unidad_x = ux;
    como<ejes>(e)->unidad_y = uy;
    recalcula();
    return e;
  }
};

// A point on an element, or a parameter: the value the step changes.
struct caso {
  const char* nombre;
  std::function<elem*(double)> figura;  // the animated element, at value v
  double v;
  int velocidad;
  int sentido;
  double esperado;
  int sentido_despues;
};

double valor(const elem* e) { return e->tipo == k_parametro ? e->x : e->y2; }

TEST_F(AvanzaElemento, CadaObjetoTieneSuPasoSusLimitesYSusRebotes) {
  auto sobre_segmento = [this](double v) { return en(segmento({0, 0}, {100, 0}), v); };
  auto sobre_recta = [this](double v) {
    // Its two points 50 units apart: the parameter counts lengths of 50.
    return en(crea(k_recta_por_2_puntos, punto_libre(10, 0), punto_libre(10, 50)), v);
  };
  auto sobre_rayo = [this](double v) {
    return en(crea(k_semirecta_por_2_puntos, punto_libre(0, 0), punto_libre(50, 0)), v);
  };
  auto sobre_triangulo = [this](double v) {
    elem* A = punto_libre(0, 0);
    elem* B = punto_libre(80, 0);
    elem* C = punto_libre(0, 60);
    return en(crea(k_poligono, nullptr, nullptr, nullptr, {A, B, C}), v);
  };
  auto sobre_circunferencia = [this](double v) {
    return en(crea(k_circunferencia_centro_punto, punto_libre(0, 0), punto_libre(0, 30)), v);
  };
  auto sobre_conica = [this](double v) {
    elem* p[5];
    const double xy[5][2] = {{100, 0}, {0, 50}, {-100, 0}, {0, -50}, {70.710678, 35.355339}};
    for (int i = 0; i < 5; ++i) p[i] = punto_libre(xy[i][0], xy[i][1]);
    return en(crea(k_conica_5_puntos, nullptr, nullptr, nullptr, {p[0], p[1], p[2], p[3], p[4]}), v);
  };
  // A half circle of radius 100: 100·pi world units long, whatever the
  // document's pixels per length unit.
  auto sobre_arco = [this](double v) {
    doc.pixeles_unidad = 40;
    return en(crea(k_arco_3_puntos, punto_libre(100, 0), punto_libre(0, 100), punto_libre(-100, 0)), v);
  };
  // A graph plotted from -2 to 3 on axes of x unit 40 and y unit 20: 200
  // world units along x for the forms in x, w and r, 100 along y for x=f(y).
  auto sobre_grafica = [this](int forma) {
    return [this, forma](double v) {
      elem* g = crea(k_representacion_funcion, funcion(forma), ejes_xy(40, 20));
      g->y = -2;
      g->x2 = 3;
      return en(g, v);
    };
  };
  // A point on a locus runs as the locus's driver does: along the segment
  // 100 long that the driver lies on, also through a locus of a locus.
  auto sobre_lugar = [this](double v) { return en(lugar_sobre_segmento(), v); };
  auto sobre_lugar_de_lugar = [this](double v) {
    elem* R = en(lugar_sobre_segmento(), 0.5);
    elem* N = crea(k_punto_medio, R, punto_libre(-50, 80));
    return en(crea(k_lugar_geometrico, N, R), v);
  };
  auto parametro_5_a_1 = [this](double v) {
    elem* e = crea(k_parametro);
    auto* p = como<parametro>(e);
    p->minimo = 5;  // the range given high to low
    p->maximo = 1;
    e->x = v;
    return e;
  };
  const double paso15 = 2.25, dos_pi = 2 * pi;
  const caso casos[] = {
      // A new entry (speed 15, backward) moves 2.25 world units per tick.
      {"segmento atras", sobre_segmento, 0.5, 15, 1, 0.5 - paso15 / 100, 1},
      {"segmento bajo 0", sobre_segmento, 0.01, 15, 1, 0.0001, 0},
      {"segmento sobre 1", sobre_segmento, 0.99, 15, 0, 0.9999, 1},
      {"segmento velocidad 0", sobre_segmento, 0.3, 0, 0, 0.3, 0},
      {"recta adelante", sobre_recta, 1.0, 100, 0, 1.0 + 100.0 / 50, 0},
      {"recta tope 999/50", sobre_recta, 19.97, 15, 0, 999.0 / 50, 1},
      {"recta tope -999/50", sobre_recta, -19.97, 15, 1, -999.0 / 50, 0},
      {"rayo no pasa de su origen", sobre_rayo, 0.01, 15, 1, 0.0, 0},
      // Past the last side the point starts the first again, same way round.
      {"poligono segundo lado", sobre_triangulo, 1.5, 15, 0, 1.5 + paso15 / 100, 0},
      {"poligono vuelta", sobre_triangulo, 2.999, 15, 0, 0.0001, 0},
      {"poligono hacia atras", sobre_triangulo, 0.001, 15, 1, 3 - 0.0001, 1},
      {"circunferencia en radianes", sobre_circunferencia, 1.0, 15, 0, 1.0 + paso15 / 30, 0},
      {"circunferencia bajo -2pi", sobre_circunferencia, -dos_pi + 0.01, 15, 1, 0.0001, 1},
      {"conica en muestras", sobre_conica, 50.0, 15, 0, 50.0 + 0.1 * paso15, 0},
      {"conica pasa de 119", sobre_conica, 118.9, 15, 0, 0.0, 0},
      {"conica bajo 0", sobre_conica, 0.1, 15, 1, 119.0, 1},
      {"parametro 5..1", parametro_5_a_1, 3.0, 15, 0, 3.0 + paso15 * 4 / 999, 0},
      {"parametro tope 5", parametro_5_a_1, 4.999, 15, 0, 5.0, 1},
      {"parametro tope 1", parametro_5_a_1, 1.001, 15, 1, 1.0, 0},
      {"parametro 5..1 desde abajo", parametro_5_a_1, 0.0, 15, 0, 1.0, 1},
      {"parametro 5..1 desde arriba", parametro_5_a_1, 6.0, 15, 1, 5.0, 0},
      {"arco atras", sobre_arco, 0.5, 15, 1, 0.5 - paso15 / (100 * pi), 1},
      {"arco sobre 1", sobre_arco, 0.999, 100, 0, 0.9999, 1},
      {"arco bajo 0", sobre_arco, 0.001, 100, 1, 0.0001, 0},
      {"grafica y=f(x)", sobre_grafica(1), 0.5, 15, 1, 0.5 - paso15 / 200, 1},
      {"grafica x=f(y) por la unidad y", sobre_grafica(2), 0.5, 15, 1, 0.5 - paso15 / 100, 1},
      {"grafica r=f(w)", sobre_grafica(3), 0.5, 15, 0, 0.5 + paso15 / 200, 0},
      {"grafica tope 1", sobre_grafica(1), 0.999, 100, 0, 1.0, 1},
      {"grafica tope 0", sobre_grafica(4), 0.001, 100, 1, 0.0, 0},
      {"lugar", sobre_lugar, 0.5, 15, 1, 0.5 - paso15 / 100, 1},
      {"lugar tope 1", sobre_lugar, 0.99, 15, 0, 0.9999, 1},
      {"lugar de un lugar", sobre_lugar_de_lugar, 0.5, 15, 1, 0.5 - paso15 / 100, 1},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    elem* e = c.figura(c.v);
    animacion a{e, 1, c.sentido, c.velocidad};
    avanza_elemento(a);
    EXPECT_NEAR(valor(e), c.esperado, 1e-9);
    EXPECT_EQ(a.sentido, c.sentido_despues);
  }
}

TEST_F(AvanzaElemento, UnaRectaPorUnPuntoGiraYSuPuntoDeDireccionQuedaA100) {
  elem* P = punto_libre(10, 20);
  for (int velocidad : {0, 10}) {
    SCOPED_TRACE(velocidad);
    elem_nuevo->x = 10;
    elem_nuevo->y = 20;
    elem_nuevo->x2 = 13;  // direction point 3 units away, at 0 radians
    elem_nuevo->y2 = 20;
    elem* r = crea(k_recta_por_punto, P);
    recalcula();
    animacion a{r, 1, 0, velocidad};
    avanza_elemento(a);
    recalcula();
    // Speed 10 gives d = 1: a turn of 0.01 radians, counter-clockwise.
    const double giro = velocidad == 10 ? 0.01 : 0.0;
    EXPECT_NEAR(r->x2, 10 + 100 * std::cos(giro), 1e-9);
    EXPECT_NEAR(r->y2, 20 + 100 * std::sin(giro), 1e-9);
    EXPECT_EQ(a.sentido, 0);
  }
}

TEST_F(AvanzaElemento, UnaCircunferenciaPorSuCentroCreceYRebotaEn0YEn999) {
  struct fila {
    double radio;
    int velocidad, sentido;
    double esperado;
    int sentido_despues;
  };
  const fila filas[] = {
      {50, 10, 0, 51, 0},     // d = 1
      {50, 10, 1, 49, 1},
      {998.5, 10, 0, 999, 1},  // clamped at 999, turns round
      {0.5, 10, 1, 0.0001, 0}, // down to 0; the kernel keeps a radius of 0.0001
  };
  elem* C = punto_libre(0, 0);
  for (const fila& f : filas) {
    SCOPED_TRACE(f.radio);
    elem_nuevo->x2 = 0;
    elem_nuevo->y2 = f.radio;
    elem* c = crea(k_circunferencia_centro, C);
    recalcula();
    animacion a{c, 1, f.sentido, f.velocidad};
    avanza_elemento(a);
    recalcula();
    EXPECT_NEAR(std::hypot(c->x2 - c->x, c->y2 - c->y), f.esperado, 1e-9);
    EXPECT_EQ(a.sentido, f.sentido_despues);
  }
}

TEST_F(AvanzaElemento, UnObjetoDeLongitudCeroNoMueveNiGira) {
  elem* A = punto_libre(5, 5);
  elem* s = crea(k_segmento, A, A);
  elem* p = crea(k_punto_en_elemento, s);
  p->y2 = 0.4;
  animacion a{p, 1, 1, 15};
  avanza_elemento(a);
  EXPECT_DOUBLE_EQ(p->y2, 0.4);
  EXPECT_EQ(a.sentido, 1);
  EXPECT_TRUE(std::isfinite(p->y2));
}

}  // namespace
