// libFuzzer target over the expression compiler, the evaluator and the
// dimension analysis, fed as the calculator and the dialogs feed them: typed
// text of any length and any bytes. The first three bytes choose how many
// variables and document functions the text may name and the function form;
// the rest is the text.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/estado.h"
#include "kernel/evaluacion.h"
#include "kernel/expresiones.h"
#include "kernel/memoria.h"
#include "kernel/unidades.h"

namespace {

// The calculator's pipeline; null when the text does not compile.
funcion* compila(std::string texto, int tipo, int forma, const std::vector<elem*>& variables,
                 const std::vector<elem*>& funciones) {
  const std::string original = texto;
  quita_espacios(texto);
  a_mayusculas(texto);
  const int n_p = static_cast<int>(variables.size());
  const int n_f = static_cast<int>(funciones.size());
  const std::string letras(letras_parametro, static_cast<size_t>(n_p));
  int32_t infijo[cap_codigo];
  int32_t postfijo[cap_codigo];
  if (!traduce_expresion(texto.c_str(), letras.c_str(), n_f, infijo, forma)) return nullptr;
  if (!a_postfija(infijo, postfijo) || !valida_postfija(postfijo)) return nullptr;
  const int constantes = cuenta_constantes(texto.c_str());
  if (constantes < 0) return nullptr;
  int long_codigo = 0;
  while (long_codigo < cap_codigo && postfijo[long_codigo] != 0) ++long_codigo;
  if (long_codigo == cap_codigo) return nullptr;
  ++long_codigo;
  const int n_refs = n_p + n_f;
  const int n_celdas = constantes + n_refs + 1;
  funcion* f = nuevo_funcion(n_refs, n_celdas, long_codigo);
  f->tipo = static_cast<tipo_elemento>(tipo);
  f->subtipo = tipo == k_funcion ? forma : con_valor;
  f->expresion = original;
  f->n_variables = n_p;
  f->n_referencias = n_refs;
  f->n_celdas = n_celdas;
  f->long_codigo = long_codigo;
  for (int i = 0; i < long_codigo; ++i) f->codigo[static_cast<size_t>(i)] = postfijo[i];
  for (int i = 0; i < n_p; ++i) f->referencias[static_cast<size_t>(i)] = variables[static_cast<size_t>(i)];
  for (int j = 0; j < n_f; ++j) f->referencias[static_cast<size_t>(n_p + j)] = funciones[static_cast<size_t>(j)];
  if (llena_constantes(texto.c_str(), n_refs, f->celdas.data(), n_celdas) < 0) {
    libera_elemento(f);
    return nullptr;
  }
  return f;
}

struct figura {
  Documento_orva doc;
  std::vector<elem*> variables;
  std::vector<elem*> funciones;
  figura() {
    doc_actual = &doc;
    for (int i = 0; i < 22; ++i) {
      elem* e = nuevo_elem();
      e->tipo = k_calculo;
      e->x = i * 1.5 - 7.0;
      e->subtipo = con_valor;
      e->subtipo3 = i % 3;
      variables.push_back(e);
    }
    // One document function, named by every f1 .. f98 the text may call.
    funcion* g = compila("X*X-2", k_funcion, 1, {}, {});
    for (int j = 0; j < 98; ++j) funciones.push_back(g);
  }
  ~figura() {
    for (elem* e : variables) libera_elemento(e);
    if (!funciones.empty()) libera_elemento(funciones[0]);
    doc_actual = nullptr;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  static figura fig;
  if (n < 3) return 0;
  const int n_p = datos[0] % 23;
  const int n_f = datos[1] % 99;
  const int forma = datos[2] % 5;
  fig.doc.unidad_ang = datos[2] / 5 % 3;
  const std::string texto(reinterpret_cast<const char*>(datos) + 3, n - 3);

  const std::vector<elem*> variables(fig.variables.begin(), fig.variables.begin() + n_p);
  const std::vector<elem*> funciones(fig.funciones.begin(), fig.funciones.begin() + n_f);
  if (funcion* f = compila(texto, forma == 0 ? k_calculo : k_funcion, forma, variables, funciones)) {
    if (!valida_funcion(f)) std::abort();  // the compiler's own output must pass the file check
    if (copia_valores_referencias(f->referencias.data(), n_p, f->celdas.data())) {
      evalua_funcion(f, 0.5);
      unidad_funcion(f, unimed{});
    }
    libera_elemento(f);
  }
  std::string constante = texto;
  double v = 0.0;
  if (evalua_constante(constante, v) && !std::isfinite(v)) std::abort();
  return 0;
}
