// This test program's own operator new and delete, over malloc and free,
// with the refusal of memoria_agotada. Only the plain forms are replaced:
// the aligned ones keep the library's, which pair among themselves. malloc,
// calloc and realloc are the C library's own behind a refusal of their own;
// free stays the library's, which takes what they give.
#include "memoria_agotada.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> limite{0};    // 0: nothing is refused
std::atomic<std::size_t> limite_c{0};  // the same for the C heap
std::atomic<std::size_t> cuenta{0};

}  // namespace

memoria_agotada::memoria_agotada(std::size_t desde, bool tambien_malloc) {
  cuenta = 0;
  limite = desde;
  limite_c = tambien_malloc ? desde : 0;
}
memoria_agotada::~memoria_agotada() {
  limite = 0;
  limite_c = 0;
}
std::size_t memoria_agotada::rechazadas() { return cuenta; }

#if !defined(__SANITIZE_ADDRESS__)

namespace {

bool rehusa(const std::atomic<std::size_t>& l, std::size_t n) noexcept {
  const std::size_t v = l.load(std::memory_order_relaxed);
  if (v == 0 || n < v) return false;
  cuenta.fetch_add(1, std::memory_order_relaxed);
  return true;
}

void* toma(std::size_t n) noexcept {
  if (rehusa(limite, n)) return nullptr;
  return std::malloc(n == 0 ? 1 : n);
}

void* toma_o_lanza(std::size_t n) {
  void* p = toma(n);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t n) { return toma_o_lanza(n); }
void* operator new[](std::size_t n) { return toma_o_lanza(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return toma(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return toma(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

extern "C" {
void* __libc_malloc(std::size_t n);
void* __libc_calloc(std::size_t n, std::size_t t);
void* __libc_realloc(void* p, std::size_t n);

void* malloc(std::size_t n) noexcept {
  if (rehusa(limite_c, n)) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t t) noexcept {
  if (t != 0 && n > static_cast<std::size_t>(-1) / t) return __libc_calloc(n, t);
  if (rehusa(limite_c, n * t)) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_calloc(n, t);
}
void* realloc(void* p, std::size_t n) noexcept {
  if (rehusa(limite_c, n)) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_realloc(p, n);
}
}

#endif
