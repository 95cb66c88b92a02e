// Little-endian fields in memory, the one byte form of every file the
// program writes and reads itself (documents, macros, the settings file).
// `escritura_le` appends fields to a string; `lectura_le` takes fields from
// a byte range in memory, or from a file through a window of fixed size, and
// never reads past the end: a short field marks the reading as failed and
// yields zeros, so that callers test `ok` once per record instead of per
// field. A run of fixed-size fields is checked (or made room
// for) once, as a whole, and each field of it is then a plain load or store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace le {

inline uint16_t carga16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t carga32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
inline uint64_t carga64(const unsigned char* p) { return carga32(p) | uint64_t{carga32(p + 4)} << 32; }
inline void pon16(unsigned char* p, uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
inline void pon32(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}
inline void pon64(unsigned char* p, uint64_t v) {
  pon32(p, static_cast<uint32_t>(v));
  pon32(p + 4, static_cast<uint32_t>(v >> 32));
}
inline double como_doble(uint64_t u) {
  double v;
  std::memcpy(&v, &u, 8);
  return v;
}
inline uint64_t como_palabra(double v) {
  uint64_t u;
  std::memcpy(&u, &v, 8);
  return u;
}

}  // namespace le

// Fixed fields over bytes whose length was checked once (lectura_le::campos).
struct campos_leidos {
  const unsigned char* p;

  uint32_t u32() {
    const uint32_t v = le::carga32(p);
    p += 4;
    return v;
  }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  double f64() {
    const double v = le::como_doble(le::carga64(p));
    p += 8;
    return v;
  }
};

// Fixed fields into bytes made room for once (escritura_le::campos).
struct campos_escritos {
  unsigned char* p;

  void u32(uint32_t v) {
    le::pon32(p, v);
    p += 4;
  }
  void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void f64(double v) {
    le::pon64(p, le::como_palabra(v));
    p += 8;
  }
};

struct escritura_le {
  std::string datos;

  void u16(uint16_t v) { le::pon16(sitio(2), v); }
  void u32(uint32_t v) { le::pon32(sitio(4), v); }
  void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void f64(double v) { le::pon64(sitio(8), le::como_palabra(v)); }
  void bytes(const char* p, size_t n) { datos.append(p, n); }
  // Room for n bytes of fixed fields, which the caller fills completely;
  // valid until the next write.
  campos_escritos campos(size_t n) { return campos_escritos{sitio(n)}; }

