// The step prompts of the status bar, in the language files the program
// ships: at every step of every tool that has one, the prompt names what
// the step lets the user pick.
#include <gtest/gtest.h>

#include <QStringList>
#include <set>
#include <string>
#include <vector>

#include "construccion_prueba.h"
#include "drawing/deteccion.h"
#include "eventos_usuario.h"
#include "idioma_prueba.h"
#include "kernel/elementos.h"
#include "kernel/expresiones.h"
#include "platform/texto.h"

namespace {

// The pieces of the figure a walk picks, each alone where it is clicked.
enum pieza { P0, P1, P2, P3, L, V, C, N1, N2, FN };

// Words a prompt must hold and must not hold, '|' between them, in each
// language (compared without regard to case).
struct palabras {
  const char* si_es;
  const char* no_es;
  const char* si_en;
  const char* no_en;
};

// The reviewed words, one set for each thing a step asks for.
const palabras un_punto{"punto", "recta|circunferencia|número|ejes|centro", "point",
                        "line|circle|number|axes|centre"};
const palabras un_centro{"centro", "recta|circunferencia|número|ejes", "centre", "line|circle|number|axes"};
const palabras un_elemento{"elemento", "número|centro", "element", "number|centre"};
const palabras una_recta{"recta", "punto|número|centro", "line", "point|number|centre"};
const palabras recta_direccion{"recta", "número|centro", "line", "number|centre"};
const palabras centro_simetria{"centro", "eje|recta|número", "centre", "axis|line|number"};
const palabras eje_simetria{"eje", "centro|punto|número", "axis", "centre|point|number"};
const palabras centro_giro{"centro", "ángulo|número", "centre", "angle|number"};
const palabras angulo_giro{"ángulo", "centro|punto", "angle", "centre|point"};
const palabras centro_homotecia{"centro", "razón|número", "centre", "ratio|number"};
const palabras razon_homotecia{"razón", "centro|punto", "ratio", "centre|point"};
const palabras a_invertir{"elemento", "centro", "element", "centre"};
const palabras circunferencia_inversion{"circunferencia", "centro|punto", "circle", "centre|point"};
const palabras punto_a_invertir{"punto", "circunferencia|centro", "point", "circle|centre"};
const palabras punto_a_desplazar{"punto", "número|coordenada", "point", "number|coordinate"};
const palabras direccion{"dirección|vector|recta|semirecta|ejes|circunferencia", "número|coordenada",
                         "direction|vector|line|ray|axes|circle", "number|coordinate"};
const palabras distancia{"número|distancia", "coordenada|primera|segunda|punto", "number|distance",
                         "coordinate|first|second|point"};
const palabras longitud{"segmento|circunferencia|arco|polígono|punto", "número", "segment|circle|arc|polygon|point",
                        "number"};
const palabras segundo_o_recta{"punto|recta", "número|circunferencia", "point|line", "number|circle"};
const palabras poligono_o_circunferencia{"polígono|circunferencia", "punto|número", "polygon|circle",
                                         "point|number"};
const palabras origen{"punto|origen", "recta|número", "point|origin", "line|number"};
const palabras ecuacion{"punto|recta|circunferencia|cónica", "número", "point|line|circle|conic", "number"};
const palabras unos_ejes{"ejes", "punto|número|función", "axes", "point|number|function"};
const palabras numero_x{"número|coordenada x", "punto|ejes", "number|x coordinate", "point|axes"};
const palabras numero_y{"número|coordenada y", "punto|ejes", "number|y coordinate", "point|axes"};
const palabras numero_r{"número|coordenada r", "punto|ejes", "number|r coordinate", "point|axes"};
const palabras numero_theta{"número|coordenada theta", "punto|ejes", "number|theta coordinate", "point|axes"};
const palabras numeros_tabla{"números|tabla", "punto", "numbers|table", "point"};
const palabras calculadora{"calculadora", "punto", "calculator", "point"};
const palabras una_funcion{"función", "punto|ejes", "function", "point|axes"};
const palabras numero_lados{"número|lados", "punto|centro", "number|sides", "point|centre"};
const palabras linea_pendiente{"recta|semirecta|segmento", "punto|número", "line|ray|segment", "point|number"};
const palabras a_animar{"punto|parámetro", "centro", "point|parameter", "centre"};
const palabras a_colorear{"elemento", "número", "element", "number"};
const palabras numero_color{"número|color", "elemento|punto", "number|colour", "element|point"};
const palabras primer_elemento{"elemento", "punto", "element", "point"};
const palabras lugar_traza{"punto", "número", "point", "number"};

// Class sets of the steps: what the hit test offers (0 stands for points).
const std::set<int> puntos_en = {0, 1, 2, 3, 4, 5, 6, 8, 13, 18, 20, 23};
const std::set<int> solo_puntos = {0};
const std::set<int> transformables = {0, 1, 2, 3, 4, 5, 6, 13, 18, 23};
// A line's direction: lines, rays, segments, polygon sides, axes, grids, vectors.
const std::set<int> direcciones = {1, 2, 3, 4, 13, 20, 23};
const std::set<int> trazables = {0, 1, 2, 3, 4, 5, 6, 8, 18, 23};
const std::set<int> cortables = {1, 2, 3, 4, 5, 6, 8, 13, 18, 23};
const std::set<int> numeros = {11, 16};
const std::set<int> todas = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23};

