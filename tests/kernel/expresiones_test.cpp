// The expression compiler: tokens, the translation to infix codes, the
// postfix conversion with its precedence and associativity, the validation of
// postfix code (the compiler's and code read from files), the literal cells,
// and the capacities that hostile input must not overrun.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ayuda_expresiones.h"
#include "kernel/expresiones.h"

using prueba::compila;
using prueba::hasta_fin;
using V = std::vector<int32_t>;

// A text of 99 characters is the longest that is split; an empty text, one of 100 characters and
// one with the byte E9 all give -1 instead of a token count.
TEST(Tokens, SeparaPorDelimitadoresYRechazaTextosImposibles) {
  par_token p[max_tokens];
  const char* t = "SIN(X)^2-F12";
  ASSERT_EQ(separa_tokens(t, p), 8);
  std::vector<std::string> tokens;
  // A token is an offset and a length into t, not a string of its own: "SIN" is 0 and 3, "F12" is
  // 9 and 3.
  for (int i = 0; i < 8; ++i) tokens.emplace_back(t + p[i].inicio, static_cast<size_t>(p[i].longitud));
  EXPECT_EQ(tokens, (std::vector<std::string>{"SIN", "(", "X", ")", "^", "2", "-", "F12"}));
  EXPECT_EQ(separa_tokens("", p), -1);
  EXPECT_EQ(separa_tokens(std::string(99, '1').c_str(), p), 1);
  EXPECT_EQ(separa_tokens(std::string(100, '1').c_str(), p), -1);
  EXPECT_EQ(separa_tokens(std::string(99, '+').c_str(), p), 99);
  EXPECT_EQ(separa_tokens("2*\xE9", p), -1);
}

// Operators have their character code, document functions 1000 plus their number, and form
// variables -1001 to -1004. Zero means that the token has no code of its own, as with numbers, PI,
// a lone letter or lower case. F0 does get 1000 here, and is refused later by the compiler and by
// valida_postfija.
TEST(Tokens, CodigosNumerosYFunciones) {
  struct {
    const char* token;
    int32_t codigo;
  } casos[] = {
      {"+", 43},    {"-", 45},       {"*", 42},        {"/", 47},       {"^", 94},       {"(", 40},
      {")", 41},    {"SIN", 115},    {"COS", 99},      {"TAN", 116},    {"ASIN", 83},    {"ACOS", 67},
      {"ATAN", 84}, {"LN", 108},     {"LOG", 76},      {"ABS", 97},     {"SQR", 113},    {"INT", 105},
      {"SGN", 500}, {"CEIL", 501},   {"FLOOR", 502},   {"ROUND", 503},  {"EXP", 504},    {"SINH", 505},
      {"COSH", 506}, {"TANH", 507},  {"SEC", 508},     {"COSEC", 509},  {"COTG", 510},   {"F1", 1001},
      {"F99", 1099}, {"F0", 1000},   {"F01", 0},       {"F", 0},        {"X", -1001},    {"Y", -1002},
      {"W", -1003}, {"R", -1004},    {"PI", 0},        {"2", 0},        {"sin", 0},      {"SINX", 0},
  };
  for (auto& c : casos) EXPECT_EQ(codigo_token(c.token), c.codigo) << c.token;
  // 110 is the unary minus. The token "-" reads as 45 in either role, and 110 appears only in
  // translated code, where the position of the sign is known.
  EXPECT_EQ(clase_codigo(110), 4);
  EXPECT_EQ(clase_codigo(41), 99);
  EXPECT_EQ(clase_codigo(1005), 5);
  EXPECT_EQ(clase_codigo(-3), 0);

  // Comma and point both work as the decimal separator, at most once, and digits may be absent on
  // either side, so "." reads as 0. Exponents and trailing letters make the whole token fail.
  struct {
    const char* token;
    int ok;
    double valor;
  } numeros[] = {{"2,5", 1, 2.5}, {"2.5", 1, 2.5}, {"1.", 1, 1.0}, {".", 1, 0.0}, {",5", 1, 0.5},
                 {"007", 1, 7.0}, {"1,2,3", 0, 0}, {"1.2.3", 0, 0}, {"1E5", 0, 0}, {"PI2", 0, 0}};
  for (auto& n : numeros) {
    double v = -99;
    EXPECT_EQ(lee_numero(n.token, v), n.ok) << n.token;
    if (n.ok) {
      EXPECT_DOUBLE_EQ(v, n.valor) << n.token;
    }
  }
}

