// The construction helpers of control/construccion.h as the window's object
// tools call them, with the window at hand.
#pragma once

#include "control/construccion.h"
#include "control/controlador.h"

class TForm1;

namespace construccion {

inline void parpadea(TForm1&) { parpadea(); }
inline void sin_parpadeo(TForm1&) { sin_parpadeo(); }
inline elem* punto_clic(TForm1&, elem* E, int X, int Y, int redibuja) { return punto_clic(E, X, Y, redibuja); }

}  // namespace construccion
