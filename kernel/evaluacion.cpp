#include "kernel/evaluacion.h"

#include <cmath>
#include <cstring>

#include "kernel/constantes.h"
#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/expresiones.h"
#include "kernel/recorrido_codigo.h"
#include "kernel/validacion.h"
#include "platform/guarda_fp.h"
#include "platform/matematicas.h"

using plataforma::error_en_calculo;

namespace {

// Document functions call earlier ones; a chain deeper than this can only
// come from references that loop (a damaged file), and fails.
constexpr int max_anidamiento = 256;
int anidamiento = 0;

struct nivel_anidamiento {
  nivel_anidamiento() { ++anidamiento; }
  ~nivel_anidamiento() { --anidamiento; }
};

// Angle unit of the current document: an argument is divided by this factor
// to get radians, a result in radians multiplied by it.
double factor_angulo() {
  if (!doc_actual) return 1.0;
  switch (doc_actual->unidad_ang) {
    case 1:
      return grados_por_radian;
    case 2:
      return gradianes_por_radian;
    default:
      return 1.0;
  }
}

double f_sinh(double v) { return std::sinh(v); }
double f_cosh(double v) { return std::cosh(v); }
double f_tanh(double v) { return std::tanh(v); }

// Within the range of a signed 32-bit integer once truncated.
bool cabe_en_32(double v) { return v > -2147483649.0 && v < 2147483648.0; }

// 1/v for SEC, COSEC and COTG: fails at 0 and below 10^-99.
bool inverso(double v, double& r) {
  if (v == 0.0 || std::log10(std::fabs(v)) < -99.0) return false;
  r = 1.0 / v;
  return true;
}

bool potencia(double a, double b, double& r) {
  if (b == 0.0) {
    r = 1.0;  // 0^0 as well
    return true;
  }
  if (a != 0.0 && std::fabs(b * std::log10(std::fabs(a))) > 99.0) return false;
  if (a == 0.0 && b < 0.0) return false;
  if (a >= 0.0 || b == std::trunc(b)) {
    r = plataforma::mat_pow(a, b);
    return true;
  }
  switch (exponente_racional(b)) {
    case 2:
      r = plataforma::mat_pow(-a, b);
      return true;
    case 1:
      r = -plataforma::mat_pow(-a, b);
      return true;
    default:
      return false;
  }
}

bool binario(int32_t c, double a, double b, double& r) {
  switch (c) {
    case cod_suma:
      r = a + b;
      return true;
    case cod_resta:
      r = a - b;
      return true;
    case cod_producto:
      if (a != 0.0 && b != 0.0 && std::log10(std::fabs(a)) + std::log10(std::fabs(b)) > 99.0) return false;
      r = a * b;
      return true;
    case cod_division:
      if (b == 0.0) return false;
      if (a != 0.0 && std::log10(std::fabs(a)) - std::log10(std::fabs(b)) > 99.0) return false;
      r = a / b;
      return true;
    case cod_potencia:
      return potencia(a, b, r);
    default:
      return false;
  }
}

bool unario(int32_t c, double a, double factor, double& r) {
  using namespace plataforma;
  switch (c) {
    case cod_menos:
      r = -a;
      return true;
    case cod_abs:
      r = std::fabs(a);
      return true;
    case cod_int:
      if (!cabe_en_32(a)) return false;
      r = static_cast<double>(static_cast<int32_t>(a));
      return true;
    case cod_sgn:
      r = a > 0.0 ? 1.0 : (a < 0.0 ? -1.0 : 0.0);
      return true;
    case cod_ceil:
      r = std::ceil(a);
      return true;
    case cod_floor:
      r = std::floor(a);
      return true;
    case cod_round: {
      if (!cabe_en_32(a)) return false;
      int64_t i = static_cast<int32_t>(a);
      double d = a - static_cast<double>(i);
      if (d < -0.5) {
        --i;
      } else if (d >= 0.5) {
        ++i;
      }
      if (i < INT32_MIN || i > INT32_MAX) return false;
      r = static_cast<double>(i);
      return true;
    }
    case cod_exp:
      r = mat_exp(a);
      return true;
    case cod_sinh:
      r = mat_protegida(f_sinh, a);
      return true;
    case cod_cosh:
      r = mat_protegida(f_cosh, a);
      return true;
    case cod_tanh:
      r = mat_protegida(f_tanh, a);
      return true;
    case cod_ln:
      if (a <= 0.0) return false;
      r = mat_log(a);
      return true;
    case cod_log:
      if (a <= 0.0) return false;
      r = mat_log10(a);
      return true;
    case cod_sqr:
      if (a < 0.0) return false;
      r = mat_sqrt(a);
      return true;
    case cod_sin:
      r = mat_sin(a / factor);
      return true;
    case cod_cos:
      r = mat_cos(a / factor);
      return true;
    case cod_tan:
      r = mat_tan(a / factor);
      return true;
    case cod_asin:
      if (a < -1.0 || a > 1.0) return false;
      r = mat_asin(a) * factor;
      return true;
    case cod_acos:
      if (a < -1.0 || a > 1.0) return false;
      r = mat_acos(a) * factor;
      return true;
    case cod_atan:
      r = mat_atan(a) * factor;
      return true;
    case cod_sec:
      return inverso(mat_cos(a / factor), r);
    case cod_cosec:
      return inverso(mat_sin(a / factor), r);
    case cod_cotg:
      return inverso(mat_tan(a / factor), r);
    default:
      return false;
  }
}

}  // namespace

