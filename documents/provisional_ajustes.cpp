#include "documents/provisional_ajustes.h"

// No document combo box exists yet; nothing to rebuild.
void rellena_cb_doc() {}
