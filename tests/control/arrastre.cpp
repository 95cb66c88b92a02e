// Dragging with the move tool as the controller takes it: the press, the
// moves and the release as the window hands them over (view pixels), the
// window's short delay before the first step standing in as a flag. Free
// points and what depends on them, points on objects, the plane's edge, the
// label and value-text rules, and the fallback rule of a slow drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "construccion_prueba.h"
#include "control/arrastre.h"
#include "drawing/colocacion.h"
#include "fabrica_prueba.h"
#include "kernel/expresiones.h"
#include "kernel/listas.h"
#include "kernel/pendiente.h"
#include "kernel/posiciones.h"
#include "kernel/primitivas.h"
#include "kernel/recalculo.h"

namespace {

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

// A conic through five new free points, as the conic tool makes it.
elem* conica_de(std::initializer_list<punto> ps) {
  std::vector<elem*> e;
  for (punto p : ps) e.push_back(libre_de_fabrica(p.x, p.y));
  return crea_de_fabrica(k_conica_5_puntos, nullptr, nullptr, nullptr, {e[0], e[1], e[2], e[3], e[4]});
}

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

class ArrastreRaton : public ::testing::Test {
 protected:
  construccion_prueba v;
  TForm1_datos* f = v.f;
  // The window's delay timer: started by a press that begins a drag, over
  // when the test lets it pass.
  bool en_retardo = false;

  void SetUp() override {
    ASSERT_TRUE(doc_actual);
    pon_bordes_plano();
    pon_ventana(doc_actual, 0);
    v.herramienta(modo_mover);  // the tool a window starts with
    control().ventana.retardo_arrastre = [this] { en_retardo = true; };
    control().ventana.en_retardo_arrastre = [this] { return en_retardo; };
    control().ventana.quita_retardo_arrastre = [this] { en_retardo = false; };
  }
  void TearDown() override {
    control().ventana.retardo_arrastre = nullptr;
    control().ventana.en_retardo_arrastre = nullptr;
    control().ventana.quita_retardo_arrastre = nullptr;
  }

  elem* crea(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr) {
    return crea_de_fabrica(tipo, p1, p2, p3);
  }
  elem* libre(double x, double y) { return libre_de_fabrica(x, y); }
  void recalcula() { recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0); }

  void mueve(punto W, Qt::KeyboardModifiers m = {}) {
    v.raton = a_pantalla(W);
    control().mueve(m, v.raton.x, v.raton.y);
  }
  void pulsa(punto W, Qt::MouseButton b = Qt::LeftButton) {
    v.raton = a_pantalla(W);
    control().pulsa(b, {}, v.raton.x, v.raton.y);
  }
  void suelta(punto W) {
    v.raton = a_pantalla(W);
    control().suelta({});
  }
  void espera_retardo() {
    EXPECT_TRUE(en_retardo);
    en_retardo = false;
  }
  // Hover at `desde`, press, let the delay pass, move through `pasos`, release.
  void arrastra(punto desde, std::initializer_list<punto> pasos) {
    mueve(desde);
    pulsa(desde);
    espera_retardo();
    punto ultimo = desde;
    for (punto p : pasos) mueve(ultimo = p);
    suelta(ultimo);
  }
  static punto pos(const elem* e) { return {e->x, e->y}; }
};

