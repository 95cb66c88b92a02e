// A picture written as a BMP file, piece by piece: the header, then one row
// at a time, so that what is held beside the picture is one row whatever its
// size. The bytes are those of Qt's BMP writer for the same picture: 24 bits
// a pixel, rows from the bottom padded to four bytes, the picture's
// resolution in the header.
#pragma once

#include <QImage>
#include <cstddef>
#include <functional>

namespace plataforma {

// Takes n bytes at p; false when they could not be taken (the write stops).
using destino_bytes = std::function<bool(const char* p, std::size_t n)>;

// The size of img's BMP file; 0 for a null picture.
qint64 bytes_bmp(const QImage& img);
// Writes img's BMP file to `destino`; false when the picture is null, a row's
// room or a conversion could not be had, or `destino` refused a piece. Never
// throws for want of memory.
bool escribe_bmp(const QImage& img, const destino_bytes& destino);

}  // namespace plataforma
