// The user's regional settings that the drawing reads.
#pragma once

namespace plataforma {

// The decimal separator of the user's locale as one Windows-1252 byte ('.'
// when the locale's separator is not a single character of the code page).
char separador_decimal_sistema();

}  // namespace plataforma
