// A FIFO for the tests of readers that must never wait on one. Opening a
// FIFO to read blocks until a writer comes; the guard's thread, from a
// second on, opens the writing end whenever a reader waits there (an open
// for writing that does not block succeeds only then), which lets the
// reader go on to an empty file. So a reader that waits makes the test fail
// (`esperado` is true) instead of hanging it.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class fifo_vigilada {
 public:
  // The FIFO at ruta; with `enlace` also a symlink to it there, and the
  // FIFO beside it as ruta + ".fifo". `ruta` is what the reader is given.
  explicit fifo_vigilada(std::string r, bool enlace = false) : ruta(std::move(r)) {
    nodo_ = enlace ? ruta + ".fifo" : ruta;
    EXPECT_EQ(::mkfifo(nodo_.c_str(), 0666), 0) << nodo_;
    if (enlace) {
      EXPECT_EQ(::symlink(nodo_.c_str(), ruta.c_str()), 0) << ruta;
    }
    hilo_ = std::thread([this] { vigila(); });
  }
  ~fifo_vigilada() {
    fin_ = true;
    hilo_.join();
  }
  fifo_vigilada(const fifo_vigilada&) = delete;
  fifo_vigilada& operator=(const fifo_vigilada&) = delete;

  // Whether a reader was found waiting on the FIFO so far.
  bool esperado() const { return esperado_; }

  const std::string ruta;

 private:
  void vigila() {
    using namespace std::chrono_literals;
    const auto inicio = std::chrono::steady_clock::now();
    while (!fin_) {
      std::this_thread::sleep_for(20ms);
      // A reader that does not wait has the FIFO open for a few
      // microseconds; one that waits is still there a second on.
      if (std::chrono::steady_clock::now() - inicio < 1s) continue;
      const int fd = ::open(nodo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        esperado_ = true;
        ::close(fd);
      }
    }
  }

  std::string nodo_;
  std::atomic<bool> fin_{false};
  std::atomic<bool> esperado_{false};
  std::thread hilo_;
};
