#include "platform/lienzo.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/mapa_bits.h"
#include "platform/trazo_rapido.h"
#include "platform/trazo_suave.h"

namespace plataforma {

namespace {

// Lines that reach further than this beyond the device are cut before they
// are handed to the painter: a dotted line to a far-away point would
// otherwise be dashed over its whole length.
constexpr double margen_recorte = 64.0;

bool misma_fuente(const TFont& a, const TFont& b) {
  return a.Name == b.Name && a.Color == b.Color && a.Size == b.Size && a.Bold == b.Bold &&
         a.Italic == b.Italic && a.Underline == b.Underline && a.StrikeOut == b.StrikeOut;
}

double angulo_grados(double cx, double cy, double x, double y) {
  if (x == cx && y == cy) return 0.0;
  return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
}

// Liang-Barsky clipping of the segment a + t (b - a), t in [t0, t1], to the
// box; false when nothing of it is inside.
bool recorta(double ax, double ay, double bx, double by, double xmin, double ymin, double xmax, double ymax,
             double& t0, double& t1) {
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - xmin, xmax - ax, ay - ymin, ymax - ay};
  t0 = 0.0;
  t1 = 1.0;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  return t0 <= t1;
}

// Every printable character of the code page, for the tight bounds below.
QString caracteres_pagina() {
  QString r;
  for (int b = 0x21; b <= 0xFF; ++b) {
    const QChar c(static_cast<char16_t>(cp1252_a_unicode(static_cast<unsigned char>(b))));
    if (c.isPrint() && !c.isSpace()) r.append(c);
  }
  return r;
}

// A device as the screen's drawing bitmaps are made: a scaled canvas lays
// its letters out as they measure there.
const QImage& referencia_pantalla() {
  thread_local const QImage r(1, 1, QImage::Format_RGB32);
  return r;
}

}  // namespace

struct TCanvas::estado {
  explicit estado(QImage* imagen) : lote(imagen) {}
  QPainter pintor;
  bool pluma_valida = false;
  TPen pluma;
  qreal desfase_raya = 0.0;
  // A chain of dashed lines: while sigue_raya holds, the pen stands where
  // the last dashed line ended, drawn with pluma_raya, and its pattern had
  // got to fase_raya there (in steps for the batch's lines, in pen widths
  // for the painter's); a LineTo from there with a pen of the same kind
  // (its colour may change, as along a locus coloured by a parameter)
  // carries the pattern on. A MoveTo starts a new chain.
  bool sigue_raya = false;
  TPen pluma_raya;
  double fase_raya = 0.0;
  bool misma_raya(const TPen& p) const {
    return p.Style == pluma_raya.Style && p.Width == pluma_raya.Width && p.Mode == pluma_raya.Mode;
  }
  bool brocha_valida = false;
  TBrush brocha;
  bool fuente_valida = false;
  TFont fuente;
  bool fuente_suave = true;
  QFont qfuente;
  // Scaled, the font as the screen has it, which the letters are measured
  // with before the scale.
  QFont qfuente_pantalla;
  bool medidas_validas = false;
  int ppp_medidas = 0;
  TCanvas::medidas_verticales medidas;
  bool suave_aplicado = true;
  bool raster_aplicado = false;
  // Grey, silver and white show on the screen's dark background but hardly
  // or not at all on paper: on a printer the ink of lines, point marks and
  // letters in those colours is black. Every drawer's colour passes here
  // (the element's own colour, its text's runs and font, a button's frame),
  // so no drawer has to know it is printing. Areas keep their colours: the
  // fills and the backgrounds of texts and buttons are not ink.
  bool impresora = false;
  int32_t tinta(int32_t c) const {
    return impresora && (c == 0x808080 || c == 0xC0C0C0 || c == 0xFFFFFF) ? 0 : c;
  }
  lote_trazos lote;
};

