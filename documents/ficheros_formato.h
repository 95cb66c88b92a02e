// The field forms shared by document and macro files: little-endian words,
// doubles, strings (u32 length and bytes), font records, sub-element records,
// pictures. A file is built in memory by `fichero_escritura` and written in
// one piece, its pictures apart when it says so; a file is read from memory by `fichero_lectura`, which never
// reads past the end (documents/bytes_le.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "documents/bytes_le.h"
#include "kernel/elementos.h"

namespace plataforma {
class TBitmap;
}

// A string on file holds at most this many bytes (a 1000-byte buffer with
// its terminator, in every version of the format).
constexpr uint32_t max_cadena_fichero = 999;

// A sub-element record: bytes_subpunto bytes.
constexpr size_t bytes_subpunto = 48;

// A file's bytes as they are built. With `imagenes_aparte` a picture's BMP
// bytes are not built here: its place is kept, and the file's writing takes
// them from the picture itself (escribe_a_disco), so that a document of large
// pictures is never held twice, once as pictures and once as bytes.
struct fichero_escritura : escritura_le {
  struct imagen_aparte {
    size_t en;  // where its bytes go in `datos`
    const plataforma::TBitmap* bitmap;
  };
  bool imagenes_aparte = false;
  std::vector<imagen_aparte> imagenes;
  int64_t bytes_aparte = 0;  // what those pictures add to the file
  // The size of the file as built so far.
  int64_t tamano() const { return static_cast<int64_t>(datos.size()) + bytes_aparte; }
};
using fichero_lectura = lectura_le;
using campos_fichero = campos_leidos;

void escribe_cadena(fichero_escritura& f, const std::string& s);
void escribe_tfont_fichero(fichero_escritura& f, const tFont& t);
void escribe_coords(fichero_escritura& f, const elem* e);
// The eight fields of a sub-element record (bytes_subpunto bytes), also the
// head of the common block.
void escribe_subpunto(fichero_escritura& f, const elem* e);
void escribe_subpunto(campos_escritos& c, const elem* e);
void escribe_grafico(fichero_escritura& f, const plataforma::TBitmap& b);

// lee_cadena takes the length word read before; a length beyond the format's
// limit or the bytes left fails the reading.
void lee_cadena(fichero_lectura& f, uint32_t longitud, std::string& s);
std::string lee_cadena(fichero_lectura& f);
void lee_tfont_fichero(fichero_lectura& f, tFont& t);
void lee_subpunto(fichero_lectura& f, elem* e);
void lee_subpunto(campos_fichero& c, elem* e);
// A picture that does not decode (and is not empty) fails the reading.
void lee_grafico(fichero_lectura& f, plataforma::TBitmap& b);
// What the picture record whose BMP of n bytes begins with `cabeza` (its
// first min(n, 54) bytes) takes once decoded and written back
// (bytes_grafico, documents/limites_documento.h), told from its head alone;
// -1 when the head shows that lee_grafico refuses it.
int64_t bytes_grafico_leido(const unsigned char* cabeza, uint32_t n);
