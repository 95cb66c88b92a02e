/*
 * Works out the physical dimension of measures and calculations by running their postfix code on
 * units instead of numbers, and supplies the unit labels and the length factor for display.
 * unidad_funcion loads the cells and calls evalua_unidades, whose rules call unidad_funcion again
 * for each nested document function. Any failed rule ends as a dimensionless result, not as an
 * error passed to the user. actualiza_dimensiones stores the outcome in subtipo3, which later
 * calculations and texto_unidad read back.
 */
#include "kernel/unidades.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/expresiones.h"
#include "kernel/recorrido_codigo.h"
#include "platform/matematicas.h"

using plataforma::error_en_calculo;

namespace {

// Marks a unit whose number is unknown because it was computed; NaN cannot be confused with a real
// literal exponent, 0 included.
constexpr double sin_valor_literal = std::numeric_limits<double>::quiet_NaN();

// Looping function references (a damaged file) must not recurse forever.
constexpr int max_anidamiento = 256;
int anidamiento = 0;

// Counts one level for as long as it lives, so early returns and exceptions in evalua_unidades
// restore the counter too.
struct nivel_anidamiento {
  nivel_anidamiento() { ++anidamiento; }
  ~nivel_anidamiento() { --anidamiento; }
};

unimed de_tipo(int32_t tipo, int32_t exponente) { return unimed{tipo, exponente, sin_valor_literal}; }

unimed de_dimension(int32_t d) {
  switch (d) {
    case dim_longitud:
      return unimed{1, 1, 0.0};
    case dim_area:
      return unimed{1, 2, 0.0};
    case dim_angulo:
      return unimed{3, 1, 0.0};
    default:
      return unimed{0, 0, 0.0};
  }
}

// Inverse of de_dimension. Exponents without a dimension of their own, such as 3 from length times
// area or 0 from length over length, give dim_ninguna.
int a_dimension(const unimed& u) {
  if (u.tipo == 1 && u.exponente == 1) return dim_longitud;
  if (u.tipo == 1 && u.exponente == 2) return dim_area;
  if (u.tipo == 3 && u.exponente == 1) return dim_angulo;
  return dim_ninguna;
}

// The exponent of a product or a quotient; false when it leaves 32 bits
// (powers of powers reach that in a few steps): such an expression has no
// dimension rather than a wrapped one.
bool exponente(int64_t v, int32_t& r) {
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  r = static_cast<int32_t>(v);
  return true;
}

bool binario(int32_t c, const unimed& a, const unimed& b, unimed& r) {
  switch (c) {
    case cod_suma:
    case cod_resta:
      // A sum needs equal units: length plus area fails, and so does length plus a plain number.
      if (a.tipo != b.tipo || a.exponente != b.exponente) return false;
      r = de_tipo(a.tipo, a.exponente);
      return true;
    case cod_producto:
      if (b.tipo == 0) {
        r = de_tipo(a.tipo, a.exponente);
      } else if (a.tipo == 0) {
        r = de_tipo(b.tipo, b.exponente);
      } else if (a.tipo != b.tipo) {
        return false;
      } else {
        int32_t e = 0;
        // Widened to 64 bits before adding, so the sum cannot overflow ahead of the range check.
        if (!exponente(int64_t{a.exponente} + b.exponente, e)) return false;
        r = de_tipo(a.tipo, e);
      }
      return true;
    case cod_division:
      if (b.tipo == 0) {
        r = de_tipo(a.tipo, a.exponente);
      } else if (a.tipo != b.tipo) {
        // Also reached by a plain number over a length, since only a dimensionless divisor is let
        // through above.
        return false;
      } else {
        int32_t e = 0;
        if (!exponente(int64_t{a.exponente} - b.exponente, e)) return false;
        r = de_tipo(a.tipo, e);
      }
      return true;
    case cod_potencia:
      if (b.tipo != 0) return false;
      // Only a literal exponent (or a dimensionless variable, which counts
      // 0) has a value; a power to a computed exponent has no dimension.
      if (std::isnan(b.valor)) {
        r = de_tipo(0, 0);
      } else {
        // A length squared gives 1 * 2.0 = 2, an area; a length to 0.5 rounds to exponent 0.
        r = de_tipo(a.tipo, redondea_exponente(a.exponente * b.valor));
      }
      return true;
    default:
      return false;
  }
}

bool unario(int32_t c, const unimed& a, unimed& r) {
  switch (c) {
    case cod_menos:
    case cod_abs:
    case cod_int:
    case cod_ceil:
    case cod_floor:
    case cod_round:
      r = de_tipo(a.tipo, a.exponente);
      return true;
    case cod_sqr:
      // An area (1, 2) becomes a length (1, 1).
      r = de_tipo(a.tipo, a.exponente / 2);
      return true;
    case cod_asin:
    case cod_acos:
    case cod_atan:
      r = de_tipo(3, 1);
      return true;
    case cod_sin:
    case cod_cos:
    case cod_tan:
    case cod_sec:
    case cod_cosec:
    case cod_cotg:
    case cod_ln:
    case cod_log:
    case cod_exp:
    case cod_sinh:
    case cod_cosh:
    case cod_tanh:
    case cod_sgn:
      r = de_tipo(0, 0);
      return true;
    default:
      return false;
  }
}

int unidad_long_actual() { return doc_actual ? doc_actual->unidad_long : 1; }
int unidad_ang_actual() { return doc_actual ? doc_actual->unidad_ang : 1; }

}  // namespace

