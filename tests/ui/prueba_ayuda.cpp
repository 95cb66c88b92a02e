// Help: the page of each tool, the language of the pages, a missing folder.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "documents/ajustes.h"
#include "mainwindow/ayuda.h"
#include "documents/idiomas.h"
#include "documents/textos.h"
#include "modales.h"
#include "platform/texto.h"
#include "platform/ui/ventana_ayuda.h"

namespace {

struct entorno_ayuda : ::testing::Test {
  std::unique_ptr<TForm1_datos> datos = std::make_unique<TForm1_datos>();
  guarda_datos_form1 instalado{datos.get()};
  void SetUp() override {
    textos_por_defecto(datos.get());
    carpeta_programa = ORVA_FUENTES "/resources/";
    ayuda_cargada = carga_ayuda();
  }
  void TearDown() override { cierra_ayuda(); }
  QString pagina() { return QFileInfo(plataforma::ventana_ayuda::instancia()->pagina_actual()).filePath(); }
};

const QString ayuda = QStringLiteral(ORVA_FUENTES "/resources/help/");

}  // namespace

TEST_F(entorno_ayuda, PaginaActualDeLaHerramienta) {
  ASSERT_EQ(carga_idioma(datos.get(), plataforma::utf8_a_cp1252("Español")), 1);
  struct caso {
    int modo;
    const char* fichero;
  };
  const caso casos[] = {{modo_segmento, "es/2002.html"}, {modo_mover, "es/1001.html"},
                        {modo_linea_gruesa, "es/1002.html"}, {modo_tipo_letra, "es/1006.html"}};
  for (const caso& c : casos) {
    datos->modo = static_cast<modo_herramienta>(c.modo);
    orden_pagina_actual_ayuda();
    EXPECT_EQ(pagina(), QFileInfo(ayuda + c.fichero).filePath()) << c.modo;
  }
  EXPECT_TRUE(plataforma::ventana_ayuda::instancia()->isVisible());
  EXPECT_TRUE(plataforma::ventana_ayuda::instancia()->navegador()->toPlainText().contains(
      QString::fromUtf8("Tipo de letra")));
  orden_contenidos_ayuda();
  EXPECT_EQ(pagina(), QFileInfo(ayuda + "es/contenidos.html").filePath());
  orden_novedades_ayuda();
  EXPECT_EQ(pagina(), QFileInfo(ayuda + "es/novedades.html").filePath());
}

TEST_F(entorno_ayuda, OtrosIdiomasAbrenLaAyudaInglesa) {
  ASSERT_EQ(carga_idioma(datos.get(), "English"), 1);
  datos->modo = modo_segmento;
  orden_pagina_actual_ayuda();
  EXPECT_EQ(pagina(), QFileInfo(ayuda + "en/2002.html").filePath());
}

TEST(ContextosAyuda, CadaContextoTienePaginaEnLosDosIdiomas) {
  std::set<int> contextos = {contexto_contenidos, contexto_novedades, contexto_macros};
  for (int m = -3; m < num_modos + 3; ++m) contextos.insert(contexto_ayuda(m));
  EXPECT_EQ(contexto_ayuda(-1), 1001);
  EXPECT_EQ(contexto_ayuda(77), 1001);
  EXPECT_EQ(contexto_ayuda(modo_macro_finales), 5002);
  EXPECT_EQ(contexto_ayuda(modo_comp_equidistancia), 4011);
  EXPECT_EQ(contextos.count(3008), 0u);
  EXPECT_EQ(contextos.size(), 65u);
  for (int c : contextos)
    for (const char* idioma : {"es/", "en/"}) {
      const QString f = ayuda + idioma + pagina_ayuda(c);
      EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
    }
}

TEST_F(entorno_ayuda, SinCarpetaDeAyudaAvisa1013) {
  QTemporaryDir vacia;
  carpeta_programa = vacia.path().toStdString() + "/";
  respuestas_modales r;
  orden_pagina_actual_ayuda();
  ASSERT_EQ(r.mensajes.size(), 1u);
  EXPECT_EQ(r.mensajes[0], "No se ha encontrado el archivo de ayuda");
  EXPECT_EQ(r.iconos[0], QMessageBox::Warning);
  // Without the help window the message still comes first; then nothing.
  ayuda_cargada = 0;
  orden_contenidos_ayuda();
  EXPECT_EQ(r.mensajes.size(), 2u);
  carpeta_programa = ORVA_FUENTES "/resources/";
  orden_contenidos_ayuda();
  EXPECT_EQ(r.mensajes.size(), 2u);
}
