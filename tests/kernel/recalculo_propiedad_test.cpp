// Random constructions dragged through awkward positions (coincident,
// collinear, very far): after every pass each defined element holds finite
// numbers and the list is still sound.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "kernel/listas.h"
#include "recalculo_fixture.h"

namespace {

// Grows a random figure from a seed, then repeatedly moves its free points into degenerate or huge
// positions and recomputes it. construccion_al_azar keeps pools of elements by shape and draws the
// parents of each new element from them, so dependencies run several levels deep. After each pass
// the test looks for a defined element with a non-finite number and checks the list's links. The
// finite check applies only to defined elements, since an undefined one has no meaningful
// position.
bool finito(const elem& e) {
  return std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.x2) && std::isfinite(e.y2);
}

// The first defined element holding a non-finite number, or null.
const elem* primer_no_finito(elem* primero) {
  for (elem* e = primero; e; e = e->sig) {
    if (!e->definido) continue;
    if (!finito(*e)) return e;
    // The sides are elements stored inside the polygon's own array, so they are tested here
    // through their owner. A side between coincident vertices may be undefined while its polygon
    // is defined, hence the separate flag test.
    if (e->registro == reg_poligono) {
      const poligono* p = como<poligono>(e);
      for (int i = 0; i < p->n_lados; ++i)
        if (p->lados[static_cast<size_t>(i)].definido && !finito(p->lados[static_cast<size_t>(i)]))
          return e;
    }
  }
  return nullptr;
}

// Parents come only from elements that already exist, so no cycle can arise. The seed fixes the
// generator's sequence, but adding, removing or reordering a draw changes every figure built after
// it.
class construccion_al_azar {
 public:
  construccion_al_azar(doc_recalculo& d, unsigned semilla) : d_(d), azar_(semilla) {}

  // The pools must be seeded before the first anade_uno(), because de() gives null for an empty
  // pool and the point and number picks are used without a check. The seeds do not count towards
  // n; only elements made by anade_uno() do.
  void construye(int n) {
    for (int i = 0; i < 12; ++i) libres_.push_back(d_.libre(coord(), coord()));
    for (int i = 0; i < 3; ++i) numeros_.push_back(d_.numero(uniforme(-3, 3)));
    // Zero is a legal but degenerate operand: as a homothety factor it collapses the image onto
    // the centre.
    numeros_.push_back(d_.numero(0));
    // This number is itself defined but has no value, so a rotation or homothety that draws it
    // must come out undefined.
    numeros_.push_back(d_.numero(1, false));
    while (contador_ < n) anade_uno();
  }

  // Moves every free point: at random, onto another one, onto the line of
  // two others, or very far away.
  void arrastra() {
    for (elem* p : libres_) {
      // Six equally likely outcomes: two give a fresh random place and one each gives a copy of
      // another point, a collinear place, a far place and the origin. Points move one after
      // another, so a copy may take a position already changed in this same drag.
      switch (entero(0, 5)) {
        case 0:
        case 1:
          p->x = coord();
          p->y = coord();
          break;
        case 2: {
          // The pick can be p itself, which then simply stays where it is.
          const elem* q = libres_[static_cast<size_t>(entero(0, static_cast<int>(libres_.size()) - 1))];
          p->x = q->x;
          p->y = q->y;
          break;
        }
        case 3: {
          const elem* a = libres_[0];
          const elem* b = libres_[1];
          // t = 0 lands on a, t = 1 on b, and values outside that range fall beyond them. With a =
          // (0, 0), b = (10, 0) and t = -2 the point goes to (-20, 0). It also works when p is a
          // or b, since x and y are computed independently.
          const double t = uniforme(-2, 3);
          p->x = a->x + t * (b->x - a->x);
          p->y = a->y + t * (b->y - a->y);
          break;
        }
        case 4:
          // The magnitude stays below 2^1000, which a double can hold, but squaring anything from
          // 2^512 up overflows. Distance formulas therefore meet infinities even though every
          // input is finite. The exponents of x and y are drawn separately, so the two can differ
          // enormously in size.
          p->x = std::ldexp(uniforme(-1, 1), entero(20, 1000));
          p->y = std::ldexp(uniforme(-1, 1), entero(20, 1000));
          break;
        default:
          p->x = 0;
          p->y = 0;
          break;
      }
    }
  }

