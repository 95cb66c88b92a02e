// Loci: the sweep over each kind of object, the sample layout, undefined
// steps, the grid walk, the validity test, positions on a locus, the drag
// rule of envelopes, and the driver put back bit for bit by every sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "figura_prueba.h"
#include "kernel/estado.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/memoria.h"
#include "recalculo_fixture.h"

namespace {

// Sizes the sample arrays with dimensiona and records the same n in n_muestras, so the count and
// the storage agree from the start. Nothing is swept yet: the samples are filled by the next
// d.pasa(), which may also clamp n.
curva* lugar_de(doc_recalculo& d, elem* trazado, elem* motor, int n) {
  curva* l = como<curva>(d.nuevo(k_lugar_geometrico, trazado, motor));
  l->dimensiona(n);
  l->n_muestras = n;
  return l;
}

// The position goes in y2 and its scale depends on the object: a fraction of the length on a
// segment, radians on a circle. On a line through two points it counts multiples of the distance
// between them.
elem* punto_en(doc_recalculo& d, elem* objeto, double t) {
  elem* p = d.nuevo(k_punto_en_elemento, objeto);
  p->y2 = t;
  return p;
}

// Stricter than ==, which takes 0.0 and -0.0 as equal; here one differing bit is enough to fail.
bool mismos_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Lugar, PuntoMedioSobreUnSegmento) {
  doc_recalculo d;
  elem* fijo = d.libre(0, 0);
  elem* seg = d.nuevo(k_segmento, d.libre(100, 0), d.libre(100, 200));
  elem* motor = punto_en(d, seg, 0.3);
  elem* medio = d.nuevo(k_punto_medio, fijo, motor);
  curva* l = lugar_de(d, medio, motor, 50);
  d.pasa();
  ASSERT_EQ(l->definido, 1);
  EXPECT_EQ(l->n_calculadas, 50);
  // A segment sweep leaves 0 here, where the circle sweeps below expect 1.
  EXPECT_EQ(l->subtipo, 0);
  // Both ends of the segment are sampled, so 50 samples make 49 steps. The driver is at (100, 200
  // i / 49) and its midpoint with the origin has half of each coordinate.
  for (int i = 0; i < 50; ++i) {
    const size_t k = static_cast<size_t>(i);
    EXPECT_NEAR(l->parametros[k], i / 49.0, 1e-12) << i;
    espera_punto(l->muestras[k], 50.0, 100.0 * i / 49.0, 1e-9);
    // A defined step stores the colour of the traced element as its state; an undefined one stores
    // muestra_indefinida.
    EXPECT_EQ(l->estados[k], medio->color);
  }
  EXPECT_NEAR(l->parametros[49], 1.0, 1e-15);
  // The driver and the traced point are back where they were.
  EXPECT_EQ(motor->y2, 0.3);
  // At 0.3 the driver is at (100, 60), halfway to the origin is (50, 30).
  espera_punto({medio->x, medio->y}, 50.0, 30.0);
}

// The driver runs on the circle of centre (100, 0) and radius 80. Halving towards the origin gives
// centre (50, 0) and radius 40.
TEST(Lugar, PuntoMedioSobreUnaCircunferenciaEsLaDeMitadDeRadio) {
  doc_recalculo d;
  elem* fijo = d.libre(0, 0);
  elem* circ = d.nuevo(k_circunferencia_centro_punto, d.libre(100, 0), d.libre(180, 0));
  elem* motor = punto_en(d, circ, 1.0);
  elem* medio = d.nuevo(k_punto_medio, fijo, motor);
  curva* l = lugar_de(d, medio, motor, 50);
  d.pasa();
  ASSERT_EQ(l->n_calculadas, 50);
  EXPECT_EQ(l->subtipo, 1);
  for (int i = 0; i < 50; ++i) {
    const size_t k = static_cast<size_t>(i);
    // The turn is divided by 50, not by 49 as on the segment, because the sample after the last
    // would coincide with the first.
    EXPECT_NEAR(l->parametros[k], i * 2 * pi / 50, 1e-12);
    EXPECT_NEAR(distancia(l->muestras[k], {50, 0}), 40.0, 1e-9) << i;
  }
  // The last angle is 49/50 of a turn, about 0.126 short of 2 pi, so the starting point is not
  // sampled twice.
  EXPECT_LT(l->parametros[49], 2 * pi - 0.1);
}

