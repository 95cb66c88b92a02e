#include "platform/trazo_suave.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <QPainter>
#include <system_error>
#include <thread>

#include "platform/trazo_rapido.h"

#if defined(__linux__)
#include <sched.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plataforma {

namespace {

// A batch of less work than this (pixels, roughly) is drawn on the calling
// thread alone: one thread draws it in a few milliseconds, well within a
// frame, and more threads would cost more processor time than the wall time
// they save (their hand-overs, each band's share of every stroke's set-up,
// and rows that move from one processor's cache to another's). A batch known
// whole when it is drawn takes a thread for each such share of its work; one
// that starts drawing while it still fills is large and takes them all. A
// figure of a thousand elements over a screen-sized view is about 3.5
// million: one thread draws it in about 4 ms, and a second one would save
// a millisecond of a 16 ms frame for a quarter more processor time.
constexpr int64_t trabajo_minimo_reparto = 4000000;
// Bands per thread: the figure is seldom spread evenly over the rows, so
// the bands are handed out one by one to whichever thread is free.
constexpr int bandas_por_hilo = 3;
// Strokes handed to the other threads at a time. Each hand-over brings every
// band's rows back into a processor's cache, so a band takes many strokes
// at each visit; but the threads wait for the first hand-over, and a redraw
// of a few thousand strokes would otherwise be queued whole before any
// other thread starts on it.
constexpr int64_t trazos_por_entrega = 2048;
// Strokes a batch makes room for when it starts drawing while it fills:
// growing its vector then means waiting for every stroke queued so far, and
// a full redraw of ten thousand elements (some fourteen thousand strokes)
// would otherwise wait that way at each doubling.
constexpr size_t trazos_al_empezar = 8 * trazos_por_entrega;

std::atomic<int> limite_hilos{0};

int hilos_detectados() {
  int n = static_cast<int>(std::thread::hardware_concurrency());
  if (n <= 0) n = 1;
#if defined(__linux__)
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) n = std::min(n, std::max(1, CPU_COUNT(&cpus)));
#endif
  return n;
}

// A few threads kept for the whole run, lent to one batch at a time.
class reparto {
 public:
  // Never destroyed: a bitmap freed during the program's exit may still
  // empty its batch after every static object is gone. The threads wait on
  // the condition until the process ends.
  static reparto& uno() {
    static reparto* r = new reparto;
    return *r;
  }

  // The threads for one batch; false while another batch has them (then
  // that batch's own thread draws it alone, so two batches of one thread
  // never wait for each other).
  bool toma() { return !ocupado_.exchange(true, std::memory_order_acquire); }
  void suelta() { ocupado_.store(false, std::memory_order_release); }

  // Runs f on up to n threads (fewer if no more can be had) and returns at
  // once; espera() returns when every one has returned.
  void arranca(int n, std::function<void()> f) {
    std::unique_lock<std::mutex> g(m_);
    while (static_cast<int>(obreros_.size()) < n) {
      const int i = static_cast<int>(obreros_.size());
      try {
        obreros_.emplace_back([this, i] { obrero(i); });
      } catch (const std::system_error&) {
        break;  // no more threads to be had: fewer hands do the bands
      }
    }
    trabajo_ = std::move(f);
    activos_ = std::min(n, static_cast<int>(obreros_.size()));
    pendientes_ = static_cast<int>(obreros_.size());
    ++generacion_;
    g.unlock();
    cv_.notify_all();
  }
  void espera() {
    std::unique_lock<std::mutex> g(m_);
    fin_.wait(g, [this] { return pendientes_ == 0; });
    trabajo_ = nullptr;
  }

 private:
  void obrero(int i) {
    uint64_t visto = 0;
    std::unique_lock<std::mutex> g(m_);
    for (;;) {
      cv_.wait(g, [&] { return generacion_ != visto; });
      visto = generacion_;
      const bool trabaja = i < activos_;
      g.unlock();
      if (trabaja) trabajo_();
      g.lock();
      if (--pendientes_ == 0) fin_.notify_one();
    }
  }

  std::atomic<bool> ocupado_{false};
  std::mutex m_;
  std::condition_variable cv_, fin_;
  std::vector<std::thread> obreros_;
  std::function<void()> trabajo_;
  int activos_ = 0;
  int pendientes_ = 0;
  uint64_t generacion_ = 0;
};

// The pixel blended towards c by a/256 (a in 1..256); the alpha stays opaque.
inline void mezcla_en(QRgb& p, QRgb c, int a) {
  if (a >= 256) {
    p = c | 0xFF000000u;
    return;
  }
  const uint32_t b = 256u - static_cast<uint32_t>(a), ua = static_cast<uint32_t>(a);
  const uint32_t rb = (((c & 0xFF00FFu) * ua + (p & 0xFF00FFu) * b) >> 8) & 0xFF00FFu;
  const uint32_t g = (((c & 0x00FF00u) * ua + (p & 0x00FF00u) * b) >> 8) & 0x00FF00u;
  p = 0xFF000000u | rb | g;
}

// The same for a in 1..255, without a branch.
inline void mezcla_parcial(QRgb& p, QRgb c, uint32_t a) {
  const uint32_t b = 256u - a;
  const uint32_t rb = (((c & 0xFF00FFu) * a + (p & 0xFF00FFu) * b) >> 8) & 0xFF00FFu;
  const uint32_t g = (((c & 0x00FF00u) * a + (p & 0x00FF00u) * b) >> 8) & 0x00FF00u;
  p = 0xFF000000u | rb | g;
}

// The pixel blended towards the opaque colour c by a/255 as the painter
// blends a solid colour's coverage into an opaque image.
inline uint32_t multiplica(uint32_t x, uint32_t a) {
  uint32_t t = (x & 0xFF00FFu) * a;
  t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
  x = ((x >> 8) & 0xFF00FFu) * a;
  x = (x + ((x >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
  return x | t;
}
inline void mezcla_255(QRgb& p, QRgb c, uint32_t a) {
  if (a >= 255) {
    p = c | 0xFF000000u;
    return;
  }
  p = (multiplica(c | 0xFF000000u, a) + multiplica(p, 255u - a)) | 0xFF000000u;
}

#if defined(__SSE2__)
// Four pixels each blended towards c by its own a/256, as mezcla_en does; a
// in four 32-bit lanes, any value (below 1: the pixel keeps its value, alpha
// included; from 256 on: the pen's colour). c16 is the pen's colour
// widened to 16 bits a channel, twice. The same sums in 16-bit lanes: each
// channel's c a + p (256 - a) is at most 255 x 256.
inline __m128i mezcla_4(__m128i p, __m128i c16, __m128i a) {
  const __m128i cero = _mm_setzero_si128();
  __m128i a16 = _mm_packs_epi32(a, a);
  a16 = _mm_min_epi16(_mm_max_epi16(a16, cero), _mm_set1_epi16(256));
  const __m128i pares = _mm_unpacklo_epi16(a16, a16);
  const __m128i a_lo = _mm_unpacklo_epi32(pares, pares), a_hi = _mm_unpackhi_epi32(pares, pares);
  const __m128i k256 = _mm_set1_epi16(256);
  const __m128i p_lo = _mm_unpacklo_epi8(p, cero), p_hi = _mm_unpackhi_epi8(p, cero);
  const __m128i o_lo = _mm_srli_epi16(
      _mm_add_epi16(_mm_mullo_epi16(c16, a_lo), _mm_mullo_epi16(p_lo, _mm_sub_epi16(k256, a_lo))), 8);
  const __m128i o_hi = _mm_srli_epi16(
      _mm_add_epi16(_mm_mullo_epi16(c16, a_hi), _mm_mullo_epi16(p_hi, _mm_sub_epi16(k256, a_hi))), 8);
  const __m128i o = _mm_or_si128(_mm_packus_epi16(o_lo, o_hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
  const __m128i tinta = _mm_cmpgt_epi32(_mm_unpacklo_epi16(a16, a16), cero);
  return _mm_or_si128(_mm_and_si128(tinta, o), _mm_andnot_si128(tinta, p));
}
// A thin line's step: of two pixels (the low 64 bits of p), the first
// blended towards c by (256 - a)/256 and the second by a/256, a in 1..255,
// as two calls of mezcla_en do it.
inline __m128i paso_mezclado(__m128i p, __m128i c16, int a) {
  const __m128i v = _mm_set1_epi16(static_cast<short>(a));
  // (a ^ -1) + 257 is 256 - a: the first pixel's four lanes take it.
  const __m128i de_a = _mm_add_epi16(_mm_xor_si128(v, _mm_set_epi16(0, 0, 0, 0, -1, -1, -1, -1)),
                                     _mm_set_epi16(0, 0, 0, 0, 257, 257, 257, 257));
  const __m128i de_p = _mm_sub_epi16(_mm_set1_epi16(256), de_a);
  const __m128i p16 = _mm_unpacklo_epi8(p, _mm_setzero_si128());
  const __m128i o = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(c16, de_a), _mm_mullo_epi16(p16, de_p)), 8);
  return _mm_or_si128(_mm_packus_epi16(o, o), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}
inline __m128i ancho_16(QRgb c) {
  return _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(c)), _mm_setzero_si128());
}
#endif


// The rows [y0, y1) of the image, written in place.
struct banda {
  uchar* base;
  qsizetype paso;
  int W, H;
  int y0, y1;
  QRgb* fila(int y) const { return reinterpret_cast<QRgb*>(base + y * paso); }
  bool tiene_fila(int y) const { return y >= y0 && y < y1; }
  void mezcla(int x, int y, QRgb c, int a) const {
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(W) || !tiene_fila(y)) return;
    mezcla_en(fila(y)[x], c, a);
  }
  void cubre(int x, int y, QRgb c, double cobertura) const {
    if (!(cobertura > 0.0)) return;
    const int a = static_cast<int>(cobertura * 256.0 + 0.5);
    if (a > 0) mezcla(x, y, c, a);
  }
  void tramo(int y, int64_t x0, int64_t x1, QRgb c) const {
    if (!tiene_fila(y)) return;
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, W - 1);
    if (x1 < x0) return;
    QRgb* p = fila(y);
    rellena_pixeles(p + x0, x1 - x0 + 1, c | 0xFF000000u);
  }
  // The rows a band covers, as an image of its own whose row 0 is y0.
  QImage vista(QImage::Format f) const {
    return QImage(base + y0 * paso, W, y1 - y0, paso, f);
  }
};

