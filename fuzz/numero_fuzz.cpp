// libFuzzer target over the checks of typed numbers and the number formatter.
// A text that validates must read as the same value an independent parser
// gives; a value the formatter writes must validate and read back within
// half a unit of its last decimal.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "kernel/numeros.h"
#include "kernel/validacion.h"

namespace {

[[noreturn]] void falla(const char* que) {
  std::fprintf(stderr, "numero_fuzz: %s\n", que);
  std::abort();
}

std::string_view recorta(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

void prueba_entero(std::string_view s) {
  int32_t v = 0;
  const int leido = lee_entero(s, v);
  if (leido != es_entero(s)) falla("lee_entero and es_entero disagree");
  if (!leido) return;
  const std::string_view t = recorta(s);
  if (std::to_string(v) != t) falla("an accepted integer is not in canonical form");
  int32_t w = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), w);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || w != v) falla("an accepted integer reads differently");
}

void prueba_real(std::string_view s) {
  double v = -12345.0;
  if (!es_real(s, v)) return;
  // The same text read by the standard parser: one sign, digits and one
  // separator, a comma standing for the point.
  std::string t(recorta(s));
  bool negativo = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    negativo = t[0] == '-';
    t.erase(0, 1);
  }
  for (char& c : t)
    if (c == ',') c = '.';
  double w = 0.0;
  if (t.find_first_of("0123456789") != std::string::npos) {
    if (t.back() == '.') t += '0';
    if (t.front() == '.') t = "0" + t;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), w, std::chars_format::fixed);
    if (r.ec == std::errc::result_out_of_range) return;
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) falla("es_real accepted what the standard parser refuses");
  }
  if (negativo && w != 0.0) w = -w;
  if (v != w) falla("es_real reads another value than the standard parser");
}

void prueba_formato(const uint8_t* d, size_t n) {
  if (n < 10) return;
  double v;
  std::memcpy(&v, d, 8);
  const int decimales = d[8] % 9;
  pon_separador_decimal(d[9] & 1 ? ',' : '.');
  const std::string t = texto_fijo(v, decimales);
  if (!std::isfinite(v)) return;
  if (std::fabs(v) >= 1e15) return;  // past 15 significant digits the text is not exact
  double w = 0.0;
  if (!es_real(t, w)) falla("a formatted value does not validate");
  const double paso = std::pow(10.0, -decimales);
  if (std::fabs(w - v) > paso * 0.5 + std::fabs(v) * 1e-14) falla("a formatted value reads back too far");
  if (std::fabs(v) <= 10000000.0 && texto_valor(v, decimales) != t) falla("texto_valor and texto_fijo differ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  const std::string_view s(reinterpret_cast<const char*>(datos), n);
  prueba_entero(s);
  prueba_real(s);
  prueba_formato(datos, n);
  return 0;
}
