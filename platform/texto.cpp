/*
 * Turns UTF-8 into code-page bytes by way of a QString.
 */
#include "platform/texto.h"

#include "platform/cp1252.h"

namespace plataforma {

std::string utf8_a_cp1252(const char* s) { return de_qstring(QString::fromUtf8(s)); }

}  // namespace plataforma
