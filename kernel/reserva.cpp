#include "kernel/reserva.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ORVA_RESERVA_DEL_SISTEMA 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVA_RESERVA_DEL_SISTEMA 1
#endif
#endif

namespace reserva_registros {

#ifdef ORVA_RESERVA_DEL_SISTEMA

void* toma(std::size_t n) { return ::operator new(n); }
// With sized deallocation the sanitizer also checks that a record is freed
// through the type it was made as.
#ifdef __cpp_sized_deallocation
void suelta(void* p, std::size_t n) noexcept { ::operator delete(p, n); }
#else
void suelta(void* p, std::size_t) noexcept { ::operator delete(p); }
#endif

#else

namespace {

constexpr std::size_t paso = 16;
constexpr std::size_t mayor_bloque = 1024;
constexpr std::size_t tamanos = mayor_bloque / paso;
constexpr std::size_t bytes_losa = 64 * 1024;

struct libre {
  libre* sig;
};

// Each size has its own slabs and its own queue of freed blocks. Blocks are
// reused in the order they were freed: a list freed from head to tail and
// made again comes back in the same order, its records side by side in
// address order, as a pass over the list likes them. Each thread has its own
// pools, so no block is ever shared between two unsynchronised queues; a
// block freed by another thread than the one that made it joins the freeing
// thread's pool. Slabs are never handed back: the records of a figure come
// and go by the thousand, and their memory is kept for the next ones.
struct pool {
  libre* primero;  // the queue of freed blocks
  libre* ultimo;
  char* libre_losa;  // the unused end of the newest slab
  std::size_t quedan;
};

thread_local pool pools[tamanos]{};

inline std::size_t clase(std::size_t n) { return (n + paso - 1) / paso - 1; }

}  // namespace

void* toma(std::size_t n) {
  if (n == 0 || n > mayor_bloque) return ::operator new(n);
  const std::size_t c = clase(n);
  pool& r = pools[c];
  if (libre* b = r.primero) {
    r.primero = b->sig;
    if (!r.primero) r.ultimo = nullptr;
    return b;
  }
  const std::size_t bytes = (c + 1) * paso;
  if (r.quedan < bytes) {
    r.libre_losa = static_cast<char*>(::operator new(bytes_losa));
    r.quedan = bytes_losa;
  }
  void* b = r.libre_losa;
  r.libre_losa += bytes;
  r.quedan -= bytes;
  return b;
}

void suelta(void* p, std::size_t n) noexcept {
  if (!p) return;
  if (n == 0 || n > mayor_bloque) {
    ::operator delete(p);
    return;
  }
  pool& r = pools[clase(n)];
  libre* b = static_cast<libre*>(p);
  b->sig = nullptr;
  if (r.ultimo) r.ultimo->sig = b;
  else r.primero = b;
  r.ultimo = b;
}

#endif

}  // namespace reserva_registros