// The 50 samples are spaced T / 50 apart. Lines start at -T / 2 and the half-line at 0, so the far
// end is never reached: with T = 100 the samples run -50, -48, ..., 48.
TEST(Lugar, PasosSobreRectasYSemirrectas) {
  doc_recalculo d;
  elem* A = d.libre(0, 0);
  elem* r5 = d.nuevo(k_recta_por_punto, A);
  // The direction has length 1, so the parameter is a plain distance and T stays 3000: steps of 60
  // from -1500 to 1440.
  r5->x2 = 1, r5->y2 = 0;
  elem* r6 = d.nuevo(k_recta_por_2_puntos, A, d.libre(30, 0));
  elem* s8 = d.nuevo(k_semirecta_por_2_puntos, A, d.libre(0, 10));
  struct caso {
    elem* objeto;
    double primero, segundo, ultimo;
  } casos[] = {
      {r5, -1500, -1440, 1440},
      {r6, -50, -48, 48},  // T = 3000/30 = 100
      {s8, 0, 3, 147},     // T = 1500/10 = 150
  };
  for (const caso& c : casos) {
    elem* m = punto_en(d, c.objeto, 0.0);
    curva* l = lugar_de(d, d.nuevo(k_punto_medio, A, m), m, 50);
    d.pasa();
    ASSERT_EQ(l->n_calculadas, 50);
    EXPECT_NEAR(l->parametros[0], c.primero, 1e-9);
    EXPECT_NEAR(l->parametros[1], c.segundo, 1e-9);
    EXPECT_NEAR(l->parametros[49], c.ultimo, 1e-9);
  }
}

// A point and a line that exist only while the driver is within 50 of a line.
struct corte_variable {
  doc_recalculo d;
  elem* motor;
  elem* corte;
  elem* perpendicular;
  // The driver at parameter t is at (0, -100 + 200 t) and carries a circle of radius 50, the
  // distance between the two last points given. The circle meets the x axis only when the driver
  // is near enough to it. At the initial 0.5 the driver is at the origin and both traced elements
  // exist.
  corte_variable() {
    elem* seg = d.nuevo(k_segmento, d.libre(0, -100), d.libre(0, 100));
    motor = punto_en(d, seg, 0.5);
    elem* circ = d.nuevo(k_circunferencia_radio_centro, motor, d.libre(0, 0), d.libre(50, 0));
    elem* eje = d.nuevo(k_recta_por_2_puntos, d.libre(-10, 0), d.libre(10, 0));
    corte = d.corte(circ, eje, 0);
    perpendicular = d.nuevo(k_recta_perpendicular, eje, corte);
  }
};

// Point loci and line loci treat an undefined step differently: the first keeps a marked slot for
// it, the second stores nothing, so its samples stay contiguous.
TEST(Lugar, PasosIndefinidos) {
  corte_variable f;
  curva* puntos = lugar_de(f.d, f.corte, f.motor, 41);
  curva* rectas = lugar_de(f.d, f.perpendicular, f.motor, 41);
  f.d.pasa();
  // Driver at y = -100 + 5i: the crossing exists for |y| < 50, i = 11..29.
  EXPECT_EQ(puntos->n_calculadas, 41);
  int indefinidas = 0;
  for (int i = 0; i < 41; ++i) {
    const bool fuera = std::fabs(-100.0 + 5.0 * i) > 50.0;
    if (puntos->estados[static_cast<size_t>(i)] == muestra_indefinida) {
      ++indefinidas;
      EXPECT_TRUE(fuera) << i;
      // The slot of an undefined step has its parameter zeroed, so the state has to be read before
      // the parameter is used.
      EXPECT_EQ(puntos->parametros[static_cast<size_t>(i)], 0.0);
    } else {
      EXPECT_FALSE(std::fabs(-100.0 + 5.0 * i) > 50.0 + 1e-9) << i;
    }
  }
  // The driver is farther than 50 from the axis for i = 0..9 and i = 31..40, which makes 20 steps.
  EXPECT_GE(indefinidas, 20);
  // With 20 undefined steps the line locus holds 21 samples, and none of them carries the
  // undefined mark.
  EXPECT_EQ(rectas->n_calculadas, 41 - indefinidas);
  for (int i = 0; i < rectas->n_calculadas; ++i) EXPECT_NE(rectas->estados[static_cast<size_t>(i)], muestra_indefinida);
}

