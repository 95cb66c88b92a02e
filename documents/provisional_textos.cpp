// Placeholder of the text table until the built-in texts land: no text is
// stored, and the controls are only asked to refresh from the (empty) slots.
#include "documents/textos.h"

void pon_texto(TForm1_datos*, int32_t, const char*) {}

void textos_por_defecto(TForm1_datos* f) {
  deriva_textos(f);
  aplica_textos(f);
}

void deriva_textos(TForm1_datos*) {}

void aplica_textos(TForm1_datos*) {
  if (ganchos.aplica_textos) ganchos.aplica_textos();
}

// One unused row: the table is empty (num_textos_control is 0).
const texto_de_control tabla_textos_control[] = {{0, "", prop_caption}};
const int num_textos_control = 0;
