// Element records and their fonts are made and freed by the thousand (a file
// read, an undo snapshot, closing a document). They come from pools of
// equal-sized blocks kept for reuse, one pool per 16-byte size up to 1 KiB,
// carved from 64 KiB slabs, instead of a system allocation each: the blocks
// of a list lie together, and freeing a large document and reading the next
// reuses the same memory rather than handing it back to the system and
// faulting it in again. Larger sizes go to the system allocator. Under the
// address sanitizer every block is a system allocation, so that a block used
// after it is freed is still caught.
#pragma once

#include <cstddef>

namespace reserva_registros {

void* toma(std::size_t n);
// n is the size that was asked of toma.
void suelta(void* p, std::size_t n) noexcept;

}  // namespace reserva_registros

// The class allocation functions of a record type that uses the pools.
#define ORVA_RESERVA_REGISTROS                                                              \
  static void* operator new(std::size_t n) { return reserva_registros::toma(n); }          \
  static void operator delete(void* p, std::size_t n) noexcept { reserva_registros::suelta(p, n); }
