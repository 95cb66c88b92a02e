#include "platform/trazo_suave.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/trazo_rapido.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace plataforma {

namespace {

// A batch smaller than this many pixels is drawn on the calling thread: the
// hand-over to the other threads would cost more than it saves.
constexpr int64_t trabajo_minimo_reparto = 40000;
// Bands per thread: the figure is seldom spread evenly over the rows, so
// the bands are handed out one by one to whichever thread is free.
constexpr int bandas_por_hilo = 3;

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

// A few threads kept for the whole run, woken for each batch. The calling
// thread takes bands too.
class reparto {
 public:
  // Never destroyed: a bitmap freed during the program's exit may still
  // empty its batch after every static object is gone. The threads wait on
  // the condition until the process ends.
  static reparto& uno() {
    static reparto* r = new reparto;
    return *r;
  }

  void ejecuta(int tareas, int hilos, const std::function<void(int)>& f) {
    std::lock_guard<std::mutex> uso(uso_);
    const int ayudantes = std::max(0, std::min(hilos - 1, tareas - 1));
    {
      std::unique_lock<std::mutex> g(m_);
      while (static_cast<int>(obreros_.size()) < ayudantes) {
        const int i = static_cast<int>(obreros_.size());
        try {
          obreros_.emplace_back([this, i] { obrero(i); });
        } catch (const std::system_error&) {
          break;  // no more threads to be had: fewer hands do the bands
        }
      }
      trabajo_ = &f;
      total_ = tareas;
      activos_ = std::min(ayudantes, static_cast<int>(obreros_.size()));
      siguiente_.store(0);
      pendientes_ = static_cast<int>(obreros_.size());
      ++generacion_;
    }
    cv_.notify_all();
    toma_tareas();
    std::unique_lock<std::mutex> g(m_);
    fin_.wait(g, [this] { return pendientes_ == 0; });
    trabajo_ = nullptr;
  }

 private:
  void toma_tareas() {
    for (int t = siguiente_.fetch_add(1); t < total_; t = siguiente_.fetch_add(1)) (*trabajo_)(t);
  }
  void obrero(int i) {
    uint64_t visto = 0;
    std::unique_lock<std::mutex> g(m_);
    for (;;) {
      cv_.wait(g, [&] { return generacion_ != visto; });
      visto = generacion_;
      const bool trabaja = i < activos_;
      g.unlock();
      if (trabaja) toma_tareas();
      g.lock();
      if (--pendientes_ == 0) fin_.notify_one();
    }
  }

