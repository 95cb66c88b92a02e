// The built-in Spanish texts of the text table, by slot and number. The
// sources hold them in UTF-8; textos_por_defecto turns them into the
// Windows-1252 bytes the slots keep.
#pragma once

#include <array>

#include "kernel/modos.h"
#include "kernel/tipos.h"

// A text and the number a language file gives it (-1: none); a null text
// means the slot has no built-in text.
struct texto_numerado {
  int numero;
  const char* texto;
};

constexpr int num_nombres_clase = 39;

extern const texto_numerado mensajes_integrados[];
extern const int num_mensajes_integrados;
extern const std::array<texto_numerado, num_modos> textos_modo_integrados;
extern const texto_numerado nombres_clase_integrados[num_nombres_clase];
extern const texto_numerado nombre_unidad_integrado;
extern const char* const descripciones_tipo_integradas[num_tipos];

// A control's built-in text; de_disposicion: the window layout's own text,
// which textos_por_defecto leaves in the control.
struct texto_control_integrado {
  int numero;
  const char* texto;
  bool de_disposicion;
};
extern const texto_control_integrado textos_control_integrados[];
extern const int num_textos_control_integrados;
