// Aliased one-pixel drawing straight into the memory of a 32-bit image, for
// the redraws of a drag, where a figure of thousands of lines must be drawn
// again on every frame and the painter's general rasteriser is too slow.
// The pixel conventions are the canvas's: a line leaves out its last pixel,
// an ellipse and a rectangle lie inside the box [l, r) x [t, b).
#pragma once

#include <QImage>
#include <cstdint>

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
