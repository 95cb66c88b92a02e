#include "documents/rotulos.h"

#include "kernel/estado.h"
#include "platform/cp1252.h"
#include "platform/ui/dialogo_fuente.h"

QString rotulo_control(int n, const char* disposicion) {
  const char* t = datos_form1 ? datos_form1->mensaje(n) : "";
  return t && *t ? plataforma::a_qstring(t) : QString::fromUtf8(disposicion);
}

void aplica_rotulos_fuente(const TForm1_datos* f) {
  for (int i = 0; i < plataforma::num_rotulos_fuente; ++i) {
    // Its OK and Cancel are every window's; its other captions follow in
    // order.
    const int n = i == plataforma::rf_aceptar    ? rotulo_aceptar
                  : i == plataforma::rf_cancelar ? rotulo_cancelar
                  : i < plataforma::rf_aceptar   ? rotulo_fuente_primero + i
                                                 : rotulo_fuente_primero + i - 2;
    const char* t = f ? f->mensaje(n) : "";
    plataforma::pon_rotulo_fuente(i, t && *t ? plataforma::a_qstring(t) : QString());
  }
}