// The steps i in [0, n) of a line whose coordinate along one axis is
// a + i s and whose pixels on that axis reach from floor(a + i s) - atras to
// floor(a + i s) + adelante, that can touch [lo, hi).
void pasos_en(double a, double s, int64_t lo, int64_t hi, double atras, double adelante, int64_t& i0,
              int64_t& i1) {
  if (s == 0.0) {
    if (a + adelante < static_cast<double>(lo) || a - atras >= static_cast<double>(hi)) i1 = i0 - 1;
    return;
  }
  double u = (static_cast<double>(lo) - adelante - 1.0 - a) / s, v = (static_cast<double>(hi) + atras - a) / s;
  if (u > v) std::swap(u, v);
  if (v < static_cast<double>(i0) || u > static_cast<double>(i1)) {
    i1 = i0 - 1;
    return;
  }
  // A nearly level line far away gives bounds beyond any integer.
  u = std::max(u, static_cast<double>(i0) - 2.0);
  v = std::min(v, static_cast<double>(i1) + 2.0);
  i0 = std::max(i0, static_cast<int64_t>(suelo(u)) - 1);
  i1 = std::min(i1, static_cast<int64_t>(techo(v)) + 1);
}

// Whether step i of a dashed thin line, i pixels along its longer axis from
// its start, is inked: the painter lays a thin pen's dash pattern along the
// longer axis, a whole pixel on or off at each step.
inline bool raya_encendida(int64_t i, lote_trazos::raya r) {
  if (r == lote_trazos::raya::punteada) return i % 6 < 3;
  const int64_t m = i % 24;
  return m < 9 || (m >= 15 && m < 18);
}

// The steps of a thin line that can touch a band, as the line walks them:
// its longer axis, its direction and start along it, the steps [i0, i1] of
// the n it takes, and the across coordinate of step i0 in 32.32 fixed
// point. That coordinate is counted from the line's first step on the
// image, which is the same for every band, so every band puts each step's
// ink on the same pixels.
struct pasos_linea {
  bool en_x;
  int paso_mayor;
  int64_t am;
  int64_t i0, i1;
  int64_t mf0, paso_menor;
  // The across coordinate of step i, for i0 <= i <= i1.
  int64_t menor(int64_t i) const { return mf0 + (i - i0) * paso_menor; }
};

// False when none of the line's steps touches the band.
bool pasos_linea_en(const banda& b, const lote_trazos::trazo& t, pasos_linea& r) {
  const int64_t dx = static_cast<int64_t>(t.x) - t.a, dy = static_cast<int64_t>(t.y) - t.b;
  const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  if (n == 0) return false;
  const bool en_x = std::llabs(dx) >= std::llabs(dy);
  const int paso_mayor = (en_x ? dx : dy) > 0 ? 1 : -1;
  const double s = static_cast<double>(en_x ? dy : dx) / static_cast<double>(n);
  const double a_mayor = en_x ? t.a : t.b, a_menor = en_x ? t.b : t.a;
  const int lim_mayor = en_x ? b.W : b.H, lim_menor = en_x ? b.H : b.W;
  // The steps that can touch the image; across the line two pixels a step.
  int64_t v0 = 0, v1 = n - 1;
  pasos_en(a_mayor, paso_mayor, 0, lim_mayor, 0.0, 0.0, v0, v1);
  pasos_en(a_menor, s, 0, lim_menor, 1.0, 1.0, v0, v1);
  if (v1 < v0) return false;
  // Of those, the ones that can touch the band's rows.
  int64_t i0 = v0, i1 = v1;
  if (en_x)
    pasos_en(a_menor, s, b.y0, b.y1, 1.0, 1.0, i0, i1);
  else
    pasos_en(a_mayor, paso_mayor, b.y0, b.y1, 0.0, 0.0, i0, i1);
  if (i1 < i0) return false;
  constexpr double uno = 4294967296.0;
  const int64_t base = std::llround((a_menor + static_cast<double>(v0) * s) * uno);
  const int64_t paso_menor = std::llround(s * uno);
  // The steps whose coordinate along the line lies on the image, and for a
  // steep line on the band's rows: a whole number of pixels a step, so the
  // bounds are exact and the loops check only the other coordinate.
  const int64_t am = static_cast<int64_t>(a_mayor);
  const int64_t hasta = en_x ? lim_mayor : b.y1, desde = en_x ? 0 : b.y0;
  if (paso_mayor > 0) {
    i0 = std::max(i0, desde - am);
    i1 = std::min(i1, hasta - 1 - am);
  } else {
    i0 = std::max(i0, am - (hasta - 1));
    i1 = std::min(i1, am - desde);
  }
  if (i1 < i0) return false;
  r = {en_x, paso_mayor, am, i0, i1, base + (i0 - v0) * paso_menor, paso_menor};
  return true;
}

// A thin antialiased line laid over a wide one along the same segment (a
// selected element's stroke over its highlight), drawn step by step with
// it: each step's wide ink first, then the thin line's.
struct linea_encima {
  pasos_linea pasos;
  QRgb color;
  lote_trazos::raya r;
  int fase;
};

