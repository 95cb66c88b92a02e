// Checks of numbers typed by the user. Independent of the process locale:
// "," and "." are both decimal separators, and integers are the canonical
// decimal text of a 32-bit value.
#pragma once

#include <cstdint>
#include <string_view>

// The text without the characters 0x00..0x20 at either end (tabs and other
// control characters go with the blanks).
std::string_view recorta_blancos(std::string_view s);

// 1 and the value when the trimmed text is exactly the decimal form of a
// 32-bit integer: "-" only for negatives, no "+", no leading zeros, no "-0".
int lee_entero(std::string_view texto, int32_t& valor);

// 1 when the trimmed text is the canonical decimal form of a 32-bit integer.
int es_entero(std::string_view texto);

// 1 and the value when the text is made only of digits and at most one
// decimal separator ("," or "."); a text without digits reads 0.0. No sign,
// no blanks, no exponent.
int lee_decimal(std::string_view texto, double& valor);

// 1 and the value when the trimmed text is an optional sign followed by a
// plain decimal number; the value is not written otherwise. An empty text, a
// lone sign or a lone separator read 0.0. Texts longer than 255 characters
// are refused.
int es_real(std::string_view texto, double& valor);
