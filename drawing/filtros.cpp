/*
 * Fills the per-class tables that say which element classes are accepted, either from a pattern of
 * counts or from one expected class.
 */
#include "drawing/filtros.h"

#include <cstring>
#include <initializer_list>

void pon_filtro(int32_t (&filtro)[num_clases], const uint16_t (&patron)[num_clases]) {
  // The cast matters: a zero count decremented once is 0xFFFF, which reads as -1 and rejects the
  // class instead of accepting it.
  for (int c = 0; c < num_clases; ++c) filtro[c] = static_cast<int16_t>(patron[c]) > 0 ? 1 : 0;
}

void copia_filtro(uint16_t (&destino)[num_clases], const uint16_t (&patron)[num_clases]) {
  std::memmove(destino, patron, sizeof destino);
}

void filtro_categoria(int categoria, int32_t (&filtro)[num_clases]) {
  // Clearing first means nothing from an earlier filter survives, even when the category is out of
  // range.
  for (int32_t& f : filtro) f = 0;
  switch (categoria) {
    case clase_punto:
      for (int c : {clase_punto, clase_recta, clase_semirecta, clase_segmento, clase_poligono,
                    clase_circunferencia, clase_arco, clase_conica, clase_vector})
        filtro[c] = 1;
      return;
    case clase_recta:
      filtro[clase_recta] = filtro[clase_ejes] = 1;
      return;
    case clase_numero:
      filtro[clase_numero] = filtro[clase_coordenadas] = 1;
      return;
    default:
      // Any other class stands for itself; a number that is no class accepts nothing.
      if (categoria >= 0 && categoria < num_clases) filtro[categoria] = 1;
      return;
  }
}
