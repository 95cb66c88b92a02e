#include "drawing/textos.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/vista.h"
#include "kernel/estado.h"
#include "kernel/fuentes.h"

using plataforma::TCanvas;

namespace {

// The resolution at which the canvases resolve point sizes. The drawing
// bitmaps are sized in logical pixels at 96 per inch whatever the screen
// (the device pixel ratio carries the rest), so element fonts already have
// their 96-per-inch size there and the rescaling keeps them as they are.
constexpr int ppp_logicos = 96;

constexpr int tipo_tabla = k_tabla;

}  // namespace

void ajusta_fuente(plataforma::TFont& f, int ppp) {
  if (ppp <= 0) return;
  const double s = f.Size * 96.0 / ppp;
  const double entero = std::trunc(s);
  f.Size = static_cast<int32_t>(entero) + (s - entero > 0.5 ? 1 : 0);
}

void ajusta_fuente(plataforma::TFont& f) { ajusta_fuente(f, ppp_logicos); }

int altura_caracter(TCanvas* l) {
  const int puntos = l->Font.Size > 0 ? l->Font.Size : 1;
  // A canvas that draws the screen's pixels larger takes the screen's
  // whole height at its scale.
  const double k = l->escala();
  return static_cast<int>(std::lround(k * std::lround(puntos * l->ppp_fuentes() / k / 72.0)));
}

const tFont& fuente_o_defecto(const tFont* f) {
  static const tFont defecto{"Arial", 0, 10, 0, 0, 0, 0};
  return f ? *f : defecto;
}

void pon_fuente(TCanvas* l, const tFont& f) {
  aplica_tFont(l->Font, f);
  ajusta_fuente(l->Font);
}

void dibuja_rotulo(TCanvas* l, const tFont& f, const elem* e, int32_t color, const std::string& texto, int sx,
                   int sy) {
  if (!l || !e) return;
  pon_fuente(l, f);
  const int32_t c = e->visible == 0 ? datos_form1->color_ocultos : color;
  // A table paints its own background behind the whole grid.
  const bool con_fondo = e->estilo >= 0 && e->tipo != tipo_tabla;
  if (es_lienzo_pantalla(l)) {
    if (con_fondo) {
      l->SetBkMode(plataforma::fondo_opaco);
      l->SetBkColor(e->estilo);
    } else {
      l->SetBkMode(plataforma::fondo_transparente);
    }
    l->Font.Color = c;
    l->TextOut(sx, sy, texto);
  } else {
    l->Pen.Color = c;
    l->Pen.Style = plataforma::estilo_pluma::solida;
    l->Brush.Style = con_fondo ? plataforma::estilo_brocha::solida : plataforma::estilo_brocha::nula;
    if (con_fondo) l->Brush.Color = e->estilo;
    const int X = sx + static_cast<int>(l->TextWidth(texto) * pixeles_por_unidad);
    const int Y = sy + static_cast<int>(altura_caracter(l) * pixeles_por_unidad);
    l->Rectangle(sx, sy, X, Y);
  }
  l->Pen.Style = plataforma::estilo_pluma::nula;
}