 private:
  double uniforme(double a, double b) { return std::uniform_real_distribution<double>(a, b)(azar_); }
  int entero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar_); }
  // Rounding to whole pixels makes exact coincidences and alignments far likelier than with raw
  // random doubles.
  double coord() { return std::round(uniforme(-300, 300)); }
  // Both bounds of the integer distribution are inclusive, hence size - 1. The empty case must
  // return first, because a range of 0 to -1 is not valid for the distribution.
  template <class T> T* de(const std::vector<T*>& v) {
    return v.empty() ? nullptr : v[static_cast<size_t>(entero(0, static_cast<int>(v.size()) - 1))];
  }
  // About one pick in three is a derived point, once there is one; the rest are free points, which
  // arrastra() can move directly.
  elem* punto_() { return entero(0, 2) == 0 && !puntos_.empty() ? de(puntos_) : de(libres_); }

  // P, Q and R are drawn independently and may be the same element, so zero-length segments and
  // flat angles occur even before a drag. A kind whose pool is still empty leaves e null, and the
  // attempt is not counted.
  void anade_uno() {
    elem* P = punto_();
    elem* Q = punto_();
    elem* R = punto_();
    elem* e = nullptr;
    switch (entero(0, 29)) {
      case 0: e = d_.nuevo(k_punto_medio, P, Q); break;
      case 1: e = d_.nuevo(k_punto_simetria_central, P, Q); break;
      case 2: if (!rectas_.empty()) e = d_.nuevo(k_punto_simetria_axial, P, de(rectas_)); break;
      case 3: e = d_.nuevo(k_punto_traslacion, P, Q, R); break;
      case 4: e = d_.nuevo(k_punto_giro, P, Q, de(numeros_)); break;
      case 5: e = d_.nuevo(k_punto_homotetico, P, Q, de(numeros_)); break;
      case 6: if (!circulos_.empty()) e = d_.nuevo(k_punto_inverso, de(circulos_), P); break;
      case 7: {
        // The direction may be a point or a straight element, and falls back to Q while no
        // straight element exists.
        elem* dir = entero(0, 1) ? Q : (rectas_.empty() ? Q : de(rectas_));
        e = d_.nuevo(k_punto_desplazado, P, dir, de(numeros_));
        break;
      }
      case 8: e = d_.nuevo(k_vertice_poligono_regular, P, Q); e->y2 = uniforme(0, 6.3); break;
      case 9: case 10: {
        const int32_t t[] = {k_recta_por_2_puntos, k_semirecta_por_2_puntos, k_segmento, k_vector};
        e = d_.nuevo(t[entero(0, 3)], P, Q);
        // Lines, rays, segments and vectors share one pool, so a later case that asks for a line
        // can receive any of them.
        rectas_.push_back(e);
        break;
      }
      case 11: {
        e = d_.nuevo(entero(0, 1) ? k_recta_por_punto : k_semirecta_por_punto, P);
        e->x2 = uniforme(-5, 5);
        e->y2 = uniforme(-5, 5);
        rectas_.push_back(e);
        break;
      }
      case 12:
        if (!rectas_.empty()) {
          e = d_.nuevo(entero(0, 1) ? k_recta_paralela : k_recta_perpendicular, de(rectas_), P);
          rectas_.push_back(e);
        }
        break;
      case 13: e = d_.nuevo(k_bisectriz, P, Q, R); rectas_.push_back(e); break;
      case 14: e = d_.nuevo(k_mediatriz, P, Q); rectas_.push_back(e); break;
      case 15: {
        const int32_t t[] = {k_circunferencia_centro_punto, k_circunferencia_radio_centro,
                             k_circunferencia_centro};
        e = d_.nuevo(t[entero(0, 2)], P, Q, R);
        // Only k_circunferencia_centro takes its radius from the stored points; the other two
        // kinds get theirs from the parents.
        e->x2 = uniforme(1, 50);
        circulos_.push_back(e);
        break;
      }
      case 16: e = d_.nuevo(k_arco_3_puntos, P, Q, R); arcos_.push_back(e); break;
      case 17: e = d_.nuevo(k_angulo, P, Q, R); e->y = 0.13; break;
      case 18: e = d_.poligono_de({P, Q, R}); poligonos_.push_back(e); break;
      case 19: case 20: case 21: {
        std::vector<elem*> curvas = rectas_;
        curvas.insert(curvas.end(), circulos_.begin(), circulos_.end());
        curvas.insert(curvas.end(), arcos_.begin(), arcos_.end());
        elem* a = de(curvas);
        elem* b = de(curvas);
        // Both picks can hit the same curve, and a curve is not intersected with itself, so that
        // attempt adds nothing.
        if (a && b && a != b) e = d_.corte(a, b, entero(0, 1));
        break;
      }
      case 22: {
        std::vector<elem*> objetos = rectas_;
        objetos.insert(objetos.end(), circulos_.begin(), circulos_.end());
        objetos.insert(objetos.end(), arcos_.begin(), arcos_.end());
        objetos.insert(objetos.end(), poligonos_.begin(), poligonos_.end());
        if (elem* o = de(objetos)) {
          e = d_.nuevo(k_punto_en_elemento, o);
          // y2 is a fraction along a segment but an angle on a circle, so this range spans a whole
          // segment and just the first radian of a circle.
          e->y2 = uniforme(0, 1);
        }
        break;
      }
      case 23: {
        const int32_t t[] = {k_distancia_puntos, k_proporcion};
        e = d_.nuevo(t[entero(0, 1)], P, Q, R);
        // Measurements join the number pool, so later rotations, homotheties and displacements can
        // depend on lengths that become huge or undefined during a drag.
        numeros_.push_back(e);
        break;
      }
      case 24: e = d_.nuevo(k_valor_angulo, P, Q, R); numeros_.push_back(e); break;
      case 25:
        if (!rectas_.empty()) {
          const int32_t t[] = {k_pendiente, k_distancia_punto_recta};
          elem* r = de(rectas_);
          // The slope takes the line as its sole parent, while the distance needs the point first
          // and the line second.
          e = t[entero(0, 1)] == k_pendiente ? d_.nuevo(k_pendiente, r) : d_.nuevo(k_distancia_punto_recta, P, r);
          numeros_.push_back(e);
        }
        break;
      case 26:
        if (!circulos_.empty()) {
          e = d_.nuevo(entero(0, 1) ? k_area_circunferencia : k_longitud_circunferencia, de(circulos_));
          numeros_.push_back(e);
        }
        break;
      case 27:
        if (!poligonos_.empty()) {
          e = d_.nuevo(entero(0, 1) ? k_area_poligono : k_perimetro_poligono, de(poligonos_));
          numeros_.push_back(e);
        }
        break;
      case 28:
        if (!arcos_.empty()) {
          e = d_.nuevo(k_longitud_arco, de(arcos_));
          numeros_.push_back(e);
        }
        break;
      // Checker results go into no pool, so nothing is ever built on them.
      default: {
        const int32_t t[] = {k_comprobador_equidistancia, k_comprobador_alineacion,
                             k_comprobador_paralelismo, k_comprobador_perpendicularidad,
                             k_comprobador_pertenencia};
        const int32_t k = t[entero(0, 4)];
        if (k == k_comprobador_paralelismo || k == k_comprobador_perpendicularidad) {
          if (!rectas_.empty()) e = d_.nuevo(k, de(rectas_), de(rectas_));
        } else if (k == k_comprobador_pertenencia) {
          std::vector<elem*> objetos = rectas_;
          objetos.insert(objetos.end(), circulos_.begin(), circulos_.end());
          objetos.insert(objetos.end(), arcos_.begin(), arcos_.end());
          if (elem* o = de(objetos)) e = d_.nuevo(k, P, o);
        } else {
          e = d_.nuevo(k, P, Q, R);
        }
        break;
      }
    }
    if (!e) return;
    ++contador_;
    // Points are recognised by class here, so the cases that create them need no push of their
    // own, unlike lines, circles, arcs, polygons and numbers.
    if (clase_de(e) == clase_punto) puntos_.push_back(e);
  }

  doc_recalculo& d_;
  std::mt19937 azar_;
  int contador_ = 0;
  std::vector<elem*> libres_, puntos_, rectas_, circulos_, arcos_, poligonos_, numeros_;
};

