// A heap that has run out, for the saves that must say so: while one of these
// lives, this test program's operator new refuses every request of `desde`
// bytes or more, as an exhausted heap refuses the large ones first, and the
// rest of the process goes on as before. With `tambien_malloc` the C heap
// refuses them too (malloc, calloc, realloc), where Qt takes its pictures'
// pixels and its byte arrays. The sanitizers' build keeps its
// own allocator (it checks every new against its delete), so there the
// refusal is not available and the cases that need it are skipped.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool hay_memoria_agotada = false;
#else
constexpr bool hay_memoria_agotada = true;
#endif

class memoria_agotada {
 public:
  explicit memoria_agotada(std::size_t desde, bool tambien_malloc = false);
  ~memoria_agotada();
  memoria_agotada(const memoria_agotada&) = delete;
  memoria_agotada& operator=(const memoria_agotada&) = delete;
  // How many requests were refused while it lived.
  static std::size_t rechazadas();
};
