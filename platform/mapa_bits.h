// A bitmap object: what picture elements own and what the drawing bitmaps
// are. It holds a QImage in Format_RGB32 sized in logical pixels.
#pragma once

#include <QImage>

namespace plataforma {

class TBitmap {
 public:
  TBitmap() = default;
  explicit TBitmap(const QImage& img) : imagen_(img.convertToFormat(QImage::Format_RGB32)) {}

  int Width() const { return imagen_.isNull() ? 0 : imagen_.width(); }
  int Height() const { return imagen_.isNull() ? 0 : imagen_.height(); }
  bool Empty() const { return imagen_.isNull() || imagen_.width() == 0 || imagen_.height() == 0; }
  // A picture object copied into another (the copy is independent).
  void Assign(const TBitmap& otro) { imagen_ = otro.imagen_.copy(); }
  void SetSize(int w, int h, qreal dpr = 1.0);

  QImage& imagen() { return imagen_; }
  const QImage& imagen() const { return imagen_; }

 private:
  QImage imagen_;
};

}  // namespace plataforma