// A wide antialiased line with round ends: every pixel whose centre lies
// within w / 2 + 1/2 of the segment between the two ends' pixel centres,
// by that distance. It runs along the line's longer axis, a few pixels
// across at each step, the distance growing linearly across; only the
// steps near the ends measure the distance to the segment in full. Which
// way a pixel is measured depends only on its step, so every band gives it
// the same value. Across the middle of a step the pen covers whole pixels:
// those are written without their coverage being measured, and a thin line
// over them (encima) blends into the pen's colour without reading them.
void linea_ancha_en(const banda& b, const lote_trazos::trazo& t, const linea_encima* encima) {
  const double alcance = t.ancho * 0.5 + 0.5;
  const bool en_x = std::llabs(static_cast<int64_t>(t.x) - t.a) >= std::llabs(static_cast<int64_t>(t.y) - t.b);
  // Along and across the longer axis: for a steep line x and y swap roles.
  const double a_mayor = en_x ? t.a : t.b, a_menor = en_x ? t.b : t.a;
  const double d_mayor = (en_x ? static_cast<double>(t.x) : static_cast<double>(t.y)) - a_mayor;
  const double d_menor = (en_x ? static_cast<double>(t.y) : static_cast<double>(t.x)) - a_menor;
  const double l2 = d_mayor * d_mayor + d_menor * d_menor, inversa = 1.0 / l2;
  const double m = d_menor / d_mayor, coseno = std::fabs(d_mayor) / std::sqrt(l2);
  // Across, how far from the centre line a step reaches, and near the ends,
  // where the round end lies beyond the line's own width.
  const double medio = alcance / coseno, medio_extremo = medio + alcance;
  const QRgb c = t.pluma | 0xFF000000u;
  // The distance from a pixel (p along, q across, from the start) to the
  // segment itself.
  auto exacta = [&](double p, double q) {
    const double u = std::clamp((p * d_mayor + q * d_menor) * inversa, 0.0, 1.0);
    const double ep = p - u * d_mayor, eq = q - u * d_menor;
    return alcance - std::sqrt(ep * ep + eq * eq);
  };
  const int lim_mayor = en_x ? b.W : b.H;
  // The steps: the line's extent along, within the image, and for a steep
  // line within the band's rows.
  double s0 = std::min(a_mayor, a_mayor + d_mayor) - alcance, s1 = std::max(a_mayor, a_mayor + d_mayor) + alcance;
  s0 = std::max(s0, 0.0);
  s1 = std::min(s1, lim_mayor - 1.0);
  if (!en_x) {
    s0 = std::max(s0, static_cast<double>(b.y0));
    s1 = std::min(s1, b.y1 - 1.0);
  } else if (m != 0.0) {
    // A level line's steps whose pixels can reach the band's rows.
    double u0 = a_mayor + (b.y0 - medio_extremo - 1.0 - a_menor) / m;
    double u1 = a_mayor + (b.y1 + medio_extremo + 1.0 - a_menor) / m;
    if (u0 > u1) std::swap(u0, u1);
    s0 = std::max(s0, u0);
    s1 = std::min(s1, u1);
  } else if (a_menor + medio_extremo + 1.0 < b.y0 || a_menor - medio_extremo - 1.0 >= b.y1) {
    return;
  }
  if (s1 < s0) return;
  const int64_t i0 = static_cast<int64_t>(suelo(s0)), i1 = static_cast<int64_t>(techo(s1));
  const double fin = a_mayor + d_mayor;
  // Across: the band's rows for a level line, the image's columns for a
  // steep one.
  const int64_t q_min = en_x ? b.y0 : 0, q_max = en_x ? b.y1 - 1 : b.W - 1;
  // Pixel (i along, j across) lies at i * paso_i + j * paso_j from the
  // image's first.
  QRgb* const pixeles = reinterpret_cast<QRgb*>(b.base);
  const qsizetype fila = b.paso / static_cast<qsizetype>(sizeof(QRgb));
  const qsizetype paso_i = en_x ? 1 : fila, paso_j = en_x ? fila : 1;
  const QRgb c_encima = encima ? encima->color | 0xFF000000u : 0u;
  // The thin line's two pixels across a step, q by 256 - a and q + 1 by a,
  // over the wide ink, [f0, f1] being the pixels across that the wide pen
  // covered wholly: blended into the pen's colour there without being read,
  // elsewhere into what the pixel holds.
  auto tinta_fina = [&](QRgb* paso, int64_t f0, int64_t f1, int64_t q, int a) {
    auto tinta = [&](int64_t j, int cobertura) {
      if (j < q_min || j > q_max) return;
      QRgb& px = paso[j * paso_j];
      if (j >= f0 && j <= f1) {
        QRgb v = c;
        mezcla_en(v, c_encima, cobertura);
        px = v;
      } else {
        mezcla_en(px, c_encima, cobertura);
      }
    };
    tinta(q, 256 - a);
    if (a > 0) tinta(q + 1, a);
  };
  // The thin line's step at i (along), if it has one there.
  auto encima_en = [&](int64_t i, QRgb* paso, int64_t f0, int64_t f1) {
    const pasos_linea& f = encima->pasos;
    const int64_t k = f.paso_mayor > 0 ? i - f.am : f.am - i;
    if (k < f.i0 || k > f.i1) return;
    if (encima->r != lote_trazos::raya::ninguna && !raya_encendida(k + encima->fase, encima->r)) return;
    const int64_t mf = f.menor(k);
    tinta_fina(paso, f0, f1, mf >> 32, static_cast<int>((mf >> 24) & 0xFF));
  };
  // A step near either end: the distance to the segment in full, in
  // floating point.
  auto paso_extremo = [&](int64_t i) {
    const double p = static_cast<double>(i) - a_mayor;
    const double centro = a_menor + p * m;
    const double lo = suelo(centro - medio_extremo), hi = techo(centro + medio_extremo);
    if (hi < static_cast<double>(q_min) || lo > static_cast<double>(q_max)) return;
    const int64_t j0 = std::max<int64_t>(q_min, static_cast<int64_t>(lo));
    const int64_t j1 = std::min<int64_t>(q_max, static_cast<int64_t>(hi));
    QRgb* const paso = pixeles + i * paso_i;
    for (int64_t j = j0; j <= j1; ++j) {
      const double cobertura = exacta(p, static_cast<double>(j) - a_menor);
      if (!(cobertura > 0.0)) continue;
      const int a = static_cast<int>(cobertura * 256.0 + 0.5);
      if (a > 0) mezcla_en(paso[j * paso_j], c, a);
    }
    if (encima) encima_en(i, paso, j1 + 1, j1);
  };
  const int64_t desde = std::max<int64_t>(i0, 0), hasta = std::min<int64_t>(i1, lim_mayor - 1);
  // Away from both ends (steps [m0, m1]) a pixel's coverage runs in fixed
  // point: at D (in 2^-32 pixels) across from the step's centre it is
  // (A - D K) >> 48 of 256; D_tinta is the furthest with some ink, D_lleno
  // the furthest wholly covered, so each step's pixels fall in runs found
  // with shifts. The centre moves by dC a step from its value at the first
  // such step on the image, so it is the same for every band. Ends far
  // beyond the integers' reach in fixed point take the slow steps only.
  const int64_t m0 = std::max<int64_t>(static_cast<int64_t>(techo(std::min(a_mayor, fin) + alcance + 2.0)), 0);
  const int64_t m1 = static_cast<int64_t>(suelo(std::max(a_mayor, fin) - alcance - 2.0));
  constexpr double limite_fijo = 1073741824.0;
  const bool fijo = m0 <= m1 && std::fabs(a_menor) < limite_fijo && std::fabs(a_menor + d_menor) < limite_fijo;
  const int64_t r0 = fijo ? std::max(desde, m0) : hasta + 1, r1 = fijo ? std::min(hasta, m1) : hasta;
  for (int64_t i = desde; i <= std::min(hasta, r0 - 1); ++i) paso_extremo(i);
  if (r0 <= r1) {
    constexpr double uno = 4294967296.0;
    const int64_t K = std::llround(256.0 * 65536.0 * coseno);
    const int64_t A = std::llround(256.0 * alcance * 281474976710656.0) + (int64_t{1} << 47);
    const int64_t D_tinta = (A - (int64_t{1} << 48)) / K, D_lleno = (A - (int64_t{1} << 56)) / K;
    const int64_t dC = std::llround(m * uno);
    const int64_t C_ref = std::llround((a_menor + (static_cast<double>(m0) - a_mayor) * m) * uno);
    int64_t C = C_ref + (r0 - m0) * dC;
    // The thin line's steps among these, [e0, e1], its across coordinate
    // moving by dmf a step.
    int64_t e0 = 1, e1 = 0, mf = 0, dmf = 0;
    if (encima) {
      const pasos_linea& f = encima->pasos;
      const int64_t t0 = f.paso_mayor > 0 ? f.am + f.i0 : f.am - f.i1;
      const int64_t t1 = f.paso_mayor > 0 ? f.am + f.i1 : f.am - f.i0;
      e0 = std::max(r0, t0);
      e1 = std::min(r1, t1);
      if (e0 <= e1) mf = f.menor((e0 - f.am) * f.paso_mayor);
      dmf = f.paso_mayor * f.paso_menor;
    }
    const bool rayada = encima && encima->r != lote_trazos::raya::ninguna;
    const uint32_t c_rb = c & 0xFF00FFu, c_g = c & 0x00FF00u, ce_rb = c_encima & 0xFF00FFu,
                   ce_g = c_encima & 0x00FF00u;
    // The pixels a few steps ahead are asked for early: a step's first
    // pixel is often on a row or a cache line the line had not reached.
    constexpr int64_t adelanto = 6;
    const int64_t ultimo_adelanto = std::min<int64_t>(r1, lim_mayor - 1) - adelanto;
    for (int64_t i = r0; i <= r1; ++i, C += dC) {
      if (i <= ultimo_adelanto) {
        const int64_t C2 = C + adelanto * dC;
        const int64_t a0 = std::clamp<int64_t>(-((D_tinta - C2) >> 32), q_min, q_max);
        const int64_t a1 = std::clamp<int64_t>((C2 + D_tinta) >> 32, q_min, q_max);
        const QRgb* const siguiente = pixeles + (i + adelanto) * paso_i;
        __builtin_prefetch(siguiente + a0 * paso_j, 1);
        __builtin_prefetch(siguiente + a1 * paso_j, 1);
      }
      const bool fina = i >= e0 && i <= e1;
      const int64_t mf_paso = mf;
      if (fina) mf += dmf;
      const int64_t j0 = std::max<int64_t>(q_min, -((D_tinta - C) >> 32));
      const int64_t j1 = std::min<int64_t>(q_max, (C + D_tinta) >> 32);
      if (j0 > j1) continue;
      int64_t f0 = std::max<int64_t>(j0, -((D_lleno - C) >> 32));
      int64_t f1 = std::min<int64_t>(j1, (C + D_lleno) >> 32);
      if (f0 > f1) {
        f0 = j1 + 1;
        f1 = j1;
      }
      QRgb* const paso = pixeles + i * paso_i;
      // Partly covered: 1 to 255.
      auto borde = [&](int64_t j) {
        const int64_t d = (j << 32) - C;
        mezcla_parcial(paso[j * paso_j], c, static_cast<uint32_t>((A - (d < 0 ? -d : d) * K) >> 48));
      };
      int64_t j = j0;
      for (; j < f0; ++j) borde(j);
      for (QRgb* px = paso + j * paso_j; j <= f1; ++j, px += paso_j) *px = c;
      for (; j <= j1; ++j) borde(j);
      if (!fina) continue;
      if (rayada && !raya_encendida((encima->pasos.paso_mayor > 0 ? i - encima->pasos.am : encima->pasos.am - i) +
                                        encima->fase,
                                    encima->r))
        continue;
      const int64_t q = mf_paso >> 32;
      const int a = static_cast<int>((mf_paso >> 24) & 0xFF);
      if (q >= f0 && q + 1 <= f1) {
        // Both over the wholly covered pixels, the common case: the two
        // blends of the same colours share their products.
        const uint32_t ua = static_cast<uint32_t>(a);
        const uint32_t erb = ce_rb * ua, crb = c_rb * ua, eg = ce_g * ua, cg = c_g * ua;
        paso[q * paso_j] = 0xFF000000u | (((ce_rb * 256u - erb + crb) >> 8) & 0xFF00FFu) |
                           (((ce_g * 256u - eg + cg) >> 8) & 0x00FF00u);
        if (a > 0)
          paso[(q + 1) * paso_j] = 0xFF000000u | (((erb + c_rb * 256u - crb) >> 8) & 0xFF00FFu) |
                                   (((eg + c_g * 256u - cg) >> 8) & 0x00FF00u);
        continue;
      }
      tinta_fina(paso, f0, f1, q, a);
    }
  }
  for (int64_t i = std::max(r1 + 1, desde); i <= hasta; ++i) paso_extremo(i);
}

