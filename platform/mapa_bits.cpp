/*
 * Holds a picture and, once asked for, the canvas that paints on it. Copying, handing out or
 * replacing the pixels first ends any painting under way. The canvas is made over the address of
 * imagen_, so new pictures are assigned into that same member.
 */
#include "platform/mapa_bits.h"

#include "platform/lienzo.h"

namespace plataforma {

TBitmap::TBitmap() = default;
TBitmap::TBitmap(const QImage& img) : imagen_(img.convertToFormat(QImage::Format_RGB32)) {}
TBitmap::TBitmap(const TBitmap& otro) : imagen_(otro.imagen()) {}
TBitmap::~TBitmap() = default;

TBitmap& TBitmap::operator=(const TBitmap& otro) {
  if (this != &otro) {
    termina_lienzo();
    imagen_ = otro.imagen();
  }
  return *this;
}

void TBitmap::termina_lienzo() const {
  if (lienzo_) lienzo_->termina();
}

void TBitmap::Assign(const TBitmap& otro) {
  if (this == &otro) return;
  termina_lienzo();
  imagen_ = otro.imagen();
}

void TBitmap::SetSize(int w, int h, qreal dpr) {
  if (w < 0) w = 0;
  if (h < 0) h = 0;
  termina_lienzo();
  // Rounds half up to device pixels: 101 at dpr 1.5 is 151.5, so 152.
  imagen_ = QImage(static_cast<int>(w * dpr + 0.5), static_cast<int>(h * dpr + 0.5), QImage::Format_RGB32);
  imagen_.setDevicePixelRatio(dpr);
  imagen_.fill(Qt::white);
}

TCanvas* TBitmap::Canvas() {
  if (!lienzo_) lienzo_ = std::make_unique<TCanvas>(&imagen_);
  return lienzo_.get();
}

QImage& TBitmap::imagen() {
  termina_lienzo();
  return imagen_;
}

const QImage& TBitmap::imagen() const {
  termina_lienzo();
  return imagen_;
}

}  // namespace plataforma
