/*
 * Translates character positions between two numberings of the same text that differ only in the
 * width of a line break. The constructor builds one table of line starts per numbering, and each
 * conversion finds the line by binary search in one table and adds the offset to its start in the
 * other.
 */
#include "dialogs/posiciones_texto.h"

#include <algorithm>
#include <utility>

// Lengths 3, 0, 2 give stored starts 0, 5, 7 and editor starts 0, 4, 5. Negative lengths count as
// 0.
posiciones_texto::posiciones_texto(std::vector<int> longitudes, bool salto_final)
    : longitudes_(std::move(longitudes)), salto_final_(salto_final && !longitudes_.empty()) {
  int s = 0, q = 0;
  for (int& l : longitudes_) {
    l = std::max(l, 0);
    inicio_guardado_.push_back(s);
    inicio_editor_.push_back(q);
    s += l + 2;
    q += l + 1;
  }
}

int posiciones_texto::total_guardado() const {
  if (longitudes_.empty()) return 0;
  return inicio_guardado_.back() + longitudes_.back() + (salto_final_ ? 2 : 0);
}

int posiciones_texto::total_editor() const {
  if (longitudes_.empty()) return 0;
  return inicio_editor_.back() + longitudes_.back() + (salto_final_ ? 1 : 0);
}

int posiciones_texto::a_guardada(int p) const {
  if (longitudes_.empty() || p <= 0) return 0;
  if (p >= total_editor()) return total_guardado();
  // The last line starting at or before p.
  const auto it = std::upper_bound(inicio_editor_.begin(), inicio_editor_.end(), p);
  // The first start is 0 and p is positive, so the subtraction cannot underflow.
  const size_t i = static_cast<size_t>(it - inicio_editor_.begin()) - 1;
  return inicio_guardado_[i] + (p - inicio_editor_[i]);
}

int posiciones_texto::linea_guardada(int s, int& desplazamiento) const {
  desplazamiento = 0;
  if (longitudes_.empty() || s < 0 || s >= total_guardado()) return -1;
  const auto it = std::upper_bound(inicio_guardado_.begin(), inicio_guardado_.end(), s);
  const size_t i = static_cast<size_t>(it - inicio_guardado_.begin()) - 1;
  desplazamiento = s - inicio_guardado_[i];
  return static_cast<int>(i);
}

int posiciones_texto::a_editor(int s) const {
  if (longitudes_.empty() || s <= 0) return 0;
  int o = 0;
  const int i = linea_guardada(s, o);
  if (i < 0) return total_editor();
  const size_t k = static_cast<size_t>(i);
  // With a first line of length 3, stored positions 3 and 4 both become 3.
  return inicio_editor_[k] + std::min(o, longitudes_[k]);
}
