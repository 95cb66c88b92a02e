// The tools, one row per mode at its code. A new tool is a row here (and
// its row of the mode table, kernel/modos.h) with the steps it names.
#include "control/herramientas.h"

#include "drawing/redibujo.h"

using namespace pasos;

namespace {

// clang-format off
constexpr fila_herramienta filas[] = {
    {.modo = modo_mover},
    {.modo = modo_punto, .clic = clic_punto},
    {.modo = modo_recta, .clic = clic_dos_puntos, .previo = previa_recta},
    {.modo = modo_semirecta, .clic = clic_dos_puntos, .previo = previa_semirecta},
    {.modo = modo_conica, .clic = clic_conica},
    {.modo = modo_circunferencia, .clic = clic_dos_puntos, .previo = previa_circunferencia},
    {.modo = modo_circunferencia_radio, .clic = clic_tres_puntos},
    {.modo = modo_recta_paralela, .clic = clic_paralela},
    {.modo = modo_recta_perpendicular, .clic = clic_paralela},
    {.modo = modo_segmento, .clic = clic_dos_puntos, .previo = previa_segmento},
    {.modo = modo_poligono, .clic = clic_poligono, .previo = previa_poligono},
    {.modo = modo_poligono_regular, .clic = clic_poligono_regular, .previo = previa_poligono_regular},
    {.modo = modo_vector, .clic = clic_dos_puntos, .previo = previa_vector},
    {.modo = modo_arco, .clic = clic_tres_puntos, .previo = previa_arco},
    {.modo = modo_punto_medio, .clic = clic_dos_puntos},
    {.modo = modo_bisectriz, .clic = clic_tres_puntos},
    {.modo = modo_mediatriz, .clic = clic_dos_puntos},
    {.modo = modo_interseccion, .clic = clic_interseccion},
    {.modo = modo_lugar_geometrico, .clic = clic_lugar},
    {.modo = modo_simetria_central, .clic = clic_transformacion},
    {.modo = modo_simetria_axial, .clic = clic_transformacion},
    {.modo = modo_traslacion, .clic = clic_transformacion},
    {.modo = modo_giro, .clic = clic_transformacion},
    {.modo = modo_homotecia, .clic = clic_transformacion},
    {.modo = modo_inversion, .clic = clic_inversion},
    {.modo = modo_comp_paralelismo, .clic = clic_comprobacion_rectas},
    {.modo = modo_comp_perpendicularidad, .clic = clic_comprobacion_rectas},
    {.modo = modo_comp_pertenencia, .clic = clic_comprobacion_pertenencia},
    {.modo = modo_comp_equidistancia, .clic = clic_comprobacion_tres_puntos},
    {.modo = modo_comp_alineacion, .clic = clic_comprobacion_tres_puntos},
    {.modo = modo_punto_desplazado, .clic = clic_desplazado},
    {.modo = modo_punto_coordenadas, .clic = clic_punto_coordenadas},
    {.modo = modo_representar_puntos, .clic = clic_representar_puntos},
    {.modo = modo_longitud_distancia, .clic = clic_longitud},
    {.modo = modo_mide_angulo, .clic = clic_angulo},
    {.modo = modo_area, .clic = clic_area},
    {.modo = modo_pendiente, .clic = clic_pendiente},
    {.modo = modo_proporcion, .clic = clic_proporcion},
    {.modo = modo_ejes, .clic = clic_ejes},
    {.modo = modo_ecuacion_coordenadas, .clic = clic_ecuacion},
    {.modo = modo_cuadricula, .clic = clic_cuadricula},
    {.modo = modo_calcular, .clic = clic_calculadora},
    {.modo = modo_parametro, .clic = clic_calculadora},
    {.modo = modo_funcion, .clic = clic_calculadora},
    {.modo = modo_representar_funcion, .clic = clic_representar_funcion},
    {.modo = modo_redefinir_punto, .clic = clic_redefinicion},
    {.modo = modo_traza, .clic = clic_traza},
    {.modo = modo_animacion, .clic = clic_animacion},
    {.modo = modo_zoom, .clic = clic_zoom},
    {.modo = modo_tabla, .clic = clic_tabla},
    {.modo = modo_macro_aplicar, .clic = clic_macro},
    {.modo = modo_macro_iniciales, .clic = clic_macro},
    {.modo = modo_macro_finales, .clic = clic_macro},
    {.modo = modo_texto, .clic = clic_texto},
    {.modo = modo_angulo, .clic = clic_tres_puntos, .previo = previa_angulo},
    {.modo = modo_boton_ocultar_ver, .clic = clic_boton_ocultar_ver},
    {.modo = modo_boton_movimiento, .clic = clic_boton_movimiento},
    {.modo = modo_bitmap, .clic = clic_imagen},
    {.modo = modo_ocultar_ver, .atributo = atributo_ocultar_ver, .en_seleccion = seleccion_ocultar_ver},
    {.modo = modo_editar, .atributo = atributo_editar},
    {.modo = modo_eliminar, .atributo = atributo_eliminar},
    {.modo = modo_tipo_letra, .atributo = atributo_tipo_letra, .en_seleccion = seleccion_tipo_letra},
    {.modo = modo_color, .atributo = atributo_color, .en_seleccion = seleccion_color},
    {.modo = modo_color_relleno, .atributo = atributo_color_relleno, .en_seleccion = seleccion_color_relleno},
    {.modo = modo_color_parametrico, .clic = clic_color_parametrico},
    {.modo = modo_relleno_parametrico, .clic = clic_color_parametrico},
    {.modo = modo_punto_normal, .atributo = atributo_estilo, .en_seleccion = seleccion_estilo_punto},
    {.modo = modo_punto_cruz, .atributo = atributo_estilo, .en_seleccion = seleccion_estilo_punto},
    {.modo = modo_punto_grande, .atributo = atributo_estilo, .en_seleccion = seleccion_estilo_punto},
    {.modo = modo_punto_grande2, .atributo = atributo_estilo, .en_seleccion = seleccion_estilo_punto},
    {.modo = modo_linea_normal, .atributo = atributo_estilo, .en_seleccion = seleccion_estilo_linea},
    {.modo = modo_linea_punteada, .atributo = atributo_estilo, .en_seleccion = seleccion_estilo_linea},
    {.modo = modo_linea_punto_raya, .atributo = atributo_estilo, .en_seleccion = seleccion_estilo_linea},
    {.modo = modo_linea_gruesa, .atributo = atributo_estilo, .en_seleccion = seleccion_estilo_linea},
    {.modo = modo_marca_angulo_1, .atributo = atributo_estilo, .en_seleccion = seleccion_estilo_angulo},
    {.modo = modo_marca_angulo_2, .atributo = atributo_estilo, .en_seleccion = seleccion_estilo_angulo},
    {.modo = modo_marca_angulo_3, .atributo = atributo_estilo, .en_seleccion = seleccion_estilo_angulo},
};
// clang-format on

// Every row at its mode's code. (Which steps a row may have, against the
// mode table, is checked by the tests: whether a step is given is no
// constant expression in every build.)
constexpr bool filas_en_su_sitio() {
  // The count is tested before the rows because the loop below indexes filas up to num_modos - 1:
  // with a row too few it would read past the end, which a constant expression may not do, and
  // with a row too many it would leave the last one unchecked. The cast brings the unsigned
  // quotient of the two sizes to int, the type the loop counts in.
  if (static_cast<int>(sizeof filas / sizeof filas[0]) != num_modos) return false;
  // Each row's own code is compared with its index, so a swap, a repeat or a gap shows at the
  // first row that is off. With the rows of modo_punto and modo_recta exchanged, filas[1].modo
  // would be 2 and the check would fail at m = 1. A row that leaves out .modo gets code 0, which
  // passes at index 0 alone.
  for (int m = 0; m < num_modos; ++m)
    if (filas[m].modo != m) return false;
  // Here the codes are known to run from 0 to num_modos - 1 in order, which is what lets
  // herramienta use a mode as an index instead of searching for its row.
  return true;
}
// A mode added without its row, or a row put in at the wrong place, stops the build here. The
// steps are not covered: a row with the right code and another tool's step still passes.
static_assert(filas_en_su_sitio(), "a tool row out of its place");

}  // namespace

// The reference is to static storage, so it stays good for the whole run and callers can read a
// step straight from the result, as muestra_previo does with previo. The row itself needs no test,
// but the step does: the modo_mover row has none, and the modo_punto row has a clic and a null
// previo.
const fila_herramienta& herramienta(int m) {
  // Static because it is returned by reference: an ordinary local would be gone once the function
  // returned. The steps not named here are null by their defaults in fila_herramienta. Its modo
  // reads modo_mover, whatever m was asked for.
  static constexpr fila_herramienta ninguna{.modo = modo_mover};
  // The mode is tested before the table is indexed, and only the chosen branch is evaluated, so a
  // code that modo_valido rejects never reaches filas. Both branches are const objects of the same
  // type, so the result is the row itself and no temporary copy is made. For example, m = 2 gives
  // the modo_recta row, with clic_dos_puntos and previa_recta.
  return modo_valido(m) ? filas[m] : ninguna;
}