void linea_en(const banda& b, const lote_trazos::trazo& t, bool suave) {
  pasos_linea ps;
  if (!pasos_linea_en(b, t, ps)) return;
  const QRgb c = t.pluma | 0xFF000000u;
  const int paso_mayor = ps.paso_mayor;
  const int64_t am = ps.am, i0 = ps.i0, paso_menor = ps.paso_menor;
  int64_t mf = ps.mf0;
  const int64_t cuenta = ps.i1 - ps.i0 + 1;
  if (ps.en_x) {
    // Level lines: the column is the step, the row runs in fixed point.
    const uint64_t alto = static_cast<uint64_t>(b.y1 - b.y0);
    const int64_t y0 = b.y0;
    int64_t x = am + i0 * paso_mayor;
    if (!suave) {
      mf += int64_t{1} << 31;
      for (int64_t k = 0; k < cuenta; ++k, x += paso_mayor, mf += paso_menor) {
        const int64_t q = mf >> 32;
        if (static_cast<uint64_t>(q - y0) < alto) b.fila(static_cast<int>(q))[x] = c;
      }
      return;
    }
    if (t.r != lote_trazos::raya::ninguna) {
      for (int64_t k = 0; k < cuenta; ++k, x += paso_mayor, mf += paso_menor) {
        if (!raya_encendida(i0 + k + t.fase, t.r)) continue;
        const int64_t p = mf >> 32;
        const int a = static_cast<int>((mf >> 24) & 0xFF);
        if (static_cast<uint64_t>(p - y0) < alto) mezcla_en(b.fila(static_cast<int>(p))[x], c, 256 - a);
        if (a > 0 && static_cast<uint64_t>(p + 1 - y0) < alto) mezcla_en(b.fila(static_cast<int>(p + 1))[x], c, a);
      }
      return;
    }
    // The two pixels across the line that straddle it share the step's ink
    // by their nearness to it.
#if defined(__SSE2__)
    const __m128i c16 = ancho_16(c);
    const qsizetype fila = b.paso / static_cast<qsizetype>(sizeof(QRgb));
#endif
    for (int64_t k = 0; k < cuenta; ++k, x += paso_mayor, mf += paso_menor) {
      const int64_t p = mf >> 32;
      const int a = static_cast<int>((mf >> 24) & 0xFF);
#if defined(__SSE2__)
      if (a != 0 && static_cast<uint64_t>(p - y0) < alto - 1) {
        QRgb* const q = b.fila(static_cast<int>(p)) + x;
        const __m128i v = paso_mezclado(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(q[0])),
                                                            _mm_cvtsi32_si128(static_cast<int>(q[fila]))),
                                        c16, a);
        q[0] = static_cast<QRgb>(_mm_cvtsi128_si32(v));
        q[fila] = static_cast<QRgb>(_mm_cvtsi128_si32(_mm_srli_si128(v, 4)));
        continue;
      }
#endif
      if (static_cast<uint64_t>(p - y0) < alto) mezcla_en(b.fila(static_cast<int>(p))[x], c, 256 - a);
      if (a > 0 && static_cast<uint64_t>(p + 1 - y0) < alto) mezcla_en(b.fila(static_cast<int>(p + 1))[x], c, a);
    }
    return;
  }
  // Steep lines: the row is the step, the column runs in fixed point.
  const uint64_t ancho = static_cast<uint64_t>(b.W);
  const int64_t y = am + i0 * paso_mayor;
  uchar* fila = b.base + y * b.paso;
  const qsizetype salto = paso_mayor * b.paso;
  if (!suave) {
    mf += int64_t{1} << 31;
    for (int64_t k = 0; k < cuenta; ++k, fila += salto, mf += paso_menor) {
      const int64_t q = mf >> 32;
      if (static_cast<uint64_t>(q) < ancho) reinterpret_cast<QRgb*>(fila)[q] = c;
    }
    return;
  }
  if (t.r != lote_trazos::raya::ninguna) {
    for (int64_t k = 0; k < cuenta; ++k, fila += salto, mf += paso_menor) {
      if (!raya_encendida(i0 + k + t.fase, t.r)) continue;
      const int64_t p = mf >> 32;
      const int a = static_cast<int>((mf >> 24) & 0xFF);
      QRgb* f = reinterpret_cast<QRgb*>(fila);
      if (static_cast<uint64_t>(p) < ancho) mezcla_en(f[p], c, 256 - a);
      if (a > 0 && static_cast<uint64_t>(p + 1) < ancho) mezcla_en(f[p + 1], c, a);
    }
    return;
  }
#if defined(__SSE2__)
  const __m128i c16 = ancho_16(c);