// Every way of moving the driver is tried in turn: the full pass, a direct calcula_lugar, a single
// position and a sweep cut short. Each must restore the saved value itself, since recomputing it
// could change the last bit.
TEST(Lugar, CadaBarridoDevuelveElMotorBitABit) {
  doc_recalculo d;
  elem* circ = d.nuevo(k_circunferencia_centro_punto, d.libre(0, 0), d.libre(70, 0));
  elem* motor = punto_en(d, circ, 0.1 + 0.2);  // 0.30000000000000004, not a sweep step
  elem* medio = d.nuevo(k_punto_medio, d.libre(10, 10), motor);
  curva* l = lugar_de(d, medio, motor, 37);
  d.pasa();
  const double antes = 0.1 + 0.2;
  EXPECT_TRUE(mismos_bits(motor->y2, antes));
  calcula_lugar(l);
  EXPECT_TRUE(mismos_bits(motor->y2, antes));
  punto q;
  // At pi the driver is at (-70, 0), and its midpoint with (10, 10) is (-30, 5).
  EXPECT_EQ(posicion_en_lugar(l, q, pi), 1);
  espera_punto(q, -30, 5);
  EXPECT_TRUE(mismos_bits(motor->y2, antes));
  int pasos = 0;
  // Stopping early leaves the sweep by another way than running out of steps, and the driver has
  // to be restored there too.
  recorre_lugar_objeto(l, [&](elem*) { return ++pasos == 5; });
  EXPECT_EQ(pasos, 5) << "a step that answers true ends the sweep";
  EXPECT_TRUE(mismos_bits(motor->y2, antes));
  // The traced point is back where the driver puts it.
  espera_punto({medio->x, medio->y}, 5 + 35 * std::cos(antes), 5 + 35 * std::sin(antes));
}

TEST(Lugar, PosicionIndefinida) {
  corte_variable f;
  curva* l = lugar_de(f.d, f.corte, f.motor, 20);
  f.d.pasa();
  // The values 7, 7 are a marker: when the answer is 0 the output point must come back untouched.
  punto q{7, 7};
  EXPECT_EQ(posicion_en_lugar(l, q, 0.0), 0);  // driver at (0, -100): no crossing
  espera_punto(q, 7, 7, 0);
  EXPECT_EQ(posicion_en_lugar(l, q, 0.5), 1);
  EXPECT_EQ(f.corte->definido, 1);  // the driver is back at 0.5
}

// On a grid the driver visits nodes, so the window decides the number of samples and the 500 asked
// for is replaced. Nodes are 40 apart and the traced midpoint halves them: node (40, 280) gives
// (20, 140).
TEST(Lugar, RecorridoDeLaCuadricula) {
  for (double ancho : {400.0, 410.0}) {
    doc_recalculo d;
    double* v = d.doc().ventana;
    v[0] = 0, v[1] = 280, v[2] = ancho, v[3] = -20;  // 300 high, the top row on nodes
    ejes* a = d.ejes_en(d.libre(0, 0), 40, 40);
    elem* rejilla = d.nuevo(k_cuadricula, a);
    elem* motor = d.nuevo(k_punto_en_cuadricula, rejilla);
    motor->x2 = 2, motor->y2 = 3;
    elem* medio = d.nuevo(k_punto_medio, d.libre(0, 0), motor);
    curva* l = lugar_de(d, medio, motor, 500);
    d.pasa();
    // Eleven nodes, x = 0 to 400, span the narrower window. At 410 a twelfth column is expected,
    // at x = 440, past the right edge.
    const int por_fila = ancho == 400.0 ? 11 : 12;
    // The eight rows are the nodes y = 280, 240, ..., 0, giving 88 samples or 96.
    EXPECT_EQ(l->n_muestras, 8 * por_fila) << ancho;
    EXPECT_EQ(l->n_calculadas, 8 * por_fila);
    EXPECT_EQ(l->muestras.size(), static_cast<size_t>(8 * por_fila));
    espera_punto(l->muestras[0], 0, 140);  // top row first, from the left
    espera_punto(l->muestras[1], 20, 140);
    espera_punto(l->muestras[static_cast<size_t>(por_fila)], 0, 120);
    EXPECT_EQ(motor->x2, 2);
    EXPECT_EQ(motor->y2, 3);
  }
}

