// Stand-ins for two services of other modules that opening and switching
// documents call. Each keeps the real one's signature; remove it when that
// lands.
#pragma once

// The main window's caption: "ORVA", and " - " and the document's name
// while a document is open.
void pon_titulo();
// Switches the showing of hidden elements off.
void apaga_ver_ocultos();
