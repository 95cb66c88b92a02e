/*
 * Picks a caption: message n of the text table, or the layout's own text when that message is
 * empty or there is no table yet.
 */
#include "documents/rotulos.h"

#include "kernel/estado.h"
#include "platform/cp1252.h"

QString rotulo_control(int n, const char* disposicion) {
  const char* t = datos_form1 ? datos_form1->mensaje(n) : "";
  return t && *t ? plataforma::a_qstring(t) : QString::fromUtf8(disposicion);
}
