// Windows-1252 texts. Records and files keep single-byte Windows-1252 strings;
// they are turned into Unicode only where they meet Qt.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace plataforma {

// The Unicode code point of one Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the
// same value, so every byte survives a round trip.
char32_t cp1252_a_unicode(unsigned char b);
// The byte of a code point, or '?' when the code page has none.
unsigned char unicode_a_cp1252(char32_t c);

QString a_qstring(std::string_view s);
// One '?' per character the code page cannot hold (one per surrogate pair).
std::string de_qstring(const QString& s);

}  // namespace plataforma