// How far the ink of the font's characters reaches above and below the
// baseline, in whole pixels of the device. The font's own ascent and descent
// are not enough: the accents over capitals (Á, Š, Ÿ) rise above the ascent
// of several faces (Liberation Mono, Liberation Sans from 12 pt), and a text
// measured with them would paint outside the box the drawers and the hit
// tests give it. So the tight bounds of the code page's glyphs widen them.
// Measured once per font and resolution: measuring takes tens of
// microseconds, and a redraw switches fonts at every label.
TCanvas::medidas_verticales TCanvas::medidas() {
  aplica_fuente(nullptr);
  const QPaintDevice* d = escalado_ ? &referencia_pantalla() : dispositivo_;
  const int ppp = d ? d->logicalDpiY() : 96;
  if (e_->medidas_validas && e_->ppp_medidas == ppp) return e_->medidas;
  const QFont& fuente = escalado_ ? e_->qfuente_pantalla : e_->qfuente;
  thread_local std::map<std::pair<QString, int>, medidas_verticales> ya_medidas;
  const auto clave = std::make_pair(fuente.key(), ppp);
  auto it = ya_medidas.find(clave);
  if (it == ya_medidas.end()) {
    thread_local const QString pagina = caracteres_pagina();
    const QFontMetricsF fm(fuente, d);
    const QRectF tinta = fm.tightBoundingRect(pagina);
    // The bounds come in whole pixels; the slack keeps rounding noise from
    // adding a pixel.
    constexpr double holgura = 1.0 / 128.0;
    medidas_verticales m;
    m.sobre = std::max(qRound(fm.ascent()), static_cast<int>(std::ceil(-tinta.top() - holgura)));
    m.bajo = std::max(qRound(fm.descent()), static_cast<int>(std::ceil(tinta.bottom() - holgura)));
    it = ya_medidas.emplace(clave, m).first;
  }
  e_->medidas = it->second;
  if (escalado_) {
    e_->medidas.sobre = static_cast<int>(std::lround(e_->medidas.sobre * escala_));
    e_->medidas.bajo = static_cast<int>(std::lround(e_->medidas.bajo * escala_));
  }
  e_->medidas_validas = true;
  e_->ppp_medidas = ppp;
  return e_->medidas;
}

TCanvas::TCanvas(QImage* imagen)
    : dispositivo_(imagen), imagen_(imagen), e_(std::make_unique<estado>(imagen)) {}
TCanvas::TCanvas(QPaintDevice* dispositivo)
    : dispositivo_(dispositivo), e_(std::make_unique<estado>(nullptr)) {
  e_->impresora = dispositivo && dispositivo->devType() == QInternal::Printer;
}

TCanvas::~TCanvas() { termina(); }

void TCanvas::termina() {
  vacia_lote();
  if (e_->pintor.isActive()) e_->pintor.end();
}

void TCanvas::vacia_lote() {
  if (!e_->lote.vacio()) e_->lote.vacia();
}

void TCanvas::nueva_pagina() {
  if (auto* pag = dynamic_cast<QPagedPaintDevice*>(dispositivo_)) {
    pintor();
    pag->newPage();
  }
}

bool TCanvas::empieza() { return pintor() != nullptr; }

QPainter* TCanvas::pintor() {
  vacia_lote();
  QPainter& p = e_->pintor;
  if (!p.isActive()) {
    if (!dispositivo_ || dispositivo_->paintingActive() || !p.begin(dispositivo_)) return nullptr;
    e_->pluma_valida = e_->brocha_valida = false;
    e_->raster_aplicado = false;
    e_->suave_aplicado = !suavizado_;  // forces the hints below
  }
  // Antialiasing off while a raster operation is in force: raster ops ignore
  // coverage.
  const bool suave = suavizado_ && Pen.Mode == modo_pluma::copia;
  if (suave != e_->suave_aplicado) {
    p.setRenderHint(QPainter::Antialiasing, suave);
    p.setRenderHint(QPainter::TextAntialiasing, suave);
    p.setRenderHint(QPainter::SmoothPixmapTransform, suave);
    e_->suave_aplicado = suave;
  }
  return &p;
}

void TCanvas::pon_suavizado(bool si) {
  suavizado_ = si;
  e_->fuente_valida = false;
}

