// The about box: the version text by the system's version numbers, the
// memory figures in 64 bits, and the box itself as the Help menu opens it.
#include <gtest/gtest.h>

#include <QTimer>

#include "dialogs/acerca.h"
#include "modales.h"
#include "ventana_prueba.h"

namespace {

TEST(Acerca, TextoDeVersionPorLosNumerosDelSistema) {
  struct caso {
    version_windows v;
    const char* texto;
  };
  const caso casos[] = {
      {{3, 51, 1057, true}, "Windows NT Version 3.51 (Build 1057)"},
      {{4, 0, 1381, true}, "Windows NT Version 4.0 (Build 1381)"},
      {{4, 0, 0x040003B6u, false}, "Windows 95 Version 4.0 (Build 950)"},
      {{4, 10, 0x040A08AEu, false}, "Windows 98 Version 4.10 (Build 2222)"},
      {{4, 90, 0x045A0BB8u, false}, "Windows Me Version 4.90 (Build 3000)"},
      {{5, 0, 2195, true}, "Windows 2000 Version 5.0 (Build 2195)"},
      {{5, 1, 2600, true}, "Windows XP Version 5.1 (Build 2600)"},
      {{5, 2, 3790, true}, "Windows Server Version 5.2 (Build 3790)"},
      {{6, 0, 6002, true}, "Windows Vista Version 6.0 (Build 6002)"},
      {{6, 1, 7601, true}, "Windows 7 Version 6.1 (Build 7601)"},
      // Releases the table does not know get no name; NT keeps the whole build.
      {{10, 0, 19045, true}, "Windows Version 10.0 (Build 19045)"},
      {{6, 2, 0x00012345u, true}, "Windows Version 6.2 (Build 74565)"},
      {{3, 10, 0, false}, "Windows Version 3.10 (Build 0)"},
  };
  for (const caso& c : casos) EXPECT_EQ(texto_version_windows(c.v), c.texto);
}

TEST(Acerca, LaMemoriaPasaDeLosDosGigasSinVolverseNegativa) {
  const uint64_t gib = uint64_t{1} << 30;
  EXPECT_EQ(texto_memoria(3 * gib, 64 * gib), "Memoria f\xEDsica disponible: 3145728 KB de 67108864 KB");
  EXPECT_EQ(texto_memoria(1023, 2047), "Memoria f\xEDsica disponible: 0 KB de 1 KB");
}

TEST(Acerca, SeAbreDesdeLaAyudaConElSistemaYLosEnlacesDelPrograma) {
  ventana_prueba v;
  respuestas_modales r;
  std::vector<QUrl> abiertos;
  respuesta_enlace = [&](const QUrl& u) { abiertos.push_back(u); };
  QString version, memoria;
  int vistas = 0;
  r.otra = [&](QWidget* w) {
    auto* a = qobject_cast<TAcerca*>(w);
    if (!a) return;
    ++vistas;
    version = a->Lab_version->text();
    memoria = a->Lab_memoria->text();
    QTest::mouseClick(a->Label7, Qt::LeftButton);
    QTest::mouseClick(a->Label9, Qt::LeftButton);
    QTest::keyClick(a, Qt::Key_Escape);
  };
  v.f->temporizador_parpadeo->start();
  v.item("AcercadeORVA1")->trigger();
  respuesta_enlace = nullptr;
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(Acerca, nullptr);
  EXPECT_TRUE(v.f->temporizador_parpadeo->isActive()) << "the blink goes on after the box";
  EXPECT_TRUE(version.contains(QStringLiteral(" Version "))) << version.toStdString();
  EXPECT_TRUE(version.contains(QSysInfo::kernelVersion().section(QLatin1Char('.'), 0, 1))) << version.toStdString();
  EXPECT_TRUE(memoria.startsWith(QStringLiteral("Memoria f\u00EDsica disponible: "))) << memoria.toStdString();
  EXPECT_FALSE(memoria.contains(QLatin1Char('-')));
  ASSERT_EQ(abiertos.size(), 2u);
  for (const QUrl& u : abiertos) {
    EXPECT_EQ(u.scheme(), QStringLiteral("https"));
    EXPECT_TRUE(u.isValid());
  }
  EXPECT_NE(abiertos[0], abiertos[1]);
}

}  // namespace
