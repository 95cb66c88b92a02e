// The picture tool: a BMP file chosen in the open dialog is placed at the
// click, or anchored to the point under it; a file that cannot be read,
// whose header claims a picture too large to hold, or whose picture the
// document has no room left for, is refused with the message and changes
// nothing, not even the picture the next one copies.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QImage>

#include "construccion_prueba.h"
#include "dialogs/dialogos_fichero.h"
#include "documents/documentos.h"
#include "documents/limites_documento.h"
#include "kernel/elementos.h"
#include "modales.h"
#include "platform/mapa_bits.h"
#include "rutas_prueba.h"

namespace {

struct imagen_prueba : construccion_prueba {
  respuestas_modales modales;
  std::string elegido;     // the path the open dialog gives ("" cancels)
  QStringList filtros;
  imagen_prueba() {
    respuesta_dialogo_fichero = [this](QFileDialog& d) {
      filtros = d.nameFilters();
      return elegido;
    };
  }
  ~imagen_prueba() { respuesta_dialogo_fichero = nullptr; }
  std::string bmp(const char* nombre, int w, int h, QRgb color) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    const std::string r = carpetas.ruta(nombre);
    EXPECT_TRUE(img.save(QString::fromStdString(r), "BMP"));
    return r;
  }
  std::string fichero(const char* nombre, const QByteArray& datos) {
    const std::string r = carpetas.ruta(nombre);
    QFile f(QString::fromStdString(r));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    return r;
  }
  void clic_imagen(const std::string& ruta, double x, double y) {
    elegido = ruta;
    herramienta(modo_bitmap);
    clic(x, y);
  }
  std::vector<imagen*> imagenes() const {
    std::vector<imagen*> r;
    for (elem* e : lista())
      if (e->tipo == k_bitmap) r.push_back(como<imagen>(e));
    return r;
  }
};