// Compiled code of typical expressions, exactly as documents store it: this
// pins the code values, the literal numbering and the operator order.
TEST(Compilador, CodigoPostfijoExacto) {
  // A code of -k reads cell k. Cells are numbered with the n_p variables first, then the n_f
  // functions, then the literals in text order, so the 3 in "f1(x)+f2(3)" is cell 0 + 2 + 1 = 3.
  // Operands keep their text order and operators wait for their right operand: "2+3*4^5" gives
  // cells 1 to 4, then the power, the product and the sum.
  struct {
    const char* texto;
    int n_p, n_f, forma;
    V codigo;
  } casos[] = {
      {"2^3^2", 0, 0, 0, {-1, -2, 94, -3, 94, 0}},  // left-associative power
      {"-2^2", 0, 0, 0, {-1, -2, 94, 110, 0}},      // the minus takes the power
      {"2*-3", 0, 0, 0, {-1, -2, 110, 42, 0}},
      {"2-3", 0, 0, 0, {-1, -2, 45, 0}},
      {"(2)-3", 0, 0, 0, {-1, -2, 45, 0}},
      {"2-3-4", 0, 0, 0, {-1, -2, 45, -3, 45, 0}},
      {"8/4*2", 0, 0, 0, {-1, -2, 47, -3, 42, 0}},
      {"2+3*4^5", 0, 0, 0, {-1, -2, -3, -4, 94, 42, 43, 0}},
      {"-SIN(X)*2", 0, 0, 1, {-1001, 115, 110, -1, 42, 0}},
      {"SIN(X)^2", 0, 0, 1, {-1001, 115, -1, 94, 0}},
      {"-(X)^2", 0, 0, 1, {-1001, 110, -1, 94, 0}},  // a minus before "(" takes that group only
      {"-X^2", 0, 0, 1, {-1001, -1, 94, 110, 0}},
      {"(2*-X)^2", 0, 0, 1, {-1, -1001, 110, 42, -2, 94, 0}},
      {"sin(x)", 0, 0, 1, {-1001, 115, 0}},
      {"Y/2", 0, 0, 2, {-1002, -1, 47, 0}},
      {"W", 0, 0, 3, {-1003, 0}},
      {"R*PI", 0, 0, 4, {-1004, -1, 42, 0}},
      {"a+c*2", 3, 0, 0, {-1, -3, -4, 42, 43, 0}},  // literals after the 3 variables
      {"f1(x)+f2(3)", 0, 2, 1, {-1001, 1001, -3, 1002, 43, 0}},
      {"F", 6, 0, 0, {-6, 0}},  // "F" alone is the sixth letter
      {"(2+3", 0, 0, 0, {-1, -2, 43, 0}},
      {"2+3)", 0, 0, 0, {-1, -2, 43, 0}},
      {"2 , 5 * 2", 0, 0, 0, {-1, -2, 42, 0}},
  };
  for (auto& c : casos) {
    std::string t = c.texto;
    int32_t post[cap_codigo];
    ASSERT_EQ(compila(t, c.n_p, c.n_f, c.forma, post), 1) << c.texto;
    EXPECT_EQ(hasta_fin(post), c.codigo) << c.texto;
  }
}

// The translation puts parentheses after a unary minus to mark what it takes. In "-X^2*3" the
// closing one comes after the power and before the product, so the code means (-(X^2))*3. Each
// minus therefore costs three codes, and nested ones close together at the end.
TEST(Compilador, ParentesisDelMenosUnarioEnElInfijo) {
  std::string t = "-X^2*3";
  int32_t post[cap_codigo], inf[cap_codigo];
  ASSERT_EQ(compila(t, 0, 0, 1, post, inf), 1);
  EXPECT_EQ(hasta_fin(inf), (V{110, 40, -1001, 94, -1, 41, 42, -2, 0}));
  t = "--2";
  ASSERT_EQ(compila(t, 0, 0, 0, post, inf), 1);
  EXPECT_EQ(hasta_fin(inf), (V{110, 40, 110, 40, -1, 41, 41, 0}));
}

