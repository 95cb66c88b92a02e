// What Qt itself keeps from one case to the next, put back between cases by
// the per-case reset (tests/main_pruebas.cpp): held mouse buttons, popups
// and modal windows left open, mouse and keyboard grabs, the override cursor.
#pragma once

void reinicia_qt();