void TCanvas::modo_composicion(QPainter* p, bool raster) {
  if (raster == e_->raster_aplicado) return;
  p->setCompositionMode(raster ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
  e_->raster_aplicado = raster;
}

void TCanvas::aplica_pluma(QPainter* p) {
  modo_composicion(p, Pen.Mode == modo_pluma::xor_);
  if (e_->pluma_valida && e_->pluma == Pen && e_->desfase_raya == 0.0) return;
  if (Pen.Style == estilo_pluma::nula) {
    p->setPen(Qt::NoPen);
  } else {
    const int w = Pen.Width > 0 ? Pen.Width : 1;
    QPen q(a_qcolor(e_->tinta(Pen.Color)), w);
    // Thin pens end exactly (LineTo leaves out the last pixel); wide pens
    // have round ends and joins, as wide geometric pens do.
    q.setCapStyle(w > 1 ? Qt::RoundCap : Qt::FlatCap);
    q.setJoinStyle(w > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    if (Pen.Style == estilo_pluma::punteada) q.setDashPattern({3, 3});
    if (Pen.Style == estilo_pluma::raya_punto) q.setDashPattern({9, 6, 3, 6});
    p->setPen(q);
  }
  e_->pluma = Pen;
  e_->pluma_valida = true;
  e_->desfase_raya = 0.0;
}

void TCanvas::aplica_brocha(QPainter* p) {
  if (e_->brocha_valida && e_->brocha == Brush) return;
  if (Brush.Style == estilo_brocha::nula)
    p->setBrush(Qt::NoBrush);
  else
    p->setBrush(a_qcolor(Brush.Color));
  e_->brocha = Brush;
  e_->brocha_valida = true;
}

void TCanvas::aplica_fuente(QPainter* p) {
  if (!e_->fuente_valida || !misma_fuente(e_->fuente, Font) || e_->fuente_suave != suavizado_) {
    e_->qfuente = a_qfont(Font);
    if (!suavizado_) e_->qfuente.setStyleStrategy(QFont::NoAntialias);
    // Scaled, the letters are drawn k times the size they have on the
    // screen: the point size resolved against the device's own resolution
    // as if that were the screen's times k.
    if (escalado_) {
      e_->qfuente_pantalla = e_->qfuente;
      if (dispositivo_ && dispositivo_->logicalDpiY() > 0)
        e_->qfuente.setPointSizeF(std::max(1, Font.Size) * ppp_fuentes() / dispositivo_->logicalDpiY());
    }
    e_->fuente = Font;
    e_->fuente_suave = suavizado_;
    e_->fuente_valida = true;
    e_->medidas_validas = false;
  }
  if (p && p->font() != e_->qfuente) p->setFont(e_->qfuente);
}

void TCanvas::MoveTo(int x, int y) {
  pos_ = {x, y};
  e_->sigue_raya = false;
}

bool TCanvas::imagen_directa() {
  if (!rapido_ || !imagen_) return false;
  // Someone else painting on the image would not see the direct writes in order.
  if (imagen_->paintingActive() && !e_->pintor.isActive()) return false;
  return admite_trazo_rapido(*imagen_);
}

bool TCanvas::trazo_directo() {
  return Pen.Mode == modo_pluma::copia && Pen.Style == estilo_pluma::solida && Pen.Width <= 1 && imagen_directa();
}

bool TCanvas::suave_directo() {
  if (rapido_ || !suavizado_ || !imagen_ || Pen.Mode != modo_pluma::copia || Pen.Style != estilo_pluma::solida ||
      Pen.Width > 1)
    return false;
  if (imagen_->paintingActive() && !e_->pintor.isActive()) return false;
  return admite_trazo_rapido(*imagen_);
}

bool TCanvas::ancho_directo() {
  if (!suavizado_ || !imagen_ || Pen.Mode != modo_pluma::copia) return false;
  const bool ancha = Pen.Style == estilo_pluma::solida && Pen.Width > 1 && Pen.Width <= lote_trazos::ancho_maximo;
  const bool raya = (Pen.Style == estilo_pluma::punteada || Pen.Style == estilo_pluma::raya_punto) && Pen.Width <= 1;
  if (!ancha && !raya) return false;
  if (imagen_->paintingActive() && !e_->pintor.isActive()) return false;
  return admite_trazo_rapido(*imagen_);
}

void TCanvas::LineTo(int x, int y) {
  const TPoint a = pos_;
  pos_ = {x, y};
  if (trazo_directo() || suave_directo()) {
    e_->sigue_raya = false;
    e_->lote.linea(a.x, a.y, x, y, a_qrgb(Pen.Color), !rapido_);
    return;
  }
  // A dashed line drawn straight after another from where that one ended
  // carries its pattern on: a curve drawn as a chain of short lines shows
  // its dots and dashes, instead of the first dash of every link.
  const bool rayada = Pen.Style == estilo_pluma::punteada || Pen.Style == estilo_pluma::raya_punto;
  const double fase = rayada && e_->sigue_raya && e_->misma_raya(Pen) ? e_->fase_raya : 0.0;
  e_->sigue_raya = rayada;
  e_->pluma_raya = Pen;
  if (ancho_directo()) {
    const auto r = Pen.Style == estilo_pluma::punteada     ? lote_trazos::raya::punteada
                   : Pen.Style == estilo_pluma::raya_punto ? lote_trazos::raya::raya_punto
                                                           : lote_trazos::raya::ninguna;
    const int f = static_cast<int>(fase);
    e_->lote.linea(a.x, a.y, x, y, a_qrgb(Pen.Color), true, std::max(1, Pen.Width), r, f);
    if (rayada) {
      // The batch lays the pattern a pixel a step along the longer axis.
      const int64_t pasos = std::max(std::llabs(int64_t{x} - a.x), std::llabs(int64_t{y} - a.y));
      e_->fase_raya = static_cast<double>((f + pasos) % lote_trazos::periodo_raya(r));
    }
    return;
  }
  // Qt's aliased rasteriser strays up to a pixel from the ideal line; a thin
  // solid aliased line on an image takes the nearest pixel at every step, as
  // the quick strokes do, in XOR mode too.
  const bool suave = suavizado_ && Pen.Mode == modo_pluma::copia;
  if (!suave && Pen.Style == estilo_pluma::solida && Pen.Width <= 1 && imagen_ && admite_trazo_rapido(*imagen_) &&
      !(imagen_->paintingActive() && !e_->pintor.isActive())) {
    vacia_lote();
    linea_rapida(*imagen_, a.x, a.y, x, y, a_qrgb(Pen.Color), Pen.Mode == modo_pluma::xor_);
    return;
  }
  QPainter* p = pintor();
  if (!p || Pen.Style == estilo_pluma::nula) return;
  aplica_pluma(p);
  const double o = e_->suave_aplicado ? 0.5 : 0.0;
  const double ax = a.x + o, ay = a.y + o, bx = x + o, by = y + o;
  const double m = margen_recorte + Pen.Width;
  const double xmax = ancho() + m, ymax = alto() + m;
  // The painter's pattern is in pen widths: on an image a thin pen's runs
  // a pixel a step along the line's longer axis, on a printer along the
  // line itself.
  const double ancho_pluma = std::max(1, Pen.Width);
  const double periodo = Pen.Style == estilo_pluma::punteada ? 6.0 : 24.0;
  const double largo = (imagen_ && Pen.Width <= 1 ? std::max(std::fabs(bx - ax), std::fabs(by - ay))
                                                  : std::hypot(bx - ax, by - ay)) /
                       ancho_pluma;
  if (rayada) e_->fase_raya = std::fmod(fase + largo, periodo);
  // The pattern from `desde` pen widths into the line on.
  auto desde = [&](double largo) {
    if (!rayada || (fase == 0.0 && largo == 0.0)) return;
    QPen q = p->pen();
    q.setDashOffset(std::fmod(fase + largo, periodo));
    p->setPen(q);
    e_->desfase_raya = 1.0;
  };
  auto dentro = [&](double px, double py) { return px >= -m && py >= -m && px <= xmax && py <= ymax; };
  if (dentro(ax, ay) && dentro(bx, by)) {
    desde(0.0);
    const int dx = x - a.x, dy = y - a.y;
    const int mayor = std::abs(dx) >= std::abs(dy) ? dx : dy;
    if (o == 0.0 && Pen.Width <= 1 && mayor < 0) {
      // The aliased rasteriser always keeps the end with the smaller
      // coordinate; a line drawn leftwards or upwards would lose its first
      // pixel and keep its last. Stop one step short of the end and put the
      // first pixel in, as LineTo does.
      const double k = 1.0 / std::abs(mayor);
      p->drawLine(QPointF(ax, ay), QPointF(bx - dx * k, by - dy * k));
      p->fillRect(QRect(a.x, a.y, 1, 1), a_qcolor(e_->tinta(Pen.Color)));
      return;
    }
    p->drawLine(QPointF(ax, ay), QPointF(bx, by));
    return;
  }
  double t0, t1;
  if (!recorta(ax, ay, bx, by, -m, -m, xmax, ymax, t0, t1)) return;
  const double dx = bx - ax, dy = by - ay;
  // Keep the dash phase of the uncut line.
  desde(largo * t0);
  p->drawLine(QPointF(ax + dx * t0, ay + dy * t0), QPointF(ax + dx * t1, ay + dy * t1));
}

void TCanvas::SetPixel(int x, int y, int32_t color) {
  // One opaque pixel is the same written in place as painted, and a line
  // ending on one keeps the strokes waiting for the image together.
  if (imagen_ && admite_trazo_rapido(*imagen_) && !(imagen_->paintingActive() && !e_->pintor.isActive())) {
    e_->lote.punto(x, y, a_qrgb(color));
    return;
  }
  QPainter* p = pintor();
  if (!p) return;
  modo_composicion(p, false);
  p->fillRect(QRect(x, y, 1, 1), a_qcolor(e_->tinta(color)));
}

void TCanvas::Rectangle(int l, int t, int r, int b) {
  if (trazo_directo()) {
    e_->lote.rectangulo(l, t, r, b, a_qrgb(Pen.Color), Brush.Style == estilo_brocha::solida,
                        a_qrgb(Brush.Color));
    return;
  }
  // A small antialiased box (a square point's mark) stays in the batch with
  // the strokes around it, with the painter's own coverage.
  if (suave_directo() && lote_trazos::caja_admitida(l, t, r, b)) {
    e_->lote.caja_suave(l, t, r, b, a_qrgb(Pen.Color), Brush.Style == estilo_brocha::solida,
                        a_qrgb(Brush.Color));
    return;
  }
  QPainter* p = pintor();
  if (!p) return;
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  aplica_pluma(p);
  aplica_brocha(p);
  if (Pen.Style == estilo_pluma::nula)
    p->drawRect(QRectF(l, t, r - l, b - t));
  else
    p->drawRect(QRectF(l + (e_->suave_aplicado ? 0.5 : 0.0), t + (e_->suave_aplicado ? 0.5 : 0.0), r - l - 1,
                       b - t - 1));
}

void TCanvas::Ellipse(int l, int t, int r, int b) {
  const bool suave = !trazo_directo();
  const bool ancha = suave && Pen.Style == estilo_pluma::solida && ancho_directo();
  if (!suave || ((suave_directo() || ancha) && lote_trazos::elipse_admitida(l, t, r, b, std::max(1, Pen.Width)))) {
    e_->lote.elipse(l, t, r, b, a_qrgb(Pen.Color), Brush.Style == estilo_brocha::solida,
                    a_qrgb(Brush.Color), suave, std::max(1, Pen.Width));
    return;
  }
  QPainter* p = pintor();
  if (!p) return;
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  aplica_pluma(p);
  aplica_brocha(p);
  const double o = e_->suave_aplicado ? 0.5 : 0.0;
  p->drawEllipse(QRectF(l + o, t + o, r - l - 1, b - t - 1));
}

namespace {

// The box and the angles (in sixteenths of a degree, counter-clockwise from
// the start radial to the end radial) that Arc and Pie share; the box is
// already ordered.
struct sector {
  QRectF caja;
  int inicio, arco;
};

sector sector_de(int l, int t, int r, int b, int xs, int ys, int xe, int ye, double o) {
  const double cx = (l + r - 1) * 0.5, cy = (t + b - 1) * 0.5;
  const double a0 = angulo_grados(cx, cy, xs, ys);
  double span = angulo_grados(cx, cy, xe, ye) - a0;
  while (span <= 0.0) span += 360.0;
  if (span > 360.0) span = 360.0;
  return {QRectF(l + o, t + o, r - l - 1, b - t - 1), static_cast<int>(std::lround(a0 * 16)),
          static_cast<int>(std::lround(span * 16))};
}

}  // namespace

void TCanvas::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  QPainter* p = pintor();
  if (!p) return;
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  aplica_pluma(p);
  const sector s = sector_de(l, t, r, b, xs, ys, xe, ye, e_->suave_aplicado ? 0.5 : 0.0);
  p->drawArc(s.caja, s.inicio, s.arco);
}

void TCanvas::Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  QPainter* p = pintor();
  if (!p) return;
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  aplica_pluma(p);
  aplica_brocha(p);
  const sector s = sector_de(l, t, r, b, xs, ys, xe, ye, e_->suave_aplicado ? 0.5 : 0.0);
  p->drawPie(s.caja, s.inicio, s.arco);
}