TEST_F(ArrastreRaton, ArrastrarUnPuntoLibreMueveSusDependientes) {
  elem* a = libre(0, 0);
  elem* b = libre(100, 0);
  elem* m = crea(k_punto_medio, a, b);
  elem* c = crea(k_circunferencia_centro_punto, a, b);
  elem* r = crea(k_recta_por_2_puntos, libre(-50, 30), libre(150, 30));
  f->modo = modo_interseccion;
  elem_nuevo->subtipo = 1;
  elem* i = crea(k_punto_interseccion, r, c);
  f->modo = modo_mover;
  recalcula();
  ASSERT_EQ(i->definido, 1);
  const punto i0 = pos(i);

  arrastra({100, 0}, {{110, 10}, {120, 40}});
  EXPECT_DOUBLE_EQ(b->x, 120);
  EXPECT_DOUBLE_EQ(b->y, 40);
  EXPECT_NEAR(m->x, 60, 1e-9);
  EXPECT_NEAR(m->y, 20, 1e-9);
  EXPECT_NEAR(c->x2, 120, 1e-9);
  EXPECT_NEAR(c->y2, 40, 1e-9);
  // The intersection stays on the line y = 30 and on the grown circle.
  ASSERT_EQ(i->definido, 1);
  EXPECT_NEAR(i->y, 30, 1e-9);
  EXPECT_NEAR(distancia({0, 0}, pos(i)), distancia({0, 0}, {120, 40}), 1e-9);
  EXPECT_GT(distancia(i0, pos(i)), 1.0);
  EXPECT_EQ(doc_actual->modificado, 1);
  EXPECT_EQ(arrastrando, 0);
  // A drag is not a click: nothing became selected.
  EXPECT_EQ(b->seleccionado, 0);
}

TEST_F(ArrastreRaton, AntesDelRetardoNadaSeMueveYUnClicSelecciona) {
  elem* a = libre(10, 10);
  recalcula();
  mueve({10, 10});
  pulsa({10, 10});
  mueve({60, 60});  // within the delay of the press
  EXPECT_DOUBLE_EQ(a->x, 10);
  suelta({60, 60});
  EXPECT_EQ(a->seleccionado, 1);
  mueve({10, 10});
  pulsa({10, 10});
  suelta({10, 10});
  EXPECT_EQ(a->seleccionado, 0);
}

