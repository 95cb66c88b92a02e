// Font records: copy, comparison, and their meeting with the live font
// objects (canvas/control fonts and rich-text character formats).
#pragma once

#include <QTextCharFormat>

#include <algorithm>

#include "kernel/elementos.h"
#include "platform/fuente.h"

void copia_tFont(tFont& dst, const tFont& src);
int igual_tFont(const tFont& a, const tFont& b);
void aplica_tFont(plataforma::TFont& f, const tFont& r);
void lee_tFont(tFont& r, const plataforma::TFont& f);
void aplica_tFont_atributos(QTextCharFormat& a, const tFont& r);
void lee_tFont_atributos(tFont& r, const QTextCharFormat& a);
void copia_fuente_vcl(plataforma::TFont& dst, const plataforma::TFont& src);
// The index of the run holding character position p; n - 1 past the end.
int indice_palabra(const FWordTxt* tramos, int n, int p);

// The text record of a text element; null for any other element.
inline texto* como_texto(elem* e) {
  return e && e->tipo == k_texto && e->registro == reg_texto ? como<texto>(e) : nullptr;
}
// How many runs of a text hold a font: its count, within the runs it has.
inline int num_tramos(const texto* t) {
  const int n = t->n_tramos;
  return n < 0 ? 0 : std::min(n, static_cast<int>(t->tramos.size()));
}
