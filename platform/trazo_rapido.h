// Aliased one-pixel drawing straight into the memory of a 32-bit image, for
// the redraws of a drag, where a figure of thousands of lines must be drawn
// again on every frame and the painter's general rasteriser is too slow.
// The pixel conventions are the canvas's: a line leaves out its last pixel,
// an ellipse and a rectangle lie inside the box [l, r) x [t, b).
#pragma once

#include <QImage>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plataforma {

// floor and ceil without a call into the C library (which they are without
// SSE4.1), for values well within the 64-bit integers.
inline double suelo(double v) {
  const double t = static_cast<double>(static_cast<int64_t>(v));
  return t > v ? t - 1.0 : t;
}
inline double techo(double v) {
  const double t = static_cast<double>(static_cast<int64_t>(v));
  return t < v ? t + 1.0 : t;
}

// The n pixels from p set to c. The compiler leaves a plain loop one pixel a
// store, and a redraw's background is two million of them.
inline void rellena_pixeles(QRgb* p, int64_t n, QRgb c) {
#if defined(__SSE2__)
  // One at a time up to a 16-byte boundary, then four to a store.
  for (; n > 0 && (reinterpret_cast<uintptr_t>(p) & 15) != 0; --n) *p++ = c;
  const __m128i v = _mm_set1_epi32(static_cast<int>(c));
  for (; n >= 16; n -= 16, p += 16) {
    _mm_store_si128(reinterpret_cast<__m128i*>(p), v);
    _mm_store_si128(reinterpret_cast<__m128i*>(p + 4), v);
    _mm_store_si128(reinterpret_cast<__m128i*>(p + 8), v);
    _mm_store_si128(reinterpret_cast<__m128i*>(p + 12), v);
  }
  for (; n >= 4; n -= 4, p += 4) _mm_store_si128(reinterpret_cast<__m128i*>(p), v);
#endif
  for (; n > 0; --n) *p++ = c;
}

// True when the image can be written directly: 32 bits a pixel, opaque
// colours stored as they are, one device pixel per logical pixel.
bool admite_trazo_rapido(const QImage& im);

// The line from (ax, ay) towards (bx, by), its last pixel left out; the
// part outside the image is not drawn. With `xor_` each pixel's colour is
// XORed with color (the alpha kept), as the XOR pen does.
void linea_rapida(QImage& im, int ax, int ay, int bx, int by, QRgb color, bool xor_ = false);

// One pixel, when it is on the image.
void punto_rapido(QImage& im, int x, int y, QRgb color);

// The ellipse inscribed in [l, r) x [t, b): its outline in the pen colour,
// the inside in the brush colour when relleno is set.
void elipse_rapida(QImage& im, int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha);

// The rectangle [l, r) x [t, b): its border in the pen colour, the inside
// in the brush colour when relleno is set.
void rectangulo_rapido(QImage& im, int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha);

}  // namespace plataforma
