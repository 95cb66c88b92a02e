// The expression compiler: a typed expression becomes a 0-terminated array of
// 32-bit postfix codes over an array of double cells. Operators and functions
// have fixed positive codes; an operand is a negative index into the cells.
// The codes and the cell layout are stored in document files, so none of the
// values below may ever change.
//
// Cells: [0] result, [1 .. n_p + n_f] one per referenced element (the
// variables, then the document functions), then one per literal in text
// order. A caller runs quita_espacios, a_mayusculas, traduce_expresion,
// a_postfija and valida_postfija, then fills the cells with llena_constantes.
// Every step returns 1 (or a count) for success and 0 (or -1) for an invalid
// expression; none shows a message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/pilas.h"
#include "kernel/validacion.h"

struct funcion;

// Operator and function codes.
enum codigo_expresion : int32_t {
  cod_fin = 0,
  cod_suma = 43,
  cod_resta = 45,
  cod_producto = 42,
  cod_division = 47,
  cod_potencia = 94,
  cod_menos = 110,  // unary minus
  cod_abre = 40,
  cod_cierra = 41,
  cod_sin = 115,
  cod_cos = 99,
  cod_tan = 116,
  cod_asin = 83,
  cod_acos = 67,
  cod_atan = 84,
  cod_ln = 108,
  cod_log = 76,
  cod_abs = 97,
  cod_sqr = 113,
  cod_int = 105,
  cod_sgn = 500,
  cod_ceil = 501,
  cod_floor = 502,
  cod_round = 503,
  cod_exp = 504,
  cod_sinh = 505,
  cod_cosh = 506,
  cod_tanh = 507,
  cod_sec = 508,
  cod_cosec = 509,
  cod_cotg = 510,
  cod_funcion_doc = 1000,  // + n: document function n
  cod_var_x = -1001,
  cod_var_y = -1002,
  cod_var_w = -1003,
  cod_var_r = -1004,
};

struct fila_token {
  int32_t codigo;
  const char* texto;
  int32_t clase;  // precedence class of the postfix conversion
};
// The fixed tokens, ended by a row with code 0.
extern const fila_token tabla_tokens[];

// The letters that name the calculator's variables (no R, W, X or Y: they
// name the variable of a function).
inline constexpr char letras_parametro[] = "ABCDEFGHIJKLMNOPQSTUVZ";

constexpr int max_texto_expr = 99;  // characters once the blanks are gone
constexpr int max_tokens = 99;
constexpr int cap_celdas = 100;     // the calculator's and the dialogs' cells
constexpr int max_funciones_doc = 99;
// cap_codigo (estado.h) is the capacity of a code array, terminator included.

struct par_token {
  int32_t inicio = 0;
  int32_t longitud = 0;
};

char* quita_espacios(char* texto);
std::string& quita_espacios(std::string& texto);
char* a_mayusculas(char* texto);
std::string& a_mayusculas(std::string& texto);

// One (start, length) pair per token into `pares` (room for max_tokens);
// the number of tokens, or -1 for an empty text, one of 100 or more
// characters or one holding a byte at or above 0x80.
int separa_tokens(const char* texto, par_token* pares);

int32_t codigo_token(std::string_view token);
// n for "F" followed by the canonical decimal integer n, else -1.
int numero_funcion(std::string_view token);
// 1 and the value when the token is digits with at most one "," or ".".
int lee_numero(std::string_view token, double& valor);
int clase_codigo(int32_t codigo);

// Prepared text (no blanks, upper case) -> infix codes in `codigos` (room for
// cap_codigo entries). `letras` names the parameter variables (n_p is its
// length), n_f document functions may be called, `forma` is the function
// form (0 calculation, 1 X, 2 Y, 3 W, 4 R). Returns 1, or 0 when invalid,
// including when the codes or the cells would not fit their arrays.
int traduce_expresion(const char* texto, const char* letras, int n_f, int32_t* codigos, int forma);

// Shifts codigos[indice .. n-1] up by one and stores the code at indice;
// 0 (and nothing changed) when the array, terminator kept apart, is full.
int inserta_codigo(int32_t codigo, int indice, int n, int32_t* codigos);
// Index of the ")" matching the "(" at indice, searching below n; n when none.
int cierra_parentesis(int indice, int n, const int32_t* codigos);

// Infix -> postfix (room for cap_codigo entries each); 1, or 0 on a ")"
// without "(", an empty result or a code that would not fit.
int a_postfija(const int32_t* infijo, int32_t* postfijo);

int busca_en_pila(const pila_int& p, int32_t valor);
void quita_de_pila(pila_int& p, int indice);

// 1 when the postfix code is well formed: every operator has its operands,
// one value is left, the stack never needs more than its 100 items and the
// terminator comes within cap_codigo entries.
int valida_postfija(const int32_t* codigos);

// The stricter check for code that comes from outside (document and macro
// files): valida_postfija, plus every code known, every operand cell below
// n_celdas, every document function n within 1 .. n_funciones, and the
// terminator within the first long_codigo entries.
int valida_codigo(const int32_t* codigos, int long_codigo, int n_celdas, int n_funciones);
// valida_codigo over a calculation or function element, after checking that
// its counts agree with its arrays.
int valida_funcion(const funcion* f);

// Number of literals (numbers and "PI"), or -1 when the text does not split.
int cuenta_constantes(const char* texto);
// Stores literal k (from 1, text order) into celdas[n_refs + k]; the count
// stored, or -1 when the text does not split or a literal would land at or
// beyond n_celdas (nothing is written then).
int llena_constantes(const char* texto, int n_refs, double* celdas, int n_celdas);
// The same into the calculator's cap_celdas cells.
int llena_constantes(const char* texto, int n_refs, double* celdas);
