#include "platform/colores.h"

#include <QGuiApplication>
#include <QPalette>

namespace plataforma {

int32_t color_real(int32_t c) {
  if ((static_cast<uint32_t>(c) & 0xFF000000u) != 0x80000000u) return c & 0x00FFFFFF;
  switch (c & 0xFF) {
    case 0x05: return rgb(255, 255, 255);  // window
    case 0x08: return rgb(0, 0, 0);        // window text
    case 0x0C: {                           // application workspace
      // The desktop's own: Qt's palette gives the shade behind a
      // workspace's windows as Dark (what a QMdiArea shows).
      if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return de_qcolor(QGuiApplication::palette().color(QPalette::Active, QPalette::Dark));
      return rgb(171, 171, 171);
    }
    case 0x0D: return rgb(0, 120, 215);    // highlight
    case 0x0E: return rgb(255, 255, 255);  // highlight text
    case 0x0F: return rgb(240, 240, 240);  // button face
    case 0x10: return rgb(160, 160, 160);  // button shadow
    case 0x11: return rgb(109, 109, 109);  // grey text
    case 0x14: return rgb(255, 255, 255);  // button highlight
    case 0x17: return rgb(0, 0, 0);        // tooltip text
    case 0x18: return rgb(255, 255, 225);  // tooltip background
    default: return rgb(0, 0, 0);
  }
}

QColor a_qcolor(int32_t c) {
  int32_t v = color_real(c);
  return QColor(rojo(v), verde(v), azul(v));
}

int32_t de_qcolor(const QColor& q) { return rgb(q.red(), q.green(), q.blue()); }

}  // namespace plataforma
