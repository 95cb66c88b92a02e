// Small text helpers shared by every layer.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace plataforma {

// Windows-1252 bytes of a UTF-8 source literal (the built-in texts are
// written in UTF-8 in the sources).
std::string utf8_a_cp1252(const char* s);

// Copies text into a fixed slot of `capacidad` bytes, always terminated;
// longer texts are cut.
inline void copia_a_ranura(char* ranura, size_t capacidad, const char* texto) {
  if (capacidad == 0) return;
  size_t n = texto ? std::strlen(texto) : 0;
  if (n > capacidad - 1) n = capacidad - 1;
  if (n) std::memcpy(ranura, texto, n);
  ranura[n] = '\0';
}

}  // namespace plataforma
