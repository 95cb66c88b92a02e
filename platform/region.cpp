/*
 * Reduces the system locale's decimal point to one code-page byte, falling back to '.'.
 */
#include "platform/region.h"

#include <QLocale>
#include <string>

#include "platform/cp1252.h"

namespace plataforma {

char separador_decimal_sistema() {
  const std::string s = de_qstring(QLocale::system().decimalPoint());
  if (s.size() != 1 || s[0] == '?') return '.';
  return s[0];
}

}  // namespace plataforma
