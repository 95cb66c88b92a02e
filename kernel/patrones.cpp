#include "kernel/patrones.h"

#include <cstring>
#include <initializer_list>

uint16_t patron_modo[num_modos][num_clases];

void pon_patron_modo(int modo, const uint16_t (&palabras)[num_clases]) {
  if (modo < 0 || modo >= num_modos) return;
  std::memcpy(patron_modo[modo], palabras, sizeof palabras);
  patron_modo[modo][clase_interseccion] = 0;
}

namespace {

// The classes on which a click can make a point.
constexpr int clases_c[] = {1, 2, 3, 4, 5, 6, 8, 13, 18, 20, 23};

struct fila {
  uint16_t w[num_clases] = {};
  fila& pon(std::initializer_list<int> clases, uint16_t v) {
    for (int c : clases) w[c] = v;
    return *this;
  }
  fila& c(uint16_t v) {
    for (int k : clases_c) w[k] = v;
    return *this;
  }
  fila& todas(uint16_t v) {
    for (int k = 0; k < num_clases; ++k) w[k] = v;
    return *this;
  }
};

void pon(std::initializer_list<int> modos, const fila& f) {
  for (int m : modos) pon_patron_modo(m, f.w);
}

}  // namespace

void inicia_patrones() {
  std::memset(patron_modo, 0, sizeof patron_modo);
  pon({modo_mover, modo_boton_ocultar_ver, modo_ocultar_ver, modo_editar, modo_eliminar}, fila().todas(1));
  pon({modo_punto}, fila().c(1));
  pon({modo_recta, modo_semirecta, modo_circunferencia, modo_segmento, modo_poligono_regular, modo_vector,
       modo_punto_medio, modo_mediatriz},
      fila().c(1).pon({0}, 2));
  pon({modo_conica}, fila().c(1).pon({0}, 5));
  pon({modo_circunferencia_radio, modo_arco, modo_bisectriz, modo_angulo}, fila().c(1).pon({0}, 3));
  pon({modo_recta_paralela, modo_recta_perpendicular, modo_poligono, modo_ejes}, fila().c(1).pon({0}, 1));
  pon({modo_interseccion}, fila().pon({1, 2, 3, 4, 5, 6, 8, 18, 23}, 2).pon({13}, 1));
  pon({modo_lugar_geometrico}, fila().pon({0, 1, 2, 3, 4, 5, 6, 8, 18, 23}, 1));
  pon({modo_simetria_central, modo_simetria_axial, modo_traslacion, modo_giro, modo_homotecia},
      fila().pon({0, 1, 2, 3, 4, 5, 6, 13, 18, 23}, 1));
  pon({modo_inversion}, fila().pon({0, 5}, 1));
  pon({modo_comp_paralelismo, modo_comp_perpendicularidad}, fila().pon({1, 2, 3, 4, 13, 23}, 1));
  pon({modo_comp_pertenencia, modo_comp_equidistancia, modo_comp_alineacion, modo_punto_desplazado,
       modo_redefinir_punto, modo_boton_movimiento},
      fila().pon({0}, 1));
  pon({modo_punto_coordenadas}, fila().pon({11, 16}, 1));
  pon({modo_representar_puntos, modo_cuadricula}, fila().pon({13}, 1));
  pon({modo_longitud_distancia}, fila().pon({0, 3, 4, 5, 6, 23}, 1));
  pon({modo_mide_angulo}, fila().pon({0, 7}, 1));
  pon({modo_area}, fila().pon({4, 5}, 1));
  pon({modo_pendiente}, fila().pon({1, 2, 3, 4, 23}, 1));
  pon({modo_proporcion}, fila().pon({0, 3, 4, 23}, 1));
  pon({modo_ecuacion_coordenadas}, fila().pon({0, 1, 5, 18}, 1));
  pon({modo_calcular, modo_parametro, modo_funcion}, fila().pon({11, 12, 16}, 1));
  pon({modo_representar_funcion}, fila().pon({12}, 1));
  pon({modo_traza}, fila().pon({0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 18, 22, 23}, 1));
  pon({modo_animacion}, fila().pon({0, 1, 2, 5, 11}, 1));
  pon({modo_zoom, modo_texto}, fila());
  pon({modo_tabla}, fila().pon({11, 14, 16}, 1));
  pon({modo_macro_iniciales}, fila().pon({0, 1, 2, 3, 5, 6, 11, 12, 13, 18, 20, 23}, 1));
  pon({modo_macro_finales}, fila().todas(1).pon({9, 10, 14}, 0));
  pon({modo_bitmap}, fila().pon({0, 3, 23}, 1));
  pon({modo_tipo_letra}, fila().pon({9, 10, 11, 12, 14, 15, 16, 17, 21}, 1));
  pon({modo_color, modo_color_parametrico}, fila().todas(1).pon({22}, 0));
  pon({modo_color_relleno, modo_relleno_parametrico}, fila().pon({4, 5, 7, 9, 10, 11, 12, 14, 15, 16, 17, 21}, 1));
  pon({modo_punto_normal, modo_punto_cruz, modo_punto_grande, modo_punto_grande2}, fila().pon({0, 20}, 1));
  pon({modo_linea_normal, modo_linea_punteada, modo_linea_punto_raya, modo_linea_gruesa},
      fila().pon({1, 2, 3, 4, 5, 6, 8, 13, 18, 23}, 1));
  pon({modo_marca_angulo_1, modo_marca_angulo_2, modo_marca_angulo_3}, fila().pon({7}, 1));
}
