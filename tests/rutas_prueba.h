// Files whose names are not UTF-8, handled by their bytes alone (Qt cannot
// name them): a folder of the case that holds them and is removed with all
// it holds at the end, and the reading and listing of what is on disk.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace rutas_prueba {

inline void borra_arbol(const std::string& ruta) {
  ::nftw(
      ruta.c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16,
      FTW_DEPTH | FTW_PHYS);
}

// The folder `ruta` (its bytes), made now and removed at the end of the
// case, before the case's temporary folder, which Qt could not empty of
// such names.
struct carpeta_bytes {
  std::string ruta;
  explicit carpeta_bytes(std::string r) : ruta(std::move(r)) { ::mkdir(ruta.c_str(), 0700); }
  ~carpeta_bytes() { borra_arbol(ruta); }
  carpeta_bytes(const carpeta_bytes&) = delete;
  carpeta_bytes& operator=(const carpeta_bytes&) = delete;
  std::string en(const std::string& nombre) const { return ruta + "/" + nombre; }
};

// The whole file at these bytes; "<none>" when it cannot be opened.
inline std::string lee_bytes(const std::string& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "<none>";
  std::string r;
  char b[65536];
  ssize_t n;
  while ((n = ::read(fd, b, sizeof b)) > 0) r.append(b, static_cast<size_t>(n));
  ::close(fd);
  return r;
}

inline bool escribe_bytes(const std::string& ruta, const std::string& datos) {
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool bien = ::write(fd, datos.data(), datos.size()) == static_cast<ssize_t>(datos.size());
  return ::close(fd) == 0 && bien;
}

// The names in a folder, sorted.
inline std::vector<std::string> entradas(const std::string& carpeta) {
  std::vector<std::string> r;
  if (DIR* d = ::opendir(carpeta.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") r.push_back(n);
    }
    ::closedir(d);
  }
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace rutas_prueba
