// Pictures in saved files: the file written from the pictures themselves is
// the one built in memory, each picture in the bytes Qt's BMP writer gives
// it (what every file so far holds), in the document and in its macros, a
// macro that cannot be written dropped with its pictures; and a picture's
// pixels are held once by the document and its undo snapshot.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "documento_prueba.h"
#include "documents/deshacer.h"
#include "documents/ficheros.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "platform/lienzo.h"
#include "platform/mapa_bits.h"

namespace {

std::string lee_todo(const std::string& ruta) {
  QFile f(QString::fromStdString(ruta));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = f.readAll();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// The picture's record as Qt's writer makes it: its size word, its BMP.
std::string registro_qt(const QImage& img) {
  QByteArray b;
  QBuffer q(&b);
  q.open(QIODevice::WriteOnly);
  EXPECT_TRUE(img.save(&q, "BMP"));
  std::string r(4, '\0');
  for (int i = 0; i < 4; ++i) r[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint32_t>(b.size()) >> (8 * i));
  return r + std::string(b.constData(), static_cast<size_t>(b.size()));
}

imagen* una_imagen(int ancho, int alto, int ppm) {
  imagen* im = nuevo_imagen();
  im->tipo = k_bitmap;
  QImage q(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) q.setPixel(x, y, qRgb(13 * x + ancho, 29 * y, 255 - x - y));
  if (ppm) q.setDotsPerMeterX(ppm);
  im->bitmap->imagen() = q;
  return im;
}

void al_final(elem*& cabeza, elem* e) {
  elem** p = &cabeza;
  while (*p) p = &(*p)->sig;
  *p = e;
}

TEST(ImagenesGuardadas, ElFicheroSonLosBytesDeSiempreConSusImagenes) {
  documento_prueba doc;
  llena_documento_completo();
  std::vector<QImage> imagenes;
  // Every row padding, and resolutions of their own.
  for (int ancho : {1, 2, 3, 4, 61}) {
    imagen* im = una_imagen(ancho, 3 + ancho % 4, ancho == 3 ? 5906 : 0);
    imagenes.push_back(im->bitmap->imagen());
    doc.d->ultimo()->sig = im;
    doc.d->ultimo() = im;
  }
  // A picture in a macro.
  imagen* en_macro = una_imagen(7, 2, 0);
  imagenes.push_back(en_macro->bitmap->imagen());
  al_final(doc.d->macros[1].lista, en_macro);
  // A macro that cannot be written, its picture before the record that
  // fails: neither reaches the file.
  macro& rota = doc.d->macros[2];
  rota.nombre_macro = "rota";
  rota.lista = una_imagen(9, 9, 0);
  imagen* mal = una_imagen(2, 2, 0);
  mal->tipo = k_punto_libre;  // a picture's record under a point's kind
  rota.lista->sig = mal;
  const QImage perdida = como<imagen>(rota.lista)->bitmap->imagen();

  fichero_escritura f;
  ASSERT_EQ(bytes_documento(f), 0);
  QTemporaryDir dir;
  const std::string ruta = dir.filePath(QStringLiteral("imagenes.ORV")).toStdString();
  ASSERT_EQ(guarda_documento(ruta), 0);
  const std::string fichero = lee_todo(ruta);
  EXPECT_EQ(fichero.size(), f.datos.size());
  EXPECT_TRUE(fichero == f.datos);
  for (const QImage& i : imagenes) EXPECT_NE(fichero.find(registro_qt(i)), std::string::npos) << i.width();
  EXPECT_EQ(fichero.find(registro_qt(perdida)), std::string::npos);
  EXPECT_EQ(fichero.find("rota"), std::string::npos);

  // The macro file of the macro with the picture, likewise.
  fichero_escritura m;
  ASSERT_EQ(escribe_macro(m, doc.d->macros[1]), 0);
  const std::string ruta_macro = dir.filePath(QStringLiteral("m.MAC")).toStdString();
  ASSERT_EQ(guarda_macro(ruta_macro, doc.d->macros[1]), 0);
  EXPECT_TRUE(lee_todo(ruta_macro) == m.datos);
  EXPECT_NE(m.datos.find(registro_qt(imagenes.back())), std::string::npos);
}

TEST(ImagenesGuardadas, LaInstantaneaDeDeshacerNoCopiaLosPixelesYSigueSiendoSuya) {
  documento_prueba doc;
  imagen* im = una_imagen(64, 48, 0);
  doc.d->primero() = doc.d->ultimo() = im;
  guarda_deshacer();
  ASSERT_NE(doc.d->lista_deshacer.primero, nullptr);
  const plataforma::TBitmap& copia = *como<imagen>(doc.d->lista_deshacer.primero)->bitmap;
  EXPECT_EQ(copia.imagen().constBits(), im->bitmap->imagen().constBits());
  // Painting on the document's picture leaves the snapshot's as it was.
  const QImage antes = copia.imagen().copy();
  im->bitmap->Canvas()->Brush.Color = 0x0000FF;
  im->bitmap->Canvas()->Rectangle(0, 0, 64, 48);
  EXPECT_NE(im->bitmap->imagen(), antes);
  EXPECT_EQ(copia.imagen(), antes);
}

}  // namespace
