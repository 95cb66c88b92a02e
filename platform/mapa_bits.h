// A bitmap object: what picture elements own and what the drawing bitmaps
// are. It holds a QImage in Format_RGB32 sized in logical pixels, and the
// canvas that draws on it.
#pragma once

#include <QImage>
#include <memory>

namespace plataforma {

// The largest picture the program takes in, from the clipboard or a file:
// 32 megapixels (128 MB in Format_RGB32).
constexpr qint64 max_pixeles_bitmap = 32LL * 1024 * 1024;

class TCanvas;

class TBitmap {
 public:
  TBitmap();
  explicit TBitmap(const QImage& img);
  // A copy takes the picture, never the canvas.
  TBitmap(const TBitmap& otro);
  TBitmap& operator=(const TBitmap& otro);
  ~TBitmap();

  int Width() const { return imagen_.isNull() ? 0 : imagen_.width(); }
  int Height() const { return imagen_.isNull() ? 0 : imagen_.height(); }
  bool Empty() const { return imagen_.isNull() || imagen_.width() == 0 || imagen_.height() == 0; }
  // A picture object copied into another. The copy is independent, yet its
  // pixels are the other's until either is painted on or changed (QImage's
  // own sharing): a picture placed, kept for undo and saved is held once.
  void Assign(const TBitmap& otro);
  void SetSize(int w, int h, qreal dpr = 1.0);

  // The canvas of this bitmap, made on first use and kept with it.
  TCanvas* Canvas();
  // The image; any painting in progress on the canvas is finished first, so
  // the pixels are complete and the image may be copied or painted on.
  QImage& imagen();
  const QImage& imagen() const;

 private:
  void termina_lienzo() const;
  QImage imagen_;
  std::unique_ptr<TCanvas> lienzo_;
};

}  // namespace plataforma