int exponente_racional(double e) {
  for (int q = 3; q <= 99; q += 2) {
    double t = q * e;
    double f = std::floor(t);
    double p;
    if (t - f < 1e-10) {
      p = f;
    } else if (1.0 - (t - f) < 1e-10) {
      p = f + 1.0;
    } else {
      continue;
    }
    if (p == 0.0) return 0;
    return p * 0.5 == std::trunc(p * 0.5) ? 2 : 1;
  }
  return 0;
}

int evalua(const int32_t* codigo, double* celdas, double x, int n_p, elem* const* referencias) {
  if (!codigo || !celdas || anidamiento >= max_anidamiento) return 0;
  nivel_anidamiento nivel;
  try {
    plataforma::guarda_fp guarda;
    error_en_calculo = 0;
    struct reglas_numeros {
      double factor;
      plataforma::guarda_fp& guarda;
      bool binario(int32_t c, double a, double b, double& r) { return ::binario(c, a, b, r); }
      bool unario(int32_t c, double a, double& r) { return ::unario(c, a, factor, r); }
      bool llamada(funcion* f, double a, double& r) {
        if (evalua_funcion(f, a) != -1) return false;
        r = f->celdas[0];
        return true;
      }
      bool acepta(double& r) {
        // The result must be in memory before the flags are read, or the
        // compiler may compute it after the test.
        plataforma::fp_fija(r);
        return !error_en_calculo && !guarda.fallo() && std::isfinite(r);
      }
    } reglas{factor_angulo(), guarda};
    return recorre_codigo(codigo, celdas, x, n_p, referencias, reglas);
  } catch (...) {
    return 0;
  }
}

int evalua_funcion(funcion* f, double x) {
  if (!valida_funcion(f)) return 0;
  return evalua(f->codigo.data(), f->celdas.data(), x, f->n_variables, f->referencias.data());
}

int copia_valores_referencias(elem* const* referencias, int n, double* celdas) {
  if (n > 0 && (!referencias || !celdas)) return 0;
  int bien = 1;
  for (int i = 0; i < n; ++i) {
    const elem* e = referencias[i];
    if (!e) {
      bien = 0;
      continue;
    }
    celdas[1 + i] = e->x;
    if (e->subtipo == sin_valor) bien = 0;
  }
  return bien;
}

int evalua_constante(std::string& texto, double& valor) {
  std::string_view recortado = recorta_blancos(texto);
  if (recortado.empty() || recortado.size() > 100) return 0;
  quita_espacios(texto);
  a_mayusculas(texto);
  // The tokeniser refuses 100 characters or more; a longer text is not
  // copied at all.
  if (texto.size() > static_cast<size_t>(max_texto_expr)) return 0;
  char copia[max_texto_expr + 1];
  std::memcpy(copia, texto.data(), texto.size());
  copia[texto.size()] = '\0';

  int32_t infijo[cap_codigo];
  int32_t postfijo[cap_codigo];
  double celdas[cap_celdas] = {};
  if (!traduce_expresion(copia, "", 0, infijo, 0)) return 0;
  if (!a_postfija(infijo, postfijo)) return 0;
  if (!valida_postfija(postfijo)) return 0;
  if (llena_constantes(copia, 0, celdas, cap_celdas) < 0) return 0;
  if (evalua(postfijo, celdas, 0.0, 0, nullptr) != -1) return 0;
  valor = celdas[0];
  return 1;
}