// The first row uses a variable of another form, and later ones name letters or functions past n_p
// and n_f: with three variables, D is one letter too far. Removing spaces turns "SIN X" into the
// unknown token SINX. An unclosed parenthesis is tolerated elsewhere, but "2)*(3" closes one
// before it opens.
TEST(Compilador, ExpresionesInvalidas) {
  struct {
    const char* texto;
    int n_p, n_f, forma;
  } casos[] = {
      {"X", 0, 0, 0},     {"Y", 0, 0, 1},      {"X", 0, 0, 2},      {"R", 0, 0, 3},     {"W", 0, 0, 4},
      {"1,2,3", 0, 0, 0}, {"1E5", 0, 0, 0},    {"PI2", 0, 0, 0},    {"2X", 0, 0, 1},    {"SIN X", 0, 0, 1},
      {"D", 3, 0, 0},     {"A", 0, 0, 0},      {"F", 5, 0, 0},      {"F0(1)", 0, 1, 0}, {"F01(1)", 0, 1, 0},
      {"F2(1)", 0, 1, 0}, {"F1-2", 0, 1, 0},   {"", 0, 0, 0},       {"   ", 0, 0, 0},   {"2)*(3", 0, 0, 0},
      {"(2)(3)", 0, 0, 0}, {"SIN", 0, 0, 0},   {"2+", 0, 0, 0},     {"*2", 0, 0, 0},    {"()", 0, 0, 0},
      {"\xE1+1", 0, 0, 0}, {"2#3", 0, 0, 0},   {"SIN-X", 0, 0, 1},
  };
  for (auto& c : casos) {
    std::string t = c.texto;
    int32_t post[cap_codigo];
    EXPECT_EQ(compila(t, c.n_p, c.n_f, c.forma, post), 0) << '"' << c.texto << '"';
  }
  // One number needs a single code and its terminator, so what refuses 100 digits is the limit on
  // text length, not the code arrays.
  std::string cien(100, '1');
  int32_t post[cap_codigo];
  EXPECT_EQ(compila(cien, 0, 0, 0, post), 0);
  std::string noventa_y_nueve(99, '1');
  EXPECT_EQ(compila(noventa_y_nueve, 0, 0, 0, post), 1);
}

// Texts that would overrun the 100-entry code arrays or the operator stack
// are invalid; the arrays are guarded by sentinels to catch a write past
// their end (ASan catches the rest).
TEST(Compilador, EntradaHostilNoSaleDeSusArrays) {
  // Missing closing parentheses are added and count towards the 100 entries: 50 open ones need 50
  // + 1 + 50 codes and a terminator, 102 in all. With three codes for each minus, 32 signs need 96
  // + 1 + 1 = 98 entries and 33 need 101.
  struct {
    std::string texto;
    int valido;
  } casos[] = {
      {std::string(10000, '1'), 0},
      {std::string(10000, '('), 0},
      {std::string(98, '-') + "1", 0},
      {std::string(98, '(') + "1", 0},
      {std::string(49, '(') + "1", 1},  // 49 + 1 + 49 codes and the terminator: exactly full
      {std::string(50, '(') + "1", 0},
      {std::string(32, '-') + "1", 1},  // 32 minus signs, 64 parentheses, one literal
      {std::string(33, '-') + "1", 0},
      {std::string(49, '-') + "-", 0},
      {"1" + std::string(98, ')'), 0},
  };
  for (auto& c : casos) {
    // Members of a struct lie in declaration order, and these all hold int32_t, so the first entry
    // written past either array lands on its sentinel.
    struct {
      int32_t inf[cap_codigo];
      int32_t centinela1 = 0x5A5A5A5A;
      int32_t post[cap_codigo];
      int32_t centinela2 = 0x5A5A5A5A;
    } a;
    std::string t = c.texto;
    // Spaces and case are dealt with before translating, because tokens are recognised in upper
    // case only.
    quita_espacios(t);
    a_mayusculas(t);
    // Each stage reads the array that the one before it filled. The && stops at the first refusal,
    // so a later stage never reads an unfinished array.
    int ok = traduce_expresion(t.c_str(), "", 0, a.inf, 0) && a_postfija(a.inf, a.post) && valida_postfija(a.post);
    EXPECT_EQ(ok, c.valido) << c.texto.substr(0, 60);
    EXPECT_EQ(a.centinela1, 0x5A5A5A5A);
    EXPECT_EQ(a.centinela2, 0x5A5A5A5A);
  }
}

