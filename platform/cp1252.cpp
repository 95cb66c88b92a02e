/*
 * Converts text between single-byte strings and Qt's UTF-16 through one 32-entry table, indexed in
 * one direction and searched in the other.
 */
#include "platform/cp1252.h"

namespace plataforma {

namespace {
// 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t tabla_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

char32_t cp1252_a_unicode(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return tabla_80_9f[b - 0x80];
  return b;
}

unsigned char unicode_a_cp1252(char32_t c) {
  // U+0080 to U+009F must go through the table: U+0081 is found at index 1 and gives 0x81, while
  // U+0080 is absent and gives '?'.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (int i = 0; i < 32; ++i)
    if (tabla_80_9f[i] == c) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

QString a_qstring(std::string_view s) {
  QString r;
  r.reserve(static_cast<qsizetype>(s.size()));
  for (unsigned char b : s) r.append(QChar(static_cast<char16_t>(cp1252_a_unicode(b))));
  return r;
}

std::string de_qstring(const QString& s) {
  std::string r;
  r.reserve(static_cast<size_t>(s.size()));
  for (qsizetype i = 0; i < s.size(); ++i) {
    QChar c = s.at(i);
    // Skipping the low half keeps a pair to one '?'; a lone surrogate falls through to the lookup,
    // which also answers '?'.
    if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
      r.push_back('?');
      ++i;
      continue;
    }
    r.push_back(static_cast<char>(unicode_a_cp1252(c.unicode())));
  }
  return r;
}

}  // namespace plataforma
