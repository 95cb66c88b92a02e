// The built-in Spanish names: mode texts, class names and the unit word, and
// the long kind names. Sources are UTF-8; the texts are turned into
// Windows-1252 when they are copied into the slots.
#include "documents/textos_integrados.h"

#include <array>
#include <cstddef>

namespace {

// Entry m: the built-in text of tool mode m; its number is the mode table's
// (modes 61-76 have none, so no language file reaches them).
constexpr const char* textos_modo_espanol[num_modos] = {
    "Mover los elementos libres o editar",  // 0
    "Punto Libre o Punto en elemento",  // 1
    "Recta dado 1 punto o dados 2 puntos",  // 2
    "Semirecta dado 1 punto o dados 2 puntos",  // 3
    "Cónica por 5 puntos",  // 4
    "Circunferencia dado el centro o dados el centro y un punto",  // 5
    "Circunferencia dados 2 puntos que definen el radio y dado el centro",  // 6
    "Recta Paralela",  // 7
    "Recta Perpendicular",  // 8
    "Segmento dados dos puntos",  // 9
    "Polígono dados 3 o más puntos",  // 10
    "Polígono regular",  // 11
    "Vector",  // 12
    "Arco dados 3 puntos",  // 13
    "Punto medio dados 2 puntos",  // 14
    "Bisectriz dados 3 puntos",  // 15
    "Mediatriz dados 2 puntos",  // 16
    "Punto(s) de Intersección de dos elementos",  // 17
    "Lugar Geométrico",  // 18
    "Simetría central",  // 19
    "Simetría axial",  // 20
    "Traslación",  // 21
    "Giro",  // 22
    "Homotecia",  // 23
    "Inversión",  // 24
    "Comprobar paralelismo",  // 25
    "Comprobar perpendicularidad",  // 26
    "Comprobar pertenencia",  // 27
    "Comprobar equidistancia",  // 28
    "Comprobar alineación",  // 29
    "Punto desplazado según número",  // 30
    "Punto con coordenadas",  // 31
    "Representar puntos",  // 32
    "Longitud - distancia",  // 33
    "Mide ángulo",  // 34
    "Area",  // 35
    "Pendiente",  // 36
    "Proporción",  // 37
    "Ejes de coordenadas",  // 38
    "Ecuación,coordenadas",  // 39
    "Definir cuadrícula a unos ejes",  // 40
    "Calcular",  // 41
    "Parámetro",  // 42
    "Función",  // 43
    "Representar función",  // 44
    "Ligar/Desligar punto en elemento",  // 45
    "Activar/Desactivar traza",  // 46
    "Animación",  // 47
    "Zoom",  // 48
    "Tabla de valores",  // 49
    "Macros",  // 50
    "Seleccionar los elementos iniciales",  // 51
    "Seleccionar los elementos finales",  // 52
    "Texto",  // 53
    "Angulo dados 3 puntos",  // 54
    "Botón Ocultar/Ver",  // 55
    "Botón movimiento",  // 56
    "Insertar bitmap",  // 57
    "Ocultar/Ver",  // 58
    "Editar elemento",  // 59
    "Eliminar elemento",  // 60
    "Tipo de letra",  // 61
    nullptr,  // 62
    nullptr,  // 63
    "Color paramétrico",  // 64
    "Color de relleno paramétrico",  // 65
    nullptr,  // 66
    nullptr,  // 67
    nullptr,  // 68
    nullptr,  // 69
    nullptr,  // 70
    nullptr,  // 71
    nullptr,  // 72
    nullptr,  // 73
    nullptr,  // 74
    nullptr,  // 75
    nullptr,  // 76
};

constexpr std::array<texto_numerado, num_modos> numera_textos_modo() {
  std::array<texto_numerado, num_modos> t{};
  for (int m = 0; m < num_modos; ++m)
    t[static_cast<std::size_t>(m)] = {tabla_herramientas[m].texto, textos_modo_espanol[m]};
  return t;
}

}  // namespace

const std::array<texto_numerado, num_modos> textos_modo_integrados = numera_textos_modo();

