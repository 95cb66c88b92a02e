/*
 * Prices each picture at its stored size, adds up those in the element list and the macros, and
 * compares that total plus the new picture with the pictures' share. Nothing is cached, so each
 * check walks the document again.
 */
#include "documents/limites_documento.h"

#include "platform/mapa_bits.h"

int64_t limite_documento = max_tam_documento;

int64_t bytes_grafico(int64_t ancho, int64_t alto) {
  if (ancho <= 0 || alto <= 0) return 4;
  constexpr int64_t cabeceras = 14 + 40;  // file header and BITMAPINFOHEADER
  // Rows are padded to a multiple of 4 bytes: 3 x 2 pixels give 12-byte rows, so 4 + 54 + 24 = 82.
  return 4 + cabeceras + (ancho * 3 + 3) / 4 * 4 * alto;
}

namespace {

int64_t bytes_imagenes(const elem* lista) {
  int64_t n = 0;
  for (const elem* e = lista; e; e = e->sig)
    if (e->registro == reg_imagen) {
      const plataforma::TBitmap* b = como<imagen>(e)->bitmap;
      n += b && !b->Empty() ? bytes_grafico(b->Width(), b->Height()) : 4;
    }
  return n;
}

}  // namespace

int64_t bytes_imagenes(const Documento_orva* d) {
  if (!d) return 0;
  int64_t n = bytes_imagenes(d->lista_elementos.primero);
  // The first macro slot without a list ends the walk.
  for (int i = 0; i < max_macros && d->macros[i].lista; ++i) n += bytes_imagenes(d->macros[i].lista);
  return n;
}

bool cabe_imagen(const Documento_orva* d, int64_t ancho, int64_t alto) {
  return bytes_imagenes(d) + bytes_grafico(ancho, alto) <= limite_imagenes();
}
