#include "kernel/expresiones.h"

#include <cstring>

#include "kernel/constantes.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"

const fila_token tabla_tokens[] = {
    {cod_suma, "+", 1},      {cod_resta, "-", 1},      {cod_producto, "*", 2},  {cod_division, "/", 2},
    {cod_potencia, "^", 3},  {cod_menos, "-", 4},      {cod_abre, "(", 0},      {cod_cierra, ")", 99},
    {cod_sin, "SIN", 5},     {cod_cos, "COS", 5},      {cod_tan, "TAN", 5},     {cod_asin, "ASIN", 5},
    {cod_acos, "ACOS", 5},   {cod_atan, "ATAN", 5},    {cod_ln, "LN", 5},       {cod_log, "LOG", 5},
    {cod_abs, "ABS", 5},     {cod_sqr, "SQR", 5},      {cod_int, "INT", 5},     {cod_sgn, "SGN", 5},
    {cod_ceil, "CEIL", 5},   {cod_floor, "FLOOR", 5},  {cod_round, "ROUND", 5}, {cod_exp, "EXP", 5},
    {cod_sinh, "SINH", 5},   {cod_cosh, "COSH", 5},    {cod_tanh, "TANH", 5},   {cod_sec, "SEC", 5},
    {cod_cosec, "COSEC", 5}, {cod_cotg, "COTG", 5},    {cod_fin, "", 0},
};

namespace {

constexpr char delimitadores[] = "+-*/^()";

bool es_delimitador(char c) { return c != '\0' && std::strchr(delimitadores, c) != nullptr; }

bool es_binario(int32_t c) {
  return c == cod_suma || c == cod_resta || c == cod_producto || c == cod_division || c == cod_potencia;
}

// A code of the table other than the binary operators and the parentheses:
// the unary minus and the built-in functions, which take one operand.
bool es_unario_tabla(int32_t c) {
  if (c <= 0 || es_binario(c) || c == cod_abre || c == cod_cierra) return false;
  for (const fila_token* f = tabla_tokens; f->codigo != cod_fin; ++f)
    if (f->codigo == c) return true;
  return false;
}

// The walk shared by valida_postfija and valida_codigo: operands must name a
// cell below n_celdas (or the function variable), document functions a
// number from 1 to n_funciones.
int recorre_codigo(const int32_t* c, int long_codigo, int n_celdas, int n_funciones) {
  if (!c) return 0;
  int profundidad = 0;
  for (int i = 0; i < long_codigo; ++i) {
    int32_t k = c[i];
    if (k == cod_fin) return profundidad == 1;
    if (es_binario(k)) {
      if (profundidad < 2) return 0;
      --profundidad;
    } else if (es_unario_tabla(k)) {
      if (profundidad < 1) return 0;
    } else if (k > cod_funcion_doc) {
      if (profundidad < 1) return 0;
      if (k - cod_funcion_doc > n_funciones) return 0;
    } else if (k < 0) {
      bool variable = k >= cod_var_r && k <= cod_var_x;
      if (!variable && (k <= -n_celdas || k <= -cap_celdas)) return 0;
      if (++profundidad > cap_pila) return 0;
    } else {
      return 0;  // a parenthesis, 1000 or a code nobody makes
    }
  }
  return 0;  // no terminator
}

}  // namespace

char* quita_espacios(char* texto) {
  if (!texto) return texto;
  char* d = texto;
  for (const char* s = texto; *s; ++s)
    if (*s != ' ') *d++ = *s;
  *d = '\0';
  return texto;
}

std::string& quita_espacios(std::string& texto) {
  std::erase(texto, ' ');
  return texto;
}

char* a_mayusculas(char* texto) {
  if (!texto) return texto;
  for (char* s = texto; *s; ++s)
    if (*s >= 'a' && *s <= 'z') *s = static_cast<char>(*s - 'a' + 'A');
  return texto;
}

std::string& a_mayusculas(std::string& texto) {
  for (char& c : texto)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texto;
}

int separa_tokens(const char* texto, par_token* pares) {
  if (!texto) return -1;
  size_t largo = strnlen(texto, max_texto_expr + 1);
  if (largo == 0 || largo > static_cast<size_t>(max_texto_expr)) return -1;
  for (size_t i = 0; i < largo; ++i)
    if (static_cast<unsigned char>(texto[i]) >= 0x80) return -1;
  int n = 0;
  size_t i = 0;
  while (i < largo) {
    size_t j = i + 1;
    if (!es_delimitador(texto[i]))
      while (j < largo && !es_delimitador(texto[j])) ++j;
    // At most one token per character, and fewer than 100 characters.
    pares[n].inicio = static_cast<int32_t>(i);
    pares[n].longitud = static_cast<int32_t>(j - i);
    ++n;
    i = j;
  }
  return n;
}

