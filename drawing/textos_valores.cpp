/*
 * Composes the texts of value elements and draws them at their anchors, through dibuja_rotulo.
 * Tables take more work: the layout is measured first, then background, grid, cells and headings
 * are painted in that order. A separate pass frames the elements listed for the calculator and
 * tags them with their letters or function numbers. Text widths depend on the canvas's current
 * font, so the font has to be set before anything is measured.
 */
#include "drawing/textos_valores.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "drawing/dibujo_lineas.h"
#include "kernel/mensajes.h"
#include "kernel/numeros.h"
#include "drawing/textos.h"
#include "drawing/textos_formulas.h"
#include "drawing/vista.h"
#include "kernel/estado.h"
#include "kernel/expresiones.h"
#include "kernel/unidades.h"

using plataforma::TCanvas;

namespace {

// Table subtype in which each recorded column is laid out as a row.
constexpr int transpuesta = -100;

bool es_valor_de_coordenadas(const elem* e) { return e->tipo == k_coordenada_x || e->tipo == k_coordenada_y; }

// The element whose font and decimals a number is shown with.
const elem* duenio_formato(const elem* e) {
  // A coordinate value is part of its coordinates element's text, so it follows that element's
  // format; without such a parent it uses its own.
  return es_valor_de_coordenadas(e) && e->padre2 ? e->padre2 : e;
}

punto_pantalla ancla(const elem* e) { return a_pantalla({e->x2, e->y2}); }

void rotulo_en_ancla(TCanvas* l, const elem* e, int32_t color, const std::string& texto) {
  const punto_pantalla s = ancla(e);
  dibuja_rotulo(l, fuente_o_defecto(e->fuente), e, color, texto, s.x, s.y);
}

// The cells a table really holds: its counts bounded by its arrays, which
// files fill.
int columnas_de(const tabla* t) {
  // The count is the least of what the table declares and what its arrays can back: 5 declared, 4
  // column elements and values for 2 full columns give 2.
  return std::clamp<int>(t->n_columnas, 0,
                         static_cast<int>(std::min(t->columnas.size(), t->valores.size() / filas_tabla)));
}
int filas_de(const tabla* t) { return std::clamp<int32_t>(t->n_filas, 0, filas_tabla); }
// Values lie column after column, each taking filas_tabla places however many rows are in use.
// There is no range check, so c and r must stay below columnas_de and filas_de.
double celda(const tabla* t, int c, int r) {
  return t->valores[static_cast<size_t>(c) * filas_tabla + static_cast<size_t>(r)];
}
std::string texto_celda(const tabla* t, int c, int r) {
  const double v = celda(t, c, r);
  // HUGE_VAL marks a cell without a value.
  return v == HUGE_VAL ? " -" : texto_fijo(v, t->decimales);
}

// The label that heads a column: its own, or its coordinates element's for a
// coordinate value.
const nombre* cabecera_de(const elem* columna) {
  if (!columna) return nullptr;
  // The parent may be null; etiqueta_de then returns null and the column has no heading.
  if (es_valor_de_coordenadas(columna)) return etiqueta_de(columna->padre2);
  return etiqueta_de(columna);
}

}  // namespace

std::string texto_valor(const elem* e) {
  // This test comes before x is read, since x means nothing in an element without a value.
  if (e->subtipo == sin_valor) return datos_form1->mensaje(msj_no_existente);
  return texto_valor(e->x, duenio_formato(e)->decimales);
}

std::string texto_medida(const elem* e) {
  std::string s = texto_valor(e);
  // A unit follows only for dimensions 1 to 3, and never after the "does not exist" message.
  if (e->subtipo != sin_valor && e->subtipo3 >= 1 && e->subtipo3 <= 3) s += std::string(" ") + texto_unidad(e);
  // The label goes in untrimmed, so a label "d = " keeps its sign here, while table headings drop
  // it.
  if (const nombre* n = etiqueta_de(e)) s = n->texto_nombre + s;
  return s;
}

std::string texto_funcion(const elem* e) {
  if (const nombre* n = etiqueta_de(e)) return n->texto_nombre;
  return texto_expresion(e);
}

void dibuja_medida(TCanvas* l, elem* e, int32_t color) {
  if (!l || !e) return;
  const punto_pantalla s = ancla(e);
  // The font is the format owner's, which is why rotulo_en_ancla, using the element's own, does
  // not serve here.
  dibuja_rotulo(l, fuente_o_defecto(duenio_formato(e)->fuente), e, color, texto_medida(e), s.x, s.y);
}

