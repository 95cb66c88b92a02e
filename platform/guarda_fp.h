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

 private:
  std::fexcept_t exterior_{};
};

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