int numero_funcion(std::string_view token) {
  if (token.size() < 2 || token[0] != 'F') return -1;
  int32_t n;
  if (!lee_entero(token.substr(1), n)) return -1;
  return n;
}

int32_t codigo_token(std::string_view token) {
  for (const fila_token* f = tabla_tokens; f->codigo != cod_fin; ++f)
    if (token == f->texto) return f->codigo;
  int n = numero_funcion(token);
  if (n >= 0) {
    // Numbers beyond any document function are kept out of the code range of
    // document functions; the translation refuses them anyway.
    return n <= max_funciones_doc ? cod_funcion_doc + n : cod_funcion_doc;
  }
  if (token == "X") return cod_var_x;
  if (token == "Y") return cod_var_y;
  if (token == "W") return cod_var_w;
  if (token == "R") return cod_var_r;
  return 0;
}

int lee_numero(std::string_view token, double& valor) {
  if (token.empty()) return 0;
  return lee_decimal(token, valor);
}

int clase_codigo(int32_t codigo) {
  if (codigo >= cod_funcion_doc) return 5;
  if (codigo <= 0) return 0;
  for (const fila_token* f = tabla_tokens; f->codigo != cod_fin; ++f)
    if (f->codigo == codigo) return f->clase;
  return 0;
}

int inserta_codigo(int32_t codigo, int indice, int n, int32_t* codigos) {
  if (n + 1 > cap_codigo - 1 || indice < 0 || indice > n) return 0;
  std::memmove(codigos + indice + 1, codigos + indice, sizeof(int32_t) * static_cast<size_t>(n - indice));
  codigos[indice] = codigo;
  return 1;
}

int cierra_parentesis(int indice, int n, const int32_t* codigos) {
  int nivel = 0;
  for (int i = indice; i < n; ++i) {
    if (codigos[i] == cod_abre) {
      ++nivel;
    } else if (codigos[i] == cod_cierra) {
      if (--nivel == 0) return i;
    }
  }
  return n;
}

int traduce_expresion(const char* texto, const char* letras, int n_f, int32_t* codigos, int forma) {
  if (!codigos) return 0;
  par_token pares[max_tokens];
  int n_tokens = separa_tokens(texto, pares);
  if (n_tokens < 0) return 0;
  const int n_p = letras ? static_cast<int>(strnlen(letras, cap_celdas)) : 0;
  if (n_f < 0 || n_f > max_funciones_doc) return 0;

  int n = 0;
  int k = 0;  // literals so far
  for (int t = 0; t < n_tokens; ++t) {
    std::string_view tok(texto + pares[t].inicio, static_cast<size_t>(pares[t].longitud));
    int32_t c = codigo_token(tok);
    if (c >= cod_var_r && c <= cod_var_x) {
      if (forma != cod_var_x - c + 1) return 0;
    } else if (c == 0) {
      double v;
      if (lee_numero(tok, v) || tok == "PI") {
        ++k;
        // The literal's cell must exist in the 100-cell array the calculator
        // and the dialogs evaluate in.
        if (n_p + n_f + k >= cap_celdas) return 0;
        c = -(n_p + n_f + k);
      } else {
        if (tok.size() != 1 || n_p == 0) return 0;
        const void* l = std::memchr(letras, tok[0], static_cast<size_t>(n_p));
        if (!l) return 0;
        c = -static_cast<int32_t>(static_cast<const char*>(l) - letras + 1);
      }
    } else if (c == cod_resta) {
      if (n == 0 || (codigos[n - 1] > 0 && codigos[n - 1] != cod_cierra)) c = cod_menos;
    } else if (c >= cod_funcion_doc) {
      int nf = c - cod_funcion_doc;
      if (nf < 1 || nf > n_f) return 0;
    }
    // At most 99 tokens, so this never overflows, but the array is shared
    // with the insertions below.
    if (n >= cap_codigo - 1) return 0;
    codigos[n++] = c;
  }

  // A unary minus takes the power or the function call that follows it as a
  // whole: wrap its operand in parentheses.
  for (int i = 0; i < n; ++i) {
    if (codigos[i] != cod_menos) continue;
    if (i + 1 < n && codigos[i + 1] == cod_abre) continue;
    if (!inserta_codigo(cod_abre, i + 1, n, codigos)) return 0;
    ++n;
    int j = i + 2;
    while (j < n) {
      int32_t cj = codigos[j];
      int cl = clase_codigo(cj);
      if (cj == cod_cierra || (cj > 0 && (cl == 1 || cl == 2))) break;
      if (cj == cod_abre) {
        j = cierra_parentesis(j, n, codigos);
        if (j >= n) break;
      }
      ++j;
    }
    if (!inserta_codigo(cod_cierra, j, n, codigos)) return 0;
    ++n;
  }

  // Balance the parenthesis counts; their order is the postfix conversion's
  // business.
  int abre = 0, cierra = 0;
  for (int i = 0; i < n; ++i) {
    if (codigos[i] == cod_abre) ++abre;
    if (codigos[i] == cod_cierra) ++cierra;
  }
  for (; cierra > abre; ++abre) {
    if (!inserta_codigo(cod_abre, 0, n, codigos)) return 0;
    ++n;
  }
  for (; abre > cierra; ++cierra) {
    if (n >= cap_codigo - 1) return 0;
    codigos[n++] = cod_cierra;
  }
  codigos[n] = cod_fin;
  return 1;
}