struct paso {
  std::set<int> ofrecidas;  // what the step's filter offers
  const palabras* que;      // the words of its prompt
};

// One walk through a tool: the picks in order, and the step before each of
// them and after the last (a walk stops before the pick that builds).
struct recorrido {
  int modo;
  std::vector<pieza> elecciones;
  std::vector<paso> pasos;
  bool polar = false;  // the document in polar coordinates
};

std::set<int> sin(std::set<int> s, std::initializer_list<int> fuera) {
  for (int c : fuera) s.erase(c);
  return s;
}

const recorrido recorridos[] = {
    {modo_recta, {P0}, {{puntos_en, &un_punto}, {puntos_en, &un_punto}}},
    {modo_semirecta, {P0}, {{puntos_en, &un_punto}, {puntos_en, &un_punto}}},
    {modo_conica, {P0, P1, P2, P3}, {{puntos_en, &un_punto}, {puntos_en, &un_punto}, {puntos_en, &un_punto},
                                     {puntos_en, &un_punto}, {puntos_en, &un_punto}}},
    {modo_circunferencia, {P0}, {{puntos_en, &un_centro}, {puntos_en, &un_punto}}},
    {modo_circunferencia_radio, {P0, P1},
     {{puntos_en, &un_punto}, {puntos_en, &un_punto}, {puntos_en, &un_centro}}},
    {modo_recta_paralela, {P0}, {{puntos_en, &recta_direccion}, {direcciones, &una_recta}}},
    {modo_recta_paralela, {L}, {{puntos_en, &recta_direccion}, {puntos_en, &un_punto}}},
    {modo_recta_perpendicular, {P0}, {{puntos_en, &recta_direccion}, {direcciones, &una_recta}}},
    {modo_recta_perpendicular, {L}, {{puntos_en, &recta_direccion}, {puntos_en, &un_punto}}},
    {modo_segmento, {P0}, {{puntos_en, &un_punto}, {puntos_en, &un_punto}}},
    {modo_poligono, {P0, P1, P2},
     {{puntos_en, &un_punto}, {puntos_en, &un_punto}, {puntos_en, &un_punto}, {puntos_en, &un_punto}}},
    // The third click places the polygon's last vertex: nothing is picked.
    {modo_poligono_regular, {P0, P1}, {{puntos_en, &un_centro}, {puntos_en, &un_punto}, {{}, &numero_lados}}},
    {modo_arco, {P0, P1}, {{puntos_en, &un_punto}, {puntos_en, &un_punto}, {puntos_en, &un_punto}}},
    {modo_punto_medio, {P0}, {{puntos_en, &un_punto}, {puntos_en, &un_punto}}},
    {modo_bisectriz, {P0, P1}, {{puntos_en, &un_punto}, {puntos_en, &un_punto}, {puntos_en, &un_punto}}},
    {modo_mediatriz, {P0}, {{puntos_en, &un_punto}, {puntos_en, &un_punto}}},
    {modo_interseccion, {L}, {{cortables, &primer_elemento}, {cortables, &primer_elemento}}},
    {modo_lugar_geometrico, {P0}, {{trazables, &lugar_traza}, {solo_puntos, &lugar_traza}}},
    {modo_simetria_central, {P0}, {{transformables, &un_elemento}, {solo_puntos, &centro_simetria}}},
    {modo_simetria_axial, {P0}, {{transformables, &un_elemento}, {{1, 2, 3, 4, 13, 23}, &eje_simetria}}},
    {modo_traslacion, {P0, P1},
     {{transformables, &un_elemento}, {{0, 23}, &un_punto}, {{0, 23}, &un_punto}}},
    {modo_giro, {P0, P1}, {{transformables, &un_elemento}, {solo_puntos, &centro_giro}, {numeros, &angulo_giro}}},
    {modo_homotecia, {P0, P1},
     {{transformables, &un_elemento}, {solo_puntos, &centro_homotecia}, {numeros, &razon_homotecia}}},
    // Inversion takes the circle and the point in either order.
    {modo_inversion, {P0}, {{{0, 5}, &a_invertir}, {{5}, &circunferencia_inversion}}},
    {modo_inversion, {C}, {{{0, 5}, &a_invertir}, {solo_puntos, &punto_a_invertir}}},
    {modo_comp_paralelismo, {L}, {{{1, 2, 3, 4, 13, 23}, &una_recta}, {{1, 2, 3, 4, 13, 23}, &una_recta}}},
    {modo_comp_perpendicularidad, {L}, {{{1, 2, 3, 4, 13, 23}, &una_recta}, {{1, 2, 3, 4, 13, 23}, &una_recta}}},
    {modo_comp_pertenencia, {P0}, {{solo_puntos, &un_punto}, {{1, 2, 3, 4, 5, 6, 13, 18, 23}, &un_elemento}}},
    {modo_comp_equidistancia, {P0, P1}, {{solo_puntos, &un_centro}, {solo_puntos, &un_punto}, {solo_puntos, &un_punto}}},
    {modo_comp_alineacion, {P0, P1}, {{solo_puntos, &un_punto}, {solo_puntos, &un_punto}, {solo_puntos, &un_punto}}},
    // After the point the direction is wanted; the tool leaves points
    // offered there, which make nothing.
    {modo_punto_desplazado, {P0, V},
     {{solo_puntos, &punto_a_desplazar}, {{0, 1, 2, 5, 13, 23}, &direccion}, {numeros, &distancia}}},
    {modo_punto_coordenadas, {N1, N2}, {{numeros, &numero_x}, {numeros, &numero_y}, {{13}, &unos_ejes}}},
    {modo_punto_coordenadas, {N1, N2}, {{numeros, &numero_r}, {numeros, &numero_theta}, {{13}, &unos_ejes}}, true},
    {modo_representar_puntos, {}, {{{13}, &unos_ejes}}},
    {modo_longitud_distancia, {P0}, {{{0, 3, 4, 5, 6, 23}, &longitud}, {{0, 1, 13}, &segundo_o_recta}}},
    {modo_mide_angulo, {}, {{{0, 7}, &un_punto}}},
    {modo_area, {}, {{{4, 5}, &poligono_o_circunferencia}}},
    {modo_pendiente, {}, {{{1, 2, 3, 4, 23}, &linea_pendiente}}},
    {modo_ejes, {}, {{puntos_en, &origen}}},
    {modo_ecuacion_coordenadas, {P0}, {{{0, 1, 5, 18}, &ecuacion}, {{13}, &unos_ejes}}},
    {modo_cuadricula, {}, {{{13}, &unos_ejes}}},
    {modo_calcular, {}, {{{11, 12, 16}, &calculadora}}},
    {modo_parametro, {}, {{{11, 12, 16}, &calculadora}}},
    {modo_funcion, {}, {{{11, 12, 16}, &calculadora}}},
    {modo_representar_funcion, {FN}, {{{12}, &una_funcion}, {{13}, &unos_ejes}}},
    {modo_animacion, {}, {{{0, 1, 2, 5, 11}, &a_animar}}},
    {modo_tabla, {}, {{{11, 14, 16}, &numeros_tabla}}},
    {modo_angulo, {P0, P1}, {{puntos_en, &un_punto}, {puntos_en, &un_punto}, {puntos_en, &un_punto}}},
    {modo_ocultar_ver, {}, {{todas, &un_elemento}}},
    {modo_editar, {}, {{todas, &un_elemento}}},
    {modo_eliminar, {}, {{todas, &un_elemento}}},
    {modo_color_parametrico, {P0}, {{sin(todas, {22}), &a_colorear}, {numeros, &numero_color}}},
    {modo_relleno_parametrico, {C}, {{{4, 5, 7, 9, 10, 11, 12, 14, 15, 16, 17, 21}, &a_colorear}, {numeros, &numero_color}}},
};

