// Function graphs: sampling in the four forms, the failed-sample sentinel,
// the range from the view, the break rule and the refusal of a function that
// calls itself.
#include <gtest/gtest.h>

#include <cmath>

#include "ayuda_expresiones.h"
#include "kernel/grafica.h"
#include "figura_prueba.h"
#include "recalculo_fixture.h"

namespace {

// A graph of `texto` in the given form on axes at the origin with unit 40.
struct grafica_prueba {
  doc_recalculo d;
  ejes* a;
  funcion* f;
  curva* g;
  grafica_prueba(const char* texto, int forma, double bajo, double alto, int n = 250, double ux = 40.0) {
    a = d.ejes_en(d.libre(0, 0), ux, ux);
    f = d.anade(prueba::crea_funcion(k_funcion, texto, forma, {}, {}));
    EXPECT_NE(f, nullptr) << texto;
    g = como<curva>(d.nuevo(k_representacion_funcion, f, a));
    g->dimensiona(n);
    g->n_muestras = n;
    g->y = bajo;
    g->x2 = alto;
  }
};

TEST(Grafica, UnoEntreXSeRompeEnCeroYDiezXNo) {
  // 11 samples on [-1, 1]: X = -0.2, 0, 0.2 ... the pole at 0 fails its sample.
  grafica_prueba p("1/X", 1, -1.1, 0.9, 11);
  p.d.pasa();
  ASSERT_EQ(p.g->definido, 1);
  // Samples 5 and 6 are X = -0.1 and X = 0.1, on either side of the pole.
  EXPECT_NEAR(p.g->muestras2[5].x, -0.1, 1e-12);
  EXPECT_NEAR(p.g->muestras2[6].x, 0.1, 1e-12);
  EXPECT_EQ(une_muestras(p.g, 5), 0);
  EXPECT_EQ(une_muestras(p.g, 0), 1);
  EXPECT_EQ(une_muestras(p.g, 9), 1);
  grafica_prueba q("10*X", 1, -1, 1, 11);
  q.d.pasa();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(une_muestras(q.g, i), 1) << i;
  EXPECT_EQ(une_muestras(q.g, 10), 0);  // no sample after the last
}

TEST(Grafica, MuestrasFallidasLlevanElCentinela) {
  grafica_prueba p("SQR(X)", 1, -1, 1, 21);
  p.d.pasa();
  ASSERT_EQ(p.g->definido, 1);
  punto W, F;
  EXPECT_EQ(evalua_muestra(p.g, W, F, 0.0), 0);
  EXPECT_EQ(W.y, y_muestra_fallida);
  EXPECT_EQ(F.y, y_muestra_fallida);
  EXPECT_EQ(p.g->muestras[3].y, y_muestra_fallida);
  EXPECT_EQ(p.g->muestras2[3].y, y_muestra_fallida);
  EXPECT_NE(p.g->muestras[15].y, y_muestra_fallida);
  EXPECT_EQ(evalua_muestra(p.g, W, F, 1.0), 1);
  espera_punto(W, 40.0, 40.0);
  // The parameters run from 0 to 1 in equal steps; at 0.5 the middle of the range.
  for (int i = 0; i < 21; ++i) EXPECT_NEAR(p.g->parametros[static_cast<size_t>(i)], i / 20.0, 1e-15);
  EXPECT_EQ(p.g->n_calculadas, 21);
  EXPECT_EQ(p.g->subtipo, 0);
}

TEST(Grafica, PolarEnGradosYRango) {
  grafica_prueba p("2", 3, 0, 0);
  p.d.doc().unidad_ang = 1;
  rango_visible(p.g);
  EXPECT_EQ(p.g->y, 0.0);
  EXPECT_EQ(p.g->x2, 360.0);
  p.d.pasa();
  punto W, F;
  ASSERT_EQ(evalua_muestra(p.g, W, F, 0.25), 1);  // w = 90 degrees
  espera_punto(W, 0.0, 80.0);
  p.d.doc().unidad_ang = 2;
  rango_visible(p.g);
  EXPECT_EQ(p.g->x2, 400.0);
}

TEST(Grafica, RangoDeLaVista) {
  grafica_prueba p("X", 1, 0, 0);
  p.d.pasa();
  double* v = p.d.doc().ventana;
  v[0] = -400, v[1] = 300, v[2] = 400, v[3] = -300;
  rango_visible(p.g);
  EXPECT_NEAR(p.g->y, -10.0, 1e-12);
  EXPECT_NEAR(p.g->x2, 10.0, 1e-12);
  grafica_prueba q("Y", 2, 0, 0);
  q.d.pasa();
  double* w = q.d.doc().ventana;
  w[0] = -400, w[1] = 300, w[2] = 400, w[3] = -300;
  rango_visible(q.g);
  EXPECT_NEAR(q.g->y, -7.5, 1e-12);
  EXPECT_NEAR(q.g->x2, 7.5, 1e-12);
  grafica_prueba r("R", 4, 0, 0);
  r.d.pasa();
  double* z = r.d.doc().ventana;
  z[0] = -100, z[1] = 300, z[2] = 400, z[3] = -300;
  rango_visible(r.g);
  EXPECT_EQ(r.g->y, 0.0);
  EXPECT_NEAR(r.g->x2, 10.0, 1e-12);
}

TEST(Grafica, PolarSeRompeEnSaltosDeMasDe999) {
  grafica_prueba p("2", 3, 0, pi / 2, 10);
  p.d.pasa();
  for (double salto : {999.0, 1000.0}) {
    p.g->muestras[0] = {100.0, 50.0};
    p.g->muestras[1] = {100.0 + salto, 50.0};
    EXPECT_EQ(une_muestras(p.g, 0), salto == 999.0 ? 1 : 0) << salto;
  }
}

TEST(Grafica, FuncionQueSeLlamaASiMismaSeRechaza) {
  grafica_prueba p("X", 1, -1, 1, 11);
  // F1 calls F2 and F2 calls F1: neither has a value anywhere.
  funcion* f1 = p.d.anade(prueba::crea_funcion(k_funcion, "X", 1, {}, {}));
  funcion* f2 = p.d.anade(prueba::crea_funcion(k_funcion, "F1(X)+1", 1, {}, {f1}));
  funcion* f3 = p.d.anade(prueba::crea_funcion(k_funcion, "F1(X)*2", 1, {}, {f2}));
  ASSERT_TRUE(f1 && f2 && f3);
  EXPECT_EQ(funcion_circular(f3), 0);
  f1->referencias.push_back(f2);  // close the loop behind the compiler's back
  f1->n_referencias = 1;
  EXPECT_EQ(funcion_circular(f1), 1);
  EXPECT_EQ(funcion_circular(f3), 1);
  curva* g = como<curva>(p.d.nuevo(k_representacion_funcion, f3, p.a));
  g->dimensiona(11);
  g->n_muestras = 11;
  g->y = -1, g->x2 = 1;
  p.d.pasa();
  EXPECT_EQ(g->definido, 0);
  punto W, F;
  EXPECT_EQ(evalua_muestra(g, W, F, 0.5), 0);
}

TEST(Grafica, CuentasDeMuestrasAcotadas) {
  grafica_prueba p("X", 1, -1, 1, 3);
  p.g->n_muestras = 3;  // as a damaged file might give it
  p.d.pasa();
  EXPECT_EQ(p.g->n_muestras, 10);
  EXPECT_EQ(p.g->muestras.size(), 10u);
  p.g->n_muestras = 2000000;
  p.d.pasa();
  EXPECT_EQ(p.g->n_muestras, 10000);
  EXPECT_EQ(p.g->n_calculadas, 10000);
  // A range of zero width has no samples: the graph is undefined.
  p.g->y = p.g->x2 = 1.0;
  p.d.pasa();
  EXPECT_EQ(p.g->definido, 0);
}

}  // namespace
