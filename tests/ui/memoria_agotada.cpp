// This test program's own operator new and delete, over malloc and free,
// with the refusal of memoria_agotada. Only the plain forms are replaced:
// the aligned ones keep the library's, which pair among themselves.
#include "memoria_agotada.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> limite{0};  // 0: nothing is refused
std::atomic<std::size_t> cuenta{0};

}  // namespace

memoria_agotada::memoria_agotada(std::size_t desde) {
  cuenta = 0;
  limite = desde;
}
memoria_agotada::~memoria_agotada() { limite = 0; }
std::size_t memoria_agotada::rechazadas() { return cuenta; }

#if !defined(__SANITIZE_ADDRESS__)

namespace {

void* toma(std::size_t n) noexcept {
  const std::size_t l = limite.load(std::memory_order_relaxed);
  if (l != 0 && n >= l) {
    cuenta.fetch_add(1, std::memory_order_relaxed);
    return nullptr;
  }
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

#endif