void dibuja_funcion(TCanvas* l, elem* e, int32_t color) {
  if (!l || !e) return;
  rotulo_en_ancla(l, e, color, texto_funcion(e));
}

void dibuja_coordenadas(TCanvas* l, elem* e, int32_t color) {
  if (!l || !e) return;
  // Composing the text also refreshes the anchors of the two values, so they follow the element
  // each time it is drawn.
  rotulo_en_ancla(l, e, color, texto_coordenadas(l, e));
}

void dibuja_comprobacion(TCanvas* l, elem* e, int32_t color) {
  if (!l || !e || e->registro != reg_comprop) return;
  const comprop* c = como<comprop>(e);
  rotulo_en_ancla(l, e, color, e->subtipo == 1 ? c->texto_si : c->texto_no);
}

void dibuja_ecuacion(TCanvas* l, elem* e, int32_t color) {
  if (!l || !e || e->registro != reg_ecuacion) return;
  rotulo_en_ancla(l, e, color, como<ecuacion>(e)->texto_ecuacion);
}

int ancho_cabecera(TCanvas* l, const elem* columna) {
  const nombre* n = cabecera_de(columna);
  return n ? l->TextWidth(limpia_nombre(n->texto_nombre)) : 0;
}

// One width serves all columns: the widest cell or heading plus 7 of padding, so 40 gives 47. The
// caller sets the font first.
int ancho_tabla(TCanvas* l, const elem* e) {
  if (!l || !e || e->registro != reg_tabla) return 7;
  const tabla* t = como<tabla>(e);
  const int n = columnas_de(t), m = filas_de(t);
  int w = 0;
  // An empty cell shows " -" but is measured as the text of +infinity, so
  // that the column does not narrow when values are cleared.
  for (int c = 0; c < n; ++c)
    for (int r = 0; r < m; ++r) w = std::max(w, l->TextWidth(texto_fijo(celda(t, c, r), t->decimales)));
  // Transposed headings stand to the left of the rows and so take no part in the column width.
  if (t->subtipo != transpuesta)
    for (int c = 0; c < n; ++c) w = std::max(w, ancho_cabecera(l, t->columnas[static_cast<size_t>(c)]));
  return w + 7;
}

// After the swap n counts cells across and m cells down: a transposed 3 by 2 table has 3 upright
// lines and 4 level ones. Plane y grows upwards, so the bottom edge is Y0 - R * h.
void dibuja_rejilla_tabla(TCanvas* l, int orientacion, int w, int32_t color, int n, int m, int h, punto esquina) {
  if (orientacion == transpuesta) std::swap(n, m);
  const double X0 = esquina.x, Y0 = esquina.y;
  const double C = n, R = m;
  for (int k = 0; k <= n; ++k)
    dibuja_segmento(l, color, 1, {X0 + k * w, Y0 - R * h}, {X0 + k * w, Y0});
  // The right and bottom edges get a second line one unit further out, which gives the grid a
  // shadow.
  dibuja_segmento(l, color, 1, {X0 + C * w + 1, Y0 - R * h - 1}, {X0 + C * w + 1, Y0 - 1});
  for (int k = 0; k <= m; ++k)
    dibuja_segmento(l, color, 1, {X0 + C * w, Y0 - k * h}, {X0, Y0 - k * h});
  dibuja_segmento(l, color, 1, {X0 + C * w + 1, Y0 - R * h - 1}, {X0 + 2, Y0 - R * h - 1});
}