 private:
  unsigned char* sitio(size_t n) {
    const size_t t = datos.size();
    datos.resize(t + n);
    return reinterpret_cast<unsigned char*>(datos.data()) + t;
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
// Room for a trace, given by its taker; fields past the room are not kept.
struct traza_campos {
  campo_leido* campos = nullptr;
  size_t n = 0;
  size_t capacidad = 0;
};
extern traza_campos* traza_lectura;  // null: no tracing
// Appends to traza_lectura. Out of line and outside the fuzzer's coverage:
// the trace is the mutator's, not a behaviour of the reader.
void anota_campo(uint32_t inicio, uint32_t n, char forma);
#endif

// Where a reading through a window draws its bytes: a file, read in order.
class fuente_bytes {
 public:
  // Reads up to n bytes into destino: how many were read, fewer than n only
  // at the end of the source or on an error.
  virtual size_t lee(void* destino, size_t n) = 0;

 protected:
  ~fuente_bytes() = default;
};

// The window a reading from a source keeps: fields are taken from it and it
// is refilled as they run out, so that what is held while reading is this
// much, whatever the size of the file.
constexpr size_t ventana_lectura = 64 * 1024;

struct lectura_le {
  const unsigned char* p = nullptr;
  const unsigned char* fin = nullptr;
  bool ok = true;

  // Over n bytes in memory.
  lectura_le(const char* datos, size_t n)
      : p(reinterpret_cast<const unsigned char*>(datos)), fin(p + n), inicio_(p) {}
  // Over the first `tamano` bytes of a source, through a window of `ventana`
  // bytes. A source that gives fewer bytes than promised fails the reading.
  lectura_le(fuente_bytes& fuente, uint64_t tamano, size_t ventana = ventana_lectura)
      : fuente_(&fuente), resto_(tamano), ventana_(ventana) {}
  lectura_le(const lectura_le&) = delete;
  lectura_le& operator=(const lectura_le&) = delete;

  // The trace of the field of n bytes just taken.
  void anota([[maybe_unused]] char forma, [[maybe_unused]] size_t n) {
#ifdef ORVA_TRAZA_LECTURA
    if (traza_lectura) anota_campo(static_cast<uint32_t>(posicion() - n), static_cast<uint32_t>(n), forma);
#endif
  }

  // How far into the bytes the reading is.
  size_t posicion() const { return origen_ + static_cast<size_t>(p - inicio_); }
  // The bytes left, in the window and in the source after it.
  size_t quedan() const { return static_cast<size_t>(fin - p) + static_cast<size_t>(resto_); }
  bool al_final() const { return p == fin && resto_ == 0; }
  // At the end, whether the source ends there too: a file that grew while
  // it was read is not the file whose size was taken.
  bool final_cierto();
  // Whether n records of at least `minimo` bytes each can still follow.
  bool caben(int64_t n, size_t minimo) const {
    return n >= 0 && (minimo == 0 || static_cast<uint64_t>(n) <= quedan() / minimo);
  }
  // Whether the next n bytes are at hand (in the window), reading them in
  // when they are not; when they cannot be, the reading fails.
  bool toma(size_t n) {
    if (!ok) return false;
    if (static_cast<size_t>(fin - p) >= n) return true;
    if (!rellena(n)) ok = false;
    return ok;
  }
  uint32_t u32() {
    if (!toma(4)) return 0;
    const uint32_t v = le::carga32(p);
    p += 4;
    anota('w', 4);
    return v;
  }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  uint16_t u16() {
    if (!toma(2)) return 0;
    const uint16_t v = le::carga16(p);
    p += 2;
    anota('h', 2);
    return v;
  }
  double f64() {
    if (!toma(8)) return 0.0;
    const double v = le::como_doble(le::carga64(p));
    p += 8;
    anota('d', 8);
    return v;
  }
  // The next n bytes, valid until the next field is taken. Over a source,
  // n beyond the window widens it for as long as the field is held.
  const char* bytes(size_t n) {
    if (!toma(n)) return nullptr;
    const char* r = reinterpret_cast<const char*>(p);
    p += n;
    anota('r', n);
    return r;
  }
  // The next n bytes, copied to destino; over a source, what the window does
  // not hold goes there straight from the source, so no window grows. A
  // field taken in several copies is traced once, by its taker.
  bool copia(void* destino, size_t n, bool traza = true);
  // The next n bytes, left to be taken: null (and the reading failed) when
  // there are fewer.
  const unsigned char* mira(size_t n) { return toma(n) ? p : nullptr; }
  void falla() { ok = false; }
  // The next n bytes (at most mayor_campos) as fixed fields. When fewer are
  // left the reading fails, as a short field does, and the fields read zero.
  static constexpr size_t mayor_campos = 128;
  campos_leidos campos(size_t n) {
    static constexpr unsigned char ceros[mayor_campos] = {};
    if (n > mayor_campos || !toma(n)) {
      ok = false;
      return campos_leidos{ceros};
    }
    const campos_leidos c{p};
    p += n;
    anota('b', n);
    return c;
  }

 private:
  // Makes the window hold at least n bytes from p on: false when the source
  // has fewer, or gives fewer than it promised.
  bool rellena(size_t n);
  // Up to n bytes from the source into destino, in as many reads as it
  // takes: fewer only where the source ends or fails.
  size_t lee_de_fuente(void* destino, size_t n);

  fuente_bytes* fuente_ = nullptr;
  uint64_t resto_ = 0;          // bytes of the source not yet read into the window
  size_t ventana_ = 0;
  std::string ventana_datos_;   // the window's bytes, over a source
  const unsigned char* inicio_ = nullptr;  // where the window's first byte is
  size_t origen_ = 0;           // the place of that byte in the bytes read
};
