// Floating-point fault guard.
//
// Linux does not trap floating-point exceptions, so a guarded computation
// clears the sticky flags, runs, pins its results and then reads the flags:
// divide-by-zero, overflow or invalid raised inside it is a fault, and so is a
// non-finite result.  GCC will sink a division past fetestexcept() unless the
// result is pinned first, hence fp_fija()/fp_lava().
#pragma once

#include <cfenv>
#include <cmath>
#include <new>

namespace plataforma {

constexpr int fp_mascara_fallos = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

// Forces the value to exist in memory before anything after this point.
template <class T> inline void fp_fija(T const& v) { asm volatile("" : : "g"(&v) : "memory"); }
// Makes the compiler forget what it knew of the value (no CSE across the guard).
template <class T> inline void fp_lava(T& v) { asm volatile("" : "+m"(v) : : "memory"); }

// A guard scope. On construction it saves the outer flags and clears them; on
// destruction it restores the outer flags, so a nested guard leaves the outer
// state as it was. fallo() reads the flags raised since construction.
class guarda_fp {
 public:
  guarda_fp() {
    std::fegetexceptflag(&exterior_, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
  }
  ~guarda_fp() { std::fesetexceptflag(&exterior_, FE_ALL_EXCEPT); }
  guarda_fp(const guarda_fp&) = delete;
  guarda_fp& operator=(const guarda_fp&) = delete;

  // Non-zero when a fault was raised since the guard started.
  int fallo() const {
    asm volatile("" : : : "memory");
    return std::fetestexcept(fp_mascara_fallos);
  }
  // Clears the flags raised so far inside the guard.
  void limpia() { std::feclearexcept(FE_ALL_EXCEPT); }
  void limpia_fallos() { limpia(); }

 private:
  std::fexcept_t exterior_{};
};

#if defined(__x86_64__) && defined(__SSE2__)
// The same guard for the hot paths (one per element recomputation). Double
// arithmetic on x86-64 runs in SSE, whose flags live in MXCSR, and the C
// library's double functions raise their flags there too: the x87 unit only
// works for long doubles, which the computations never use. So between
// elements only MXCSR is read, which is one cheap instruction; reading the
// x87 status word stalls until the x87 unit is idle and cost more than most
// elements' computations. The x87 word is looked at once, on entry: when it
// already holds flags the guard falls back to the full one so that the
// outer flags are restored exactly.
class guarda_fp_rapida {
 public:
  guarda_fp_rapida() {
    // Writing MXCSR stalls the pipeline, so it is written only when a fault
    // flag is already set (the inexact, denormal and underflow flags that
    // almost every computation leaves are not faults and are left alone).
    mxcsr_exterior_ = lee_mxcsr();
    if (mxcsr_exterior_ & mascara) escribe_mxcsr(mxcsr_exterior_ & ~mascara);
    unsigned short x87;
    asm volatile("fnstsw %0" : "=m"(x87));
    if (x87 & mascara) completa_ = new (espacio_) guarda_fp;
  }
  ~guarda_fp_rapida() {
    if (completa_) {
      completa_->~guarda_fp();
      return;
    }
    const unsigned ahora = lee_mxcsr();
    const unsigned puesto = (ahora & ~mascara) | (mxcsr_exterior_ & mascara);
    if (puesto != ahora) escribe_mxcsr(puesto);
  }
  guarda_fp_rapida(const guarda_fp_rapida&) = delete;
  guarda_fp_rapida& operator=(const guarda_fp_rapida&) = delete;

  int fallo() const {
    if (completa_) return completa_->fallo();
    return static_cast<int>(lee_mxcsr() & mascara);
  }
  // Clears the fault flags raised so far inside the guard, so that one guard
  // can serve a run of computations checked one by one. Called only after a
  // fault, as writing MXCSR is slow.
  void limpia_fallos() {
    if (completa_) {
      completa_->limpia();
      return;
    }
    escribe_mxcsr(lee_mxcsr() & ~mascara);
  }

 private:
  // The memory clobbers keep the guarded arithmetic on its side of the
  // reads and writes (the results are pinned by the callers).
  static unsigned lee_mxcsr() {
    unsigned v;
    asm volatile("stmxcsr %0" : "=m"(v) : : "memory");
    return v;
  }
  static void escribe_mxcsr(unsigned v) { asm volatile("ldmxcsr %0" : : "m"(v) : "memory"); }

  static constexpr unsigned mascara = static_cast<unsigned>(fp_mascara_fallos);
  unsigned mxcsr_exterior_ = 0;
  guarda_fp* completa_ = nullptr;
  alignas(guarda_fp) unsigned char espacio_[sizeof(guarda_fp)];
};
#else
using guarda_fp_rapida = guarda_fp;
#endif

// True when every value is finite.
inline bool son_finitos() { return true; }
template <class... R> inline bool son_finitos(double v, R... r) {
  return std::isfinite(v) && son_finitos(r...);
}

// Runs f(args...) under a guard; `fallo` receives whether it faulted (a raised
// flag or a non-finite double result).
template <class F, class... A> auto fp_comprueba(int& fallo, F&& f, A... a) {
  guarda_fp g;
  (fp_lava(a), ...);
  auto r = f(a...);
  fp_fija(r);
  fallo = g.fallo() != 0;
  if constexpr (std::is_same_v<decltype(r), double>) {
    if (!std::isfinite(r)) fallo = 1;
  }
  return r;
}

}  // namespace plataforma
