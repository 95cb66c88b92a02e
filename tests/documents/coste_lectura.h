// What reading a file costs this process, for the tests and benchmarks of
// files far larger than what makes them invalid: the bytes it has read, its
// largest resident size, and files whose bulk is a hole.
#pragma once

#include <QFile>
#include <QString>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

// The bytes this process has read from files so far (Linux's count of
// read() calls, page cache included); -1 when the count cannot be had.
inline long long leidos_por_el_proceso() {
  std::ifstream io("/proc/self/io");
  std::string clave;
  long long valor = 0;
  while (io >> clave >> valor)
    if (clave == "rchar:") return valor;
  return -1;
}

// The largest resident size the process has reached, in kB.
inline long mayor_residente_kb() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Writes `cabeza` at the start of a file of `tamano` bytes whose rest is a
// hole (it takes no disk and reads as zeros); false when it cannot.
inline bool escribe_fichero_hueco(const std::string& ruta, const std::string& cabeza, off_t tamano) {
  QFile f(QString::fromStdString(ruta));
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(cabeza.data(), static_cast<qint64>(cabeza.size())) != static_cast<qint64>(cabeza.size())) return false;
  f.close();
  return ::truncate(ruta.c_str(), tamano) == 0;
}