TEST(RecalculoPropiedad, ArrastresAlAzarDejanTodoFinito) {
  for (unsigned semilla : {1u, 2u, 3u, 4u}) {
    // Names the seed in any failure message, so the failing figure can be built again.
    SCOPED_TRACE(semilla);
    doc_recalculo d;
    construccion_al_azar c(d, semilla);
    c.construye(300);
    d.pasa();
    ASSERT_EQ(comprueba_lista(d.doc().primero(), d.doc().ultimo()), "");
    // Restarts for each seed. The threshold of 6000 over 60 steps means an average of more than
    // 100 defined elements per step, out of 300 built plus the seeds.
    int definidos = 0;
    for (int paso = 0; paso < 60; ++paso) {
      c.arrastra();
      d.pasa();
      const elem* malo = primer_no_finito(d.primero());
      // The streamed text is evaluated only when the assertion fails, so malo is not dereferenced
      // while it is null.
      ASSERT_EQ(malo, nullptr) << "kind " << malo->tipo << " at step " << paso;
      ASSERT_EQ(comprueba_lista(d.doc().primero(), d.doc().ultimo()), "") << "step " << paso;
      for (elem* e = d.primero(); e; e = e->sig) definidos += e->definido;
    }
    // The drags must leave most of the figure standing, or the test would
    // prove nothing.
    EXPECT_GT(definidos, 60 * 100);
  }
}

}  // namespace
