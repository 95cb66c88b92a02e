#include "kernel/numeros.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/region.h"

namespace {

char separador = 0;  // 0: not read yet

// The most decimals a number is shown with; the element fields come from
// files and typing, so a stray value must not build a text of any length.
constexpr int max_decimales = 18;
constexpr int digitos_fijo = 15;
constexpr double limite_cientifico = 10000000.0;

int acota_decimales(int d) { return d < 0 ? 0 : (d > max_decimales ? max_decimales : d); }

// The first `n` significant digits of a (finite, > 0), rounded half away from
// zero, and the decimal exponent of the first: a = D0.D1D2... x 10^exp.
// printf gives the digits exactly, and 40 of them decide every tie: a value
// whose expansion goes on past them is not a tie and rounds the same way.
void digitos_significativos(double a, int n, std::string& dig, int& exp) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.40e", a);
  std::string todos;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') todos += *p;
  exp = *p == 'e' ? std::atoi(p + 1) : 0;
  dig = todos.substr(0, static_cast<size_t>(n));
  if (todos[static_cast<size_t>(n)] >= '5') {
    int i = n - 1;
    for (; i >= 0 && dig[static_cast<size_t>(i)] == '9'; --i) dig[static_cast<size_t>(i)] = '0';
    if (i >= 0) {
      ++dig[static_cast<size_t>(i)];
    } else {
      dig.insert(dig.begin(), '1');
      dig.pop_back();
      ++exp;
    }
  }
}

std::string no_finito(double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

// |v| in fixed notation with d decimals, no sign.
std::string fijo_sin_signo(double a, int d) {
  std::string res;
  if (a == 0.0) {
    res = "0";
    if (d > 0) res += separador_decimal() + std::string(static_cast<size_t>(d), '0');
    return res;
  }
  std::string dig;
  int e = 0;
  digitos_significativos(a, digitos_fijo, dig, e);
  // Digits by weight, from 10^alto down to 10^-(d+1); the last one decides
  // the rounding at 10^-d.
  const int alto = e > 0 ? e : 0;
  const int bajo = -(d + 1);
  std::string c;
  for (int w = alto; w >= bajo; --w) {
    const int k = e - w;
    c += (k >= 0 && k < digitos_fijo) ? dig[static_cast<size_t>(k)] : '0';
  }
  const bool sube = c.back() >= '5';
  c.pop_back();
  if (sube) {
    int i = static_cast<int>(c.size()) - 1;
    for (; i >= 0 && c[static_cast<size_t>(i)] == '9'; --i) c[static_cast<size_t>(i)] = '0';
    if (i >= 0)
      ++c[static_cast<size_t>(i)];
    else
      c.insert(c.begin(), '1');
  }
  const size_t enteros = c.size() - static_cast<size_t>(d);
  size_t i = 0;
  while (i + 1 < enteros && c[i] == '0') ++i;
  res = c.substr(i, enteros - i);
  if (d > 0) res += separador_decimal() + c.substr(enteros);
  return res;
}

// A minus sign before a negative value, also when it rounds to zero, but not
// for a value below half of what the last decimal can show a tenth of.
std::string con_signo(double v, int d, std::string s) {
  if (v < 0 && !(std::fabs(v) < std::pow(10.0, -(d + 1)))) s.insert(s.begin(), '-');
  return s;
}

}  // namespace

char separador_decimal() {
  if (!separador) separador = plataforma::separador_decimal_sistema();
  return separador;
}

void pon_separador_decimal(char c) {
  if (c) separador = c;
}

std::string texto_fijo(double v, int d) {
  if (!std::isfinite(v)) return no_finito(v);
  d = acota_decimales(d);
  return con_signo(v, d, fijo_sin_signo(std::fabs(v), d));
}

std::string texto_valor(double v, int d) {
  if (!std::isfinite(v)) return no_finito(v);
  const double a = std::fabs(v);
  if (!(a > limite_cientifico)) return texto_fijo(v, d);
  std::string dig;
  int e = 0;
  digitos_significativos(a, 2, dig, e);
  std::string s = v < 0 ? "-" : "";
  s += dig[0];
  if (dig[1] != '0') {
    s += separador_decimal();
    s += dig[1];
  }
  s += 'E';
  s += std::to_string(e);
  return s;
}

std::string num_texto(int d, double v) {
  std::string s = texto_valor(v, d);
  if (v < 0 && (s.empty() || s[0] != '-')) s.insert(s.begin(), '-');
  return s;
}