void TCanvas::Polygon(const TPoint* pts, int n) {
  QPainter* p = pintor();
  if (!p || !pts || n < 2) return;
  aplica_pluma(p);
  aplica_brocha(p);
  const double o = e_->suave_aplicado ? 0.5 : 0.0;
  QPolygonF q;
  q.reserve(n);
  for (int i = 0; i < n; ++i) q << QPointF(pts[i].x + o, pts[i].y + o);
  p->drawPolygon(q);
}

void TCanvas::Polyline(const TPoint* pts, int n) {
  e_->sigue_raya = false;
  QPainter* p = pintor();
  if (!p || !pts || n < 2 || Pen.Style == estilo_pluma::nula) return;
  aplica_pluma(p);
  const double o = e_->suave_aplicado ? 0.5 : 0.0;
  QPolygonF q;
  q.reserve(n);
  for (int i = 0; i < n; ++i) q << QPointF(pts[i].x + o, pts[i].y + o);
  p->drawPolyline(q);
  pos_ = pts[n - 1];
}

void TCanvas::TextOut(int x, int y, const std::string& texto) {
  QPainter* p = pintor();
  if (!p) return;
  const medidas_verticales m = medidas();
  aplica_fuente(p);
  modo_composicion(p, false);
  const QString s = a_qstring(texto);
  // A whole-pixel baseline: the glyphs land on whole rows anyway, and the
  // box the text is measured with starts on one.
  const int base = alineacion_ == alinea_linea_base ? y : y + m.sobre;
  if (modo_fondo_ == fondo_opaco) {
    const double ancho = escalado_ ? TextWidth(texto) : QFontMetricsF(e_->qfuente, dispositivo_).horizontalAdvance(s);
    p->fillRect(QRectF(x, base - m.sobre, ancho, m.sobre + m.bajo), a_qcolor(color_fondo_));
  }
  p->setPen(a_qcolor(e_->tinta(Font.Color)));
  e_->pluma_valida = false;
  p->drawText(QPointF(x, base), s);
}

