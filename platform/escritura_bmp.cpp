/*
 * Streams a picture as an uncompressed BMP through a callback. The header is laid out on the stack
 * by helpers that advance a shared pointer, and its size fields come from the same row-length
 * formula the pixel loop uses, so both agree. A refusal from the callback ends the write, leaving
 * earlier pieces delivered.
 */
#include "platform/escritura_bmp.h"

#include <cstdint>
#include <memory>
#include <new>

namespace plataforma {

namespace {

constexpr qint64 cabecera_bmp = 14 + 40;

// Rounds a row's bits up to whole 32-bit words: width 3 is 72 bits, (72 + 31) / 32 = 3 words, 12
// bytes.
qint64 bytes_fila(const QImage& img) { return (static_cast<qint64>(img.width()) * 24 + 31) / 32 * 4; }

void pon16(unsigned char*& p, uint16_t v) {
  *p++ = static_cast<unsigned char>(v);
  *p++ = static_cast<unsigned char>(v >> 8);
}
void pon32(unsigned char*& p, uint32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

qint64 bytes_bmp(const QImage& img) {
  if (img.isNull()) return 0;
  return cabecera_bmp + bytes_fila(img) * img.height();
}

bool escribe_bmp(const QImage& img, const destino_bytes& destino) {
  if (img.isNull()) return false;
  // The program's pictures are all of this format; another one is converted,
  // which takes a copy of it.
  QImage convertida;
  const QImage* fuente = &img;
  if (img.format() != QImage::Format_RGB32) {
    convertida = img.convertToFormat(QImage::Format_RGB32);
    if (convertida.isNull()) return false;
    fuente = &convertida;
  }
  const QImage& im = *fuente;
  const qint64 fila = bytes_fila(im);
  const qint64 total = bytes_bmp(im);
  // The header's size field has 32 bits; a larger picture is refused before anything is delivered.
  if (total > UINT32_MAX) return false;
  unsigned char cabecera[cabecera_bmp];
  unsigned char* p = cabecera;
  *p++ = 'B';
  *p++ = 'M';
  pon32(p, static_cast<uint32_t>(total));
  pon32(p, 0);
  pon32(p, static_cast<uint32_t>(cabecera_bmp));
  pon32(p, 40);
  pon32(p, static_cast<uint32_t>(im.width()));
  // A positive height declares rows stored bottom up, which the loop below must match.
  pon32(p, static_cast<uint32_t>(im.height()));
  pon16(p, 1);
  pon16(p, 24);
  pon32(p, 0);  // no compression
  pon32(p, static_cast<uint32_t>(fila * im.height()));
  // Qt's writer gives a picture without a resolution the one of 72 dots per inch.
  pon32(p, static_cast<uint32_t>(im.dotsPerMeterX() ? im.dotsPerMeterX() : 2834));
  pon32(p, static_cast<uint32_t>(im.dotsPerMeterY() ? im.dotsPerMeterY() : 2834));
  pon32(p, 0);
  pon32(p, 0);
  if (!destino(reinterpret_cast<const char*>(cabecera), sizeof cabecera)) return false;
  // The trailing () zeroes the buffer, and the loop fills only width * 3 bytes, so the padding
  // stays zero in every row.
  std::unique_ptr<unsigned char[]> b(new (std::nothrow) unsigned char[static_cast<size_t>(fila)]());
  if (!b) return false;
  for (int y = im.height() - 1; y >= 0; --y) {
    const QRgb* s = reinterpret_cast<const QRgb*>(im.constScanLine(y));
    unsigned char* q = b.get();
    for (int x = 0; x < im.width(); ++x) {
      *q++ = static_cast<unsigned char>(qBlue(s[x]));
      *q++ = static_cast<unsigned char>(qGreen(s[x]));
      *q++ = static_cast<unsigned char>(qRed(s[x]));
    }
    if (!destino(reinterpret_cast<const char*>(b.get()), static_cast<size_t>(fila))) return false;
  }
  return true;
}

}  // namespace plataforma