// Entries 0-23 by class, 24-28 the side, axes and coordinates, 29-38 the
// property results (holds, fails) of kinds 50-54.
const texto_numerado nombres_clase_integrados[num_nombres_clase] = {
    {1, "punto"},  // 0 clase_punto
    {2, "recta"},  // 1 clase_recta
    {3, "semirecta"},  // 2 clase_semirecta
    {4, "segmento"},  // 3 clase_segmento
    {5, "polígono"},  // 4 clase_poligono
    {6, "circunferencia"},  // 5 clase_circunferencia
    {7, "arco"},  // 6 clase_arco
    {8, "ángulo"},  // 7 clase_angulo
    {9, "lugar geométrico"},  // 8 clase_lugar_geometrico
    {20, "texto"},  // 9 clase_texto
    {21, "nombre"},  // 10 clase_nombre
    {22, "número"},  // 11 clase_numero
    {34, "función"},  // 12 clase_funcion
    {23, "ejes"},  // 13 clase_ejes
    {24, "tabla"},  // 14 clase_tabla
    {25, "ecuación"},  // 15 clase_ecuacion
    {26, "coordenadas"},  // 16 clase_coordenadas
    {35, "propiedad"},  // 17 clase_propiedad
    {33, "cónica"},  // 18 clase_conica
    {36, "intersección"},  // 19 clase_interseccion
    {37, "cuadrícula"},  // 20 clase_cuadricula
    {38, "botón"},  // 21 clase_boton
    {39, "bitmap"},  // 22 clase_bitmap
    {-1, "vector"},  // 23 clase_vector
    {27, "lado"},  // 24 side of a polygon (short name of kind 15)
    {28, "eje x"},  // 25 x axis (short name of kind 40)
    {29, "eje y"},  // 26 y axis (short name of kind 41)
    {31, "coordenada x o r"},  // 27 first coordinate (short name of kind 43)
    {32, "coordenada y o theta"},  // 28 second coordinate (short name of kind 44)
    {159, "paralelos"},  // 29 parallelism holds
    {160, "no paralelos"},  // 30 parallelism fails
    {162, "perpendicular"},  // 31 perpendicularity holds
    {163, "no perpendicular"},  // 32 perpendicularity fails
    {165, "pertenece"},  // 33 membership holds
    {166, "no pertenece"},  // 34 membership fails
    {171, "equidistan"},  // 35 equidistance holds
    {172, "no equidistan"},  // 36 equidistance fails
    {168, "alineados"},  // 37 alignment holds
    {169, "no alineados"},  // 38 alignment fails
};

const texto_numerado nombre_unidad_integrado = {30, "unidad"};

// Entry k: the built-in long name of element kind k (its number is the
// kind table's texto_largo).
constexpr const char* const descripciones_tipo_integradas[num_tipos] = {
    "Punto Libre",  // 0
    "Punto en elemento",  // 1
    "Punto de intersección",  // 2
    "Punto (simetría central)",  // 3
    "Punto medio",  // 4
    "Recta por punto",  // 5
    "Recta por 2 puntos",  // 6
    "Semirecta por 1 punto",  // 7
    "Semirecta por 2 puntos",  // 8
    "Recta paralela",  // 9
    "Recta perpendicular",  // 10
    "Bisectriz",  // 11
    "Mediatriz",  // 12
    "Segmento",  // 13
    "Polígono",  // 14
    "Lado de un poligono",  // 15
    "Circunferencia dado el centro",  // 16
    "Circunferencia dados centro y punto",  // 17
    "Circunferencia dados el radio y el centro",  // 18
    "Arco dados 3 puntos",  // 19
    "Angulo",  // 20
    "Lugar geométrico",  // 21
    "Punto (simetría axial)",  // 22
    "Punto (traslación)",  // 23
    "Punto (giro)",  // 24
    "Punto homotetico",  // 25
    "Punto inverso",  // 26
    "Punto desplazado",  // 27
    "Distancia(punto a punto)",  // 28
    "Distancia(punto a recta)",  // 29
    "Longitud(segmento)",  // 30
    "Longitud(circunferencia)",  // 31
    "Longitud(arco)",  // 32
    "Perímetro(polígono)",  // 33
    "Area (circunferencia)",  // 34
    "Area (polígono)",  // 35
    "ángulo(valor)",  // 36
    "Cálculo",  // 37
    "Tabla",  // 38
    "Ejes de coordenadas",  // 39
    "Eje x",  // 40
    "Eje y",  // 41
    "coordenadas de un punto",  // 42
    "coordenada x o r de un punto",  // 43
    "coordenada y o theta de un punto",  // 44
    "ecuación (recta)",  // 45
    "ecuación (circunferencia)",  // 46
    "Texto",  // 47
    "Nombre",  // 48
    "Punto con coordenadas",  // 49
    "comprobador de paralelismo",  // 50
    "comprobador de perpendicularidad",  // 51
    "comprobador de pertenencia",  // 52
    "comprobador de equidistancia",  // 53
    "comprobador de alineación",  // 54
    "Cónica por 5 puntos",  // 55
    "Pendiente",  // 56
    "intersección",  // 57
    "ecuación (cónica)",  // 58
    "Vértice de polígono regular",  // 59
    "Punto representado",  // 60
    "Cuadrícula",  // 61
    "Punto en cuadrícula",  // 62
    "Parámetro",  // 63
    "Función",  // 64
    "Representación de función",  // 65
    "Botón Ocultar/Ver",  // 66
    "Bitmap",  // 67
    "Proporción",  // 68
    "Vector",  // 69
    "Botón Movimiento",  // 70
};

// A kind row added to the table needs its entry here: a missing one would be
// a null name.
namespace {
constexpr bool cada_tipo_con_descripcion() {
  for (const char* d : descripciones_tipo_integradas)
    if (!d) return false;
  return true;
}
}  // namespace
static_assert(cada_tipo_con_descripcion(), "a kind without its built-in long name");
