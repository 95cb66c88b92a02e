// The one number formatter of everything the program shows: values of
// numbers, table cells, equation coefficients, coordinates, and the widths the
// hit tests and the calculator's tags measure. Halves are rounded away from
// zero at the last shown decimal (not to even, as printf does), after the
// value has been taken to 15 significant digits; the decimal separator is the
// user's regional one, read once.
#pragma once

#include <string>

// The separator in force: the locale's, read on first use.
char separador_decimal();
// Replaces the separator (tests, and a window that rereads the regional
// settings); any byte but the NUL.
void pon_separador_decimal(char c);

// The value format: fixed notation with d decimals, or the short scientific
// form (two significant digits, "1.2E7") when |v| > 10 000 000.
std::string texto_valor(double v, int d);
// Fixed notation alone, whatever the magnitude ("INF", "-INF" and "NAN" for
// the non-finite values): table cells and the widths measured on them.
std::string texto_fijo(double v, int d);
// The number format of equations: the value format, with a "-" put before a
// negative value whose text does not show it.
std::string num_texto(int d, double v);
