#include "platform/mapa_bits.h"

namespace plataforma {

void TBitmap::SetSize(int w, int h, qreal dpr) {
  if (w < 0) w = 0;
  if (h < 0) h = 0;
  imagen_ = QImage(static_cast<int>(w * dpr + 0.5), static_cast<int>(h * dpr + 0.5), QImage::Format_RGB32);
  imagen_.setDevicePixelRatio(dpr);
  imagen_.fill(Qt::white);
}

}  // namespace plataforma