QStringList palabras_de(const char* s) { return QString::fromUtf8(s).split(QLatin1Char('|'), Qt::SkipEmptyParts); }

struct figura_pasos : construccion_prueba {
  elem* piezas[FN + 1] = {};
  punto donde[FN + 1] = {};

  // A number or a function in the form the calculator leaves for the factory,
  // its text at (x, y).
  elem* calculado(int tipo, const char* expresion, int forma, double x, double y) {
    int32_t infijo[cap_codigo + 1] = {};
    traduce_expresion(expresion, "", 0, infijo, forma);
    a_postfija(infijo, codigo_postfijo);
    texto_ed_expr = expresion;
    tipo_funcion = forma;
    lista_param_calc[0] = nullptr;
    lista_func_calc[0] = nullptr;
    elem* e = crea(tipo);
    tipo_funcion = 0;
    texto_ed_expr.clear();
    e->x2 = x;
    e->y2 = y;
    return e;
  }
  static punto centro(const elem* e, bool funcion) {
    punto a, b;
    if (funcion) rect_funcion(e, a, b);
    else rect_numero(e, a, b);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
  }

  figura_pasos() {
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get());
    for (int i = 0; i < 4; ++i) {
      donde[P0 + i] = {-200.0 + 100 * i, 200};
      piezas[P0 + i] = punto_libre(donde[P0 + i].x, donde[P0 + i].y);
    }
    piezas[L] = crea(k_recta_por_2_puntos, punto_libre(-450, -250), punto_libre(450, -250));
    donde[L] = {0, -250};
    piezas[V] = crea(k_vector, punto_libre(100, 50), punto_libre(200, 50));
    donde[V] = {150, 50};
    piezas[C] = crea(k_circunferencia_centro_punto, punto_libre(300, -150), punto_libre(340, -150));
    donde[C] = {300, -110};
    piezas[N1] = calculado(k_calculo, "2", 0, -300, 100);
    piezas[N2] = calculado(k_calculo, "3", 0, -300, 0);
    piezas[FN] = calculado(k_funcion, "X", 1, -300, -100);
    // Two pairs of axes, so that the tools that want axes wait for them.
    for (punto o : {punto{-470, -300}, punto{470, 300}}) {
      elem* e = crea(k_ejes_coordenadas, punto_libre(o.x, o.y));
      como<ejes>(e)->unidad_x = como<ejes>(e)->unidad_y = 40;
    }
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    donde[N1] = centro(piezas[N1], false);
    donde[N2] = centro(piezas[N2], false);
    donde[FN] = centro(piezas[FN], true);
  }

  // The prompt of the status bar: what follows the tool's hint, or the
  // message that stands alone.
  QString indicacion() const {
    const QString panel = f->StatusBar1->panel(2);
    const QString prefijo = plataforma::a_qstring(f->textos_modo[f->modo]) + QStringLiteral(" - ");
    return panel.startsWith(prefijo) ? panel.mid(prefijo.size()) : panel;
  }

  static size_t elegidos() {
    size_t n = 0;
    while (lista_excluidos[n]) ++n;
    return n;
  }

  void comprueba(const paso& p, bool espanol) {
    std::set<int> ofrecidas;
    for (int c = 0; c < num_clases; ++c)
      if (filtro_actual[c]) ofrecidas.insert(c);
    EXPECT_EQ(ofrecidas, p.ofrecidas);
    const QString t = indicacion();
    ASSERT_FALSE(t.isEmpty());
    for (const QString& w : palabras_de(espanol ? p.que->si_es : p.que->si_en))
      EXPECT_TRUE(t.contains(w, Qt::CaseInsensitive)) << t.toStdString() << " lacks " << w.toStdString();
    for (const QString& w : palabras_de(espanol ? p.que->no_es : p.que->no_en))
      EXPECT_FALSE(t.contains(w, Qt::CaseInsensitive)) << t.toStdString() << " holds " << w.toStdString();
  }

  void recorre_todo(bool espanol) {
    for (const recorrido& r : recorridos) {
      SCOPED_TRACE(std::string(tabla_herramientas[r.modo].nombre) + (espanol ? " es" : " en"));
      ASSERT_EQ(r.pasos.size(), r.elecciones.size() + 1);
      doc_actual->sistema_coord = r.polar ? 1 : 0;
      control().cambia_modo(r.modo);
      for (size_t i = 0; i < r.pasos.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        comprueba(r.pasos[i], espanol);
        if (i < r.elecciones.size()) {
          const size_t antes = cuantos();
          // The pointer comes from an empty place, as a user's does.
          usuario::mueve(f->cliente, pixel({0, -150}));
          usuario::clic(f->cliente, pixel(donde[r.elecciones[i]]));
          ASSERT_EQ(elegidos(), i + 1) << "the pick was not taken";
          ASSERT_EQ(cuantos(), antes) << "the pick built something";
        }
      }
      control().cambia_modo(modo_mover);
    }
  }
};

}  // namespace

TEST(IndicacionesPaso, CadaPasoNombraLoQueSuFiltroOfreceEnLosDosIdiomas) {
  guarda_locale locale;
  figura_pasos v;
  ASSERT_EQ(v.f->idioma, "Espa\xF1ol");
  v.recorre_todo(true);
  cambia_idioma(v, QStringLiteral("English"));
  v.recorre_todo(false);
}
