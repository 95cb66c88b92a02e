/*
 * Builds the strings shown for labels, coordinates, expressions and menu entries, without drawing
 * them. Most of the work rests on etiqueta_de, which finds an element's label, and limpia_nombre,
 * which reduces that label to a bare name; texto_expresion puts such names in place of variable
 * letters, and the function and menu texts build on it. Composing coordinates with a canvas has a
 * side effect: it sets the canvas font and moves the anchors of the two values.
 */
#include "drawing/textos_formulas.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <vector>

#include "kernel/numeros.h"
#include "drawing/textos.h"
#include "kernel/estado.h"
#include "kernel/expresiones.h"
#include "kernel/primitivas.h"

namespace {

constexpr char punto_medio_producto = '\xB7';

// The test on c matters because strchr also finds the terminating null, which would make '\0' a
// delimiter.
bool es_delimitador(char c) { return c && std::strchr("+-*/^()", c) != nullptr; }

}  // namespace

const nombre* etiqueta_de(const elem* e) {
  if (!e || !e->etiqueta || e->etiqueta->registro != reg_nombre) return nullptr;
  return como<nombre>(e->etiqueta);
}

// Needs both value elements, else the text is empty. With a null canvas the text is still
// composed, but the anchors stay where they were.
std::string texto_coordenadas(plataforma::TCanvas* l, elem* e) {
  if (!e || e->registro != reg_coordenadas) return "";
  coordenadas* co = como<coordenadas>(e);
  if (!co->coord_x || !co->coord_y) return "";
  const std::string xs = texto_valor(co->coord_x->x, e->decimales);
  const std::string ys = texto_valor(co->coord_y->x, e->decimales);
  if (l) pon_fuente(l, fuente_o_defecto(e->fuente));
  const nombre* n = etiqueta_de(e);
  const std::string antes = (n ? n->texto_nombre : std::string()) + "(";
  const std::string texto = antes + xs + ";" + ys + ")";
  // With x2 = 10, "A(" 12 wide and the first value with its ";" 20 wide, the anchors land at 22
  // and 42. The font must already be set, since the widths depend on it.
  if (l) {
    // Plane units, which are pixels of the screen, whatever the canvas's scale.
    co->coord_x->x2 = e->x2 + l->TextWidth(antes) / l->escala();
    co->coord_x->y2 = e->y2;
    co->coord_y->x2 = co->coord_x->x2 + l->TextWidth(xs + ";") / l->escala();
    co->coord_y->y2 = e->y2;
  }
  return texto;
}

std::string limpia_nombre(const std::string& s) {
  auto recorta = [](const std::string& t) {
    const size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
  };
  std::string r = recorta(s);
  // Only one "=" goes, and the second trim removes the blank before it: " A = " becomes "A =",
  // then "A".
  if (!r.empty() && r.back() == '=') {
    r.pop_back();
    r = recorta(r);
  }
  return r;
}

// Works in two passes, first marking the characters that stand for variables and then building the
// text. Names already inserted are thus never searched for further variables.
std::string texto_expresion(const elem* e) {
  if (!e || e->registro != reg_funcion) return "";
  const funcion* f = como<funcion>(e);
  std::string x;
  for (char c : f->expresion)
    if (c != ' ') x += c;
  const int n = static_cast<int>(x.size());
  // Which variable, if any, each character stands for.
  std::vector<int> marca(static_cast<size_t>(n), -1);
  // The smallest of the three counts keeps i within both the references and the letters.
  const int nv = std::min<int>({f->n_variables, static_cast<int>(f->referencias.size()),
                                static_cast<int>(sizeof letras_parametro - 1)});
  for (int i = 0; i < nv; ++i) {
    // A variable whose element has no label keeps its letter.
    if (!etiqueta_de(f->referencias[static_cast<size_t>(i)])) continue;
    const char L = letras_parametro[i];
    const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(L)));
    for (int j = 0; j < n; ++j) {
      const char c = x[static_cast<size_t>(j)];
      if ((c != L && c != l) || marca[static_cast<size_t>(j)] >= 0) continue;
      // A letter counts only when it stands alone between delimiters or ends of text. In
      // "A*TAN(A)" the A inside TAN stays, so a label "m1" gives "m1*TAN(m1)" before the product
      // sign is replaced.
      const bool antes = j == 0 || es_delimitador(x[static_cast<size_t>(j) - 1]);
      const bool despues = j == n - 1 || es_delimitador(x[static_cast<size_t>(j) + 1]);
      if (antes && despues) marca[static_cast<size_t>(j)] = i;
    }
  }
  std::string r;
  for (int j = 0; j < n; ++j) {
    const int m = marca[static_cast<size_t>(j)];
    if (m >= 0)
      r += limpia_nombre(etiqueta_de(f->referencias[static_cast<size_t>(m)])->texto_nombre);
    else
      r += x[static_cast<size_t>(j)];
  }
  return sustituye_asterisco(r);
}

std::string sustituye_asterisco(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c == '*') c = punto_medio_producto;
  return r;
}

std::string prefijo_funcion(const elem* e) {
  if (!e) return "";
  static const char* const formas[5] = {"", "y = ", "x = ", "r = ", "w = "};
  // A subtype outside 1 to 4 takes the empty prefix at index 0, leaving the bare expression.
  const int k = e->subtipo >= 1 && e->subtipo <= 4 ? e->subtipo : 0;
  return formas[k] + texto_expresion(e);
}

// The independent variable paired with prefijo_funcion's forms: "y = " depends on x, "r = " on w,
// and the reverse.
std::string variable_funcion(const elem* e) {
  if (!e) return "";
  switch (e->subtipo) {
    case 1: return "x";
    case 2: return "y";
    case 3: return "w";
    case 4: return "r";
    default: return "";
  }
}

// Joins type and name with a blank, which stays even when either is empty. A function's graph
// shows the equation of its parent function instead of a type name.
std::string texto_menu_elemento(const elem* e) {
  if (!e) return "";
  const nombre* n = etiqueta_de(e);
  const std::string nom = n ? limpia_nombre(n->texto_nombre) : std::string();
  std::string tipo;
  if (e->tipo == k_ejes_coordenadas && e->registro == reg_ejes && como<ejes>(e)->marca_bajo_cursor)
    tipo = datos_form1->nombre_unidad;
  else if (e->tipo == k_representacion_funcion)
    tipo = e->padre1 && e->padre1->registro == reg_funcion ? prefijo_funcion(e->padre1) : std::string();
  else if (tipo_valido(e->tipo))
    tipo = datos_form1->nombres_tipo[e->tipo];
  return tipo + " " + nom;
}

std::string& subcadena(std::string& t, const std::string& s, int p) {
  // Positions outside the text are brought to its nearest end, so insert cannot throw for range.
  const size_t pos = p < 0 ? 0 : std::min(static_cast<size_t>(p), t.size());
  t.insert(pos, s);
  return t;
}

// The result is completed in r before dst is written, so src or ins may point into dst. With room
// for 6 bytes, "abcd" and "XY" at 2 give "abXYcd", stored as "abXYc" and the null.
void inserta_texto(char* dst, size_t capacidad, const char* src, const char* ins, int pos) {
  if (!dst || capacidad == 0) return;
  const std::string a = src ? src : "";
  std::string r = a;
  subcadena(r, ins ? ins : "", pos);
  const size_t n = std::min(r.size(), capacidad - 1);
  std::memcpy(dst, r.data(), n);
  dst[n] = '\0';
}
