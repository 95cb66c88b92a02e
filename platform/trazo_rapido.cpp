#include "platform/trazo_rapido.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plataforma {

namespace {

// Writes into the image rows without the detach check of every scanLine.
struct filas {
  uchar* base;
  qsizetype paso;
  int W, H;
  explicit filas(QImage& im) : base(im.bits()), paso(im.bytesPerLine()), W(im.width()), H(im.height()) {}
  QRgb* fila(int y) const { return reinterpret_cast<QRgb*>(base + y * paso); }
  // The pixels x0..x1 of row y, cut to the image.
  void tramo(int y, int x0, int x1, QRgb color) const {
    if (static_cast<unsigned>(y) >= static_cast<unsigned>(H)) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, W - 1);
    if (x1 < x0) return;
    QRgb* p = fila(y);
    rellena_pixeles(p + x0, x1 - x0 + 1, color);
  }
  // Round half up, after cutting the value to a little beyond the image
  // (the cut keeps far-away ends in the int range and off the image).
  int columna(double v) const {
    v = std::clamp(v, -4.0, static_cast<double>(W) + 4.0);
    return static_cast<int>(v + 8.5) - 8;
  }
};

}  // namespace

bool admite_trazo_rapido(const QImage& im) {
  if (im.isNull() || im.devicePixelRatio() != 1.0) return false;
  const QImage::Format f = im.format();
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

void linea_rapida(QImage& im, int ax, int ay, int bx, int by, QRgb color, bool xor_) {
  const int W = im.width(), H = im.height();
  const int64_t dx = static_cast<int64_t>(bx) - ax, dy = static_cast<int64_t>(by) - ay;
  const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  if (n == 0 || W <= 0 || H <= 0) return;
  const double sx = static_cast<double>(dx) / static_cast<double>(n);
  const double sy = static_cast<double>(dy) / static_cast<double>(n);
  // The steps i in [0, n) whose pixel can be inside the image, from both
  // axes, with a step of slack each side; the loop checks every pixel.
  double lo = 0.0, hi = static_cast<double>(n - 1);
  auto corta = [&](double a, double s, double limite) {
    if (s == 0.0) {
      if (a < -0.5 || a >= limite - 0.5) hi = -1.0;
      return;
    }
    double i0 = (-0.5 - a) / s, i1 = (limite - 0.5 - a) / s;
    if (i0 > i1) std::swap(i0, i1);
    lo = std::max(lo, std::floor(i0) - 1.0);
    hi = std::min(hi, std::ceil(i1) + 1.0);
  };
  corta(ax, sx, W);
  corta(ay, sy, H);
  if (hi < lo) return;
  const int64_t i0 = static_cast<int64_t>(lo), i1 = static_cast<int64_t>(hi);
  const filas f(im);
  // Along the longer axis each step is one whole pixel; the other
  // coordinate runs in 32.32 fixed point from its value at the first step
  // (near the image, so exact enough), rounded half up by the shift.
  const bool en_x = std::llabs(dx) >= std::llabs(dy);
  const double uno = 4294967296.0;
  const int64_t paso_menor = static_cast<int64_t>(std::llround((en_x ? sy : sx) * uno));
  const int paso_mayor = (en_x ? dx : dy) > 0 ? 1 : -1;
  const double fi0 = static_cast<double>(i0);
  int64_t mayor = (en_x ? ax : ay) + i0 * paso_mayor;
  int64_t menor = std::llround(((en_x ? ay + fi0 * sy : ax + fi0 * sx) + 0.5) * uno);
  for (int64_t i = i0; i <= i1; ++i, mayor += paso_mayor, menor += paso_menor) {
    const int64_t m = menor >> 32;
    const int64_t x = en_x ? mayor : m, y = en_x ? m : mayor;
    if (static_cast<uint64_t>(x) < static_cast<uint64_t>(W) && static_cast<uint64_t>(y) < static_cast<uint64_t>(H)) {
      QRgb& p = f.fila(static_cast<int>(y))[x];
      p = xor_ ? (((p ^ color) & 0x00FFFFFFu) | (p & 0xFF000000u)) : color;
    }
  }
}

void punto_rapido(QImage& im, int x, int y, QRgb color) {
  if (static_cast<unsigned>(x) < static_cast<unsigned>(im.width()) &&
      static_cast<unsigned>(y) < static_cast<unsigned>(im.height()))
    reinterpret_cast<QRgb*>(im.scanLine(y))[x] = color;
}

void elipse_rapida(QImage& im, int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (r <= l || b <= t) return;
  const filas f(im);
  const double cx = (static_cast<double>(l) + r - 1) / 2.0, cy = (static_cast<double>(t) + b - 1) / 2.0;
  const double rx = (static_cast<double>(r) - l - 1) / 2.0, ry = (static_cast<double>(b) - t - 1) / 2.0;
  if (ry < 0.5 || rx < 0.5) {
    for (int y = std::max(t, 0); y <= std::min(b - 1, f.H - 1); ++y) f.tramo(y, l, r - 1, pluma);
    return;
  }
  // The rows come in pairs at the same distance d from the centre, the
  // upper one at cy - d and the lower one at cy + d; the outline crosses a
  // row between the heights d - 1/2 and d + 1/2, so its pixels run from
  // the outer half-width to the inner one on each side, and the inner
  // width of one pair is the outer width of the next.
  const double d0 = cy - suelo(cy);  // 0, or 1/2 for an even height
  const int64_t k_max = static_cast<int64_t>(suelo(ry + 0.5 - d0));
  // Only the distances whose upper or lower row is on the image.
  int64_t k0 = k_max + 1, k1 = -1;
  auto une = [&](double d_menor, double d_mayor) {
    const int64_t a = std::max<int64_t>(0, static_cast<int64_t>(techo(d_menor - d0)));
    const int64_t c = std::min<int64_t>(k_max, static_cast<int64_t>(suelo(d_mayor - d0)));
    if (a > c) return;
    k0 = std::min(k0, a);
    k1 = std::max(k1, c);
  };
  const double alto = f.H - 1;
  if (cy >= -0.5) une(std::max(0.0, cy - alto), cy);         // upper rows cy - d in [0, H - 1]
  if (cy <= alto + 0.5) une(std::max(0.0, -cy), alto - cy);  // lower rows cy + d in [0, H - 1]
  if (k0 > k1) return;
  auto ancho = [&](double h) { return h >= 1.0 ? 0.0 : rx * std::sqrt(1.0 - h * h); };
  // The outer columns of a pair are the inner ones of the pair before.
  const double fuera = ancho(std::max(0.0, d0 + static_cast<double>(k0) - 0.5) / ry);
  int a = f.columna(cx - fuera), c = f.columna(cx + fuera);
  // The inner columns of a run of pairs are worked out before any of their
  // rows is painted: the square roots of one run then overlap, instead of
  // each waiting behind the branches of the row painted before it.
  constexpr int tanda = 64;
  int izq[tanda], der[tanda];
  int64_t hecho = k0;  // the first pair whose columns are not worked out yet
  for (int64_t k = k0; k <= k1; ++k) {
    if (k == hecho) {
      const int n = static_cast<int>(std::min<int64_t>(tanda, k1 - k + 1));
      int i = 0;
#if defined(__SSE2__)
      // Two at a time, with the same operations: the square root of what
      // is not positive, where ancho gives 0, is taken of 0.
      {
        const __m128d d0_ = _mm_set1_pd(d0), medio = _mm_set1_pd(0.5), ry_ = _mm_set1_pd(ry), rx_ = _mm_set1_pd(rx);
        const __m128d uno = _mm_set1_pd(1.0), cero = _mm_setzero_pd(), cx_ = _mm_set1_pd(cx);
        const __m128d lo = _mm_set1_pd(-4.0), hi = _mm_set1_pd(static_cast<double>(f.W) + 4.0), mas = _mm_set1_pd(8.5);
        const __m128i ocho = _mm_set1_epi32(8);
        for (; i + 1 < n; i += 2) {
          const __m128d ks = _mm_set_pd(static_cast<double>(k + i + 1), static_cast<double>(k + i));
          const __m128d h = _mm_div_pd(_mm_add_pd(_mm_add_pd(d0_, ks), medio), ry_);
          const __m128d dentro = _mm_mul_pd(rx_, _mm_sqrt_pd(_mm_max_pd(_mm_sub_pd(uno, _mm_mul_pd(h, h)), cero)));
          auto columnas = [&](__m128d v) {
            v = _mm_min_pd(_mm_max_pd(v, lo), hi);
            return _mm_sub_epi32(_mm_cvttpd_epi32(_mm_add_pd(v, mas)), ocho);
          };
          const __m128i iz = columnas(_mm_sub_pd(cx_, dentro)), de = columnas(_mm_add_pd(cx_, dentro));
          izq[i] = _mm_cvtsi128_si32(iz);
          izq[i + 1] = _mm_cvtsi128_si32(_mm_srli_si128(iz, 4));
          der[i] = _mm_cvtsi128_si32(de);
          der[i + 1] = _mm_cvtsi128_si32(_mm_srli_si128(de, 4));
        }
      }
#endif
      for (; i < n; ++i) {
        const double dentro = ancho((d0 + static_cast<double>(k + i) + 0.5) / ry);
        izq[i] = f.columna(cx - dentro);
        der[i] = f.columna(cx + dentro);
      }
      hecho = k + n;
    }
    const double d = d0 + static_cast<double>(k);
    const int ad = izq[(k - k0) % tanda], cd = der[(k - k0) % tanda];
    const int ai = std::max(a, ad), ci = std::min(c, cd);
    // The row's pixels: the outline from a to ai and from ci to c, and the
    // inside between them; all of them cut to the image's columns.
    const int x0 = std::max(a, 0), x1 = std::min(c, f.W - 1);
    if (x0 <= x1) {
      const int ia = std::min(ai, x1), ic = std::max(ci, x0);
      auto pinta = [&](int64_t y64) {
        if (static_cast<uint64_t>(y64) >= static_cast<uint64_t>(f.H)) return;
        QRgb* p = f.fila(static_cast<int>(y64));
        int x = x0;
        for (; x <= ia; ++x) p[x] = pluma;
        if (relleno)
          for (x = std::max(x, ai + 1); x < ci && x <= x1; ++x) p[x] = brocha;
        for (x = std::max(ic, ia + 1); x <= x1; ++x) p[x] = pluma;
      };
      const int64_t arriba = static_cast<int64_t>(cy - d), abajo = static_cast<int64_t>(cy + d);
      pinta(arriba);
      if (abajo != arriba) pinta(abajo);
    }
    a = ad;
    c = cd;
  }
}

void rectangulo_rapido(QImage& im, int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (r <= l || b <= t) return;
  const filas f(im);
  for (int y = std::max(t, 0); y <= std::min(b - 1, f.H - 1); ++y) {
    if (y == t || y == b - 1) {
      f.tramo(y, l, r - 1, pluma);
      continue;
    }
    if (relleno && l + 1 <= r - 2) f.tramo(y, l + 1, r - 2, brocha);
    f.tramo(y, l, l, pluma);
    f.tramo(y, r - 1, r - 1, pluma);
  }
}

}  // namespace plataforma