// Variables, functions and literals share the calculator's 100 cells.
TEST(Compilador, CeldasDelCalculadorAcotadas) {
  // Cell 0 holds the result, which leaves cells 1 to 99. With 22 + 76 = 98 taken, the first
  // literal gets cell 99 and a second would need cell 100. The last case declares 120 variables
  // and functions and still compiles, since its code reads no cell beyond the limit.
  int32_t post[cap_codigo];
  // 22 variables and 76 functions leave room for one literal (cell 99).
  std::string uno = "A+1";
  EXPECT_EQ(compila(uno, 22, 76, 0, post), 1);
  EXPECT_EQ(hasta_fin(post), (V{-1, -99, 43, 0}));
  std::string dos = "A+1+2";
  EXPECT_EQ(compila(dos, 22, 76, 0, post), 0);
  std::string sin_literales = "A+F98(A)";
  EXPECT_EQ(compila(sin_literales, 22, 98, 0, post), 1);

  // The extra entry catches a write one past the capacity. Literals start at the cell after the
  // given count: after 98 the second literal has no cell and the call returns -1, after 97 the two
  // fill cells 98 and 99.
  double celdas[cap_celdas + 1];
  celdas[cap_celdas] = 12345.0;
  EXPECT_EQ(llena_constantes("1+2", 98, celdas), -1);
  EXPECT_EQ(celdas[cap_celdas], 12345.0);
  EXPECT_EQ(llena_constantes("1+2", 97, celdas), 2);
  EXPECT_EQ(celdas[98], 1.0);
  EXPECT_EQ(celdas[99], 2.0);
}

// PI counts as a literal and a letter does not, so the text has three: 2,5, PI and 3. An empty
// text gives -1, which tells it apart from a valid text without literals.
TEST(Compilador, LiteralesEnOrdenDeTexto) {
  EXPECT_EQ(cuenta_constantes("2,5*PI-A+3"), 3);
  EXPECT_EQ(cuenta_constantes("A"), 0);
  EXPECT_EQ(cuenta_constantes(""), -1);
  // The -7 marks cells that must stay as they were. With two reference cells the literals go to
  // cells 3 to 5, the last of the six; with three they would need cell 6.
  double c[6] = {-7, -7, -7, -7, -7, -7};
  EXPECT_EQ(llena_constantes("2,5*PI-A+3", 2, c, 6), 3);
  EXPECT_EQ(c[2], -7.0);  // reference cells untouched
  EXPECT_EQ(c[3], 2.5);
  EXPECT_EQ(c[4], 3.141592653589793);
  EXPECT_EQ(c[5], 3.0);
  EXPECT_EQ(llena_constantes("2,5*PI-A+3", 3, c, 6), -1);  // one cell short
}

TEST(Pilas, OperacionesYLimites) {
  pila_int p;
  // Values repeat every seven entries, so 6 is found at 6, 13 and so on up to 97. The search must
  // return the topmost one, 97.
  for (int i = 0; i < cap_pila; ++i) ASSERT_TRUE(p.mete(i % 7));
  EXPECT_FALSE(p.mete(1));
  EXPECT_EQ(busca_en_pila(p, 6), 97);
  EXPECT_EQ(busca_en_pila(p, 9), -1);
  // Removing an entry moves those above it down: index 98 held 98 % 7 = 0, which is now at 97. An
  // index of -1, the answer of a failed search, removes nothing.
  quita_de_pila(p, 97);
  EXPECT_EQ(p.n, 99);
  EXPECT_EQ(p.items[97], 0);
  quita_de_pila(p, -1);
  EXPECT_EQ(p.n, 99);
  int32_t v;
  while (p.saca(v)) {
  }
  EXPECT_EQ(p.n, 0);
  EXPECT_FALSE(p.saca(v));

  int32_t c[cap_codigo] = {1, 2, 3};
  EXPECT_EQ(inserta_codigo(9, 1, 3, c), 1);
  EXPECT_EQ((V{c[0], c[1], c[2], c[3]}), (V{1, 9, 2, 3}));
  EXPECT_EQ(inserta_codigo(9, 0, cap_codigo - 1, c), 0);
  // The result is the index of the matching parenthesis, counting nested pairs. The one at index 5
  // is never closed, so the call gives the length, 6.
  int32_t g[] = {40, 40, -1, 41, 41, 40};
  EXPECT_EQ(cierra_parentesis(0, 6, g), 4);
  EXPECT_EQ(cierra_parentesis(1, 6, g), 3);
  EXPECT_EQ(cierra_parentesis(5, 6, g), 6);
}

