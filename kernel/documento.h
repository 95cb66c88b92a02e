// The open document record and the process-wide list of open documents.
// Creating, opening, saving and closing documents lives in documents/; the
// kernel and the drawing reach the current document through doc_actual.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/elementos.h"

// One entry of a document's animation list.
struct animacion {
  elem* elemento = nullptr;  // null ends the list
  int32_t en_marcha = 0;
  int32_t sentido = 0;
  int32_t velocidad = 0;
};

// A macro-construction: its private element list and how to apply it.
struct macro {
  elem* lista = nullptr;  // null marks a free slot
  int32_t version = 400;
  int32_t n_iniciales = 0;
  std::vector<uint16_t> clases;  // class of each initial element, pick order
  std::string nombre_macro;
  int16_t n_lineas = 0;
  std::vector<std::string> lineas_macro;
};

// Head and tail of an element list.
struct lista_elem {
  elem* primero = nullptr;
  elem* ultimo = nullptr;
};

constexpr int max_trazas = 100;
constexpr int max_animaciones = 100;
constexpr int max_macros = 100;
constexpr int max_documentos = 99;

struct Documento_orva {
  lista_elem lista_elementos;
  lista_elem lista_deshacer;
  double esquina_arrastre[2] = {0, 0};
  double ventana[4] = {0, 0, 0, 0};  // x left, y top, x right, y bottom
  double esquina_nueva[2] = {0, 0};
  int32_t modificado = 0;
  int32_t modificado_deshacer = 0;
  int32_t hay_deshacer = 0;
  int32_t hay_trazas = 0;
  int32_t num_pegados = 0;
  int32_t color_fondo = 0xFFFFFF;
  int32_t unidad_long = 1;
  int32_t unidad_ang = 1;
  int32_t pixeles_unidad = 40;
  int32_t sistema_coord = 0;
  std::string ruta;  // the bytes of the document's file path (UTF-8 or not); empty when none
  elem* lista_trazas[max_trazas + 1] = {};
  elem* trazas_deshacer[max_trazas + 1] = {};
  animacion animaciones[max_animaciones + 1] = {};
  animacion animaciones_deshacer[max_animaciones + 1] = {};
  macro macros[max_macros + 1];

  // The element list's head and tail.
  elem*& primero() { return lista_elementos.primero; }
  elem*& ultimo() { return lista_elementos.ultimo; }
};

// The open documents: the list, null-terminated, in the order they were
// opened; the current one, null only before the first one exists; the number
// of the last untitled document, -1 in the placeholder state.
struct estado_documentos {
  Documento_orva* documentos[max_documentos + 1] = {};
  Documento_orva* doc_actual = nullptr;
  int num_documento = 0;
  // Unlists every document without freeing any: freeing is the documents
  // layer's (libera_documentos).
  void reinicia();
};
extern estado_documentos documentos_abiertos;
inline auto& documentos = documentos_abiertos.documentos;
inline auto& doc_actual = documentos_abiertos.doc_actual;
inline auto& num_documento = documentos_abiertos.num_documento;

// Makes d the current document until the guard ends, on every exit path.
class guarda_doc_actual {
 public:
  explicit guarda_doc_actual(Documento_orva* d) : antes_(doc_actual) { doc_actual = d; }
  ~guarda_doc_actual() { doc_actual = antes_; }
  guarda_doc_actual(const guarda_doc_actual&) = delete;
  guarda_doc_actual& operator=(const guarda_doc_actual&) = delete;

 private:
  Documento_orva* antes_;
};
