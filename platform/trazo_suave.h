// Thin solid strokes written straight into the memory of a 32-bit image,
// antialiased or as the quick aliased strokes, kept in a batch and drawn in
// horizontal bands on several threads: a large batch is drawn while it is
// still being filled, and emptying it waits for the last of its strokes.
//
// A figure of thousands of lines and circles spends nearly all its redraw in
// the painter's span machinery, one call per pixel of coverage; these
// strokes blend each pixel in place instead. Every pixel's value depends
// only on the stroke and the pixel, never on where a band begins, and each
// band takes the strokes in the order they came, so the picture is the same
// whatever the number of bands or threads.
//
// The antialiased stroke is one pixel wide. A line's ink at each step along
// its longer axis is shared by the two pixels across it that straddle the
// ideal line, each by its nearness (pixel centres on whole coordinates); a
// pixel at distance d from an ideal ellipse takes the pen colour with
// coverage 1 - d. A line leaves out its last pixel; an ellipse is the one
// inscribed in the box [l, r) x [t, b), as the canvas's conventions say.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <vector>

namespace plataforma {

// The threads a batch may use: the processors this process may run on, no
// more than std::thread::hardware_concurrency() says the machine has.
int hilos_de_dibujo();
// For tests and benchmarks: at most n threads from now on (0: as detected).
void limita_hilos_de_dibujo(int n);

class lote_trazos {
 public:
  // The strokes go to *destino, which must outlive the batch. A batch large
  // enough starts drawing its strokes on the other threads while more are
  // added; the image must not be read, painted or resized from the first
  // stroke until vacia() returns.
  explicit lote_trazos(QImage* destino);
  ~lote_trazos();
  lote_trazos(const lote_trazos&) = delete;
  lote_trazos& operator=(const lote_trazos&) = delete;

  // True when a box of this size can be drawn as an antialiased ellipse
  // (smaller ones are left to the painter).
  static bool elipse_admitida(int l, int t, int r, int b);

  void linea(int ax, int ay, int bx, int by, QRgb color, bool suave);
  void elipse(int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha, bool suave);
  void rectangulo(int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha);
  void punto(int x, int y, QRgb color);

  bool vacio() const { return trazos_.empty(); }
  // Draws every stroke into the image, in order, and empties the batch.
  void vacia();

  enum class clase : uint8_t { linea_suave, linea_rapida, elipse_suave, elipse_rapida, rectangulo, punto };
  struct trazo {
    clase c;
    bool relleno;
    int32_t a, b, x, y;  // the line's ends, the box (l, t, r, b), or the pixel
    QRgb pluma, brocha;
  };

 private:
  struct flujo;
  void anade(const trazo& t, int64_t trabajo);
  void empieza_flujo(bool cerrado);

  QImage* destino_;
  // The strokes; while other threads draw them the vector never grows.
  std::vector<trazo> trazos_;
  int64_t trabajo_ = 0;  // pixels the batch will touch, roughly
  std::unique_ptr<flujo> flujo_;  // the drawing in flight, if any
};

}  // namespace plataforma