// The traced element must depend on the driver without being it, and the driver must be a point
// bound to an object: medio depends on libre, yet libre is refused as a driver. With a grid driver
// the midpoint is accepted and the arc is not.
TEST(Lugar, ValidezDelTrazadoYDelMotor) {
  doc_recalculo d;
  elem* circ = d.nuevo(k_circunferencia_centro_punto, d.libre(0, 0), d.libre(70, 0));
  elem* motor = punto_en(d, circ, 0.0);
  elem* libre = d.libre(5, 5);
  elem* medio = d.nuevo(k_punto_medio, libre, motor);
  elem* arco = d.nuevo(k_arco_3_puntos, libre, motor, d.libre(9, 0));
  ejes* a = d.ejes_en(d.libre(0, 0), 40, 40);
  elem* rejilla = d.nuevo(k_cuadricula, a);
  elem* en_rejilla = d.nuevo(k_punto_en_cuadricula, rejilla);
  elem* medio2 = d.nuevo(k_punto_medio, libre, en_rejilla);
  elem* arco2 = d.nuevo(k_arco_3_puntos, libre, en_rejilla, d.libre(9, 0));
  struct caso {
    elem* trazado;
    elem* motor;
    int valido;
  } casos[] = {
      {medio, motor, 1},   {arco, motor, 1},      {libre, motor, 0},  {motor, motor, 0},
      {medio, libre, 0},   {medio2, en_rejilla, 1}, {arco2, en_rejilla, 0}, {medio, en_rejilla, 0},
  };
  for (const caso& c : casos) {
    elem_nuevo->padre1 = c.trazado;
    elem_nuevo->padre2 = c.motor;
    EXPECT_EQ(lugar_valido(elem_nuevo), c.valido);
    // Whatever the answer, the marks of all elements must be 0 again afterwards.
    for (elem* x = d.primero(); x; x = x->sig) EXPECT_EQ(x->marca, 0);
  }
  // elem_nuevo is shared and outlives d, so it must not keep pointers to elements of this
  // document.
  elem_nuevo->padre1 = elem_nuevo->padre2 = nullptr;
}

// The locus of a line is skipped by recalcula while its own driver is dragged unselected; dragging
// something else, or a selected driver, recomputes it.
TEST(Lugar, EnvolventeNoSeRehaceAlArrastrarSuMotor) {
  doc_recalculo d;
  elem* centro = d.libre(0, 0);
  elem* circ = d.nuevo(k_circunferencia_centro_punto, centro, d.libre(70, 0));
  elem* motor = punto_en(d, circ, 0.0);
  elem* recta = d.nuevo(k_recta_por_2_puntos, d.libre(5, 5), motor);
  curva* l = lugar_de(d, recta, motor, 30);
  d.pasa();
  ASSERT_EQ(l->n_calculadas, 30);
  auto rehecho = [&](elem* arrastrado, int seleccionado) {
    arrastrando = 1;
    elem_bajo_cursor[0] = arrastrado;
    arrastrado->seleccionado = seleccionado;
    // Zero serves as a marker: if recalcula skips the locus it stays 0, and if it sweeps it
    // becomes 30 again.
    l->n_calculadas = 0;
    recalcula(l);
    arrastrando = 0;
    elem_bajo_cursor[0] = nullptr;
    arrastrado->seleccionado = 0;
    return l->n_calculadas == 30;
  };
  EXPECT_FALSE(rehecho(motor, 0));
  EXPECT_TRUE(rehecho(centro, 0));
  EXPECT_TRUE(rehecho(motor, 1));
  // The traced line itself dragged: skipped, for the first locus that traces it.
  EXPECT_FALSE(rehecho(recta, 0));
}

