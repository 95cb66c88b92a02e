// What one document may hold, so that every file the writer writes is one
// the reader takes: the reader refuses a file larger than the limit, the
// writer refuses to write one, and the pictures, the only records that can
// be large, are held to a share of it wherever they come in (a file read, a
// picture file placed, a picture pasted).
#pragma once

#include <cstdint>

#include "documents/ficheros.h"

// The limit in force: max_tam_documento. Only tests lower it, so that a
// document at the limit can be a small one; every check reads it here.
extern int64_t limite_documento;

// The pictures of one document, each as the writer stores it, may take this
// much: the limit less a sixteenth of it, which is left for everything else
// (a 100,000-element figure takes a few tens of megabytes).
inline int64_t limite_imagenes() { return limite_documento - limite_documento / 16; }

// What the writer stores for a picture of ancho x alto pixels: its size word
// and the picture as a 24-bit BMP (headers and padded rows); 4 for an empty
// picture.
int64_t bytes_grafico(int64_t ancho, int64_t alto);
// What the pictures of document d take so, in its list and in its macros.
int64_t bytes_imagenes(const Documento_orva* d);
// Whether a picture of ancho x alto pixels still fits among d's pictures.
bool cabe_imagen(const Documento_orva* d, int64_t ancho, int64_t alto);