int redondea_exponente(double v) {
  // Written as a negated test so that NaN is rejected too; the strict upper bound keeps i + 1
  // below within int.
  if (!(v > -2147483648.0 && v < 2147483647.0)) return 0;
  int i = static_cast<int>(v);
  double d = v - i;
  if (d >= 0.0 && d < 1e-8) return i;
  // Absorbs floating-point error just under an integer: 2.999999995 truncates to 3 - 1 = 2 with d
  // = 0.999999995, and yields 3.
  if (d > 0.99999999 && d < 1.0) return i + 1;
  return 0;
}

int evalua_unidades(const int32_t* codigo, unimed* celdas, unimed x, int n_p, elem* const* referencias) {
  // At the nesting limit the innermost call returns 0, which unidad_funcion turns into a
  // dimensionless value, so a reference cycle ends.
  if (!codigo || !celdas || anidamiento >= max_anidamiento) return 0;
  nivel_anidamiento nivel;
  try {
    error_en_calculo = 0;
    struct reglas_unidades {
      // The :: is needed: inside the struct the plain name would find this member and not the
      // function above.
      bool binario(int32_t c, unimed a, unimed b, unimed& r) { return ::binario(c, a, b, r); }
      bool unario(int32_t c, unimed a, unimed& r) { return ::unario(c, a, r); }
      bool llamada(funcion* f, unimed a, unimed& r) {
        r = unidad_funcion(f, a);
        // A call's result counts as computed even when the callee is a bare literal, so it cannot
        // serve as a known exponent.
        r.valor = sin_valor_literal;
        return true;
      }
      bool acepta(unimed&) { return !error_en_calculo; }
    } reglas;
    return recorre_codigo(codigo, celdas, x, n_p, referencias, reglas);
  } catch (...) {
    return 0;
  }
}

unimed unidad_funcion(const funcion* f, unimed x) {
  if (!valida_funcion(f)) return unimed{0, 0, 0.0};
  // Operands of valid code name cells below cap_celdas, so a fixed array
  // covers every cell the code can read.
  unimed celdas[cap_celdas];
  const int n = f->n_celdas < cap_celdas ? f->n_celdas : cap_celdas;
  for (int i = 0; i < n; ++i) celdas[i] = unimed{0, 0, f->celdas[static_cast<size_t>(i)]};
  // Cell 0 is left for the result, so variable i sits in cell i + 1 and takes its dimension from
  // the referenced element; the remaining cells keep their literal values.
  for (int i = 0; i < f->n_variables && i + 1 < n; ++i) {
    const elem* e = f->referencias[static_cast<size_t>(i)];
    celdas[i + 1] = de_dimension(e ? e->subtipo3 : 0);
  }
  if (evalua_unidades(f->codigo.data(), celdas, x, f->n_variables, f->referencias.data()) != -1)
    return unimed{0, 0, 0.0};
  return celdas[0];
}

int dimension_medida(const elem* e) {
  if (!e) return dim_ninguna;
  switch (e->tipo) {
    case k_distancia_puntos:
    case k_distancia_punto_recta:
    case k_longitud_segmento:
    case k_longitud_circunferencia:
    case k_longitud_arco:
    case k_perimetro_poligono:
      return dim_longitud;
    case k_area_circunferencia:
    case k_area_poligono:
      return dim_area;
    case k_valor_angulo:
      return dim_angulo;
    case k_calculo:
      if (e->registro != reg_funcion) return dim_ninguna;
      return a_dimension(unidad_funcion(como<funcion>(e), unimed{0, 0, 0.0}));
    default:
      break;
  }
  return dim_ninguna;
}

// Goes in list order: a calculation reads the subtipo3 of its references, so those standing
// earlier are already up to date.
void actualiza_dimensiones(elem* primero) {
  for (elem* e = primero; e; e = e->sig)
    if (clase_de(e) == clase_numero) e->subtipo3 = dimension_medida(e);
}

const char* texto_unidad(const elem* e) {
  if (!e || e->tipo == k_coordenada_x || e->tipo == k_coordenada_y) return "";
  static const char* const longitudes[] = {"mm", "cm", "m", "km"};
  // The superscript and degree signs are single bytes, not UTF-8 sequences.
  static const char* const areas[] = {"mm\xB2", "cm\xB2", "m\xB2", "km\xB2"};
  static const char* const angulos[] = {"rd", "\xB0", "gr"};
  const int ul = unidad_long_actual();
  const int ua = unidad_ang_actual();
  switch (e->subtipo3) {
    case dim_longitud:
      return ul >= 0 && ul <= 3 ? longitudes[ul] : "";
    case dim_area:
      return ul >= 0 && ul <= 3 ? areas[ul] : "";
    case dim_angulo:
      return ua >= 0 && ua <= 2 ? angulos[ua] : "";
    default:
      return "";
  }
}

// Factor from centimetres to the document's length unit: 5 cm times 10.0 is 50 mm, times 0.01 is
// 0.05 m. Without a document, or with an unknown unit code, it is 1.
double factor_unidad() {
  switch (unidad_long_actual()) {
    case 0:
      return 10.0;
    case 2:
      return 0.01;
    case 3:
      return 0.00001;
    default:
      return 1.0;
  }
}
