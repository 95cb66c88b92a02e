#include "documents/ficheros_formato.h"

#include <QImage>
#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <utility>

#include "documents/limites_documento.h"
#include "platform/escritura_bmp.h"
#include "platform/mapa_bits.h"

void escribe_cadena(fichero_escritura& f, const std::string& s) {
  // Every reader of the format holds a string in a 1000-byte buffer: a longer
  // string is cut here so that every file written can be read back.
  const uint32_t n = static_cast<uint32_t>(std::min<size_t>(s.size(), max_cadena_fichero));
  f.u32(n);
  f.bytes(s.data(), n);
}

void escribe_tfont_fichero(fichero_escritura& f, const tFont& t) {
  escribe_cadena(f, t.name);
  campos_escritos c = f.campos(24);
  c.i32(t.color);
  c.i32(t.size);
  c.i32(t.bold);
  c.i32(t.italic);
  c.i32(t.underline);
  c.i32(t.strikeout);
}

void escribe_coords(fichero_escritura& f, const elem* e) {
  campos_escritos c = f.campos(32);
  c.f64(e->x);
  c.f64(e->y);
  c.f64(e->x2);
  c.f64(e->y2);
}

void escribe_subpunto(campos_escritos& c, const elem* e) {
  c.i32(e->numero);
  c.i32(e->num_padre1);
  c.i32(e->num_padre2);
  c.i32(e->num_padre3);
  c.f64(e->x);
  c.f64(e->y);
  c.f64(e->x2);
  c.f64(e->y2);
}

void escribe_subpunto(fichero_escritura& f, const elem* e) {
  campos_escritos c = f.campos(bytes_subpunto);
  escribe_subpunto(c, e);
}

void escribe_grafico(fichero_escritura& f, const plataforma::TBitmap& b) {
  const int64_t n = b.Empty() ? 0 : plataforma::bytes_bmp(b.imagen());
  f.u32(static_cast<uint32_t>(n));
  if (n == 0) return;
  if (f.imagenes_aparte) {
    f.imagenes.push_back({f.datos.size(), &b});
    f.bytes_aparte += n;
    return;
  }
  const size_t antes = f.datos.size();
  f.datos.resize(antes + static_cast<size_t>(n));
  char* p = f.datos.data() + antes;
  // The writer fails only for want of a row's room: the file fails with it,
  // as when its own bytes find none, rather than lose the picture unsaid.
  if (!plataforma::escribe_bmp(b.imagen(), [&p](const char* s, size_t k) {
        std::memcpy(p, s, k);
        p += k;
        return true;
      }))
    throw std::bad_alloc();
}

void lee_cadena(fichero_lectura& f, uint32_t longitud, std::string& s) {
  if (longitud > max_cadena_fichero) {
    f.falla();
    return;
  }
  const char* p = f.bytes(longitud);
  if (p) s.assign(p, longitud);
}

std::string lee_cadena(fichero_lectura& f) {
  std::string s;
  const uint32_t n = f.u32();
  lee_cadena(f, n, s);
  return s;
}

void lee_tfont_fichero(fichero_lectura& f, tFont& t) {
  lee_cadena(f, f.u32(), t.name);
  if (!f.ok) t.name.clear();
  campos_fichero c = f.campos(24);
  t.color = c.i32();
  t.size = c.i32();
  t.bold = c.i32();
  t.italic = c.i32();
  t.underline = c.i32();
  t.strikeout = c.i32();
}

void lee_subpunto(campos_fichero& c, elem* e) {
  e->numero = c.i32();
  e->num_padre1 = c.i32();
  e->num_padre2 = c.i32();
  e->num_padre3 = c.i32();
  e->x = c.f64();
  e->y = c.f64();
  e->x2 = c.f64();
  e->y2 = c.f64();
}

void lee_subpunto(fichero_lectura& f, elem* e) {
  campos_fichero c = f.campos(bytes_subpunto);
  lee_subpunto(c, e);
}

