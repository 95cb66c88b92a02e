// A point on a curve dragged along it with the move tool, in small steps,
// through the controller as the window hands it the mouse: on every kind of
// curve a point can lie on it keeps up with the mouse, to within how far
// the mouse's pixel lies off the curve and the error of the curve's chords,
// and its place maps to a parameter and back to the same place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "construccion_prueba.h"
#include "control/arrastre.h"
#include "fabrica_prueba.h"
#include "kernel/expresiones.h"
#include "kernel/posiciones.h"
#include "kernel/recalculo.h"

namespace {

punto pos(const elem* e) { return {e->x, e->y}; }

double distancia_a_cuerda(punto P, punto A, punto B) {
  const double dx = B.x - A.x, dy = B.y - A.y, l2 = dx * dx + dy * dy;
  const double u = l2 > 0 ? std::clamp(((P.x - A.x) * dx + (P.y - A.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(A.x + u * dx - P.x, A.y + u * dy - P.y);
}

// How far a place on the curve lies from the chain of its samples, closed
// or not: what a parameter read off a chord can be off by.
double distancia_a_muestras(punto P, const std::vector<punto>& s, bool cerrada) {
  double d = 1e300;
  for (size_t i = 0; i + 1 < s.size(); ++i) d = std::min(d, distancia_a_cuerda(P, s[i], s[i + 1]));
  if (cerrada && s.size() > 1) d = std::min(d, distancia_a_cuerda(P, s.back(), s.front()));
  return d;
}

struct curva_caso {
  std::string que;
  // Builds the curve and returns it.
  std::function<elem*()> crea;
  // The stretch of the point's parameter the drag runs over.
  double t0, t1;
  int pasos;
};

class ArrastreSobreCurvas : public ::testing::Test {
 protected:
  construccion_prueba v;
  bool en_retardo = false;

  void SetUp() override {
    pon_bordes_plano();
    pon_ventana(doc_actual, 0);
    v.herramienta(modo_mover);
    control().ventana.retardo_arrastre = [this] { en_retardo = true; };
    control().ventana.en_retardo_arrastre = [this] { return en_retardo; };
    control().ventana.quita_retardo_arrastre = [this] { en_retardo = false; };
  }
  void TearDown() override {
    control().ventana.retardo_arrastre = nullptr;
    control().ventana.en_retardo_arrastre = nullptr;
    control().ventana.quita_retardo_arrastre = nullptr;
  }
  static void recalcula() { recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0); }
  static elem* libre(double x, double y) { return libre_de_fabrica(x, y); }
  static elem* conica_por(std::initializer_list<punto> ps) {
    std::vector<elem*> e;
    for (punto p : ps) e.push_back(libre(p.x, p.y));
    return crea_de_fabrica(k_conica_5_puntos, nullptr, nullptr, nullptr, {e[0], e[1], e[2], e[3], e[4]});
  }
  // The mouse at W: the pixel under it, and the world point of that pixel,
  // which is where the controller takes the mouse to be.
  punto mueve(punto W) {
    v.raton = a_pantalla(W);
    control().mueve({}, v.raton.x, v.raton.y);
    return a_mundo(v.raton.x, v.raton.y);
  }
  void pulsa(punto W) {
    v.raton = a_pantalla(W);
    control().pulsa(Qt::LeftButton, {}, v.raton.x, v.raton.y);
  }
  void suelta() { control().suelta({}); }
};

// The samples of the curve as the hit test and the position map see them.
std::vector<punto> muestras_de(const elem* c, bool& cerrada) {
  std::vector<punto> s;
  cerrada = false;
  if (clase_de(c) == clase_conica) {
    // A line pair is its two lines exactly: no chords to be off by.
    const conica* q = como<conica>(c);
    if (q->tipo_conica == 4 || q->tipo_conica == 5) return s;
    s.assign(q->muestras_conica, q->muestras_conica + muestras_por_conica);
    cerrada = q->tipo_conica != 2;
  } else if (clase_de(c) == clase_lugar_geometrico) {
    const curva* l = como<curva>(c);
    s.assign(l->muestras.begin(), l->muestras.begin() + l->n_calculadas);
    cerrada = l->subtipo == 1;
  }
  return s;
}

TEST_F(ArrastreSobreCurvas, ElPuntoSigueAlRatonYVuelveDondeEstaba) {
  const curva_caso casos[] = {
      // The ellipse a user found the point leaving the mouse on, once round.
      {"ellipse", [] { return conica_por({{150, 0}, {-150, 0}, {0, 80}, {0, -80}, {90, 64}}); }, 0.0, 119.99,
       1200},
      {"hyperbola, one branch",
       [] { return conica_por({{100, 0}, {125, 45}, {125, -45}, {-125, 45}, {-100, 0}}); }, 24.0, 36.0, 600},
      {"parabola about its vertex",
       [] { return conica_por({{0, 0}, {100, 100}, {-100, 100}, {50, 25}, {-150, 225}}); }, 113.0, 119.99, 400},
      {"parabola's other arm", [] { return conica_por({{0, 0}, {100, 100}, {-100, 100}, {50, 25}, {-150, 225}}); },
       0.0, 7.0, 400},
      // Along the second of two crossing lines, through the crossing.
      {"two crossing lines",
       [] { return conica_por({{-100, 0}, {60, 0}, {150, 0}, {30, 60}, {-30, -60}}); }, 2.49, 2.51, 600},
      {"two parallel lines", [] { return conica_por({{-100, 0}, {0, 0}, {100, 0}, {-50, 6}, {50, 6}}); }, 2.495,
       2.505, 300},
      {"circle", [] { return crea_de_fabrica(k_circunferencia_centro_punto, libre(20, 10), libre(120, 10)); }, 0.0,
       2 * pi - 0.001, 500},
      {"arc",
       [] { return crea_de_fabrica(k_arco_3_puntos, libre(100, 0), libre(0, 100), libre(-100, 0)); }, 0.0, 1.0, 400},
      {"closed locus",
       [] {
         elem* c = crea_de_fabrica(k_circunferencia_centro_punto, libre(0, 0), libre(100, 0));
         elem_nuevo->x = 100;
         elem_nuevo->y = 0;
         elem* P = crea_de_fabrica(k_punto_en_elemento, c);
         elem* M = crea_de_fabrica(k_punto_medio, P, libre(160, 40));
         return crea_de_fabrica(k_lugar_geometrico, M, P);
       },
       0.0, 2 * pi - 0.001, 500},
      // The inverse of a point running along a segment: an arc of a circle.
      {"open locus",
       [] {
         elem* c = crea_de_fabrica(k_circunferencia_centro_punto, libre(0, 0), libre(100, 0));
         elem* s = crea_de_fabrica(k_segmento, libre(-150, 60), libre(150, 60));
         elem_nuevo->x = 0;
         elem_nuevo->y = 60;
         elem* P = crea_de_fabrica(k_punto_en_elemento, s);
         elem* I = crea_de_fabrica(k_punto_inverso, c, P);
         return crea_de_fabrica(k_lugar_geometrico, I, P);
       },
       0.05, 0.95, 600},
      {"graph",
       [] {
         // The calculator's state for the function y = X * X / 4.
         int32_t infijo[cap_codigo + 1] = {};
         EXPECT_GT(traduce_expresion("X*X/4", "", 0, infijo, 1), 0);
         EXPECT_GT(a_postfija(infijo, codigo_postfijo), 0);
         texto_ed_expr = "X*X/4";
         tipo_funcion = 1;
         lista_param_calc[0] = nullptr;
         lista_func_calc[0] = nullptr;
         elem* f = crea_de_fabrica(k_funcion);
         tipo_funcion = 0;
         texto_ed_expr.clear();
         elem* ejes = crea_de_fabrica(k_ejes_coordenadas, libre(0, -100));
         recalcula();  // the graph takes its range from where the axes cross the view
         return crea_de_fabrica(k_representacion_funcion, f, ejes);
       },
       0.3, 0.7, 400},
  };
  for (const curva_caso& k : casos) {
    SCOPED_TRACE(k.que);
    libera_documentos();
    nuevo_documento(0);
    pon_ventana(doc_actual, 0);
    elem* c = k.crea();
    ASSERT_NE(c, nullptr);
    // A hidden probe on the curve gives the places the mouse goes through.
    elem* sonda = crea_de_fabrica(k_punto_en_elemento, c);
    sonda->visible = 0;
    elem* p = crea_de_fabrica(k_punto_en_elemento, c);
    recalcula();
    std::vector<punto> camino;
    for (int i = 0; i <= k.pasos; ++i) {
      sonda->y2 = k.t0 + (k.t1 - k.t0) * i / k.pasos;
      ::recalcula(sonda);
      ASSERT_EQ(sonda->definido, 1);
      camino.push_back(pos(sonda));
    }
    p->y2 = k.t0;
    recalcula();
    ASSERT_EQ(c->definido, 1);
    ASSERT_EQ(p->definido, 1);
    bool cerrada = false;
    const std::vector<punto> s = muestras_de(c, cerrada);
    double error_cuerdas = 0;
    if (!s.empty())
      for (punto X : camino) error_cuerdas = std::max(error_cuerdas, distancia_a_muestras(X, s, cerrada));

    // Pressed where the point is and dragged along the curve.
    mueve(pos(p));
    pulsa(pos(p));
    ASSERT_EQ(elem_bajo_cursor[0], p);
    ASSERT_TRUE(en_retardo);
    en_retardo = false;
    double peor = 0;
    int lejos = 0;
    for (size_t i = 0; i < camino.size(); ++i) {
      const punto M = mueve(camino[i]);
      // The mouse's pixel lies off the curve by up to half a pixel's
      // diagonal; the point is where the curve is nearest to it.
      const double exceso = distancia(pos(p), M) - distancia(M, camino[i]) - 2 * error_cuerdas;
      peor = std::max(peor, exceso);
      if (exceso > 1e-6) ++lejos;
    }
    suelta();
    EXPECT_EQ(lejos, 0) << "worst " << peor << " beyond the mouse, chord error " << error_cuerdas;

    // Where it stands maps to a parameter that brings it back there: on a
    // conic, a circle or an arc exactly; on a locus, whose parameter is read
    // off a chord and the construction run again with it, within the
    // chord's error.
    const punto antes = pos(p);
    double d = -1;
    p->y2 = parametro_en_objeto(p, d, antes);
    recalcula();
    EXPECT_LE(distancia(pos(p), antes), (clase_de(c) == clase_lugar_geometrico ? error_cuerdas : 0) + 1e-6);
  }
}

}  // namespace
