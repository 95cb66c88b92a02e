// The BMP writer that goes a row at a time writes the bytes Qt's own BMP
// writer writes, for every row padding and resolution, and stops at the
// first piece its destination refuses.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <string>

#include "platform/escritura_bmp.h"

namespace {

QByteArray de_qt(const QImage& img) {
  QByteArray b;
  QBuffer q(&b);
  q.open(QIODevice::WriteOnly);
  EXPECT_TRUE(img.save(&q, "BMP"));
  return b;
}

// Joins the pieces in the order they arrive; returning true asks the writer to go on.
QByteArray por_filas(const QImage& img) {
  QByteArray b;
  EXPECT_TRUE(plataforma::escribe_bmp(img, [&b](const char* p, size_t n) {
    b.append(p, static_cast<qsizetype>(n));
    return true;
  }));
  return b;
}

TEST(EscrituraBmp, LosMismosBytesQueElEscritorDeQt) {
  struct caso {
    int ancho, alto;
    int ppm;  // 0: the picture's own
    QImage::Format formato;
  };
  // A row takes three bytes a pixel, filled up to a multiple of four. Widths 1, 2, 3 and 4 give 3,
  // 6, 9 and 12 bytes, so 1, 2, 3 and 0 bytes of padding.
  for (const caso c : {caso{1, 1, 0, QImage::Format_RGB32}, caso{2, 3, 0, QImage::Format_RGB32},
                       caso{3, 2, 3780, QImage::Format_RGB32}, caso{4, 5, 1, QImage::Format_RGB32},
                       caso{5, 3, 11811, QImage::Format_RGB32}, caso{37, 19, 0, QImage::Format_RGB32},
                       caso{6, 4, 0, QImage::Format_RGB888}}) {
    SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto) + " " + std::to_string(c.ppm));
    QImage img(c.ancho, c.alto, c.formato);
    for (int y = 0; y < c.alto; ++y)
      for (int x = 0; x < c.ancho; ++x) img.setPixel(x, y, qRgb(x * 37 + y, 255 - x * 11, y * 53 + 7));
    // The vertical resolution is one more than the horizontal, so swapping the two header fields
    // would change the bytes.
    if (c.ppm) {
      img.setDotsPerMeterX(c.ppm);
      img.setDotsPerMeterY(c.ppm + 1);
    }
    const QByteArray esperado = de_qt(img);
    EXPECT_EQ(plataforma::bytes_bmp(img), esperado.size());
    EXPECT_EQ(por_filas(img), esperado);
  }
}

TEST(EscrituraBmp, UnDestinoQueRehusaParaLaEscrituraYUnaImagenNulaNoSeEscribe) {
  QImage img(8, 6, QImage::Format_RGB32);
  img.fill(qRgb(1, 2, 3));
  // The destination takes this many pieces and refuses the next. The refused call is counted too:
  // with 1, the first call passes, the second fails and the count must stop at 2.
  for (int acepta : {0, 1, 3}) {
    int piezas = 0;
    EXPECT_FALSE(plataforma::escribe_bmp(img, [&](const char*, size_t) { return piezas++ < acepta; }));
    EXPECT_EQ(piezas, acepta + 1);
  }
  int piezas = 0;
  // This destination accepts whatever it is given, so the false result can only come from the null
  // image, and the zero count shows that not even a header was sent.
  EXPECT_FALSE(plataforma::escribe_bmp(QImage(), [&](const char*, size_t) { return ++piezas > 0; }));
  EXPECT_EQ(piezas, 0);
  EXPECT_EQ(plataforma::bytes_bmp(QImage()), 0);
}

}  // namespace
