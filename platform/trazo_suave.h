// Strokes written straight into the memory of a 32-bit image, antialiased
// or as the quick aliased strokes, kept in a batch and drawn in horizontal
// bands on several threads: a large batch is drawn while it is still being
// filled, and emptying it waits for the last of its strokes.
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
//
// A wide pen of width w covers a pixel whose centre lies at distance d from
// the ideal line or ellipse by w / 2 + 1/2 - d (the area a pixel-wide square
// would have inside the stroke), with round ends on lines, as the painter's
// wide pens have. A dotted or dash-dot thin line puts at each step the share
// of the step's length along the line that the dashes cover, measured from
// the line's start as the painter measures its dash pattern, or from where
// the pattern stood at the end of the line before it in a chain. An ellipse too
// small for its curve to be its ink (a point's mark) takes the coverage the
// painter gives an ellipse of its size, measured once per size.
//
// A thin line or circle drawn straight after a wide one along the same
// segment or circle (a selected element over its highlight) is drawn in the
// same pass, each pixel taking the wide ink and then the thin, so the
// picture is the one the two strokes give one after the other.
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

  // The widest pen the batch draws; wider ones are left to the painter.
  static constexpr int ancho_maximo = 16;
  // Dash patterns of thin lines, in pixels along the line: dotted 3 on, 3
  // off; dash-dot 9 on, 6 off, 3 on, 6 off.
  enum class raya : uint8_t { ninguna, punteada, raya_punto };

  // True when an antialiased ellipse of this box and pen width can be drawn
  // by the batch (the others are left to the painter).
  static bool elipse_admitida(int l, int t, int r, int b, int ancho);

  // ancho: the pen's width (1 to ancho_maximo); a dash pattern is for
  // antialiased lines of width 1 only. fase: the step of the pattern the
  // line starts on, so that a chain of lines runs one pattern along it
  // (a line of n steps moves it on by n).
  void linea(int ax, int ay, int bx, int by, QRgb color, bool suave, int ancho = 1, raya r = raya::ninguna,
             int fase = 0);
  // The length of a dash pattern in steps.
  static int periodo_raya(raya r) { return r == raya::punteada ? 6 : r == raya::raya_punto ? 24 : 1; }
  void elipse(int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha, bool suave, int ancho = 1);
  void rectangulo(int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha);
  // True when an antialiased box of a thin pen can be drawn by the batch
  // (a small one, a square point's mark, with the painter's coverage).
  static bool caja_admitida(int l, int t, int r, int b);
  void caja_suave(int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha);
  void punto(int x, int y, QRgb color);

  bool vacio() const { return trazos_.empty(); }
  // Draws every stroke into the image, in order, and empties the batch.
  void vacia();

  enum class clase : uint8_t {
    linea_suave,
    linea_rapida,
    linea_ancha,
    linea_resaltada,  // a thin line (brocha, r) over a wide one (pluma, ancho)
    elipse_suave,
    elipse_resaltada,  // a thin circle (brocha) over a wide one (pluma, ancho)
    elipse_rapida,
    elipse_pequena,
    caja_pequena,
    rectangulo,
    punto
  };
  struct trazo {
    clase c;
    union {
      bool relleno;  // ellipses and boxes: the brush fills them
      // Lines: the step of the dash pattern the line starts on, so that it
      // carries on the pattern of a chain of lines before it. It shares the
      // byte because a stroke more than these 28 bytes slows every redraw.
      uint8_t fase;
    };
    uint8_t ancho;  // the pen's width in pixels
    raya r;
    int32_t a, b, x, y;  // the line's ends, the box (l, t, r, b), or the pixel
    QRgb pluma, brocha;
  };

 private:
  struct flujo;
  void anade(const trazo& t, int64_t trabajo);
  // A thin antialiased line or circle along the same segment or box as the
  // wide one just before it (a selected element over its highlight) joins
  // that stroke, to be drawn with it in one pass; false when it cannot.
  bool encima_del_anterior(const trazo& t, int64_t trabajo);
  void empieza_flujo(bool cerrado);

  QImage* destino_;
  // The strokes; while other threads draw them the vector never grows.
  std::vector<trazo> trazos_;
  int64_t trabajo_ = 0;  // pixels the batch will touch, roughly
  std::unique_ptr<flujo> flujo_;  // the drawing in flight, if any
};

}  // namespace plataforma