// A BMP header that claims width x height at 24 bits and holds no pixels.
QByteArray cabecera_bmp(int32_t w, int32_t h, int bits = 24, int compresion = 0) {
  QByteArray b(54, '\0');
  auto u32 = [&b](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  u32(2, 54);
  u32(10, 54);
  u32(14, 40);
  u32(18, static_cast<uint32_t>(w));
  u32(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = static_cast<char>(bits);
  b[30] = static_cast<char>(compresion);
  return b;
}

// A run-length-coded 8-bit BMP of w x h pixels that is over after its first
// code: a few hundred bytes that decode to a picture of any size.
QByteArray bmp_rle_enorme(int32_t w, int32_t h) {
  QByteArray b = cabecera_bmp(w, h, 8, 1);
  const uint32_t datos = 54 + 256 * 4;
  for (int i = 0; i < 4; ++i) b[10 + i] = static_cast<char>((datos >> (8 * i)) & 0xFF);
  b.append(QByteArray(256 * 4, '\0'));
  b.append(QByteArray("\x00\x01", 2));  // end of the picture
  return b;
}

TEST(HerramientaImagen, UnBmpSeColocaEnElClicOSeAnclaAlPunto) {
  imagen_prueba p;
  p.clic_imagen(p.bmp("rojo.bmp", 7, 5, qRgb(255, 0, 0)), 60, -40);
  EXPECT_TRUE(p.modales.mensajes.empty());
  ASSERT_EQ(p.imagenes().size(), 1u);
  imagen* i = p.imagenes()[0];
  EXPECT_EQ(i->padre1, nullptr);
  EXPECT_NEAR(i->x, 60, 1);
  EXPECT_NEAR(i->y, -40, 1);
  EXPECT_EQ(i->bitmap->Width(), 7);
  EXPECT_EQ(i->bitmap->Height(), 5);
  EXPECT_EQ(i->bitmap->imagen().pixel(3, 2), qRgb(255, 0, 0));
  EXPECT_EQ(doc_actual->hay_deshacer, 1);
  // Both cases of the extension are offered.
  ASSERT_FALSE(p.filtros.isEmpty());
  EXPECT_TRUE(p.filtros[0].contains(QStringLiteral("*.BMP")));
  EXPECT_TRUE(p.filtros[0].contains(QStringLiteral("*.bmp")));

  // Over a point the picture is anchored to it.
  elem* q = p.punto_libre(-80, 20);
  p.clic_imagen(p.bmp("verde.bmp", 3, 3, qRgb(0, 255, 0)), -80, 20);
  ASSERT_EQ(p.imagenes().size(), 2u);
  EXPECT_EQ(p.imagenes()[1]->padre1, q);
  EXPECT_EQ(p.imagenes()[1]->bitmap->Width(), 3);
}

// A picture whose folder and name are not UTF-8, picked in the dialog as Qt
// lists it, is read from those bytes.
TEST(HerramientaImagen, UnBmpDeNombreNoUtf8SeLeePorSusBytes) {
  imagen_prueba p;
  rutas_prueba::carpeta_bytes carpeta(p.carpetas.ruta("") + "im\xe1genes");
  const std::string ruta = carpeta.en("azul\xe9.bmp");
  ASSERT_EQ(::rename(p.bmp("azul.bmp", 4, 3, qRgb(0, 0, 255)).c_str(), ruta.c_str()), 0);
  p.clic_imagen(QFile::decodeName(QByteArray::fromStdString(ruta)).toStdString(), 60, -40);
  EXPECT_TRUE(p.modales.mensajes.empty());
  ASSERT_EQ(p.imagenes().size(), 1u);
  EXPECT_EQ(p.imagenes()[0]->bitmap->Width(), 4);
  EXPECT_EQ(p.imagenes()[0]->bitmap->imagen().pixel(1, 1), qRgb(0, 0, 255));
}

TEST(HerramientaImagen, UnFicheroIlegibleOEnormeAvisaYNoCambiaNada) {
  struct caso {
    const char* nombre;
    QByteArray datos;
  };
  const QByteArray enorme = cabecera_bmp(40000, 40000);
  const caso casos[] = {
      {"basura.bmp", QByteArray("esto no es un bmp")},
      {"vacio.bmp", QByteArray()},
      {"enorme.bmp", enorme},
      {"truncado.bmp", cabecera_bmp(64, 64)},
      {"rle_enorme.bmp", bmp_rle_enorme(6000, 6000)},
  };
  imagen_prueba p;
  // An earlier picture was inserted: it stays the one the next copies.
  p.clic_imagen(p.bmp("antes.bmp", 4, 2, qRgb(0, 0, 255)), 0, 0);
  ASSERT_EQ(p.imagenes().size(), 1u);
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const size_t antes = p.cuantos(), mensajes = p.modales.mensajes.size();
    doc_actual->hay_deshacer = 0;
    p.clic_imagen(p.fichero(c.nombre, c.datos), 50, 50);
    ASSERT_EQ(p.modales.mensajes.size(), mensajes + 1);
    EXPECT_EQ(p.modales.iconos.back(), QMessageBox::Warning);
    EXPECT_EQ(p.modales.titulos.back(), "ORVA");
    EXPECT_EQ(p.cuantos(), antes);
    EXPECT_EQ(doc_actual->hay_deshacer, 0);
    EXPECT_EQ(bitmap_imagen.Width(), 4);
    EXPECT_EQ(bitmap_imagen.Height(), 2);
  }
}

TEST(HerramientaImagen, CancelarElDialogoNoHaceNada) {
  imagen_prueba p;
  const size_t antes = p.cuantos();
  p.clic_imagen("", 10, 10);
  EXPECT_EQ(p.cuantos(), antes);
  EXPECT_TRUE(p.modales.mensajes.empty());
}

// The pictures of a document may take only their share of what a document
// may hold, or it could not be saved. With a 32 kB limit the share is two
// pictures of 64 x 64 (12,346 bytes each once written): the third is refused
// with the message and makes nothing, and a small one that still fits is
// placed after it.
TEST(HerramientaImagen, UnaImagenParaLaQueNoQuedaSitioEnElDocumentoAvisaYNoSeColoca) {
  imagen_prueba p;
  limite_documento = 32 * 1024;
  const std::string media = p.bmp("media.bmp", 64, 64, qRgb(200, 0, 0));
  p.clic_imagen(media, 0, 0);
  p.clic_imagen(media, 80, 0);
  ASSERT_EQ(p.imagenes().size(), 2u);
  ASSERT_TRUE(p.modales.mensajes.empty());
  const size_t antes = p.cuantos();
  doc_actual->hay_deshacer = 0;
  p.clic_imagen(media, 160, 0);
  ASSERT_EQ(p.modales.mensajes.size(), 1u);
  EXPECT_EQ(p.modales.mensajes[0], "La imagen no cabe en el documento");
  EXPECT_EQ(p.modales.iconos[0], QMessageBox::Warning);
  EXPECT_EQ(p.modales.titulos[0], "ORVA");
  EXPECT_EQ(p.cuantos(), antes);
  EXPECT_EQ(doc_actual->hay_deshacer, 0);
  p.clic_imagen(p.bmp("pequena.bmp", 8, 8, qRgb(0, 0, 200)), -80, 0);
  EXPECT_EQ(p.modales.mensajes.size(), 1u);
  ASSERT_EQ(p.imagenes().size(), 3u);
  EXPECT_EQ(p.imagenes()[2]->bitmap->Width(), 8);
}

}  // namespace
