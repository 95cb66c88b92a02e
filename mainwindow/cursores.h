// The 24 custom cursors, loaded at start-up into the cursor table under the
// numbers the program uses (1 "CON" .. 24 "MACFIN"); 0 is the standard arrow.
#pragma once

#include <QCursor>

#include "kernel/modos.h"

constexpr int num_cursores = 24;
static_assert(num_cursores == cursor_macfin, "one cursor number per custom cursor");

void carga_cursores();
// Cursor n of the table; the standard arrow for 0 or a number outside it.
QCursor cursor_pantalla(int n);
// The resource name of cursor n ("" outside 1..24).
const char* nombre_cursor(int n);