#endif
  for (int64_t k = 0; k < cuenta; ++k, fila += salto, mf += paso_menor) {
    const int64_t p = mf >> 32;
    const int a = static_cast<int>((mf >> 24) & 0xFF);
    QRgb* f = reinterpret_cast<QRgb*>(fila);
#if defined(__SSE2__)
    if (a != 0 && static_cast<uint64_t>(p) < ancho - 1) {
      __m128i* const q = reinterpret_cast<__m128i*>(f + p);
      _mm_storel_epi64(q, paso_mezclado(_mm_loadl_epi64(q), c16, a));
      continue;
    }
#endif
    if (static_cast<uint64_t>(p) < ancho) mezcla_en(f[p], c, 256 - a);
    if (a > 0 && static_cast<uint64_t>(p + 1) < ancho) mezcla_en(f[p + 1], c, a);
  }
}

struct caja {
  double cx, cy, rx, ry;
};
caja caja_de(const lote_trazos::trazo& t) {
  int l = t.a, tp = t.b, r = t.x, bt = t.y;
  if (r < l) std::swap(l, r);
  if (bt < tp) std::swap(tp, bt);
  return {(static_cast<double>(l) + r - 1) / 2.0, (static_cast<double>(tp) + bt - 1) / 2.0,
          (static_cast<double>(r) - l - 1) / 2.0, (static_cast<double>(bt) - tp - 1) / 2.0};
}

// Signed distance from (dx, dy) (from the centre) to the ellipse of radii
// rx, ry: exact for a circle, to first order otherwise.
double distancia_elipse(double dx, double dy, double rx, double ry) {
  if (rx == ry) return std::sqrt(dx * dx + dy * dy) - rx;
  const double u = dx / rx, v = dy / ry;
  const double g = std::sqrt(u * u + v * v);
  if (g == 0.0) return -std::min(rx, ry);
  const double gx = dx / (rx * rx), gy = dy / (ry * ry);
  return (g - 1.0) * g / std::sqrt(gx * gx + gy * gy);
}

// A circle's ring, a row at a time: each pixel of the row within reach of
// the curve takes the pen's colour by its coverage k - d (d: the distance of
// its centre from the curve), and over a wide circle the thin pen's colour
// by 1 - d, both as blends of static_cast<int>(coverage * 256 + 0.5) / 256.
// The thin pen reaches only pixels the wide pen (from a width of 3) covers
// wholly, so such a pixel takes the two colours' blend as if it were not
// read. Four pixels at a time where SSE2 is there, with the same
// operations on the same values, so the same picture.
class anillo {
 public:
  anillo(const banda& b, double cx, double rx, double k, QRgb c, const QRgb* encima)
      : b_(b), cx_(cx), rx_(rx), k_(k), c_(c | 0xFF000000u), ce_(encima ? *encima | 0xFF000000u : c_),
        encima_(encima != nullptr) {
#if defined(__SSE2__)
    c16_ = ancho_16(c_);
    ce16_ = ancho_16(ce_);
#endif
  }
  // The row the ring is drawn on next, and the row mirrored across the
  // centre that takes the same amounts (none: -1).
  void fila(int y, double dy2, int espejo = -1) {
    fila_ = b_.fila(y);
    espejo_ = espejo >= 0 ? b_.fila(espejo) : nullptr;
    dy2_ = dy2;
  }
  // The pixels [x0, x1] of the row, cut to the image.
  void tramo(int64_t x0, int64_t x1) const {
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, b_.W - 1);
    int64_t x = x0;
#if defined(__SSE2__)
    for (; x <= x1 && x + 3 < b_.W; x += 4) {
      __m128i a, f;
      cantidades(x, x1, a, f);
      mezcla(x, a, f);
    }
#endif
    for (; x <= x1; ++x) {
      const double d = distancia(x);
      pixel(fila_[x], d);
      if (espejo_) pixel(espejo_[x], d);
    }
  }
  // The runs [a0, m0] and [m1, a1] on either side of the centre, mirror
  // images of each other (twice the centre is a whole column, and a pixel's
  // ink depends on its distance from the centre alone): one side's amounts
  // serve both.
  void lados(int64_t a0, int64_t m0, int64_t m1, int64_t a1) const {
    const int64_t dos_cx = static_cast<int64_t>(2.0 * cx_);
#if defined(__SSE2__)
    if (a1 == dos_cx - a0 && m1 == dos_cx - m0 && m0 - a0 < 64) {
      if (a1 < 0 || a0 >= b_.W) return;
      for (int64_t x = a0; x <= m0; x += 4) {
        __m128i a, f;
        cantidades(x, m0, a, f);
        mezcla(x, a, f);
        // Pixel x + j of this side is pixel dos_cx - x - j of the other.
        mezcla(dos_cx - x - 3, _mm_shuffle_epi32(a, 0x1B), _mm_shuffle_epi32(f, 0x1B));
      }
      return;
    }
#endif
    (void)dos_cx;
    tramo(a0, m0);
    tramo(m1, a1);
  }

 private:
  double distancia(int64_t x) const {
    const double dx = static_cast<double>(x) - cx_;
    return std::fabs(std::sqrt(dx * dx + dy2_) - rx_);
  }
  void pixel(QRgb& px, double d) const {
    const double cobertura = k_ - d;
    if (cobertura > 0.0) {
      const int a = static_cast<int>(cobertura * 256.0 + 0.5);
      if (a > 0) mezcla_en(px, c_, a);
    }
    if (encima_ && 1.0 - d > 0.0) {
      const int a = static_cast<int>((1.0 - d) * 256.0 + 0.5);
      if (a > 0) mezcla_en(px, ce_, a);
    }
  }
#if defined(__SSE2__)
  // The amounts of pixels x .. x + 3, the pen's in a and the thin pen's in
  // f; none for those past ultimo. Below 1 a pixel is left alone.
  void cantidades(int64_t x, int64_t ultimo, __m128i& a, __m128i& f) const {
    const __m128d cx = _mm_set1_pd(cx_), dy2 = _mm_set1_pd(dy2_), rx = _mm_set1_pd(rx_);
    const __m128d signo = _mm_set1_pd(-0.0), e256 = _mm_set1_pd(256.0), medio = _mm_set1_pd(0.5);
    const double xd = static_cast<double>(x);
    const __m128d dx0 = _mm_sub_pd(_mm_set_pd(xd + 1.0, xd), cx), dx1 = _mm_sub_pd(_mm_set_pd(xd + 3.0, xd + 2.0), cx);
    // The compiler would keep the square root scalar, for the library's
    // error reporting of negative arguments, which these never are.
    const __m128d d0 = _mm_andnot_pd(signo, _mm_sub_pd(_mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dx0, dx0), dy2)), rx));
    const __m128d d1 = _mm_andnot_pd(signo, _mm_sub_pd(_mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dx1, dx1), dy2)), rx));
    auto de = [&](__m128d cobertura0, __m128d cobertura1) {
      return _mm_unpacklo_epi64(_mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(cobertura0, e256), medio)),
                                _mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(cobertura1, e256), medio)));
    };
    const __m128d k = _mm_set1_pd(k_);
    // The lanes past ultimo.
    const __m128i fuera = _mm_cmpgt_epi32(_mm_set_epi32(3, 2, 1, 0), _mm_set1_epi32(static_cast<int>(std::min<int64_t>(ultimo - x, 3))));
    a = _mm_andnot_si128(fuera, de(_mm_sub_pd(k, d0), _mm_sub_pd(k, d1)));
    if (encima_) {
      const __m128d uno = _mm_set1_pd(1.0);
      f = _mm_andnot_si128(fuera, de(_mm_sub_pd(uno, d0), _mm_sub_pd(uno, d1)));
    } else {
      f = _mm_setzero_si128();
    }
  }
  // Pixels x .. x + 3 of the row blended by those amounts; the ones off the
  // image are left out.
  void mezcla(int64_t x, __m128i a, __m128i f) const {
    mezcla_en_fila(fila_, x, a, f);
    if (espejo_) mezcla_en_fila(espejo_, x, a, f);
  }
  void mezcla_en_fila(QRgb* fila, int64_t x, __m128i a, __m128i f) const {
    if (x >= 0 && x + 3 < b_.W) {
      QRgb* const q = fila + x;
      __m128i v = mezcla_4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q)), c16_, a);
      if (encima_) v = mezcla_4(v, ce16_, f);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(q), v);
      return;
    }
    alignas(16) int32_t aa[4], ff[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(aa), a);
    _mm_store_si128(reinterpret_cast<__m128i*>(ff), f);
    for (int j = 0; j < 4; ++j) {
      if (x + j < 0 || x + j >= b_.W) continue;
      QRgb& px = fila[x + j];
      if (aa[j] > 0) mezcla_en(px, c_, aa[j]);
      if (ff[j] > 0) mezcla_en(px, ce_, ff[j]);
    }
  }
  __m128i c16_, ce16_;
