// Element records: `elem`, the record of every construction element, and the
// larger records that begin with it. Texts are Windows-1252 byte strings; the
// arrays hold the capacity they were allocated with and the counts stored
// beside them say how much is in use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/reserva.h"
#include "kernel/tipos.h"

namespace plataforma {
class TBitmap;
}

// A point in world units, y upwards.
struct punto {
  double x = 0.0;
  double y = 0.0;
};

// The font record kept with elements and in files.
struct tFont {
  std::string name;
  int32_t color = 0;
  int32_t size = 0;
  int32_t bold = 0;
  int32_t italic = 0;
  int32_t underline = 0;
  int32_t strikeout = 0;

  ORVA_RESERVA_REGISTROS
};

// One run of equal font in a text element.
struct FWordTxt {
  int32_t n = 0;
  tFont fuente;
};

// Sentinels of element data.
constexpr double valor_indefinido = -1111.0;
constexpr int32_t muestra_indefinida = -1111;
constexpr int fuera_de_pantalla = 999999;
constexpr int32_t visible_interno = 100;  // an internal element of a macro
constexpr int32_t con_valor = 100;        // subtipo of a number that has a value
constexpr int32_t sin_valor = -100;       // ... and of one that has none

struct elem {
  tipo_elemento tipo = k_punto_libre;
  elem* padre1 = nullptr;
  elem* padre2 = nullptr;
  elem* padre3 = nullptr;
  int32_t num_padre1 = -1;
  int32_t num_padre2 = -1;
  int32_t num_padre3 = -1;
  int32_t numero = 0;
  double x = 0.0;
  double y = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  int32_t definido = 1;
  int32_t visible = 1;
  int32_t marca = 0;
  int32_t seleccionado = 0;
  int32_t subtipo = 0;
  int32_t subtipo2 = 0;
  int32_t subtipo3 = 0;
  int32_t decimales = 2;
  int32_t color = 0;
  int32_t estilo = 0;
  elem* colorpar = nullptr;
  int32_t num_colorpar = -1;
  int32_t modo_colorpar = 0;
  tFont* fuente = nullptr;
  elem* etiqueta = nullptr;
  elem* sig = nullptr;

  // Which record this object really is; set by the allocators so that freeing
  // never depends on a kind code that a redefinition may have changed.
  registro_elemento registro = reg_elem;

  // Records come from the record pools; a record is freed through its own
  // type (see libera_elemento), which gives the pool its size.
  ORVA_RESERVA_REGISTROS

  elem() = default;
  elem(const elem&) = delete;
  elem& operator=(const elem&) = delete;
  ~elem();
};

struct poligono : elem {
  int32_t n_lados = 0;
  std::vector<elem> lados;  // room for n_lados + 1
  explicit poligono(int n);
};

struct curva : elem {
  int32_t n_muestras = 0;
  int32_t n_calculadas = 0;
  std::vector<punto> muestras;
  std::vector<punto> muestras2;
  std::vector<double> parametros;
  std::vector<int32_t> estados;
  explicit curva(int n);
  // Reallocates the four sample arrays for n samples (contents lost).
  void dimensiona(int n);
};

struct funcion : elem {
  std::string expresion;
  std::vector<int32_t> codigo;
  int32_t n_variables = 0;
  int32_t n_referencias = 0;
  int32_t n_celdas = 0;
  int32_t long_codigo = 0;
  std::vector<double> celdas;
  std::vector<elem*> referencias;
  std::vector<int32_t> num_referencias;
  funcion(int nrefs, int nceldas, int ncodigo);
};

constexpr int filas_tabla = 100;

struct tabla : elem {
  int32_t n_columnas = 0;
  int32_t n_filas = 0;
  std::vector<elem*> columnas;
  std::vector<int32_t> num_columnas;
  std::vector<double> valores;  // column-major, filas_tabla rows per column
  explicit tabla(int n);
};

struct ejes : elem {
  int32_t eje_bajo_cursor = 0;
  int32_t marca_bajo_cursor = 0;
  double valor_marca = 0.0;
  double unidad_x = 40.0;
  double unidad_y = 40.0;
  elem* eje_x = nullptr;
  elem* eje_y = nullptr;
  ejes();
  ~ejes();
};

struct coordenadas : elem {
  elem* coord_x = nullptr;
  elem* coord_y = nullptr;
  coordenadas();
  ~coordenadas();
};

struct ecuacion : elem {
  double posicion = 0.0;
  std::string texto_ecuacion;
  ecuacion() { registro = reg_ecuacion; }
};

struct texto : elem {
  tFont* fuente_base = nullptr;
  std::vector<std::string> lineas;  // count in subtipo
  int32_t n_tramos = 0;
  std::vector<FWordTxt> tramos;
  texto(int nlineas, int ntramos);
  ~texto();
};

struct nombre : elem {
  std::string texto_nombre;
  double dx = 0.0;
  double dy = 0.0;
  double ancla_x = 0.0;
  double ancla_y = 0.0;
  nombre() { registro = reg_nombre; }
};

struct comprop : elem {
  std::string texto_si;
  std::string texto_no;
  comprop() { registro = reg_comprop; }
};

constexpr int muestras_por_conica = 120;

struct conica : elem {
  elem* puntos5[5] = {};
  int32_t num_puntos5[5] = {-1, -1, -1, -1, -1};
  int32_t tipo_conica = 0;
  double coeficientes[6] = {};
  punto muestras_conica[muestras_por_conica] = {};
  conica() { registro = reg_conica; }
};

struct parametro : elem {
  double minimo = 0.0;
  double maximo = 0.0;
  parametro() { registro = reg_parametro; }
};

struct boton : elem {
  std::string rotulo;
  int32_t n_elementos = 0;
  std::vector<elem*> elementos;
  std::vector<int32_t> num_elementos;
  std::vector<int32_t> ocultos;
  explicit boton(int n);
  ~boton();
};

struct imagen : elem {
  plataforma::TBitmap* bitmap = nullptr;
  imagen();
  ~imagen();
};

// The construction template, a field of the construction session (kernel/estado.h).
extern elem*& elem_nuevo;

// Fills the per-tool pick patterns and allocates elem_nuevo.
// Safe to call more than once.
void inicia_tablas_tipo();

// The class of a kind or an element (sin_clase, -1, for a code outside the
// table). sin_clase is no enumerator: switches over classes need no case for it.
constexpr clase_elemento sin_clase = static_cast<clase_elemento>(-1);
constexpr clase_elemento clase_de_tipo(int32_t t) { return tipo_valido(t) ? clase_tipo[t] : sin_clase; }
inline clase_elemento clase_de(const elem* e) { return e ? clase_de_tipo(e->tipo) : sin_clase; }

int es_movible(const elem* e);
int tiene_parametro_libre(const elem* e);
int es_objeto(const elem* e);
// Elements that carry a font of their own.
inline int tiene_texto(const elem* e) {
  const clase_elemento c = clase_de(e);
  return c != sin_clase && tabla_clases[c].texto ? 1 : 0;
}
int es_curva(const elem* e);

// Typed views of an element; the caller has checked the kind.
template <class R> inline R* como(elem* e) { return static_cast<R*>(e); }
template <class R> inline const R* como(const elem* e) { return static_cast<const R*>(e); }
