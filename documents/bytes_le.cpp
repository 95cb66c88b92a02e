#include "documents/bytes_le.h"

#include <algorithm>

#ifdef ORVA_TRAZA_LECTURA
traza_campos* traza_lectura = nullptr;

#if defined(__clang__)
__attribute__((no_sanitize("coverage")))
#endif
void anota_campo(uint32_t inicio, uint32_t n, char forma) {
  traza_campos& t = *traza_lectura;
  if (t.n < t.capacidad) t.campos[t.n++] = campo_leido{inicio, n, forma};
}
#endif

size_t lectura_le::lee_de_fuente(void* destino, size_t n) {
  char* d = static_cast<char*>(destino);
  size_t leidos = 0;
  while (leidos < n) {
    const size_t r = fuente_->lee(d + leidos, n - leidos);
    if (r == 0) break;
    leidos += r;
  }
  return leidos;
}

bool lectura_le::rellena(size_t n) {
  if (!fuente_ || quedan() < n) return false;
  const size_t hay = static_cast<size_t>(fin - p);
  const size_t cabe = std::max(ventana_, n);
  // What the window still holds moves to its front, and the source fills the
  // rest: the window stays its own size unless one field is longer.
  if (ventana_datos_.size() < cabe) {
    std::string mayor(cabe, '\0');
    if (hay > 0) std::memcpy(mayor.data(), p, hay);
    ventana_datos_.swap(mayor);
  } else if (hay > 0) {
    std::memmove(ventana_datos_.data(), p, hay);
  }
  origen_ += static_cast<size_t>(p - inicio_);
  unsigned char* base = reinterpret_cast<unsigned char*>(ventana_datos_.data());
  const size_t pide = static_cast<size_t>(std::min<uint64_t>(ventana_datos_.size() - hay, resto_));
  const size_t leidos = lee_de_fuente(base + hay, pide);
  inicio_ = p = base;
  fin = base + hay + leidos;
  resto_ -= leidos;
  if (leidos < pide) {
    // The file ended before its size said, or could not be read.
    resto_ = 0;
    return false;
  }
  return hay + leidos >= n;
}

bool lectura_le::copia(void* destino, size_t n, bool traza) {
  if (!ok || quedan() < n) {
    ok = false;
    return false;
  }
  char* d = static_cast<char*>(destino);
  const size_t hay = std::min(n, static_cast<size_t>(fin - p));
  if (hay > 0) std::memcpy(d, p, hay);
  p += hay;
  if (hay < n) {
    // The window is used up: the rest comes straight from the source.
    origen_ += static_cast<size_t>(p - inicio_);
    inicio_ = p;
    const size_t leidos = hay + lee_de_fuente(d + hay, n - hay);
    resto_ -= leidos - hay;
    origen_ += leidos - hay;
    if (leidos < n) {
      resto_ = 0;
      ok = false;
      return false;
    }
  }
  if (traza) anota('r', n);
  return true;
}

bool lectura_le::final_cierto() {
  if (!fuente_) return true;
  char c;
  return fuente_->lee(&c, 1) == 0;
}
