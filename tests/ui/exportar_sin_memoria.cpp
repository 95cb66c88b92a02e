// The picture of the view with little memory left, for the BMP export and the
// copy to the clipboard alike: whichever step of building or writing it
// fails, the user is told "error de escritura", nothing is written, the
// clipboard and the document are left as they were, and the program goes on
// taking the user's events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImage>

#include "construccion_prueba.h"
#include "dialogs/dialogos_fichero.h"
#include "kernel/listas.h"
#include "memoria_agotada.h"
#include "menus_usuario.h"
#include "modales.h"

namespace {

struct exportar_prueba : construccion_prueba {
  respuestas_modales modales;
  std::string elegido;
  exportar_prueba() {
    respuesta_dialogo_fichero = [this](QFileDialog&) { return elegido; };
    for (int i = 0; i < 12; ++i) crea(k_segmento, punto_libre(-250 + 37 * i, -120 + 23 * i), punto_libre(-200 + 41 * i, 130 - 19 * i));
    doc_actual->modificado = 0;
  }
  ~exportar_prueba() { respuesta_dialogo_fichero = nullptr; }
  QStringList bmps() const {
    return QDir(carpetas.dir.path()).entryList({QStringLiteral("*.BMP"), QStringLiteral("*.bmp")}, QDir::Files);
  }
};

// Where the building fails, and how little memory makes it fail.
struct fallo {
  const char* que;
  // Runs `orden` with the memory short as this failure needs.
  void (*con_poca_memoria)(exportar_prueba&, const std::function<void()>& orden);
  bool solo_fichero;  // a failure of the file's writer alone
};

const fallo fallos[] = {
    // The copy of the view (3 MB) finds no room: a null picture.
    {"la copia de la vista",
     [](exportar_prueba&, const std::function<void()>& orden) {
       memoria_agotada sin_memoria(1u << 20, true);
       orden();
       EXPECT_GT(memoria_agotada::rechazadas(), 0u);
     },
     false},
    // The writer finds no room for a row of the file.
    {"la fila del fichero",
     [](exportar_prueba&, const std::function<void()>& orden) {
       memoria_agotada sin_memoria(2000);
       orden();
       EXPECT_GT(memoria_agotada::rechazadas(), 0u);
     },
     true},
};

TEST(ExportarSinMemoria, ConstruirOEscribirLaImagenFallaConUnAvisoYElProgramaSigue) {
  if (!hay_memoria_agotada) GTEST_SKIP() << "the sanitizers' allocator cannot be made to refuse";
  for (const fallo& c : fallos) {
    for (const char* orden : {"M_export_dib", "M_copia_port"}) {
      const bool exporta = orden == std::string("M_export_dib");
      if (c.solo_fichero && !exporta) continue;
      SCOPED_TRACE(std::string(c.que) + ", " + orden);
      exportar_prueba t;
      QImage antes(7, 5, QImage::Format_RGB32);
      antes.fill(qRgb(1, 2, 3));
      QApplication::clipboard()->setImage(antes);
      const std::vector<elem*> elementos = t.lista();
      t.elegido = t.carpetas.ruta("vista.BMP");
      c.con_poca_memoria(t, [&] { ASSERT_TRUE(usuario::elige_item(t.f.get(), t.item(orden))); });
      EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"error de escritura"});
      EXPECT_TRUE(t.bmps().isEmpty());
      EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), antes);
      EXPECT_EQ(t.lista(), elementos);
      EXPECT_EQ(doc_actual->modificado, 0);

      // With the memory back the program takes the user's events, and the
      // same command goes through.
      QTest::qWait(30);
      t.modales.mensajes.clear();
      usuario::clic(t.f->cliente, t.pixel({0, 0}));
      ASSERT_TRUE(usuario::elige_item(t.f.get(), t.item(orden)));
      EXPECT_TRUE(t.modales.mensajes.empty());
      if (exporta) {
        EXPECT_EQ(t.bmps(), QStringList{QStringLiteral("vista.BMP")});
      } else {
        EXPECT_EQ(QApplication::clipboard()->image().size(),
                  QSize(bitmap_dibujo->Width() - 1, bitmap_dibujo->Height() - 1));
      }
    }
  }
}

}  // namespace
