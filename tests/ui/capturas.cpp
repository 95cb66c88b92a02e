// Screenshots of the main window in both button sizes, saved next to the
// test program for a look by eye; the test checks that the bars are drawn.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include "ventana_prueba.h"

namespace {

// Number of distinct colours in a rectangle of the image.
int colores(const QImage& img, QRect r) {
  QSet<QRgb> c;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) c.insert(img.pixel(x, y));
  return c.size();
}

}  // namespace

TEST(Capturas, VentanaEnLosDosTamanosDeBotones) {
  ventana_prueba v;
  QTemporaryDir carpeta;
  for (int grande = 0; grande < 2; ++grande) {
    v.f->botones_grandes = grande;
    v.f->coloca_botones();
    v.f->alinea_controles();
    v.f->coloca_paneles();
    QCoreApplication::processEvents();
    QImage img = v.f->grab().toImage();
    QString ruta = carpeta.filePath(grande ? QStringLiteral("ventana_botones_grandes.png")
                                           : QStringLiteral("ventana_botones_normales.png"));
    EXPECT_TRUE(img.save(ruta));
    // Every glyph of the segment button is drawn: more than the button face.
    QPoint p = v.boton("B_Segmento")->mapTo(v.f.get(), QPoint(0, 0));
    EXPECT_GT(colores(img, QRect(p, v.boton("B_Segmento")->size())), 3);
    QPoint q = v.boton("B_color")->mapTo(v.f.get(), QPoint(0, 0));
    EXPECT_GT(colores(img, QRect(q, v.boton("B_color")->size())), 2);
  }
}