int TCanvas::TextWidth(const std::string& texto) {
  aplica_fuente(nullptr);
  if (escalado_) {
    // As wide as on the screen, k times: a text laid out piece by piece
    // puts its pieces where the screen does.
    const QFontMetrics fm(e_->qfuente_pantalla, &referencia_pantalla());
    return static_cast<int>(std::lround(fm.horizontalAdvance(a_qstring(texto)) * escala_));
  }
  return QFontMetrics(e_->qfuente, dispositivo_).horizontalAdvance(a_qstring(texto));
}

int TCanvas::TextHeight(const std::string&) {
  const medidas_verticales m = medidas();
  return m.sobre + m.bajo;
}

int TCanvas::TextDescent() { return medidas().bajo; }

void TCanvas::PatBlt(int x, int y, int w, int h) {
  // A background clear goes to the batch with the strokes over it: the
  // bands clear their own rows, on their own threads, just before drawing.
  if (w > 0 && h > 0 && imagen_ && admite_trazo_rapido(*imagen_) &&
      !(imagen_->paintingActive() && !e_->pintor.isActive())) {
    const QRgb c = a_qrgb(Brush.Color);
    e_->lote.rectangulo(x, y, x + w, y + h, c, true, c);
    return;
  }
  QPainter* p = pintor();
  if (!p) return;
  modo_composicion(p, false);
  p->fillRect(QRect(x, y, w, h), a_qcolor(Brush.Color));
}

