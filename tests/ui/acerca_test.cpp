// The about box: the version text by the system's version numbers, the
// memory figures in 64 bits, and the box itself as the Help menu opens it.
#include <gtest/gtest.h>

#include <QSysInfo>
#include <QTimer>
#include <cmath>

#include "dialogs/acerca.h"
#include "menus_usuario.h"
#include "modales.h"
#include "ventana_prueba.h"

namespace {

TEST(Acerca, TextoDeVersionPorLosNumerosDelSistema) {
  struct caso {
    const char* nombre;
    const char* nucleo;
    const char* texto;
  };
  const caso casos[] = {
      {"Debian GNU/Linux 12 (bookworm)", "6.1.0-18-amd64", "Debian GNU/Linux 12 (bookworm) Version 6.1 (Build 0-18-amd64)"},
      {"Ubuntu 22.04.4 LTS", "5.15.0.101-generic", "Ubuntu 22.04.4 LTS Version 5.15 (Build 0.101-generic)"},
      // A release without a build, or with only a major number.
      {"Linux", "6.8", "Linux Version 6.8"},
      {"Linux", "6.8.", "Linux Version 6.8"},
      {"Linux", "7", "Linux Version 7"},
      {"Linux", "", "Linux"},
  };
  for (const caso& c : casos) EXPECT_EQ(texto_version_sistema(c.nombre, c.nucleo), c.texto);
}

TEST(Acerca, LaMemoriaPasaDeLosDosGigasSinVolverseNegativa) {
  const uint64_t gib = uint64_t{1} << 30;
  EXPECT_EQ(texto_memoria(3 * gib, 64 * gib, true), "Memoria f\xEDsica disponible: 3145728 KB de 67108864 KB");
  EXPECT_EQ(texto_memoria(1023, 2047, true), "Memoria f\xEDsica disponible: 0 KB de 1 KB");
  EXPECT_EQ(texto_memoria(3 * gib, 64 * gib, false), "Available physical memory: 3145728 KB of 67108864 KB");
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
  // The box shows this system's own name and kernel release.
  EXPECT_EQ(version.toStdString(), texto_version_sistema(QSysInfo::prettyProductName().toStdString(),
                                                          QSysInfo::kernelVersion().toStdString()));
  EXPECT_TRUE(version.startsWith(QSysInfo::prettyProductName() + QStringLiteral(" Version "))) << version.toStdString();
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

// The logo's letters read clearly on the box's background: the pixels they
// ink stand out from what lies under them at least as much as small text
// must (a contrast ratio of 4.5).
TEST(Acerca, ElLogotipoSeLeeSobreSuFondo) {
  ventana_prueba v;
  v.f->activateWindow();
  (void)QTest::qWaitForWindowActive(v.f.get());
  respuestas_modales r;
  int legibles = 0, tinta = 0;
  r.otra = [&](QWidget* w) {
    auto* a = qobject_cast<TAcerca*>(w);
    if (!a) return;
    const QImage con = a->grab().toImage();
    a->Image1->hide();
    const QImage sin = a->grab().toImage();
    a->Image1->show();
    const auto luminancia = [](QRgb c) {
      const auto lineal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * lineal(qRed(c)) + 0.7152 * lineal(qGreen(c)) + 0.0722 * lineal(qBlue(c));
    };
    // The letters: the left part of the logo, before its figure.
    const QRect letras = a->Image1->geometry().adjusted(0, 0, -110, 0);
    for (int y = letras.top(); y <= letras.bottom(); ++y)
      for (int x = letras.left(); x <= letras.right(); ++x) {
        const QRgb p = con.pixel(x, y), f = sin.pixel(x, y);
        if (p == f) continue;
        ++tinta;
        const double l1 = luminancia(p), l2 = luminancia(f);
        legibles += (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05) >= 4.5;
      }
    usuario::clic(a->Button1, a->Button1->rect().center());
  };
  ASSERT_TRUE(usuario::elige_item(v.f.get(), v.f->AcercadeORVA1));
  ASSERT_GT(tinta, 500) << "the letters are drawn";
  EXPECT_GT(legibles, tinta / 2) << legibles << " of " << tinta << " inked pixels stand out";
}

}  // namespace
