// What Qt itself keeps from one case to the next, put back between cases by
// the per-case reset (tests/main_pruebas.cpp): held mouse buttons, popups
// and modal windows left open, mouse and keyboard grabs, the override
// cursor, the clipboard; and what the helpers left waiting.
#pragma once

class QObject;

void reinicia_qt();
// The parent of what a helper leaves waiting for something to come (the
// timers that wait for a modal window): what a case left there when it
// stopped is deleted by the reset, so that it cannot answer the next case.
QObject* del_caso();