// Valid code ends with exactly one value: an operand adds one, a binary operator turns two into
// one, and a function or unary minus replaces the top one. For {-1, -2, 43} the depth goes 1, 2,
// 1. INT32_MIN is tried because its negation does not fit in int32_t, so it cannot simply be
// negated into a cell number.
TEST(Validacion, PostfijaBienFormada) {
  struct {
    V codigo;
    int valida;
  } casos[] = {
      {{-1, 0}, 1},
      {{-1, -2, 43, 0}, 1},
      {{-1, 115, 110, 0}, 1},
      {{-1001, 1003, 0}, 1},
      {{-1, -2, 0}, 0},   // two values left
      {{43, 0}, 0},       // an operator without operands
      {{-1, 43, 0}, 0},
      {{115, 0}, 0},
      {{0}, 0},           // nothing
      {{-1, 40, 0}, 0},   // a parenthesis is no postfix code
      {{-1, 1000, 0}, 0},
      {{-1, 777, 0}, 0},  // an unknown code
      {{-100, 0}, 0},     // beyond the calculator's cells
      {{-99, 0}, 1},
      {{INT32_MIN, 0}, 0},
      {{-1005, 0}, 0},
  };
  for (auto& c : casos) {
    V v = c.codigo;
    // The function receives no length, so the vector must have all cap_codigo entries.
    v.resize(cap_codigo, 0);
    EXPECT_EQ(valida_postfija(v.data()), c.valida) << ::testing::PrintToString(c.codigo);
  }
  // Without a terminator the check has to stop at the capacity by itself.
  V sin_fin(cap_codigo, -1);
  EXPECT_EQ(valida_postfija(sin_fin.data()), 0);
}

// Code read from a file must fit the element it comes with.
TEST(Validacion, CodigoDeFichero) {
  // Besides being well formed, the code must end within long_codigo, itself at most 100, and name
  // only cells below n_celdas and functions up to n_funciones. A form variable such as -1001 needs
  // no reference cell, so one cell is enough for it.
  struct {
    V codigo;
    int long_codigo, n_celdas, n_funciones;
    int valida;
  } casos[] = {
      {{-1, -2, 43, 0}, 4, 3, 0, 1},
      {{-1, -3, 43, 0}, 4, 3, 0, 0},  // cell 3 of 3
      {{-1, -2, 43, 0}, 3, 3, 0, 0},  // terminator beyond long_codigo
      {{-1, 1002, 0}, 3, 2, 1, 0},    // function 2 of 1
      {{-1, 1001, 0}, 3, 2, 1, 1},
      {{-1001, 0}, 2, 1, 0, 1},
      {{-1, 0}, 2, 0, 0, 0},
      {{-1, 0}, 101, 2, 0, 0},
  };
  for (auto& c : casos) {
    V v = c.codigo;
    // The filler is -1 because zeros would add terminators, and the vector is never shorter than
    // the length passed.
    v.resize(static_cast<size_t>(std::max<int>(c.long_codigo, static_cast<int>(v.size()))), -1);
    EXPECT_EQ(valida_codigo(v.data(), c.long_codigo, c.n_celdas, c.n_funciones), c.valida)
        << ::testing::PrintToString(c.codigo) << " long " << c.long_codigo;
  }
}

// "A*2+1" has four cells (result, A, 2 and 1) and six codes with the terminator. Each wrong count
// is put right before the next is tried, so that one mismatch alone causes each refusal.
TEST(Validacion, ElementoConArraysQueNoCuadran) {
  funcion* f = prueba::crea_funcion(k_calculo, "A*2+1", 0, {nullptr}, {});
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(valida_funcion(f), 1);
  f->n_celdas = 5;  // more than the array holds
  EXPECT_EQ(valida_funcion(f), 0);
  f->n_celdas = 4;
  f->long_codigo = 9;
  EXPECT_EQ(valida_funcion(f), 0);
  f->long_codigo = 6;
  f->n_variables = 2;  // more variables than references
  EXPECT_EQ(valida_funcion(f), 0);
  f->n_variables = 1;
  f->codigo[1] = -4;  // cell 4 of 4
  EXPECT_EQ(valida_funcion(f), 0);
  f->codigo[1] = -3;
  EXPECT_EQ(valida_funcion(f), 1);
  f->n_celdas = 1;  // no room for the reference cell
  EXPECT_EQ(valida_funcion(f), 0);
  libera_elemento(f);
  EXPECT_EQ(valida_funcion(nullptr), 0);
}

// Only the space character is removed and only the letters a to z change: the tab and the byte E9
// come through both calls. The char array is edited in place, so the second call starts from the
// stripped text.
TEST(Texto, EspaciosYMayusculas) {
  char t[] = " a b\tc\xE9 ";
  EXPECT_STREQ(quita_espacios(t), "ab\tc\xE9");
  EXPECT_STREQ(a_mayusculas(t), "AB\tC\xE9");
  std::string s = "sin (x) ";
  EXPECT_EQ(a_mayusculas(quita_espacios(s)), "SIN(X)");
}
