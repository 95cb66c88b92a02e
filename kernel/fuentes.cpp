/*
 * Moves font attributes between the plain tFont record, the live TFont object and Qt character
 * formats. The record keeps its styles as numbers, where non-zero means on, and the live font
 * keeps them as booleans. A character format is read by way of a TFont, so both readers end in
 * lee_tFont.
 */
#include "kernel/fuentes.h"

#include <QBrush>

#include "platform/colores.h"
#include "platform/cp1252.h"

void copia_tFont(tFont& dst, const tFont& src) { dst = src; }

int igual_tFont(const tFont& a, const tFont& b) {
  return a.name == b.name && a.color == b.color && a.size == b.size && a.bold == b.bold &&
                 a.italic == b.italic && a.underline == b.underline && a.strikeout == b.strikeout
             ? 1
             : 0;
}

void aplica_tFont(plataforma::TFont& f, const tFont& r) {
  f.pon_nombre(r.name);
  f.Color = r.color;
  f.Size = r.size;
  f.Bold = r.bold != 0;
  f.Italic = r.italic != 0;
  f.Underline = r.underline != 0;
  f.StrikeOut = r.strikeout != 0;
}

void lee_tFont(tFont& r, const plataforma::TFont& f) {
  r.name = f.Name;
  r.color = f.Color;
  r.size = f.Size;
  r.bold = f.Bold ? 1 : 0;
  r.italic = f.Italic ? 1 : 0;
  r.underline = f.Underline ? 1 : 0;
  r.strikeout = f.StrikeOut ? 1 : 0;
}

void aplica_tFont_atributos(QTextCharFormat& a, const tFont& r) {
  // An empty name leaves the family already in the format; a long one is cut to max_nombre_fuente.
  if (!r.name.empty())
    a.setFontFamilies({plataforma::a_qstring(r.name.substr(0, plataforma::max_nombre_fuente))});
  a.setForeground(QBrush(plataforma::a_qcolor(r.color)));
  a.setFontPointSize(r.size > 0 ? r.size : 1);
  a.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
  a.setFontItalic(r.italic != 0);
  a.setFontUnderline(r.underline != 0);
  a.setFontStrikeOut(r.strikeout != 0);
}

void lee_tFont_atributos(tFont& r, const QTextCharFormat& a) { lee_tFont(r, plataforma::de_formato(a)); }

void copia_fuente_vcl(plataforma::TFont& dst, const plataforma::TFont& src) { dst.Assign(src); }

// With runs of 3 and 4 characters, p = 2 gives 0 and p = 3 gives 1. No runs give -1, so check
// before indexing.
int indice_palabra(const FWordTxt* tramos, int n, int p) {
  long suma = 0;
  for (int i = 0; i < n; ++i) {
    suma += tramos[i].n;
    if (suma > p) return i;
  }
  return n - 1;
}