#endif
  const banda& b_;
  const double cx_, rx_, k_;
  const QRgb c_, ce_;
  const bool encima_;
  QRgb* fila_ = nullptr;
  QRgb* espejo_ = nullptr;
  double dy2_ = 0.0;
};

// An antialiased ellipse. A thin circle laid over a wide one of the same box
// (a selected circle over its highlight) is drawn with it, pixel by pixel
// (encima: its colour).
void elipse_suave_en(const banda& b, const lote_trazos::trazo& t, const QRgb* encima = nullptr) {
  const caja e = caja_de(t);
  // How far from the curve a pixel centre still takes ink: 1 for the thin
  // pen, w / 2 + 1/2 for a wide one.
  const double k = t.ancho * 0.5 + 0.5;
  const int64_t f0 = std::max<int64_t>({b.y0, 0, static_cast<int64_t>(techo(e.cy - e.ry - k))});
  const int64_t f1 = std::min<int64_t>({b.y1 - 1, b.H - 1, static_cast<int64_t>(suelo(e.cy + e.ry + k))});
  const bool circulo = e.rx == e.ry;
  anillo anillo_circulo(b, e.cx, e.rx, k, t.pluma, encima);
  // Twice the centre is a whole row, and a circle's pixel takes its ink by
  // its distance from the centre alone: a row below the centre takes the
  // amounts of its mirror above, and where the band holds both the two are
  // worked out once.
  const int64_t dos_cy = static_cast<int64_t>(2.0 * e.cy);
  for (int64_t y64 = f0; y64 <= f1; ++y64) {
    const int y = static_cast<int>(y64);
    const int64_t reflejo = dos_cy - y64;
    if (circulo && reflejo < y64 && reflejo >= f0) continue;  // drawn with its mirror
    const int espejo = circulo && reflejo > y64 && reflejo <= f1 ? static_cast<int>(reflejo) : -1;
    const double dy = static_cast<double>(y) - e.cy;
    const double ady = std::fabs(dy);
    if (ady >= e.ry + k) continue;
    // Half the width of the ellipse of radii r, ryy at this row; for a
    // circle without the divisions.
    auto media = [&](double r, double ryy) {
      if (circulo) return std::sqrt(std::max(0.0, r * r - dy * dy));
      return r * std::sqrt(std::max(0.0, 1.0 - (dy / ryy) * (dy / ryy)));
    };
    const double xo = media(e.rx + k, e.ry + k);
    const double xi = (ady < e.ry - k && e.rx > k) ? media(e.rx - k, e.ry - k) : -1.0;
    if (t.relleno && ady < e.ry) {
      const double xf = media(e.rx, e.ry);
      const int64_t x0 = static_cast<int64_t>(techo(e.cx - xf)), x1 = static_cast<int64_t>(suelo(e.cx + xf));
      b.tramo(y, x0, x1, t.brocha);
      if (espejo >= 0) b.tramo(espejo, x0, x1, t.brocha);
    }
    if (circulo) anillo_circulo.fila(y, dy * dy, espejo);
    auto pinta = [&](int64_t x0, int64_t x1) {
      if (circulo) {
        anillo_circulo.tramo(x0, x1);
        return;
      }
      x0 = std::max<int64_t>(x0, 0);
      x1 = std::min<int64_t>(x1, b.W - 1);
      for (int64_t x = x0; x <= x1; ++x) {
        const double d = distancia_elipse(static_cast<double>(x) - e.cx, dy, e.rx, e.ry);
        b.cubre(static_cast<int>(x), y, t.pluma, k - std::fabs(d));
      }
    };
    const int64_t a0 = static_cast<int64_t>(techo(e.cx - xo)), a1 = static_cast<int64_t>(suelo(e.cx + xo));
    // The ring's ends two rows on are asked for early: the sides of a
    // circle reach a new cache line at nearly every row. So are those of the
    // row drawn with its mirror two rows on, which moves up as this one moves
    // down: without them the lower half of a circle waited for its rows.
    if (y64 + 2 <= f1 && a0 <= a1) {
      const int64_t x0 = std::clamp<int64_t>(a0, 0, b.W - 1), x1 = std::clamp<int64_t>(a1, 0, b.W - 1);
      const QRgb* const mas = b.fila(y + 2);
      __builtin_prefetch(mas + x0, 1);
      __builtin_prefetch(mas + x1, 1);
      if (espejo >= 0 && espejo - 2 > y + 2) {
        const QRgb* const reflejada = b.fila(espejo - 2);
        __builtin_prefetch(reflejada + x0, 1);
        __builtin_prefetch(reflejada + x1, 1);
      }
    }
    if (xi < 0.0) {
      pinta(a0, a1);
      continue;
    }
    const int64_t m0 = static_cast<int64_t>(suelo(e.cx - xi)), m1 = static_cast<int64_t>(techo(e.cx + xi));
    if (m0 + 1 >= m1) {
      pinta(a0, a1);
    } else if (circulo) {
      anillo_circulo.lados(a0, m0, m1, a1);
    } else {
      pinta(a0, m0);
      pinta(m1, a1);
    }
  }
}

// Ellipses whose box is under this many pixels a side are a point's mark
// more than a curve: they take the painter's own coverage.
constexpr int lado_pequeno = 12;
// The smallest box of a circle drawn with a wide pen by the batch.
constexpr int circulo_ancho_minimo = 6;

// The painter's coverage of the fill and of the thin pen of an antialiased
// ellipse or box (a round or a square point's mark) of box w x h, in 0..255, pixel (i, j) standing one pixel left of
// and above the box's corner.
struct mascara_elipse {
  static constexpr int lado = lado_pequeno + 2;
  uint8_t relleno[lado][lado];
  uint8_t pluma[lado][lado];
};

// [0]: ellipses, [1]: boxes.
std::atomic<const mascara_elipse*> mascaras[2][lado_pequeno][lado_pequeno];
std::mutex mutex_mascaras;

// Measured once per size, on the thread that adds the first such ellipse,
// before any band can look for it; never freed.
const mascara_elipse* mascara_de(int w, int h, bool caja) {
  std::atomic<const mascara_elipse*>& m = mascaras[caja ? 1 : 0][w][h];
  if (const mascara_elipse* ya = m.load(std::memory_order_acquire)) return ya;
  std::lock_guard<std::mutex> g(mutex_mascaras);
  if (const mascara_elipse* ya = m.load(std::memory_order_acquire)) return ya;
  auto* nueva = new mascara_elipse{};
  constexpr int lado = mascara_elipse::lado;
  // The box and pen the canvas hands the painter, one pixel in.
  const QRectF rect(1.5, 1.5, w - 1, h - 1);
  auto mide = [&](bool relleno, uint8_t (&destino)[lado][lado]) {
    QImage im(lado, lado, QImage::Format_ARGB32_Premultiplied);
    im.fill(0);
    {
      QPainter p(&im);
      p.setRenderHint(QPainter::Antialiasing, true);
      if (relleno) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
      } else {
        QPen q(Qt::white, 1);
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
        p.setPen(q);
        p.setBrush(Qt::NoBrush);
      }
      if (caja)
        p.drawRect(rect);
      else
        p.drawEllipse(rect);
    }
    for (int j = 0; j < lado; ++j)
      for (int i = 0; i < lado; ++i) destino[j][i] = static_cast<uint8_t>(qAlpha(im.pixel(i, j)));
  };
  mide(true, nueva->relleno);
  mide(false, nueva->pluma);
  m.store(nueva, std::memory_order_release);
  return nueva;
}

