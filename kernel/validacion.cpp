/*
 * Reads typed numbers along two separate paths, one for integers and one for reals, both working
 * on the trimmed text. The integer path screens the form by hand and leaves the range to
 * from_chars. The real path takes off the sign and hands the rest to the decimal reader. The
 * caller's value is written only on success, so it survives a refused text.
 */
#include "kernel/validacion.h"

#include <charconv>

std::string_view recorta_blancos(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && static_cast<unsigned char>(s[a]) <= 0x20) ++a;
  while (b > a && static_cast<unsigned char>(s[b - 1]) <= 0x20) --b;
  return s.substr(a, b - a);
}

int lee_entero(std::string_view texto, int32_t& valor) {
  std::string_view t = recorta_blancos(texto);
  if (t.empty()) return 0;
  size_t i = 0;
  if (t[0] == '-') i = 1;
  std::string_view digitos = t.substr(i);
  if (digitos.empty()) return 0;
  // Canonical form only: no leading zero (except "0" itself) and no "-0".
  if (digitos[0] == '0' && (digitos.size() > 1 || i == 1)) return 0;
  for (char c : digitos)
    if (c < '0' || c > '9') return 0;
  int32_t v = 0;
  // The loop above does not bound the size: 2147483648 passes it and is refused here, while
  // -2147483648 fits because the sign is parsed together with the digits.
  auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v, 10);
  if (ec != std::errc() || fin != t.data() + t.size()) return 0;  // out of 32-bit range
  valor = v;
  return 1;
}

int es_entero(std::string_view texto) {
  int32_t v;
  return lee_entero(texto, v);
}

int lee_decimal(std::string_view texto, double& valor) {
  // Longest text we accept (es_real's buffer); tokens are shorter still.
  constexpr size_t cap = 256;
  if (texto.size() >= cap) return 0;
  char copia[cap];
  int puntos = 0, digitos = 0;
  for (size_t i = 0; i < texto.size(); ++i) {
    char c = texto[i] == ',' ? '.' : texto[i];
    if (c == '.') {
      if (++puntos > 1) return 0;
    } else if (c >= '0' && c <= '9') {
      ++digitos;
    } else {
      return 0;
    }
    copia[i] = c;
  }
  // from_chars would refuse a text without digits, so an empty text or a lone "," is answered
  // here.
  if (digitos == 0) {
    valor = 0.0;
    return 1;
  }
  double v = 0.0;
  auto [fin, ec] = std::from_chars(copia, copia + texto.size(), v, std::chars_format::fixed);
  if (ec != std::errc() || fin != copia + texto.size()) return 0;
  valor = v;
  return 1;
}

int es_real(std::string_view texto, double& valor) {
  std::string_view t = recorta_blancos(texto);
  if (t.size() > 255) return 0;
  bool negativo = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    negativo = t[0] == '-';
    t.remove_prefix(1);
  }
  double v;
  if (!lee_decimal(t, v)) return 0;
  // Typing -0 gives plain 0.0, not a negative zero.
  valor = negativo && v != 0.0 ? -v : v;
  return 1;
}
