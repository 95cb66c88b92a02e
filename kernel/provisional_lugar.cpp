// Stand-ins (see provisional_lugar.h): nothing is drawn and nothing is near,
// so a locus of curves is swept but shows nothing until the drawers exist.
#include "kernel/provisional_lugar.h"

int cerca_lugar(elem*, double&, int&, int&, punto) { return 0; }
int cerca_poligono(const elem*, int&, punto) { return 0; }
int cerca_arco(const elem*, double&, punto) { return 0; }