void TCanvas::BitBlt(int x, int y, int w, int h, const TBitmap& origen, int sx, int sy, operacion_raster op) {
  const QImage& img = origen.imagen();  // ends the source's own painting
  QPainter* p = pintor();
  if (!p || img.isNull() || w <= 0 || h <= 0) return;
  QPainter::CompositionMode m = QPainter::CompositionMode_Source;
  switch (op) {
    case operacion_raster::copia: m = QPainter::CompositionMode_Source; break;
    case operacion_raster::o: m = QPainter::RasterOp_SourceOrDestination; break;
    case operacion_raster::y: m = QPainter::RasterOp_SourceAndDestination; break;
    case operacion_raster::xor_: m = QPainter::RasterOp_SourceXorDestination; break;
  }
  p->setCompositionMode(m);
  const qreal r = img.devicePixelRatio();
  p->drawImage(QRectF(x, y, w, h), img, QRectF(sx * r, sy * r, w * r, h * r));
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  e_->raster_aplicado = false;
}

void TCanvas::Draw(int x, int y, const TBitmap& origen) {
  const QImage& img = origen.imagen();
  QPainter* p = pintor();
  if (!p || img.isNull()) return;
  modo_composicion(p, false);
  if (!escalado_) {
    p->drawImage(QPointF(x, y), img);
    return;
  }
  const qreal r = img.devicePixelRatio();
  p->drawImage(QRectF(x, y, img.width() / r * escala_, img.height() / r * escala_), img);
}