void elipse_pequena_en(const banda& b, const lote_trazos::trazo& t) {
  const int l = std::min(t.a, t.x), tp = std::min(t.b, t.y);
  const int w = std::abs(t.x - t.a), h = std::abs(t.y - t.b);
  const mascara_elipse* m =
      mascaras[t.c == lote_trazos::clase::caja_pequena ? 1 : 0][w][h].load(std::memory_order_acquire);
  for (int j = 0; j < h + 2; ++j) {
    const int y = tp - 1 + j;
    if (!b.tiene_fila(y)) continue;
    QRgb* fila = b.fila(y);
    for (int i = 0; i < w + 2; ++i) {
      const int x = l - 1 + i;
      if (static_cast<unsigned>(x) >= static_cast<unsigned>(b.W)) continue;
      if (t.relleno && m->relleno[j][i]) mezcla_255(fila[x], t.brocha, m->relleno[j][i]);
      if (m->pluma[j][i]) mezcla_255(fila[x], t.pluma, m->pluma[j][i]);
    }
  }
}

void dibuja_en(const banda& b, const lote_trazos::trazo& t, QImage& vista) {
  switch (t.c) {
    case lote_trazos::clase::linea_suave: linea_en(b, t, true); return;
    case lote_trazos::clase::linea_rapida: linea_en(b, t, false); return;
    case lote_trazos::clase::linea_ancha: linea_ancha_en(b, t, nullptr); return;
    case lote_trazos::clase::linea_resaltada: {
      lote_trazos::trazo fina = t;
      fina.c = lote_trazos::clase::linea_suave;
      fina.ancho = 1;
      fina.pluma = t.brocha;
      linea_encima encima{{}, t.brocha, t.r, t.fase};
      linea_ancha_en(b, t, pasos_linea_en(b, fina, encima.pasos) ? &encima : nullptr);
      return;
    }
    case lote_trazos::clase::elipse_suave: elipse_suave_en(b, t); return;
    case lote_trazos::clase::elipse_resaltada: elipse_suave_en(b, t, &t.brocha); return;
    case lote_trazos::clase::elipse_pequena:
    case lote_trazos::clase::caja_pequena: elipse_pequena_en(b, t); return;
    case lote_trazos::clase::elipse_rapida:
    case lote_trazos::clase::rectangulo: {
      const int tp = std::min(t.b, t.y), bt = std::max(t.b, t.y);
      if (bt <= b.y0 || tp >= b.y1) return;
      // The band as an image of its own: these strokes go row by row from
      // the box, so a band gives the same pixels as the whole image.
      QImage& v = vista;
      if (t.c == lote_trazos::clase::elipse_rapida)
        elipse_rapida(v, t.a, t.b - b.y0, t.x, t.y - b.y0, t.pluma, t.relleno, t.brocha);
      else
        rectangulo_rapido(v, t.a, t.b - b.y0, t.x, t.y - b.y0, t.pluma, t.relleno, t.brocha);
      return;
    }
    case lote_trazos::clase::punto: b.mezcla(t.a, t.b, t.pluma, 256); return;
  }
}

// The rows a stroke can touch, for sorting strokes out of the bands.
void filas_de(const lote_trazos::trazo& t, int64_t& y0, int64_t& y1) {
  switch (t.c) {
    case lote_trazos::clase::linea_suave:
    case lote_trazos::clase::linea_rapida:
    case lote_trazos::clase::linea_ancha:
    case lote_trazos::clase::linea_resaltada:
      y0 = static_cast<int64_t>(std::min(t.b, t.y)) - 2 - t.ancho / 2;
      y1 = static_cast<int64_t>(std::max(t.b, t.y)) + 2 + t.ancho / 2;
      return;
    case lote_trazos::clase::punto: y0 = y1 = t.b; return;
    default:
      y0 = static_cast<int64_t>(std::min(t.b, t.y)) - 1 - t.ancho / 2;
      y1 = static_cast<int64_t>(std::max(t.b, t.y)) + 1 + t.ancho / 2;
      return;
  }
}

}  // namespace

int hilos_de_dibujo() {
  static const int detectados = hilos_detectados();
  const int l = limite_hilos.load();
  return l > 0 ? std::min(l, detectados) : detectados;
}

void limita_hilos_de_dibujo(int n) { limite_hilos.store(std::max(0, n)); }

// A batch drawn on several threads while its strokes still come. The image
// is cut into bands of rows; each band takes the strokes in their order, and
// is drawn by one thread at a time, so the picture is the same however the
// bands are shared out. The adding thread hands the strokes over a few
// thousand at a time; when it empties the batch it hands over the rest,
// closes the flow and takes bands too.
struct lote_trazos::flujo {
  struct estado_banda {
    std::atomic<int64_t> hecho{0};  // strokes this band has drawn
    std::atomic<bool> tomada{false};
  };

  flujo(QImage& im, const trazo* trazos, int hilos)
      : todo{im.bits(), im.bytesPerLine(), im.width(), im.height(), 0, im.height()},
        formato(im.format()),
        trazos(trazos),
        n_bandas(std::min(hilos * bandas_por_hilo, im.height())),
        bandas(std::make_unique<estado_banda[]>(static_cast<size_t>(n_bandas))) {}

  void publica(int64_t n, bool fin) {
    publicados.store(n, std::memory_order_release);
    if (fin) cerrado.store(true, std::memory_order_release);
    {
      std::lock_guard<std::mutex> g(m);
      version.fetch_add(1, std::memory_order_release);
    }
    cv.notify_all();
  }

  // Draws strokes [desde, hasta) into band i.
  void dibuja_banda(int i, int64_t desde, int64_t hasta) const {
    banda b = todo;
    b.y0 = static_cast<int>(static_cast<int64_t>(todo.H) * i / n_bandas);
    b.y1 = static_cast<int>(static_cast<int64_t>(todo.H) * (i + 1) / n_bandas);
    QImage vista = b.vista(formato);
    for (const trazo *t = trazos + desde, *fin = trazos + hasta; t != fin; ++t) {
      int64_t y0, y1;
      filas_de(*t, y0, y1);
      if (y1 < b.y0 || y0 >= b.y1) continue;
      dibuja_en(b, *t, vista);
    }
  }

  // One thread's share: the bands with strokes left that no other thread
  // holds, until the flow is closed and nothing is left to take.
  void trabaja() {
    for (;;) {
      const uint64_t visto = version.load(std::memory_order_acquire);
      const bool fin = cerrado.load(std::memory_order_acquire);
      bool hizo = false;
      // From the top each time: the threads work on neighbouring bands.
      for (int i = 0; i < n_bandas; ++i) {
        estado_banda& e = bandas[i];
        if (e.hecho.load(std::memory_order_acquire) >= publicados.load(std::memory_order_acquire)) continue;
        if (e.tomada.exchange(true, std::memory_order_acquire)) continue;  // its holder looks again after
        const int64_t hasta = publicados.load(std::memory_order_acquire);
        const int64_t desde = e.hecho.load(std::memory_order_relaxed);
        if (desde < hasta) {
          dibuja_banda(i, desde, hasta);
          e.hecho.store(hasta, std::memory_order_release);
          hizo = true;
        }
        e.tomada.store(false, std::memory_order_release);
      }
      if (hizo) continue;
      // Closed before the look round, and every band was done or held by a
      // thread that will look again once it lets it go.
      if (fin) return;
      std::unique_lock<std::mutex> g(m);
      cv.wait(g, [&] { return version.load(std::memory_order_acquire) != visto; });
    }
  }

  const banda todo;
  const QImage::Format formato;
  const trazo* const trazos;
  const int n_bandas;
  std::unique_ptr<estado_banda[]> bandas;
  std::atomic<int64_t> publicados{0};
  std::atomic<bool> cerrado{false};
  std::atomic<uint64_t> version{0};
  std::mutex m;
  std::condition_variable cv;
};

lote_trazos::lote_trazos(QImage* destino) : destino_(destino) {}

lote_trazos::~lote_trazos() {
  // Strokes in flight are still drawn: the image outlives the batch.
  if (flujo_) vacia();
}

bool lote_trazos::elipse_admitida(int l, int t, int r, int b, int ancho) {
  const int64_t w = std::llabs(static_cast<int64_t>(r) - l), h = std::llabs(static_cast<int64_t>(b) - t);
  if (ancho < 1 || ancho > ancho_maximo) return false;
  if (w >= lado_pequeno && h >= lado_pequeno) return true;
  // A small circle with a wide pen (a small selected circle's highlight)
  // still has its ring as its ink: left to the painter, it would empty the
  // batch in the middle of a redraw.
  if (ancho > 1 && w == h && w >= circulo_ancho_minimo) return true;
  // A point's mark, drawn with the painter's coverage; a long thin box and
  // any other small one with a wide pen are left to the painter.
  return ancho == 1 && w < lado_pequeno && h < lado_pequeno;
}

