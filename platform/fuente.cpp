/*
 * Translates the font object into Qt's font and character-format types and back, converting the
 * name's encoding and the colour's layout; system colours resolve on the way out, so 0x80000008
 * comes back as plain 0.
 */
#include "platform/fuente.h"

#include <QBrush>

#include "platform/colores.h"
#include "platform/cp1252.h"

namespace plataforma {

void TFont::pon_nombre(const std::string& nombre) {
  if (nombre.empty()) return;
  Name = nombre.substr(0, max_nombre_fuente);
}

QFont a_qfont(const TFont& f) {
  QFont q(a_qstring(f.Name));
  // Qt refuses point sizes of zero or less, so such a size becomes 1.
  q.setPointSize(f.Size > 0 ? f.Size : 1);
  q.setBold(f.Bold);
  q.setItalic(f.Italic);
  q.setUnderline(f.Underline);
  q.setStrikeOut(f.StrikeOut);
  return q;
}

QTextCharFormat a_formato(const TFont& f) {
  QTextCharFormat c;
  c.setFontFamilies({a_qstring(f.Name)});
  c.setFontPointSize(f.Size > 0 ? f.Size : 1);
  c.setFontWeight(f.Bold ? QFont::Bold : QFont::Normal);
  c.setFontItalic(f.Italic);
  c.setFontUnderline(f.Underline);
  c.setFontStrikeOut(f.StrikeOut);
  c.setForeground(QBrush(a_qcolor(f.Color)));
  return c;
}

TFont de_formato(const QTextCharFormat& c) {
  TFont f;
  const QStringList familias = c.fontFamilies().toStringList();
  // With no family the name ends empty, not the default Arial.
  f.Name = familias.isEmpty() ? std::string() : de_qstring(familias.first()).substr(0, max_nombre_fuente);
  // Adding a half rounds to the nearest point, 10.5 to 11; a format without a size gives 0.
  f.Size = static_cast<int32_t>(c.fontPointSize() + 0.5);
  f.Bold = c.fontWeight() >= QFont::Bold;
  f.Italic = c.fontItalic();
  f.Underline = c.fontUnderline();
  f.StrikeOut = c.fontStrikeOut();
  // A run whose colour was never set reads as the window-text colour.
  f.Color = c.hasProperty(QTextFormat::ForegroundBrush) ? de_qcolor(c.foreground().color()) : cl_window_text;
  return f;
}

}  // namespace plataforma