void TCanvas::StretchDraw(int l, int t, int r, int b, const TBitmap& origen) {
  const QImage& img = origen.imagen();
  QPainter* p = pintor();
  const int w = r - l, h = b - t;
  if (!p || img.isNull() || w == 0 || h == 0) return;
  modo_composicion(p, false);
  // A box given right to left or bottom to top mirrors the picture.
  p->save();
  p->translate(l, t);
  p->scale(w < 0 ? -1.0 : 1.0, h < 0 ? -1.0 : 1.0);
  p->drawImage(QRectF(0, 0, std::abs(w), std::abs(h)), img);
  p->restore();
}

void TCanvas::pon_escala(double k) {
  if (!(k > 0.0) || !std::isfinite(k)) return;
  escala_ = k;
  escalado_ = true;
  e_->fuente_valida = false;
}

double TCanvas::ppp_fuentes() const {
  return escalado_ ? referencia_pantalla().logicalDpiY() * escala_ : ppp_y();
}

int TCanvas::ppp_x() const { return dispositivo_ ? dispositivo_->logicalDpiX() : 96; }
int TCanvas::ppp_y() const { return dispositivo_ ? dispositivo_->logicalDpiY() : 96; }

int TCanvas::ancho() const {
  if (!dispositivo_) return 0;
  return static_cast<int>(dispositivo_->width() / dispositivo_->devicePixelRatioF());
}
int TCanvas::alto() const {
  if (!dispositivo_) return 0;
  return static_cast<int>(dispositivo_->height() / dispositivo_->devicePixelRatioF());
}

void tamano_pantalla(int& w, int& h) {
  w = h = 0;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    w = s->size().width();
    h = s->size().height();
  }
}

}  // namespace plataforma
