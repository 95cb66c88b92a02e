// The field forms shared by document and macro files: little-endian words,
// doubles, strings (u32 length and bytes), font records, sub-element records,
// pictures. A file is built in memory by `fichero_escritura` and written in
// one piece; a file is read from memory by `fichero_lectura`, which never
// reads past the end: a short field marks the reading as failed and yields
// zeros, so that callers test `ok` once per record instead of per field.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "kernel/elementos.h"

#ifdef ORVA_TRAZA_LECTURA
#include <vector>
#endif

namespace plataforma {
class TBitmap;
}

// A string on file holds at most this many bytes (a 1000-byte buffer with
// its terminator, in every version of the format).
constexpr uint32_t max_cadena_fichero = 999;

struct fichero_escritura {
  std::string datos;

  void u32(uint32_t v) {
    char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                 static_cast<char>(v >> 24)};
    datos.append(b, 4);
  }
  void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void u16(uint16_t v) {
    char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    datos.append(b, 2);
  }
  void f64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    u32(static_cast<uint32_t>(u));
    u32(static_cast<uint32_t>(u >> 32));
  }
  void bytes(const char* p, size_t n) { datos.append(p, n); }
};

// A run of fixed-size fields whose length was checked once, as a whole (see
// fichero_lectura::campos): each field is then a plain little-endian load.
struct campos_fichero {
  const unsigned char* p;

  uint32_t u32() {
    const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    p += 4;
    return v;
  }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  double f64() {
    const uint64_t lo = u32();
    const uint64_t hi = u32();
    const uint64_t u = lo | hi << 32;
    double v;
    std::memcpy(&v, &u, 8);
    return v;
  }
};

#ifdef ORVA_TRAZA_LECTURA
// The fuzz build can trace a reading: every field taken, with its place and
// form ('w' word, 'h' half word, 'd' double, 'b' block of fixed fields, 'r'
// raw bytes, 'e' a whole element record), so that its mutator changes one
// field of a file and keeps the rest of the framing.
struct campo_leido {
  uint32_t inicio;
  uint32_t n;
  char forma;
};
extern std::vector<campo_leido>* traza_lectura;  // null: no tracing
#define ORVA_ANOTA(f, forma, n) (f).anota(forma, n)
#else
#define ORVA_ANOTA(f, forma, n) ((void)0)
#endif

struct fichero_lectura {
  const unsigned char* p = nullptr;
  const unsigned char* fin = nullptr;
  bool ok = true;

  fichero_lectura(const char* datos, size_t n)
      : p(reinterpret_cast<const unsigned char*>(datos)), fin(p + n) {
#ifdef ORVA_TRAZA_LECTURA
    base = p;
#endif
  }
#ifdef ORVA_TRAZA_LECTURA
  const unsigned char* base = nullptr;
  void anota(char forma, size_t n, size_t atras = 0) {
    if (traza_lectura)
      traza_lectura->push_back({static_cast<uint32_t>(p - base - atras), static_cast<uint32_t>(n), forma});
  }
#endif

  size_t quedan() const { return static_cast<size_t>(fin - p); }
  bool al_final() const { return p == fin; }
  // Whether n records of at least `minimo` bytes each can still follow.
  bool caben(int64_t n, size_t minimo) const {
    return n >= 0 && (minimo == 0 || static_cast<uint64_t>(n) <= quedan() / minimo);
  }
  bool toma(size_t n) {
    if (!ok || quedan() < n) {
      ok = false;
      return false;
    }
    return true;
  }
  uint32_t u32() {
    if (!toma(4)) return 0;
    ORVA_ANOTA(*this, 'w', 4);
    uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                 static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    p += 4;
    return v;
  }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  uint16_t u16() {
    if (!toma(2)) return 0;
    ORVA_ANOTA(*this, 'h', 2);
    uint16_t v = static_cast<uint16_t>(p[0] | p[1] << 8);
    p += 2;
    return v;
  }
  double f64() {
    uint64_t lo = u32();
    uint64_t hi = u32();
    uint64_t u = lo | hi << 32;
    double v;
    std::memcpy(&v, &u, 8);
#ifdef ORVA_TRAZA_LECTURA
    if (traza_lectura && ok && traza_lectura->size() >= 2) {
      traza_lectura->resize(traza_lectura->size() - 2);
      anota('d', 8, 8);
    }
#endif
    return ok ? v : 0.0;
  }
  const char* bytes(size_t n) {
    if (!toma(n)) return nullptr;
    ORVA_ANOTA(*this, 'r', n);
    const char* r = reinterpret_cast<const char*>(p);
    p += n;
    return r;
  }
  void falla() { ok = false; }
  // The next n bytes (at most mayor_campos) as fixed fields. When fewer are
  // left the reading fails, as a short field does, and the fields read zero.
  static constexpr size_t mayor_campos = 128;
  campos_fichero campos(size_t n) {
    static constexpr unsigned char ceros[mayor_campos] = {};
    if (n > mayor_campos || !toma(n)) {
      ok = false;
      return campos_fichero{ceros};
    }
    ORVA_ANOTA(*this, 'b', n);
    const campos_fichero c{p};
    p += n;
    return c;
  }
};

void escribe_cadena(fichero_escritura& f, const std::string& s);
void escribe_tfont_fichero(fichero_escritura& f, const tFont& t);
void escribe_coords(fichero_escritura& f, const elem* e);
// The eight fields of a sub-element record, also the head of the common block.
void escribe_subpunto(fichero_escritura& f, const elem* e);
void escribe_grafico(fichero_escritura& f, const plataforma::TBitmap& b);

// lee_cadena takes the length word read before; a length beyond the format's
// limit or the bytes left fails the reading.
void lee_cadena(fichero_lectura& f, uint32_t longitud, std::string& s);
std::string lee_cadena(fichero_lectura& f);
void lee_tfont_fichero(fichero_lectura& f, tFont& t);
// A sub-element record: bytes_subpunto bytes.
constexpr size_t bytes_subpunto = 48;
void lee_subpunto(fichero_lectura& f, elem* e);
void lee_subpunto(campos_fichero& c, elem* e);
// A picture that does not decode (and is not empty) fails the reading.
void lee_grafico(fichero_lectura& f, plataforma::TBitmap& b);
