// Run-length coded BMP pictures built byte by byte, for the tests and
// benchmarks that need a picture declaring far more pixels than its file
// holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "documents/ficheros.h"

// Puts the little-endian word v at byte i of s.
inline void pon_palabra(std::string& s, size_t i, uint32_t v) {
  for (int k = 0; k < 4; ++k) s[i + static_cast<size_t>(k)] = static_cast<char>(v >> (8 * k));
}

// An 8-bit run-length coded BMP of w x h pixels whose data only ends the
// picture: a few bytes for any declared size, one byte a pixel once decoded
// and four once converted.
inline std::string bmp_rle8(int32_t w, int32_t h) {
  fichero_escritura f;
  const uint32_t datos = 14 + 40 + 2 * 4;
  f.bytes("BM", 2);
  f.u32(datos + 2);
  f.u32(0);
  f.u32(datos);
  f.u32(40);
  f.i32(w);
  f.i32(h);
  f.u16(1);
  f.u16(8);
  f.u32(1);  // BI_RLE8
  f.u32(2);
  f.u32(2835);
  f.u32(2835);
  f.u32(2);
  f.u32(0);
  f.u32(0x000000FF);
  f.u32(0x0000FF00);
  f.bytes("\x00\x01", 2);  // end of picture
  return f.datos;
}
