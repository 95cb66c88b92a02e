// Helpers of the expression tests: compile a text the way the calculator
// does, and build calculation and function elements the way the element
// factory does, so the tests run the compiler, the evaluator and the
// dimension analysis over the same records the program keeps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/expresiones.h"
#include "kernel/memoria.h"

namespace prueba {

// The calculator's pipeline: blanks out, upper case, translate, postfix,
// validate. The text is left prepared. 1 when it compiles.
inline int compila(std::string& texto, int n_p, int n_f, int forma, int32_t* postfijo,
                   int32_t* infijo_salida = nullptr) {
  quita_espacios(texto);
  a_mayusculas(texto);
  std::string letras(letras_parametro, static_cast<size_t>(n_p));
  int32_t infijo[cap_codigo];
  if (!traduce_expresion(texto.c_str(), letras.c_str(), n_f, infijo, forma)) return 0;
  if (infijo_salida) std::copy(infijo, infijo + cap_codigo, infijo_salida);
  if (!a_postfija(infijo, postfijo)) return 0;
  return valida_postfija(postfijo);
}

// The code as a vector up to and including its terminator.
inline std::vector<int32_t> hasta_fin(const int32_t* c) {
  std::vector<int32_t> v;
  for (int i = 0; i < cap_codigo; ++i) {
    v.push_back(c[i]);
    if (c[i] == 0) break;
  }
  return v;
}

// A calculation (tipo k_calculo) or function (k_funcion, forma 1..4) element
// over the given variables and document functions; null when the text does
// not compile.
inline funcion* crea_funcion(int32_t tipo, const char* texto_original, int forma,
                             const std::vector<elem*>& variables, const std::vector<elem*>& funciones) {
  std::string texto = texto_original;
  int32_t postfijo[cap_codigo];
  const int n_p = static_cast<int>(variables.size());
  const int n_f = static_cast<int>(funciones.size());
  if (!compila(texto, n_p, n_f, forma, postfijo)) return nullptr;
  const int n_refs = n_p + n_f;
  const int n_celdas = cuenta_constantes(texto.c_str()) + n_refs + 1;
  const int long_codigo = static_cast<int>(hasta_fin(postfijo).size());
  funcion* f = nuevo_funcion(n_refs, n_celdas, long_codigo);
  f->tipo = static_cast<tipo_elemento>(tipo);
  f->subtipo = tipo == k_funcion ? forma : con_valor;
  f->expresion = texto_original;
  f->n_variables = n_p;
  f->n_referencias = n_refs;
  f->n_celdas = n_celdas;
  f->long_codigo = long_codigo;
  std::copy(postfijo, postfijo + long_codigo, f->codigo.begin());
  for (int i = 0; i < n_p; ++i) f->referencias[static_cast<size_t>(i)] = variables[static_cast<size_t>(i)];
  for (int j = 0; j < n_f; ++j) f->referencias[static_cast<size_t>(n_p + j)] = funciones[static_cast<size_t>(j)];
  EXPECT_GE(llena_constantes(texto.c_str(), n_refs, f->celdas.data(), n_celdas), 0);
  return f;
}

// A number element of the given kind with a value and a dimension.
inline elem* crea_numero(int32_t tipo, double valor, int dimension) {
  elem* e = nuevo_elem();
  e->tipo = static_cast<tipo_elemento>(tipo);
  e->x = valor;
  e->subtipo = con_valor;
  e->subtipo3 = dimension;
  return e;
}

// Makes a document current for the test and restores the previous one.
class con_documento {
 public:
  con_documento() : anterior_(doc_actual) { doc_actual = &doc; }
  ~con_documento() { doc_actual = anterior_; }
  Documento_orva doc;

 private:
  Documento_orva* anterior_;
};

}  // namespace prueba