  std::mutex uso_;
  std::mutex m_;
  std::condition_variable cv_, fin_;
  std::vector<std::thread> obreros_;
  const std::function<void(int)>* trabajo_ = nullptr;
  int total_ = 0;
  int activos_ = 0;
  std::atomic<int> siguiente_{0};
  int pendientes_ = 0;
  uint64_t generacion_ = 0;
};

// The rows [y0, y1) of the image, written in place.
struct banda {
  uchar* base;
  qsizetype paso;
  int W, H;
  int y0, y1;
  QRgb* fila(int y) const { return reinterpret_cast<QRgb*>(base + y * paso); }
  bool tiene_fila(int y) const { return y >= y0 && y < y1; }
  // The pixel blended towards c by a/256 (a in 1..256); the alpha stays opaque.
  void mezcla(int x, int y, QRgb c, int a) const {
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(W) || !tiene_fila(y)) return;
    QRgb& p = fila(y)[x];
    if (a >= 256) {
      p = c | 0xFF000000u;
      return;
    }
    const uint32_t b = 256u - static_cast<uint32_t>(a), ua = static_cast<uint32_t>(a);
    const uint32_t rb = (((c & 0xFF00FFu) * ua + (p & 0xFF00FFu) * b) >> 8) & 0xFF00FFu;
    const uint32_t g = (((c & 0x00FF00u) * ua + (p & 0x00FF00u) * b) >> 8) & 0x00FF00u;
    p = 0xFF000000u | rb | g;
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
    std::fill(p + x0, p + x1 + 1, c | 0xFF000000u);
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
  i0 = std::max(i0, static_cast<int64_t>(std::floor(u)) - 1);
  i1 = std::min(i1, static_cast<int64_t>(std::ceil(v)) + 1);
}

void linea_en(const banda& b, const lote_trazos::trazo& t, bool suave) {
  const int64_t dx = static_cast<int64_t>(t.x) - t.a, dy = static_cast<int64_t>(t.y) - t.b;
  const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  if (n == 0) return;
  const bool en_x = std::llabs(dx) >= std::llabs(dy);
  const int paso_mayor = (en_x ? dx : dy) > 0 ? 1 : -1;
  const double s = static_cast<double>(en_x ? dy : dx) / static_cast<double>(n);
  const double a_mayor = en_x ? t.a : t.b, a_menor = en_x ? t.b : t.a;
  const int lim_mayor = en_x ? b.W : b.H, lim_menor = en_x ? b.H : b.W;
  // The steps that can touch the image; across the line two pixels a step.
  int64_t v0 = 0, v1 = n - 1;
  pasos_en(a_mayor, paso_mayor, 0, lim_mayor, 0.0, 0.0, v0, v1);
  pasos_en(a_menor, s, 0, lim_menor, 1.0, 1.0, v0, v1);
  if (v1 < v0) return;
  // Of those, the ones that can touch the band's rows.
  int64_t i0 = v0, i1 = v1;
  if (en_x)
    pasos_en(a_menor, s, b.y0, b.y1, 1.0, 1.0, i0, i1);
  else
    pasos_en(a_mayor, paso_mayor, b.y0, b.y1, 0.0, 0.0, i0, i1);
  if (i1 < i0) return;
  // The across coordinate in 32.32 fixed point from the first step on the
  // image, which is the same for every band: every band puts each step's
  // ink on the same pixels.
  constexpr double uno = 4294967296.0;
  const int64_t base = std::llround((a_menor + static_cast<double>(v0) * s) * uno);
  const int64_t paso_menor = std::llround(s * uno);
  for (int64_t i = i0; i <= i1; ++i) {
    const int64_t mayor = static_cast<int64_t>(a_mayor) + i * paso_mayor;
    if (mayor < 0 || mayor >= lim_mayor) continue;
    const int64_t mf = base + (i - v0) * paso_menor;
    const int M = static_cast<int>(mayor);
    if (!suave) {
      const int64_t q = (mf + (int64_t{1} << 31)) >> 32;
      if (q < 0 || q >= lim_menor) continue;
      if (en_x) b.mezcla(M, static_cast<int>(q), t.pluma, 256);
      else b.mezcla(static_cast<int>(q), M, t.pluma, 256);
      continue;
    }
    // The two pixels across the line that straddle it share the step's ink
    // by their nearness to it.
    const int64_t p64 = mf >> 32;
    if (p64 < -1 || p64 >= lim_menor) continue;
    const int p = static_cast<int>(p64);
    const int a = static_cast<int>((mf >> 24) & 0xFF);
    if (en_x) {
      b.mezcla(M, p, t.pluma, 256 - a);
      if (a > 0) b.mezcla(M, p + 1, t.pluma, a);
    } else {
      b.mezcla(p, M, t.pluma, 256 - a);
      if (a > 0) b.mezcla(p + 1, M, t.pluma, a);
    }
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

void elipse_suave_en(const banda& b, const lote_trazos::trazo& t) {
  const caja e = caja_de(t);
  const int64_t f0 = std::max<int64_t>({b.y0, 0, static_cast<int64_t>(std::ceil(e.cy - e.ry - 1.0))});
  const int64_t f1 = std::min<int64_t>({b.y1 - 1, b.H - 1, static_cast<int64_t>(std::floor(e.cy + e.ry + 1.0))});
  for (int64_t y64 = f0; y64 <= f1; ++y64) {
    const int y = static_cast<int>(y64);
    const double dy = static_cast<double>(y) - e.cy;
    const double ady = std::fabs(dy);
    if (ady >= e.ry + 1.0) continue;
    auto media = [&](double r, double ryy) { return r * std::sqrt(std::max(0.0, 1.0 - (dy / ryy) * (dy / ryy))); };
    const double xo = media(e.rx + 1.0, e.ry + 1.0);
    const double xi = (ady < e.ry - 1.0 && e.rx > 1.0) ? media(e.rx - 1.0, e.ry - 1.0) : -1.0;
    if (t.relleno && ady < e.ry) {
      const double xf = media(e.rx, e.ry);
      b.tramo(y, static_cast<int64_t>(std::ceil(e.cx - xf)), static_cast<int64_t>(std::floor(e.cx + xf)), t.brocha);
    }
    auto pinta = [&](int64_t x0, int64_t x1) {
      x0 = std::max<int64_t>(x0, 0);
      x1 = std::min<int64_t>(x1, b.W - 1);
      if (e.rx == e.ry) {
        const double dy2 = dy * dy;
        for (int64_t x = x0; x <= x1; ++x) {
          const double dx = static_cast<double>(x) - e.cx;
          b.cubre(static_cast<int>(x), y, t.pluma, 1.0 - std::fabs(std::sqrt(dx * dx + dy2) - e.rx));
        }
        return;
      }
      for (int64_t x = x0; x <= x1; ++x) {
        const double d = distancia_elipse(static_cast<double>(x) - e.cx, dy, e.rx, e.ry);
        b.cubre(static_cast<int>(x), y, t.pluma, 1.0 - std::fabs(d));
      }
    };
    const int64_t a0 = static_cast<int64_t>(std::ceil(e.cx - xo)), a1 = static_cast<int64_t>(std::floor(e.cx + xo));
    if (xi < 0.0) {
      pinta(a0, a1);
      continue;
    }
    const int64_t m0 = static_cast<int64_t>(std::floor(e.cx - xi)), m1 = static_cast<int64_t>(std::ceil(e.cx + xi));
    if (m0 + 1 >= m1) {
      pinta(a0, a1);
    } else {
      pinta(a0, m0);
      pinta(m1, a1);
    }
  }
}

void dibuja_en(const banda& b, const lote_trazos::trazo& t, QImage& vista) {
  switch (t.c) {
    case lote_trazos::clase::linea_suave: linea_en(b, t, true); return;
    case lote_trazos::clase::linea_rapida: linea_en(b, t, false); return;
    case lote_trazos::clase::elipse_suave: elipse_suave_en(b, t); return;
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
      y0 = static_cast<int64_t>(std::min(t.b, t.y)) - 2;
      y1 = static_cast<int64_t>(std::max(t.b, t.y)) + 2;
      return;
    case lote_trazos::clase::punto: y0 = y1 = t.b; return;
    default:
      y0 = static_cast<int64_t>(std::min(t.b, t.y)) - 1;
      y1 = static_cast<int64_t>(std::max(t.b, t.y)) + 1;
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

bool lote_trazos::elipse_admitida(int l, int t, int r, int b) {
  // The ink of an ellipse a few pixels across is more than its curve: the
  // painter's coverage keeps the points' marks as they have always looked.
  constexpr int64_t lado_minimo = 12;
  return std::llabs(static_cast<int64_t>(r) - l) >= lado_minimo && std::llabs(static_cast<int64_t>(b) - t) >= lado_minimo;
}

void lote_trazos::linea(int ax, int ay, int bx, int by, QRgb color, bool suave) {
  trazos_.push_back({suave ? clase::linea_suave : clase::linea_rapida, false, ax, ay, bx, by, color, 0});
  const int64_t n = std::max(std::llabs(static_cast<int64_t>(bx) - ax), std::llabs(static_cast<int64_t>(by) - ay));
  trabajo_ += std::min<int64_t>(n, 8192) * (suave ? 2 : 1);
}

void lote_trazos::elipse(int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha, bool suave) {
  trazos_.push_back({suave ? clase::elipse_suave : clase::elipse_rapida, relleno, l, t, r, b, pluma, brocha});
  const int64_t w = std::min<int64_t>(std::llabs(static_cast<int64_t>(r) - l), 8192);
  const int64_t h = std::min<int64_t>(std::llabs(static_cast<int64_t>(b) - t), 8192);
  trabajo_ += (w + h) * 4 + (relleno ? w * h : 0);
}

void lote_trazos::rectangulo(int l, int t, int r, int b, QRgb pluma, bool relleno, QRgb brocha) {
  trazos_.push_back({clase::rectangulo, relleno, l, t, r, b, pluma, brocha});
  const int64_t w = std::min<int64_t>(std::llabs(static_cast<int64_t>(r) - l), 8192);
  const int64_t h = std::min<int64_t>(std::llabs(static_cast<int64_t>(b) - t), 8192);
  trabajo_ += (w + h) * 2 + (relleno ? w * h : 0);
}

void lote_trazos::punto(int x, int y, QRgb color) {
  trazos_.push_back({clase::punto, false, x, y, x, y, color, 0});
  trabajo_ += 1;
}

void lote_trazos::vacia(QImage& im) {
  if (trazos_.empty()) return;
  if (!im.isNull() && im.width() > 0 && im.height() > 0) {
    const QImage::Format f = im.format();
    banda todo{im.bits(), im.bytesPerLine(), im.width(), im.height(), 0, im.height()};
    const int hilos = trabajo_ < trabajo_minimo_reparto ? 1 : hilos_de_dibujo();
    if (hilos <= 1) {
      QImage vista = todo.vista(f);
      for (const trazo& t : trazos_) dibuja_en(todo, t, vista);
    } else {
      const int n = std::min(hilos * bandas_por_hilo, todo.H);
      const std::function<void(int)> tarea = [&](int i) {
        banda b = todo;
        b.y0 = static_cast<int>(static_cast<int64_t>(todo.H) * i / n);
        b.y1 = static_cast<int>(static_cast<int64_t>(todo.H) * (i + 1) / n);
        QImage vista = b.vista(f);
        for (const trazo& t : trazos_) {
          int64_t y0, y1;
          filas_de(t, y0, y1);
          if (y1 < b.y0 || y0 >= b.y1) continue;
          dibuja_en(b, t, vista);
        }
      };
      reparto::uno().ejecuta(n, hilos, tarea);
    }
  }
  trazos_.clear();
  trabajo_ = 0;
}

}  // namespace plataforma
