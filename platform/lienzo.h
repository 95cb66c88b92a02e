// The canvas every drawer draws on: a pen, a brush and a font, and the
// drawing calls of a classic device context in whole pixels (y downwards).
// One class serves both devices: a bitmap (QImage, Format_RGB32, possibly
// with a device pixel ratio) and a printer. Coordinates are logical pixels of
// the device; a bitmap with a device pixel ratio scales them itself.
//
// The footprints follow the device-context conventions the drawers were
// written against: LineTo leaves out its last pixel; Rectangle, Ellipse, Arc,
// Pie and Polygon leave out the right and bottom edge of their box.
// Antialiasing is on unless it is switched off (golden-pixel tests) or a
// raster operation is in force (XOR pen), because raster operations ignore
// coverage and an antialiased XOR line would be thick and ragged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/fuente.h"

class QPainter;
class QPaintDevice;
class QImage;

namespace plataforma {

class TBitmap;

struct TPoint {
  int32_t x = 0;
  int32_t y = 0;
};

enum class estilo_pluma { solida, punteada, raya_punto, nula };
enum class modo_pluma { copia, xor_ };
enum class estilo_brocha { solida, nula };
// BitBlt raster operations: SRCCOPY, SRCPAINT (OR), SRCAND, SRCINVERT (XOR).
enum class operacion_raster { copia, o, y, xor_ };

struct TPen {
  int32_t Color = 0;
  int32_t Width = 1;
  estilo_pluma Style = estilo_pluma::solida;
  modo_pluma Mode = modo_pluma::copia;
  bool operator==(const TPen&) const = default;
};

struct TBrush {
  int32_t Color = 0xFFFFFF;
  estilo_brocha Style = estilo_brocha::solida;
  bool operator==(const TBrush&) const = default;
};

// SetBkMode values and SetTextAlign flags as the drawers pass them.
constexpr int fondo_transparente = 1;
constexpr int fondo_opaco = 2;
constexpr int alinea_arriba_izquierda = 0;
constexpr int alinea_linea_base = 24;

class TCanvas {
 public:
  // A canvas over an image (the image must outlive the canvas) or over any
  // other paint device such as a printer. Painting starts at the first call.
  explicit TCanvas(QImage* imagen);
  explicit TCanvas(QPaintDevice* dispositivo);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Antialiasing of lines, curves and text (on by default).
  void pon_suavizado(bool si);
  bool suavizado() const { return suavizado_; }
  // Quick drawing for the frames of a drag that cannot keep up: thin solid
  // lines, ellipses and rectangles go straight into the image, aliased;
  // everything else is drawn as usual. Off by default; only a canvas over
  // an image uses it. With it off and antialiasing on, lines and ellipses
  // of solid pens up to 16 pixels wide, and thin dotted and dash-dot lines,
  // still go straight into an image, antialiased (trazo_suave.h).
  void pon_rapido(bool si) { rapido_ = si; }
  bool rapido() const { return rapido_; }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  TPoint PenPos() const { return pos_; }
  void SetPixel(int x, int y, int32_t color);
  void Rectangle(int l, int t, int r, int b);
  void Ellipse(int l, int t, int r, int b);
  // Counter-clockwise on the screen from the radial through (xs, ys) to the
  // radial through (xe, ye); equal radials give the whole ellipse.
  void Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  void Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  void Polygon(const TPoint* p, int n);
  void Polyline(const TPoint* p, int n);

  void SetBkMode(int modo) { modo_fondo_ = modo; }
  int GetBkMode() const { return modo_fondo_; }
  void SetBkColor(int32_t color) { color_fondo_ = color; }
  void SetTextAlign(int a) { alineacion_ = a; }
  void TextOut(int x, int y, const std::string& texto);
  // TextOut at (x, y) keeps the ink of every character of the code page
  // inside [x, x + TextWidth) x [y, y + TextHeight): the height spans the
  // font's ascent and descent, widened to the glyphs that reach beyond them.
  int TextWidth(const std::string& texto);
  int TextHeight(const std::string& texto);
  // How far the font reaches below its baseline, in pixels.
  int TextDescent();

  // PatBlt with PATCOPY: the rectangle filled with the brush colour.
  void PatBlt(int x, int y, int w, int h);
  // w x h pixels of the source from (sx, sy) laid on this canvas at (x, y).
  void BitBlt(int x, int y, int w, int h, const TBitmap& origen, int sx, int sy, operacion_raster op);
  void Draw(int x, int y, const TBitmap& origen);
  void StretchDraw(int l, int t, int r, int b, const TBitmap& origen);

  // Draws what is sized in pixels of the screen at k device pixels each:
  // the letters, drawn k times their size on the screen's drawing bitmaps
  // and measured there (TextWidth, TextHeight and the baselines are the
  // screen's, times k), and a picture laid with Draw, which covers k x k
  // device pixels for each of its own. A printer drawing the plane at a
  // scale where one pixel of the screen (a plane unit) is k of its dots
  // sets it, so that letters and pictures keep to the plane as they do on
  // the screen. A canvas starts at 1, its fonts resolved and measured at
  // the device's own resolution.
  void pon_escala(double k);
  double escala() const { return escala_; }
  // The resolution, in dots per inch, at which point sizes are resolved.
  double ppp_fuentes() const;

  // Device resolution in dots per inch (GetDeviceCaps LOGPIXELSX / Y).
  int ppp_x() const;
  int ppp_y() const;
  // Logical size of the device in pixels.
  int ancho() const;
  int alto() const;

  // Ends painting so that the device can be read, resized or handed to
  // another painter; the next call starts it again.
  void termina();
  // A new page on a printer (nothing on a bitmap).
  void nueva_pagina();
  // Starts painting now: false when the device refuses it (a printer or a
  // print file that cannot be opened).
  bool empieza();

 private:
  struct estado;
  // Pixels above and below the baseline that the font's ink can reach.
  struct medidas_verticales {
    int sobre = 0;
    int bajo = 0;
  };
  medidas_verticales medidas();
  QPainter* pintor();
  void aplica_pluma(QPainter* p);
  void aplica_brocha(QPainter* p);
  void aplica_fuente(QPainter* p);
  void modo_composicion(QPainter* p, bool raster);
  bool imagen_directa();
  bool trazo_directo();
  bool suave_directo();
  // A wide solid pen, or a thin dotted or dash-dot one, drawn antialiased
  // into the image by the batch.
  bool ancho_directo();
  // Draws the strokes kept for the image; whatever paints or reads the
  // image next comes after them.
  void vacia_lote();

  QPaintDevice* dispositivo_;
  QImage* imagen_ = nullptr;
  bool rapido_ = false;
  std::unique_ptr<estado> e_;
  TPoint pos_;
  bool suavizado_ = true;
  int modo_fondo_ = fondo_opaco;
  int32_t color_fondo_ = 0xFFFFFF;
  int alineacion_ = alinea_arriba_izquierda;
  double escala_ = 1.0;
  bool escalado_ = false;
};

// The size of the primary screen in logical pixels (0 x 0 without one).
void tamano_pantalla(int& w, int& h);

}  // namespace plataforma
