// Font records: copy, comparison, and their meeting with the live font
// objects (canvas/control fonts and rich-text character formats).
#pragma once

#include <QTextCharFormat>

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