void dibuja_tabla(TCanvas* l, elem* e, int32_t color) {
  if (!l || !e || e->registro != reg_tabla) return;
  tabla* t = como<tabla>(e);
  // Layout is measured on the drawing bitmap even when l is another canvas, so the stored cell
  // sizes stay in screen units; l itself is used only if there is no bitmap.
  TCanvas* ld = lienzo_dibujo();
  if (!ld) ld = l;
  const tFont& f = fuente_o_defecto(e->fuente);
  pon_fuente(l, f);
  pon_fuente(ld, f);
  t->x = ancho_tabla(ld, t);
  t->y = altura_caracter(ld) + 3;
  const int w = static_cast<int>(t->x), h = static_cast<int>(t->y);
  const int n = columnas_de(t), m = filas_de(t);
  const bool trans = t->subtipo == transpuesta;
  // A negative estilo means no background. The fill must precede the grid and texts, or it would
  // cover them.
  if (es_lienzo_pantalla(l) && e->estilo >= 0) {
    // The grid starts 3 units left of the anchor, leaving a gap before the cell text.
    const punto_pantalla s = a_pantalla({t->x2 - 3, t->y2});
    l->Brush.Style = plataforma::estilo_brocha::solida;
    l->Brush.Color = e->estilo;
    l->Pen.Style = plataforma::estilo_pluma::nula;
    const int cols = trans ? m : n, filas = trans ? n : m;
    l->Rectangle(s.x, s.y, s.x + cols * w + 1, s.y + filas * h + 1);
  }
  dibuja_rejilla_tabla(l, t->subtipo, w, color, n, m, h, {t->x2 - 3, t->y2});
  // Cells and headings take the font's colour; the color argument reaches only the grid.
  const int32_t tinta = f.color;
  for (int c = 0; c < n; ++c)
    for (int r = 0; r < m; ++r) {
      // With w = 47, h = 19 and the anchor at (10, 200), column 2, row 1 falls at (104, 181), or
      // at (57, 162) when transposed.
      const punto esquina = trans ? punto{t->x2 + r * w, t->y2 - c * h} : punto{t->x2 + c * w, t->y2 - r * h};
      const punto_pantalla s = a_pantalla(esquina);
      dibuja_rotulo(l, f, t, tinta, texto_celda(t, c, r), s.x, s.y);
    }
  // Headings go above their columns, or when transposed to the left, ending 5 units before the
  // anchor.
  for (int c = 0; c < n; ++c) {
    const elem* col = t->columnas[static_cast<size_t>(c)];
    const nombre* cab = cabecera_de(col);
    if (!cab) continue;
    // Measured where the cells are, in plane units.
    const punto esquina = trans ? punto{t->x2 - ancho_cabecera(ld, col) - 5, t->y2 - c * h}
                                : punto{t->x2 + c * w, t->y2 + h + 2};
    const punto_pantalla s = a_pantalla(esquina);
    dibuja_rotulo(l, f, t, tinta, limpia_nombre(cab->texto_nombre), s.x, s.y);
  }
}

void dibuja_panel_variables() {
  TCanvas* l = lienzo_dibujo();
  if (!l) return;
  l->SetBkMode(plataforma::fondo_transparente);
  const int32_t sel = datos_form1->color_seleccion;
  // Replaces the canvas font, so both loops must set the element's font again before measuring the
  // next one.
  auto etiqueta = [&](const std::string& letra, punto donde) {
    l->Font = datos_form1->fuente_variables;
    l->Font.Color = sel;
    const punto_pantalla s = a_pantalla(donde);
    l->TextOut(s.x, s.y, letra);
  };
  // The list ends at its first null, and the index also selects the variable's letter.
  for (int i = 0; i < max_variables_calc && lista_param_calc[i]; ++i) {
    const elem* e = lista_param_calc[i];
    if (e->visible == visible_interno) continue;
    const bool valor_coord = es_valor_de_coordenadas(e);
    // A coordinate value is also skipped when the coordinates element that shows it is internal.
    if (valor_coord && e->padre2 && e->padre2->visible == visible_interno) continue;
    pon_fuente(l, fuente_o_defecto(duenio_formato(e)->fuente));
    const int W = l->TextWidth(texto_medida(e));
    // A fixed sample with a capital and a descender gives the same line height whatever the text
    // says.
    const int TH = l->TextHeight("Wg");
    const double derecha = e->x2 + W;
    dibuja_rectangulo(l, sel, 1, {derecha, e->y2 - TH}, {e->x2 - 1, e->y2});
    const char letra[2] = {static_cast<char>(std::tolower(static_cast<unsigned char>(letras_parametro[i]))), 0};
    // More of the coordinates text may follow a coordinate value on its right, so its letter goes
    // below the frame instead of beside it.
    etiqueta(letra, valor_coord ? punto{e->x2, e->y2 - TH} : punto{derecha + 4, e->y2 + 2});
  }
  for (int j = 0; j < max_funciones_calc && lista_func_calc[j]; ++j) {
    const elem* e = lista_func_calc[j];
    if (e->visible == visible_interno) continue;
    pon_fuente(l, fuente_o_defecto(e->fuente));
    const int W = l->TextWidth(texto_funcion(e));
    const int TH = l->TextHeight("Wg");
    const double derecha = e->x2 + W;
    dibuja_rectangulo(l, sel, 1, {derecha, e->y2 - TH}, {e->x2 - 1, e->y2});
    // Functions are tagged by their place in the list, counted from 1: f1, f2 and so on.
    etiqueta("f" + std::to_string(j + 1), {derecha + 4, e->y2});
  }
}
