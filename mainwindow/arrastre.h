// The drag's steps live with the controller; this header keeps them where
// the window's callers and the benchmark look for them.
#pragma once

#include "control/arrastre.h"