int busca_en_pila(const pila_int& p, int32_t valor) {
  for (int i = p.n - 1; i >= 0; --i)
    if (p.items[i] == valor) return i;
  return -1;
}

void quita_de_pila(pila_int& p, int indice) {
  if (indice < 0 || indice >= p.n) return;
  for (int i = indice; i + 1 < p.n; ++i) p.items[i] = p.items[i + 1];
  --p.n;
}

int a_postfija(const int32_t* infijo, int32_t* postfijo) {
  if (!infijo || !postfijo) return 0;
  pila_int pila;
  int n = 0;
  auto emite = [&](int32_t c) {
    if (n >= cap_codigo - 1) return false;
    postfijo[n++] = c;
    return true;
  };
  int i = 0;
  for (; i < cap_codigo && infijo[i] != cod_fin; ++i) {
    int32_t c = infijo[i];
    if (c < 0) {
      if (!emite(c)) return 0;
    } else if (c == cod_abre) {
      if (!pila.mete(c)) return 0;
    } else if (c == cod_cierra) {
      while (true) {
        if (pila.n == 0) return 0;
        if (pila.cima() == cod_abre) break;
        int32_t o = 0;
        pila.saca(o);
        if (!emite(o)) return 0;
      }
      quita_de_pila(pila, busca_en_pila(pila, cod_abre));
    } else {
      int cl = clase_codigo(c);
      while (pila.n > 0 && clase_codigo(pila.cima()) >= cl) {
        int32_t o = 0;
        pila.saca(o);
        if (!emite(o)) return 0;
      }
      if (!pila.mete(c)) return 0;
    }
  }
  if (i >= cap_codigo) return 0;  // no terminator
  int32_t o = 0;
  while (pila.saca(o))
    if (o != cod_abre && !emite(o)) return 0;
  if (n == 0) return 0;
  postfijo[n] = cod_fin;
  return 1;
}

int valida_postfija(const int32_t* codigos) { return recorre_codigo(codigos, cap_codigo, cap_celdas, max_funciones_doc); }

int valida_codigo(const int32_t* codigos, int long_codigo, int n_celdas, int n_funciones) {
  if (long_codigo < 1 || long_codigo > cap_codigo || n_celdas < 1 || n_funciones < 0) return 0;
  return recorre_codigo(codigos, long_codigo, n_celdas, n_funciones);
}

int valida_funcion(const funcion* f) {
  if (!f || f->registro != reg_funcion) return 0;
  if (f->long_codigo < 1 || static_cast<size_t>(f->long_codigo) > f->codigo.size()) return 0;
  if (f->n_celdas < 1 || static_cast<size_t>(f->n_celdas) > f->celdas.size()) return 0;
  if (f->n_referencias < 0 || static_cast<size_t>(f->n_referencias) > f->referencias.size()) return 0;
  if (f->n_variables < 0 || f->n_variables > f->n_referencias) return 0;
  // The reference cells come before the literals.
  if (f->n_celdas < f->n_referencias + 1) return 0;
  return valida_codigo(f->codigo.data(), f->long_codigo, f->n_celdas, f->n_referencias - f->n_variables);
}

namespace {
// Calls f(value) for every literal of the text in order; -1 when the text
// does not split, else the count.
template <class F> int recorre_literales(const char* texto, F&& f) {
  par_token pares[max_tokens];
  int n_tokens = separa_tokens(texto, pares);
  if (n_tokens < 0) return -1;
  int k = 0;
  for (int t = 0; t < n_tokens; ++t) {
    std::string_view tok(texto + pares[t].inicio, static_cast<size_t>(pares[t].longitud));
    double v;
    if (lee_numero(tok, v)) {
      f(++k, v);
    } else if (tok == "PI") {
      f(++k, pi);
    }
  }
  return k;
}
}  // namespace

int cuenta_constantes(const char* texto) {
  return recorre_literales(texto, [](int, double) {});
}

int llena_constantes(const char* texto, int n_refs, double* celdas, int n_celdas) {
  int k = cuenta_constantes(texto);
  if (k < 0 || !celdas || n_refs < 0) return -1;
  if (k > 0 && n_refs + k >= n_celdas) return -1;
  return recorre_literales(texto, [&](int i, double v) { celdas[n_refs + i] = v; });
}

int llena_constantes(const char* texto, int n_refs, double* celdas) {
  return llena_constantes(texto, n_refs, celdas, cap_celdas);
}