namespace {

uint32_t palabra(const unsigned char* p) { return le::carga32(p); }
uint16_t media_palabra(const unsigned char* p) { return le::carga16(p); }

struct cabecera_bmp {
  int64_t ancho = 0, alto = 0;
  uint32_t datos = 0, bits = 0, compresion = 0;
};

// The head of a BMP of n bytes, read from its first min(n, 54) at p; false
// when it is no head the reader takes.
bool lee_cabecera_bmp(const unsigned char* p, uint32_t n, cabecera_bmp& c) {
  constexpr uint32_t cabecera_fichero = 14;
  if (n < cabecera_fichero + 12 || p[0] != 'B' || p[1] != 'M') return false;
  c.datos = palabra(p + 10);
  const uint32_t info = palabra(p + 14);
  if (info == 12) {  // the old core header: 16-bit sizes, rows as stored
    c.ancho = media_palabra(p + 18);
    c.alto = media_palabra(p + 20);
    c.bits = media_palabra(p + 24);
  } else if (info >= 40 && n >= cabecera_fichero + 40) {
    c.ancho = static_cast<int32_t>(palabra(p + 18));
    c.alto = static_cast<int32_t>(palabra(p + 22));
    c.bits = media_palabra(p + 28);
    c.compresion = palabra(p + 30);
  } else {
    return false;
  }
  if (c.alto < 0) c.alto = -c.alto;  // rows from the top
  return true;
}

// Whether the n bytes of a BMP can hold the picture they declare: a picture
// of at most max_pixeles_bitmap pixels and, when its rows are stored as
// they are (not run-length coded), every row of it. The decoder would
// otherwise make the whole declared picture out of a few bytes. Only the
// first min(n, 54) bytes at p are looked at.
bool bmp_completo(const unsigned char* p, uint32_t n) {
  cabecera_bmp c;
  if (!lee_cabecera_bmp(p, n, c)) return false;
  if (c.ancho <= 0 || c.alto <= 0 || c.ancho * c.alto > plataforma::max_pixeles_bitmap) return false;
  // A run-length coded picture can declare its whole size in a few bytes:
  // what caps it is the size of one picture, and the share of the document
  // all its pictures may take (bytes_grafico_leido).
  constexpr uint32_t bi_rgb = 0, bi_bitfields = 3, bi_alphabitfields = 6;
  if (c.compresion != bi_rgb && c.compresion != bi_bitfields && c.compresion != bi_alphabitfields) return true;
  const int64_t fila = (c.ancho * c.bits + 31) / 32 * 4;
  return int64_t{c.datos} + fila * c.alto <= int64_t{n};
}

}  // namespace

int64_t bytes_grafico_leido(const unsigned char* cabeza, uint32_t n) {
  if (n == 0) return bytes_grafico(0, 0);
  cabecera_bmp c;
  if (n > static_cast<uint32_t>(INT_MAX) || !bmp_completo(cabeza, n) || !lee_cabecera_bmp(cabeza, n, c)) return -1;
  return bytes_grafico(c.ancho, c.alto);
}

void lee_grafico(fichero_lectura& f, plataforma::TBitmap& b) {
  const uint32_t n = f.u32();
  const char* p = f.bytes(n);
  if (!p || n == 0) return;
  if (n > static_cast<uint32_t>(INT_MAX) || !bmp_completo(reinterpret_cast<const unsigned char*>(p), n)) {
    f.falla();
    return;
  }
  QImage img;
  if (!img.loadFromData(reinterpret_cast<const uchar*>(p), static_cast<int>(n), "BMP") || img.isNull()) {
    f.falla();
    return;
  }
  // The conversion makes a new image, four bytes a pixel, and gives a null
  // one when that memory cannot be had: the picture would vanish from the
  // document without a word, and the next save would drop it for good.
  QImage rgb = img.convertToFormat(QImage::Format_RGB32);
  if (rgb.isNull()) {
    f.falla();
    return;
  }
  b.imagen() = std::move(rgb);
}
