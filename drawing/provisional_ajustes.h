// Stand-in until the view transform lands: the settings need to rebuild the
// plane's edges after tam_plano changes.
#pragma once

void pon_bordes_plano();