TEST_F(ArrastreRaton, ConMayusculasElArrastreSeDetiene) {
  elem* a = libre(0, 0);
  recalcula();
  mueve({0, 0});
  pulsa({0, 0});
  espera_retardo();
  mueve({30, 0}, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(a->x, 0);
  mueve({40, 0});
  EXPECT_DOUBLE_EQ(a->x, 40);
  suelta({40, 0});
}

TEST_F(ArrastreRaton, UnPuntoLibreSeDetieneEnElBordeDelPlano) {
  const double h = f->tam_plano / 2;
  elem* a = libre(0, 0);
  recalcula();
  mueve({0, 0});
  pulsa({0, 0});
  espera_retardo();
  paso_arrastre({h + 500, -h - 500});
  EXPECT_DOUBLE_EQ(a->x, h);
  EXPECT_DOUBLE_EQ(a->y, -h);
  suelta({0, 0});
}

TEST_F(ArrastreRaton, UnPuntoSobreUnaCircunferenciaSigueEnElla) {
  elem* o = libre(0, 0);
  elem* q = libre(80, 0);
  elem* c = crea(k_circunferencia_centro_punto, o, q);
  elem* p = crea(k_punto_en_elemento, c);
  p->y2 = pi / 2;
  recalcula();
  ASSERT_NEAR(p->y, 80, 1e-9);
  arrastra({0, 80}, {{-20, 90}, {-100, 100}});
  EXPECT_NEAR(distancia(pos(p), {0, 0}), 80, 1e-9);
  // It sits where the cursor's direction from the centre meets the circle.
  EXPECT_NEAR(std::atan2(p->y, p->x), std::atan2(100.0, -100.0), 1e-9);
}

TEST_F(ArrastreRaton, ArrastrarUnPuntoMedioTrasladaSusPuntosLibres) {
  elem* a = libre(0, 0);
  elem* b = libre(100, 40);
  elem* m = crea(k_punto_medio, a, b);
  recalcula();
  arrastra({50, 20}, {{60, 30}, {80, 50}});
  EXPECT_NEAR(a->x, 30, 1e-9);
  EXPECT_NEAR(a->y, 30, 1e-9);
  EXPECT_NEAR(b->x, 130, 1e-9);
  EXPECT_NEAR(b->y, 70, 1e-9);
  EXPECT_NEAR(m->x, 80, 1e-9);
  EXPECT_NEAR(m->y, 50, 1e-9);
}

// A check or a proportion made by the press of its last pick hangs at the
// cursor and follows it from the first move, even while the delay of an
// earlier press still runs: a click on an element, or the first press of a
// double click on it, began a drag of its own, which the delay was for. A
// press on an element still starts the delay of the drag it begins.
TEST_F(ArrastreRaton, LaCajaQueCuelgaNoEsperaAlRetardoDeOtraPulsacion) {
  elem* P = libre(-200, -150);
  crea(k_segmento, libre(-100, 0), libre(100, 0));
  crea(k_segmento, libre(-100, 100), libre(100, 100));
  recalcula();
  for (const int modo : {int(modo_comp_paralelismo), int(modo_proporcion)}) {
    for (const bool doble : {false, true}) {
      SCOPED_TRACE(std::to_string(modo) + (doble ? " after a double click" : " after a click"));
      v.herramienta(modo_mover);
      mueve(pos(P));
      pulsa(pos(P));
      ASSERT_TRUE(en_retardo) << "the press on the point begins its drag after the delay";
      suelta(pos(P));
      if (doble) {
        control().doble_clic();
        suelta(pos(P));
      }
      ASSERT_TRUE(en_retardo);
      v.herramienta(modo);
      mueve({50, 0});
      pulsa({50, 0});
      suelta({50, 0});
      ASSERT_EQ(num_elegidos, 1);
      mueve({50, 100});
      pulsa({50, 100});
      elem* c = v.ultimo();
      ASSERT_EQ(c->tipo, modo == modo_proporcion ? k_proporcion : k_comprobador_paralelismo);
      ASSERT_EQ(f->modo, modo_mover);
      ASSERT_EQ(arrastrando, 1);
      mueve({90, 160});
      EXPECT_NEAR(c->x2, 90, 1e-9);
      EXPECT_NEAR(c->y2, 160, 1e-9);
      mueve({120, 180});
      EXPECT_NEAR(c->x2, 120, 1e-9);
      suelta({120, 180});
      EXPECT_EQ(arrastrando, 0);
      en_retardo = false;
    }
  }
}

TEST_F(ArrastreRaton, LaEtiquetaDeUnPuntoQuedaADistNombre) {
  elem* a = libre(0, 0);
  elem* n = crea(k_nombre, a);
  ASSERT_TRUE(n && n->registro == reg_nombre);
  nombre* et = como<nombre>(n);
  recalcula();
  // A press on the label itself, then a drag far away from the point.
  elem_bajo_cursor[0] = n;
  elem_bajo_cursor[1] = nullptr;
  hay_bajo_cursor = 1;
  raton_abajo[0] = a_pantalla({et->ancla_x, et->ancla_y}).x;
  raton_abajo[1] = a_pantalla({et->ancla_x, et->ancla_y}).y;
  control().empieza_arrastre();
  en_retardo = false;
  const double d0x = desp_arrastre[0], d0y = desp_arrastre[1];
  paso_arrastre({500 + d0x, d0y});
  const double dn = dist_nombre;
  EXPECT_NEAR(std::hypot(et->dx, et->dy), dn, 1e-9);
  EXPECT_GT(et->dx, 0.0);
  EXPECT_TRUE(std::isfinite(et->dx) && std::isfinite(et->dy));
  // Close to the point the label goes where it is dropped.
  paso_arrastre({d0x + 10, d0y - 5});
  EXPECT_NEAR(et->dx, 10, 1e-9);
  EXPECT_NEAR(et->dy, 5, 1e-9);
  arrastrando = 0;
}

TEST_F(ArrastreRaton, LaEtiquetaDeUnSegmentoMasAllaDelExtremoSeAnclaEnElMasCercano) {
  elem* a = libre(0, 0);
  elem* b = libre(100, 0);
  elem* s = crea(k_segmento, a, b);
  elem* n = crea(k_nombre, s);
  ASSERT_TRUE(n && n->registro == reg_nombre);
  recalcula();
  desp_arrastre[0] = desp_arrastre[1] = 0;
  mueve_nombre(n, {30, 10}, {30, 10});
  EXPECT_NEAR(n->y2, 0.3, 1e-12);
  mueve_nombre(n, {160, 10}, {160, 10});
  EXPECT_DOUBLE_EQ(n->y2, 1.0);
  mueve_nombre(n, {-40, 10}, {-40, 10});
  EXPECT_DOUBLE_EQ(n->y2, 0.0);
  // A segment whose ends coincide leaves the label as it was.
  b->x = 0;
  recalcula();
  const double dx = como<nombre>(n)->dx;
  mueve_nombre(n, {20, 20}, {20, 20});
  EXPECT_DOUBLE_EQ(como<nombre>(n)->dx, dx);
  EXPECT_TRUE(std::isfinite(n->y2));
}

TEST_F(ArrastreRaton, UnTextoDeValorLibreSigueAlCursor) {
  elem* a = libre(0, 0);
  elem* b = libre(100, 0);
  elem_nuevo->subtipo = 0;
  elem* d = crea(k_distancia_puntos, a, b);
  ASSERT_TRUE(d);
  recalcula();
  ASSERT_EQ(es_clase_texto(d), 1);
  d->subtipo2 = texto_libre;
  elem_bajo_cursor[0] = d;
  elem_bajo_cursor[1] = nullptr;
  hay_bajo_cursor = 1;
  const punto grab = {d->x2 + 3, d->y2 - 2};
  raton_abajo[0] = a_pantalla(grab).x;
  raton_abajo[1] = a_pantalla(grab).y;
  const punto W0 = a_mundo(raton_abajo[0], raton_abajo[1]);
  const punto ref = {d->x2, d->y2};
  control().empieza_arrastre();
  en_retardo = false;
  EXPECT_EQ(mueve_seleccion, 1);
  paso_arrastre({W0.x + 200, W0.y + 150});
  EXPECT_EQ(d->subtipo2, texto_libre);
  EXPECT_NEAR(d->x2, ref.x + 200, 1e-9);
  EXPECT_NEAR(d->y2, ref.y + 150, 1e-9);
  arrastrando = 0;
}

TEST_F(ArrastreRaton, UnAnguloDeBrazosNulosNoGuardaInfinitos) {
  elem* vert = libre(0, 0);
  elem* a = libre(0, 0);
  elem* c = libre(0, 0);
  elem* ang = crea(k_angulo, a, vert, c);
  ASSERT_TRUE(ang);
  const double y0 = ang->y;
  elem_bajo_cursor[0] = ang;
  elem_bajo_cursor[1] = nullptr;
  mueve_seleccion = 1;
  paso_arrastre({40, 40});
  EXPECT_DOUBLE_EQ(ang->y, y0);
}

// A point on a curve dragged along it in small steps keeps up with the mouse
// on every kind of curve a point can lie on, to within how far the mouse's
// pixel lies off the curve and the error of the curve's chords, and its
// place maps to a parameter and back to the same place.
TEST_F(ArrastreRaton, UnPuntoSobreCadaCurvaSigueAlRatonYVuelveDondeEstaba) {
  const curva_caso casos[] = {
      // The ellipse a user found the point leaving the mouse on, once round.
      {"ellipse", [] { return conica_de({{150, 0}, {-150, 0}, {0, 80}, {0, -80}, {90, 64}}); }, 0.0, 119.99,
       1200},
      {"hyperbola, one branch",
       [] { return conica_de({{100, 0}, {125, 45}, {125, -45}, {-125, 45}, {-100, 0}}); }, 24.0, 36.0, 600},
      {"parabola about its vertex",
       [] { return conica_de({{0, 0}, {100, 100}, {-100, 100}, {50, 25}, {-150, 225}}); }, 113.0, 119.99, 400},
      {"parabola's other arm", [] { return conica_de({{0, 0}, {100, 100}, {-100, 100}, {50, 25}, {-150, 225}}); },
       0.0, 7.0, 400},
      // Along the second of two crossing lines, through the crossing.
      {"two crossing lines",
       [] { return conica_de({{-100, 0}, {60, 0}, {150, 0}, {30, 60}, {-30, -60}}); }, 2.49, 2.51, 600},
      {"two parallel lines", [] { return conica_de({{-100, 0}, {0, 0}, {100, 0}, {-50, 6}, {50, 6}}); }, 2.495,
       2.505, 300},
      {"circle", [] { return crea_de_fabrica(k_circunferencia_centro_punto, libre_de_fabrica(20, 10), libre_de_fabrica(120, 10)); }, 0.0,
       2 * pi - 0.001, 500},
      {"arc",
       [] { return crea_de_fabrica(k_arco_3_puntos, libre_de_fabrica(100, 0), libre_de_fabrica(0, 100), libre_de_fabrica(-100, 0)); }, 0.0, 1.0, 400},
      {"closed locus",
       [] {
         elem* c = crea_de_fabrica(k_circunferencia_centro_punto, libre_de_fabrica(0, 0), libre_de_fabrica(100, 0));
         elem_nuevo->x = 100;
         elem_nuevo->y = 0;
         elem* P = crea_de_fabrica(k_punto_en_elemento, c);
         elem* M = crea_de_fabrica(k_punto_medio, P, libre_de_fabrica(160, 40));
         return crea_de_fabrica(k_lugar_geometrico, M, P);
       },
       0.0, 2 * pi - 0.001, 500},
      // The inverse of a point running along a segment: an arc of a circle.
      {"open locus",
       [] {
         elem* c = crea_de_fabrica(k_circunferencia_centro_punto, libre_de_fabrica(0, 0), libre_de_fabrica(100, 0));
         elem* s = crea_de_fabrica(k_segmento, libre_de_fabrica(-150, 60), libre_de_fabrica(150, 60));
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
         elem* ejes = crea_de_fabrica(k_ejes_coordenadas, libre_de_fabrica(0, -100));
         // The graph takes its range from where the axes cross the view.
         recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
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
    espera_retardo();
    double peor = 0;
    int lejos = 0;
    for (size_t i = 0; i < camino.size(); ++i) {
      mueve(camino[i]);
      const punto M = a_mundo(v.raton.x, v.raton.y);
      // The mouse's pixel lies off the curve by up to half a pixel's
      // diagonal; the point is where the curve is nearest to it.
      const double exceso = distancia(pos(p), M) - distancia(M, camino[i]) - 2 * error_cuerdas;
      peor = std::max(peor, exceso);
      if (exceso > 1e-6) ++lejos;
    }
    suelta(camino.back());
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

// The drags a busy or a slow machine gives: each one's antialiased step
// times, and the step after which it takes the quick strokes (-1: never).
TEST(ReglaArrastreRapido, SoloCaeQuienNoLlegaATreintaPasosPorSegundo) {
  struct caso {
    const char* que;
    std::vector<int> ms;
    int cae_tras;
  };
  const caso casos[] = {
      {"every step within two frames", {12, 30, 33, 16, 33}, -1},
      {"one hiccup now and then", {20, 40, 20, 50, 20, 60, 30}, -1},
      {"two slow steps in a row", {20, 40, 45, 20}, 2},
      {"slow from the first step", {40, 40}, 1},
      {"one step of more than four frames", {20, 70, 20}, 1},
      {"a first step of more than four frames", {150}, 0},
      {"just over two frames twice", {34, 34}, 1},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    int lentos = 0, cae = -1;
    for (size_t i = 0; i < c.ms.size() && cae < 0; ++i)
      if (arrastre_no_llega(std::chrono::milliseconds(c.ms[i]), lentos)) cae = static_cast<int>(i);
    EXPECT_EQ(cae, c.cae_tras);
  }
}

}  // namespace
