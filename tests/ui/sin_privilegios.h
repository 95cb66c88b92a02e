// Root writes anywhere: while one lives, a test running as root runs with an
// unprivileged identity, and gets root back however the test leaves, a failed
// assertion included. Outside root it does nothing.
#pragma once

#include <unistd.h>

class sin_privilegios {
 public:
  sin_privilegios() : raiz_(geteuid() == 0), ok_(!raiz_ || setresuid(65534, 65534, 0) == 0) {}
  ~sin_privilegios() { devuelve(); }
  sin_privilegios(const sin_privilegios&) = delete;
  sin_privilegios& operator=(const sin_privilegios&) = delete;
  bool ok() const { return ok_; }
  // Root again now, for the checks that follow.
  void devuelve() {
    if (raiz_ && ok_ && geteuid() != 0) ok_ = setresuid(0, 0, 0) == 0;
  }

 private:
  bool raiz_;
  bool ok_;
};
