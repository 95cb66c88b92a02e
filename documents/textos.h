// The text table: every text the program shows has a number and a slot (or a
// control whose caption or hint it sets). Filled with the built-in Spanish
// texts, then overwritten by number from the chosen language file.
#pragma once

#include <cstdint>

#include "kernel/estado.h"

// Stores text n; numbers outside the map are ignored. A text longer than its
// slot is cut to fit.
void pon_texto(TForm1_datos* f, int32_t n, const char* texto);
// Fills the table with the built-in texts, then deriva_textos and aplica_textos.
void textos_por_defecto(TForm1_datos* f);
// Recomputes the short kind names from the class names.
void deriva_textos(TForm1_datos* f);
// Rebuilds rotulo_ejes and rotulo_unidad and has the main window copy the
// texts into its controls (ganchos.aplica_textos).
void aplica_textos(TForm1_datos* f);

enum propiedad_control { prop_caption, prop_hint };

// A text held by a control: its number, the control's object name and which
// property it sets.
struct texto_de_control {
  int numero;
  const char* control;
  propiedad_control propiedad;
};
extern const texto_de_control tabla_textos_control[];
extern const int num_textos_control;