// The full pass brings the count into the range 10 to 10000, raising 5 and cutting 123456.
TEST(Lugar, CuentaDeMuestrasAcotada) {
  doc_recalculo d;
  elem* seg = d.nuevo(k_segmento, d.libre(0, 0), d.libre(10, 0));
  elem* motor = punto_en(d, seg, 0.5);
  curva* l = lugar_de(d, d.nuevo(k_punto_medio, d.libre(0, 0), motor), motor, 5);
  d.pasa();
  EXPECT_EQ(l->n_muestras, 10);
  EXPECT_EQ(l->n_calculadas, 10);
  l->n_muestras = 123456;
  d.pasa();
  EXPECT_EQ(l->n_muestras, 10000);
  EXPECT_EQ(l->n_calculadas, 10000);
}

// A locus that traces another locus may go down to 5 samples, any other only to 10. The inner
// locus traces a point, so asking it for 7 gives 10.
TEST(Lugar, LugarDeUnLugarConservaSuMinimoPropio) {
  doc_recalculo d;
  elem* seg = d.nuevo(k_segmento, d.libre(0, 0), d.libre(10, 0));
  elem* motor = punto_en(d, seg, 0.5);
  curva* interior = lugar_de(d, d.nuevo(k_punto_medio, d.libre(0, 0), motor), motor, 20);
  elem* circ = d.nuevo(k_circunferencia_centro_punto, d.libre(0, 0), d.libre(70, 0));
  elem* motor2 = punto_en(d, circ, 0.25);
  curva* exterior = lugar_de(d, interior, motor2, 20);
  curva* simple = lugar_de(d, d.nuevo(k_punto_medio, d.libre(0, 0), motor2), motor2, 20);
  d.pasa();
  struct caso {
    curva* l;
    int pedido, queda;
  } casos[] = {{exterior, 5, 5}, {exterior, 3, 5}, {simple, 5, 10}, {interior, 7, 10}};
  for (const caso& c : casos) {
    cambia_puntos_lugar(c.l, c.pedido);
    EXPECT_EQ(c.l->n_muestras, c.queda) << c.pedido;
    // The pass clamps the count as well; it must use the same minimum and not raise the 5 of the
    // outer locus to 10.
    d.pasa();
    EXPECT_EQ(c.l->n_muestras, c.queda) << "after a full recomputation, asked " << c.pedido;
    EXPECT_EQ(c.l->muestras.size(), static_cast<size_t>(c.queda));
  }
}

// A locus of arcs has no samples after a pass. Whoever needs its curves has them rebuilt step by
// step through recorre_lugar_objeto, which hands over the traced element at each position.
TEST(Lugar, LugarDeCurvasNoGuardaMuestras) {
  doc_recalculo d;
  elem* circ = d.nuevo(k_circunferencia_centro_punto, d.libre(0, 0), d.libre(70, 0));
  elem* motor = punto_en(d, circ, 0.25);
  elem* arco = d.nuevo(k_arco_3_puntos, d.libre(-5, 0), motor, d.libre(5, 1));
  curva* l = lugar_de(d, arco, motor, 20);
  d.pasa();
  EXPECT_EQ(l->definido, 1);
  EXPECT_EQ(l->n_calculadas, 0);
  // The step answers true, which stops the sweep, only if it is handed something other than an
  // arc; the result 0 means that it ran to the end.
  EXPECT_EQ(recorre_lugar_objeto(l, [](elem* t) { return t->tipo != k_arco_3_puntos; }), 0);
  EXPECT_EQ(l->n_calculadas, 20);  // every step had an arc
  EXPECT_EQ(l->subtipo, 1);
  EXPECT_EQ(motor->y2, 0.25);
}

}  // namespace