void lote_trazos::anade(const trazo& t, int64_t trabajo) {
  if (flujo_ && trazos_.size() == trazos_.capacity()) {
    // The other threads read the strokes where they lie: what is queued is
    // drawn before the batch grows, and it begins again.
    const size_t capacidad = trazos_.capacity();
    vacia();
    trazos_.reserve(2 * capacidad);
  }
  trazos_.push_back(t);
  trabajo_ += trabajo;
  const int64_t n = static_cast<int64_t>(trazos_.size());
  if (n % trazos_por_entrega != 0) return;
  // Enough for a hand-over: the other threads may start on them.
  if (flujo_)
    flujo_->publica(n, false);
  else if (trabajo_ >= trabajo_minimo_reparto)
    empieza_flujo(false);
}

void lote_trazos::empieza_flujo(bool cerrado) {
  if (!destino_ || destino_->isNull() || destino_->width() <= 0 || destino_->height() <= 0) return;
  int hilos = std::min(hilos_de_dibujo(), destino_->height());
  if (cerrado)
    hilos = static_cast<int>(
        std::min<int64_t>(hilos, (trabajo_ + trabajo_minimo_reparto - 1) / trabajo_minimo_reparto));
  if (hilos <= 1) return;
  // No thread reads the strokes yet: the room is made before they may, and
  // before the threads are taken from other batches.
  if (!cerrado) trazos_.reserve(trazos_al_empezar);
  if (!reparto::uno().toma()) return;
  flujo_ = std::make_unique<flujo>(*destino_, trazos_.data(), hilos);
  flujo* f = flujo_.get();
  // What is queued already is there for the threads as they start.
  f->publicados.store(static_cast<int64_t>(trazos_.size()), std::memory_order_relaxed);
  f->cerrado.store(cerrado, std::memory_order_relaxed);
  reparto::uno().arranca(hilos - 1, [f] { f->trabaja(); });
}

bool lote_trazos::encima_del_anterior(const trazo& t, int64_t trabajo) {
  // A segment's wide stroke may be followed by the pixel at its end.
  size_t i = trazos_.size();
  if (i > 0 && t.c == clase::linea_suave && trazos_[i - 1].c == clase::punto && trazos_[i - 1].a == t.x &&
      trazos_[i - 1].b == t.y)
    --i;
  if (i == 0) return false;
  // What the other threads may be drawing already stays as it is.
  if (flujo_ && static_cast<int64_t>(i - 1) < flujo_->publicados.load(std::memory_order_acquire)) return false;
  trazo& w = trazos_[i - 1];
  // The thin pen's pixels must be ones the wide pen covers wholly: from a
  // width of 3 on.
  if (w.ancho < 3 || t.ancho != 1 || w.a != t.a || w.b != t.b || w.x != t.x || w.y != t.y) return false;
  if (t.c == clase::linea_suave) {
    // The thin line leaves out its last pixel, so the pixel set between at
    // its end comes the same after it.
    if (w.c != clase::linea_ancha) return false;
    w.c = clase::linea_resaltada;
    w.r = t.r;
    w.fase = t.fase;
  } else {
    // Circles only: for an ellipse the thin pen's reach is not measured as
    // the wide pen's is.
    if (t.c != clase::elipse_suave || w.c != clase::elipse_suave || w.relleno || t.relleno ||
        std::llabs(static_cast<int64_t>(w.x) - w.a) != std::llabs(static_cast<int64_t>(w.y) - w.b))
      return false;
    w.c = clase::elipse_resaltada;
  }
  w.brocha = t.pluma;
  trabajo_ += trabajo;
  return true;
}

// Every band reads every stroke: a larger stroke costs every redraw.
static_assert(sizeof(lote_trazos::trazo) == 28);

void lote_trazos::linea(int ax, int ay, int bx, int by, QRgb color, bool suave, int ancho, raya r, int fase) {
  const int64_t n = std::max(std::llabs(static_cast<int64_t>(bx) - ax), std::llabs(static_cast<int64_t>(by) - ay));
  const uint8_t w = static_cast<uint8_t>(std::clamp(ancho, 1, ancho_maximo));
  if (w > 1) {
    // The painter draws nothing for a line of no length, round ends or not.
    if (n == 0) return;
    anade({clase::linea_ancha, false, w, raya::ninguna, ax, ay, bx, by, color, 0},
          std::min<int64_t>(n, 8192) * (w + 2) + (w + 2) * (w + 2));
    return;
  }
  trazo t{suave ? clase::linea_suave : clase::linea_rapida, false, 1, suave ? r : raya::ninguna, ax, ay, bx, by,
          color, 0};
  const int p = periodo_raya(t.r);
  t.fase = static_cast<uint8_t>(((fase % p) + p) % p);
  const int64_t trabajo = std::min<int64_t>(n, 8192) * (suave ? 2 : 1);
  if (suave && encima_del_anterior(t, trabajo)) return;
  anade(t, trabajo);
}

void lote_trazos::elipse(int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha, bool suave, int ancho) {
  const int64_t w = std::min<int64_t>(std::llabs(static_cast<int64_t>(r) - l), 8192);
  const int64_t h = std::min<int64_t>(std::llabs(static_cast<int64_t>(b) - t), 8192);
  const uint8_t a = static_cast<uint8_t>(std::clamp(ancho, 1, ancho_maximo));
  if (suave && a == 1 && w < lado_pequeno && h < lado_pequeno) {
    mascara_de(static_cast<int>(w), static_cast<int>(h), false);
    anade({clase::elipse_pequena, relleno, 1, raya::ninguna, l, t, r, b, pluma, brocha}, (w + 2) * (h + 2) * 2);
    return;
  }
  const trazo e{suave ? clase::elipse_suave : clase::elipse_rapida, relleno, suave ? a : uint8_t{1}, raya::ninguna, l, t,
                r, b, pluma, brocha};
  const int64_t trabajo = (w + h) * 4 * a + (relleno ? w * h : 0);
  if (suave && encima_del_anterior(e, trabajo)) return;
  anade(e, trabajo);
}

bool lote_trazos::caja_admitida(int l, int t, int r, int b) {
  const int64_t w = std::llabs(static_cast<int64_t>(r) - l), h = std::llabs(static_cast<int64_t>(b) - t);
  return w >= 1 && h >= 1 && w < lado_pequeno && h < lado_pequeno;
}

void lote_trazos::caja_suave(int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha) {
  const int w = std::abs(r - l), h = std::abs(b - t);
  mascara_de(w, h, true);
  anade({clase::caja_pequena, relleno, 1, raya::ninguna, l, t, r, b, pluma, brocha},
        (static_cast<int64_t>(w) + 2) * (h + 2) * 2);
}

void lote_trazos::rectangulo(int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha) {
  const int64_t w = std::min<int64_t>(std::llabs(static_cast<int64_t>(r) - l), 8192);
  const int64_t h = std::min<int64_t>(std::llabs(static_cast<int64_t>(b) - t), 8192);
  anade({clase::rectangulo, relleno, 1, raya::ninguna, l, t, r, b, pluma, brocha}, (w + h) * 2 + (relleno ? w * h : 0));
}

void lote_trazos::punto(int x, int y, QRgb color) {
  anade({clase::punto, false, 1, raya::ninguna, x, y, x, y, color, 0}, 1);
}

void lote_trazos::vacia() {
  if (trazos_.empty()) return;
  if (!flujo_ && trabajo_ >= trabajo_minimo_reparto) empieza_flujo(true);
  if (flujo_) {
    if (!flujo_->cerrado.load(std::memory_order_relaxed)) flujo_->publica(static_cast<int64_t>(trazos_.size()), true);
    flujo_->trabaja();
    reparto::uno().espera();
    flujo_.reset();
    reparto::uno().suelta();
  } else if (destino_ && !destino_->isNull() && destino_->width() > 0 && destino_->height() > 0) {
    QImage& im = *destino_;
    const banda todo{im.bits(), im.bytesPerLine(), im.width(), im.height(), 0, im.height()};
    QImage vista = todo.vista(im.format());
    for (const trazo& t : trazos_) dibuja_en(todo, t, vista);
  }
  trazos_.clear();
  trabajo_ = 0;
}

}  // namespace plataforma