namespace {

// The run list a text element is drawn with: a copy, because drawing spends
// the counts of runs that go on past a line end. Only as many runs as the
// element really holds are taken, whatever its count says.
struct tramos_dibujo {
  std::vector<FWordTxt> t;
  const tFont* base;
  int n() const { return static_cast<int>(t.size()); }
  // The font of run i; the base font when the text has no runs.
  const tFont& fuente(int i) const {
    if (t.empty() || i < 0) return *base;
    return t[static_cast<size_t>(std::min(i, n() - 1))].fuente;
  }
  int indice(long p) const {
    if (t.empty()) return -1;
    return indice_palabra(t.data(), n(), static_cast<int>(std::min<long>(p, 0x7FFFFFFF)));
  }
};

// tinta: the colour every letter takes instead of its run's, below 0 none.
void dibuja_texto_pantalla(TCanvas* l, texto* t, punto_pantalla s, int lineas, int32_t fondo, int32_t tinta) {
  if (fondo >= 0) {
    l->SetBkMode(plataforma::fondo_opaco);
    l->SetBkColor(fondo);
  } else {
    l->SetBkMode(plataforma::fondo_transparente);
  }
  tramos_dibujo tr;
  tFont base = fuente_o_defecto(t->fuente_base);
  tr.base = &base;
  const size_t nt = static_cast<size_t>(std::clamp<int32_t>(t->n_tramos, 0, static_cast<int32_t>(t->tramos.size())));
  tr.t.assign(t->tramos.begin(), t->tramos.begin() + static_cast<long>(nt));
  if (t->colorpar)
    for (FWordTxt& w : tr.t) w.fuente.color = t->color;
  if (tinta >= 0) {
    base.color = tinta;
    for (FWordTxt& w : tr.t) w.fuente.color = tinta;
  }

  // The baseline of each line below the text's top: each line is as tall as
  // the tallest font among its characters.
  // The lines stack by their heights; each baseline is raised above its
  // line's bottom by the line's deepest descent, so that descenders stay
  // inside the box the text reports (a baseline on the line's bottom would
  // hang the last line's descenders below it).
  std::vector<int> fondo_linea(static_cast<size_t>(lineas), 0);
  std::vector<int> base_linea(static_cast<size_t>(lineas), 0);
  long p = 0;
  for (int i = 0; i < lineas; ++i) {
    const long L = static_cast<long>(t->lineas[static_cast<size_t>(i)].size());
    int alto = 0, bajo = 0;
    if (L == 0) {
      pon_fuente(l, tr.fuente(tr.indice(p)));
      alto = l->TextHeight("Wg");
      bajo = l->TextDescent();
    } else {
      int ultimo = -2;
      for (long j = 0; j < L; ++j) {
        const int r = tr.indice(p + j);
        if (r == ultimo) continue;  // same font, same height
        ultimo = r;
        pon_fuente(l, tr.fuente(r));
        alto = std::max(alto, l->TextHeight("Wg"));
        bajo = std::max(bajo, l->TextDescent());
      }
      p += L + 2;
    }
    fondo_linea[static_cast<size_t>(i)] = alto + (i > 0 ? fondo_linea[static_cast<size_t>(i) - 1] : 0);
    base_linea[static_cast<size_t>(i)] = fondo_linea[static_cast<size_t>(i)] - bajo;
  }

  // The fragments. A run whose count reaches past the end of its line goes on
  // at the start of the next one with what is left of it (a line end counts
  // two characters). Every fragment lies within its line: a run that has
  // nothing left is passed over, and the last run, spent or not, takes what
  // remains of each line, so run counts that do not add up to the text
  // (older files count one character fewer per line) neither loop nor read
  // past a line.
  int r = 0;
  int ancho = 0;
  l->SetTextAlign(plataforma::alinea_linea_base);
  for (int i = 0; i < lineas; ++i) {
    const std::string& linea = t->lineas[static_cast<size_t>(i)];
    const long L = static_cast<long>(linea.size());
    int xo = 0;
    long j = 0;
    while (j < L) {
      long k = tr.t.empty() ? L - j : tr.t[static_cast<size_t>(r)].n;
      bool cruza = j + k > L;
      if (k <= 0) {
        if (r < tr.n() - 1) {
          ++r;
          continue;
        }
        k = L - j;
        cruza = false;
      }
      const long pieza = cruza ? L - j : k;
      pon_fuente(l, tr.fuente(r));
      const std::string trozo = linea.substr(static_cast<size_t>(j), static_cast<size_t>(pieza));
      l->TextOut(s.x + xo, s.y + base_linea[static_cast<size_t>(i)], trozo);
      xo += l->TextWidth(trozo);
      if (cruza) {
        const long resto = j + k - L - 2;
        tr.t[static_cast<size_t>(r)].n = static_cast<int32_t>(resto);
        break;
      }
      if (r < tr.n() - 1) ++r;
      j += pieza;
    }
    ancho = std::max(ancho, xo);
  }
  // The box in plane units, which are pixels of the screen: a canvas that
  // draws those larger measures its letters larger too.
  const double k = l->escala();
  t->x2 = t->x + ancho / k;
  t->y2 = t->y - (lineas > 0 ? fondo_linea[static_cast<size_t>(lineas) - 1] : 0) / k;
  l->SetTextAlign(plataforma::alinea_arriba_izquierda);
}

}  // namespace

void dibuja_texto(TCanvas* l, elem* e, int32_t color, int32_t fondo, bool en_color) {
  if (!l || !e || e->registro != reg_texto) return;
  texto* t = como<texto>(e);
  const punto_pantalla s = a_pantalla({e->x, e->y});
  TCanvas* ld = lienzo_dibujo();
  if (!ld) ld = l;
  const tFont& base = fuente_o_defecto(t->fuente_base);
  aplica_tFont(ld->Font, base);
  const int lineas = std::clamp<int32_t>(t->subtipo, 0, static_cast<int32_t>(t->lineas.size()));
  if (es_lienzo_pantalla(l)) {
    dibuja_texto_pantalla(l, t, s, lineas, fondo, en_color ? color : -1);
  } else {
    // The outline measures with the drawing bitmap's font as the base font
    // set it, not rescaled.
    l->Pen.Color = base.color;
    l->Pen.Style = plataforma::estilo_pluma::solida;
    const int h = altura_caracter(ld);
    for (int i = 0; i < lineas; ++i) {
      const int Y = s.y + static_cast<int>(i * h * pixeles_por_unidad);
      const int X = s.x + static_cast<int>(ld->TextWidth(t->lineas[static_cast<size_t>(i)]) * pixeles_por_unidad);
      l->MoveTo(s.x, Y);
      l->LineTo(X, Y);
    }
  }
  l->Pen.Style = plataforma::estilo_pluma::nula;
}

void dibuja_nombre(TCanvas* l, elem* e, int32_t color) {
  if (!l || !e || e->registro != reg_nombre) return;
  const nombre* n = como<nombre>(e);
  const punto ancla{n->ancla_x, n->ancla_y};
  const segmento plano{{bordes_plano[borde_izquierdo].p1.x, bordes_plano[borde_superior].p1.y},
                       {bordes_plano[borde_derecho].p1.x, bordes_plano[borde_inferior].p1.y}};
  if (!punto_en_caja(ancla, plano)) return;
  const punto_pantalla s = a_pantalla(ancla);
  dibuja_rotulo(l, fuente_o_defecto(e->fuente), e, color, n->texto_nombre, s.x, s.y);
}
