// The print command and its dialog, printing to a PDF file: the printed
// length at the chosen scale (the file is rendered back to pixels), the page
// in plane units, the copies, dragging the page over the preview, and the
// main view put back however the dialog is left.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QDir>
#include <cmath>
#include <csignal>
#include <sys/resource.h>

#include "construccion_prueba.h"
#include "destinos_especiales.h"
#include "dialogs/v_imp.h"
#include "drawing/vista.h"
#include "modales.h"

namespace {

struct vista {
  double ventana[4];
  double ppu;
  double tam_plano;
  segmento bordes[4];
  static vista ahora() {
    vista v{};
    std::copy(doc_actual->ventana, doc_actual->ventana + 4, v.ventana);
    v.ppu = pixeles_por_unidad;
    v.tam_plano = datos_form1->tam_plano;
    std::copy(bordes_plano, bordes_plano + 4, v.bordes);
    return v;
  }
};

void espera_igual(const vista& a, const vista& b) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(a.ventana[i], b.ventana[i]) << i;
    EXPECT_EQ(a.bordes[i].p1.x, b.bordes[i].p1.x) << i;
    EXPECT_EQ(a.bordes[i].p2.y, b.bordes[i].p2.y) << i;
  }
  EXPECT_EQ(a.ppu, b.ppu);
  EXPECT_EQ(a.tam_plano, b.tam_plano);
}

struct impresion_prueba : construccion_prueba {
  respuestas_modales modales;
  std::function<void(TV_imp*)> en_dialogo;
  QString pdf;
  int dialogos = 0;

  impresion_prueba() {
    pdf = carpetas.dir.path() + QStringLiteral("/hoja.pdf");
    QPrinter& p = impresora();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    p.setFullPage(false);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    p.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    modales.otra = [this](QWidget* w) {
      auto* d = qobject_cast<TV_imp*>(w);
      if (!d) return;
      ++dialogos;
      QTimer::singleShot(0, d, [this, d] {
        if (en_dialogo) en_dialogo(d);
        if (d->isVisible()) d->bot_cancel->click();
      });
    };
  }
  ~impresion_prueba() {
    impresora().setOutputFileName(QString());
    respuesta_preparar_impresora = nullptr;
  }
  void imprime(std::function<void(TV_imp*)> p) {
    en_dialogo = std::move(p);
    item("Imprimir1")->trigger();
    en_dialogo = nullptr;
  }
  // pdfinfo's field, e.g. "Pages".
  QString info(const char* campo) const {
    QProcess pr;
    pr.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pr.waitForFinished(30000)) return {};
    const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(QLatin1String(campo)),
                                QRegularExpression::MultilineOption);
    return re.match(QString::fromLocal8Bit(pr.readAllStandardOutput())).captured(1).trimmed();
  }
  // Page 1 rendered at 10 pixels per millimetre.
  QImage pagina() const {
    QProcess pr;
    const QString base = carpetas.dir.path() + QStringLiteral("/pagina");
    pr.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-f"),
                                          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                          QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    if (!pr.waitForFinished(60000)) return {};
    return QImage(base + QStringLiteral(".png"));
  }
};

// The longest run of dark pixels along one row of the image, in pixels.
int tramo_oscuro_mas_largo(const QImage& img) {
  int mejor = 0;
  for (int y = 0; y < img.height(); ++y) {
    int n = 0;
    for (int x = 0; x < img.width(); ++x) {
      n = qGray(img.pixel(x, y)) < 128 ? n + 1 : 0;
      mejor = std::max(mejor, n);
    }
  }
  return mejor;
}

TEST(Impresion, UnSegmentoSaleDeLaLongitudQueDaLaEscalaYLaVistaVuelve) {
  impresion_prueba t;
  elem* a = t.punto_libre(-200, 0);
  elem* b = t.punto_libre(200, 0);
  t.crea(k_segmento, a, b);
  a->visible = b->visible = 0;  // only the segment's ink on the page
  const vista antes = vista::ahora();
  t.imprime([](TV_imp* d) {
    EXPECT_DOUBLE_EQ(d->escala_impresion, 0.25);
    EXPECT_EQ(d->TrackBar2->value(), 390);
    // A4 with margins of 10 mm: 190 x 277 mm printable, at 0.25 mm a unit.
    EXPECT_EQ(d->ancho_pagina, 760);
    EXPECT_EQ(d->alto_pagina, 1108);
    EXPECT_DOUBLE_EQ(pixeles_por_unidad, 340.0 / datos_form1->tam_plano);
    d->bot_print->click();
  });
  EXPECT_EQ(t.dialogos, 1);
  EXPECT_TRUE(t.modales.mensajes.empty());
  espera_igual(vista::ahora(), antes);
  ASSERT_TRUE(QFile::exists(t.pdf));
  EXPECT_EQ(t.info("Pages"), QStringLiteral("1"));
  EXPECT_EQ(t.info("Page size"), QStringLiteral("595 x 842 pts (A4)"));
  const QImage img = t.pagina();
  ASSERT_FALSE(img.isNull());
  // 400 plane units at 0.25 mm each: 100 mm, 1000 pixels at 10 per mm.
  EXPECT_NEAR(tramo_oscuro_mas_largo(img) / 10.0, 100.0, 0.5);
}

TEST(Impresion, OtraEscalaOtraLongitud) {
  impresion_prueba t;
  elem* a = t.punto_libre(-400, 100);
  elem* b = t.punto_libre(-150, 100);
  t.crea(k_segmento, a, b);
  a->visible = b->visible = 0;
  t.imprime([](TV_imp* d) {
    d->TrackBar2->setValue(0);
    EXPECT_DOUBLE_EQ(d->escala_impresion, 0.12);
    EXPECT_EQ(d->ancho_pagina, 1583);  // trunc(190 / 0.12)
    EXPECT_EQ(d->alto_pagina, 2308);
    d->TrackBar2->setValue(1000);
    EXPECT_NEAR(d->escala_impresion, 0.12 + 1.0 / 3.0, 1e-12);
    EXPECT_EQ(d->ancho_pagina, 419);
    EXPECT_EQ(d->alto_pagina, 611);
    d->TrackBar2->setValue(540);  // 0.3 mm a unit
    EXPECT_EQ(d->ancho_pagina, 633);
    EXPECT_EQ(d->alto_pagina, 923);
    d->bot_print->click();
  });
  EXPECT_NEAR(tramo_oscuro_mas_largo(t.pagina()) / 10.0, 250 * 0.3, 0.5);
}

TEST(Impresion, LaVistaVuelveComoSeaQueSeCierre) {
  struct caso {
    const char* nombre;
    std::function<void(TV_imp*)> cierra;
  };
  const std::vector<caso> casos = {
      {"imprimir", [](TV_imp* d) { d->bot_print->click(); }},
      {"cancelar", [](TV_imp* d) { d->bot_cancel->click(); }},
      {"Esc", [](TV_imp* d) { QTest::keyClick(d, Qt::Key_Escape); }},
      {"cierre de la ventana", [](TV_imp* d) { d->close(); }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    impresion_prueba t;
    t.punto_libre(10, 10);
    const vista antes = vista::ahora();
    bool visto = false;
    t.imprime([&](TV_imp* d) {
      d->TrackBar1->setValue(700);
      EXPECT_GT(datos_form1->tam_plano, antes.tam_plano);
      d->TrackBar2->setValue(100);
      QTest::mousePress(d, Qt::LeftButton, Qt::NoModifier, QPoint(d->rect_vista[0] + 6, d->rect_vista[1] + 6));
      QTest::mouseMove(d, QPoint(d->rect_vista[0] + 26, d->rect_vista[1] + 16));
      QTest::mouseRelease(d, Qt::LeftButton, Qt::NoModifier, QPoint(d->rect_vista[0] + 6, d->rect_vista[1] + 6));
      EXPECT_EQ(desplazando_vista, 1);
      visto = true;
      c.cierra(d);
      EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(visto);
    espera_igual(vista::ahora(), antes);
    EXPECT_EQ(desplazando_vista, 0);
    EXPECT_EQ(t.f->modo, modo_mover);
  }
}

TEST(Impresion, ElRectanguloSeArrastraHastaLosBordesDeLaVistaPrevia) {
  impresion_prueba t;
  t.imprime([](TV_imp* d) {
    const QPoint dentro(d->rect_vista[0] + 10, d->rect_vista[1] + 10);
    QTest::mousePress(d, Qt::LeftButton, Qt::NoModifier, dentro);
    QTest::mouseMove(d, dentro + QPoint(3000, 3000));
    const double w = d->ancho_pagina * pixeles_por_unidad, h = d->alto_pagina * pixeles_por_unidad;
    EXPECT_EQ(d->rect_vista[0], static_cast<int>(std::trunc(340 - w)));
    EXPECT_EQ(d->rect_vista[1], static_cast<int>(std::trunc(340 - h)));
    QTest::mouseMove(d, dentro - QPoint(3000, 3000));
    EXPECT_EQ(d->rect_vista[0], 0);
    EXPECT_EQ(d->rect_vista[1], 0);
    QTest::mouseRelease(d, Qt::LeftButton, Qt::NoModifier, dentro);
    // Released: the mouse moves the rectangle no more.
    QTest::mouseMove(d, dentro + QPoint(50, 50));
    EXPECT_EQ(d->rect_vista[0], 0);
    // A press outside the rectangle starts no drag.
    QTest::mousePress(d, Qt::LeftButton, Qt::NoModifier, QPoint(335, 335));
    QTest::mouseMove(d, QPoint(300, 300));
    EXPECT_EQ(d->rect_vista[0], 0);
    QTest::mouseRelease(d, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    // The preview shows the page: its aqua edge at the corner.
    EXPECT_EQ(d->bitmap_previa.imagen().pixel(0, 5) & 0xFFFFFF, 0x00FFFFu);
  });
}

TEST(Impresion, UnaHojaPorCopia) {
  struct caso {
    const char* copias;
    const char* hojas;
  };
  for (const caso& c : {caso{"2", "2"}, caso{"0", "1"}, caso{"dos", "1"}}) {
    SCOPED_TRACE(c.copias);
    impresion_prueba t;
    t.punto_libre(0, 0);
    t.imprime([&c](TV_imp* d) {
      d->Ed_ncop->setText(QString::fromLatin1(c.copias));
      d->bot_print->click();
    });
    EXPECT_EQ(t.info("Pages"), QString::fromLatin1(c.hojas));
  }
}

TEST(Impresion, SinImpresoraOConUnaQueNoArrancaSeDice) {
  {
    impresion_prueba t;
    impresora().setOutputFileName(QString());
    t.imprime([](TV_imp*) { ADD_FAILURE() << "no dialog without a printer"; });
    EXPECT_EQ(t.dialogos, 0);
    EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"There is no default printer currently selected"});
    EXPECT_EQ(t.modales.iconos, std::vector<QMessageBox::Icon>{QMessageBox::Critical});
  }
  impresion_prueba t;
  impresora().setOutputFileName(t.carpetas.dir.path() + QStringLiteral("/no/existe/hoja.pdf"));
  const vista antes = vista::ahora();
  t.imprime([](TV_imp* d) { d->bot_print->click(); });
  EXPECT_EQ(t.dialogos, 1);
  EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"The printer could not be started"});
  espera_igual(vista::ahora(), antes);
}

TEST(Impresion, PrepararLaImpresoraCambiaLaPagina) {
  impresion_prueba t;
  respuesta_preparar_impresora = [](QPrinter& p) {
    p.setPageOrientation(QPageLayout::Landscape);
    return true;
  };
  t.imprime([](TV_imp* d) {
    EXPECT_EQ(d->ancho_pagina, 760);
    d->bot_opc->click();
    EXPECT_EQ(d->ancho_pagina, 1108);
    EXPECT_EQ(d->alto_pagina, 760);
  });
}

TEST(Impresion, UnDiscoLlenoDejaElPdfAnteriorIntactoYLoDice) {
  // The disk fills during the print (a file-size limit of 600 bytes stands in for
  // it): the old file stays byte for byte, no other file is left beside it,
  // and the write error is said. Without the limit the same print replaces it.
  impresion_prueba t;
  elem* a = t.punto_libre(-200, 0);
  elem* b = t.punto_libre(200, 0);
  t.crea(k_segmento, a, b);
  {
    QFile f(t.pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("el PDF anterior");
  }
  rlimit antes{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
  auto senal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit poco = antes;
  poco.rlim_cur = 600;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &poco), 0);
  t.imprime([](TV_imp* d) { d->bot_print->click(); });
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, senal);
  EXPECT_EQ(t.dialogos, 1);
  EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"error de escritura"});
  EXPECT_EQ(t.modales.iconos, std::vector<QMessageBox::Icon>{QMessageBox::Warning});
  QFile f(t.pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("el PDF anterior"));
  f.close();
  EXPECT_EQ(QDir(t.carpetas.dir.path()).entryList({QStringLiteral("hoja*")}, QDir::Files),
            QStringList{QStringLiteral("hoja.pdf")});

  t.modales.mensajes.clear();
  t.imprime([](TV_imp* d) { d->bot_print->click(); });
  EXPECT_TRUE(t.modales.mensajes.empty());
  EXPECT_EQ(t.info("Pages"), QStringLiteral("1"));
  EXPECT_EQ(impresora().outputFileName(), t.pdf);
  EXPECT_EQ(QDir(t.carpetas.dir.path()).entryList({QStringLiteral("hoja*")}, QDir::Files),
            QStringList{QStringLiteral("hoja.pdf")});
}

// Printing to what is not a regular file (a device, a FIFO, a link to one)
// says so and leaves it as it was; printing to a link to a file writes that
// file and the link stays.
TEST(Impresion, AUnDestinoQueNoEsUnFicheroLoRechaza) {
  impresion_prueba t;
  t.punto_libre(0, 0);
  int n = 0;
  for (destino_especial d : destinos_especiales()) {
    SCOPED_TRACE(d.que);
    ASSERT_TRUE(haz_destino(d, t.carpetas.ruta(("especial" + std::to_string(n++) + ".pdf").c_str())));
    impresora().setOutputFileName(QString::fromStdString(d.ruta));
    t.modales.mensajes.clear();
    t.imprime([](TV_imp* v) { v->bot_print->click(); });
    EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"error de escritura"});
    EXPECT_TRUE(intacto(d));
    EXPECT_EQ(impresora().outputFileName(), QString::fromStdString(d.ruta));
  }
  const std::string enlace = t.carpetas.ruta("enlace.pdf");
  const std::string real = haz_enlace_a_fichero(enlace, "el PDF anterior");
  impresora().setOutputFileName(QString::fromStdString(enlace));
  t.modales.mensajes.clear();
  t.imprime([](TV_imp* d) { d->bot_print->click(); });
  EXPECT_TRUE(t.modales.mensajes.empty());
  EXPECT_TRUE(sigue_enlazado(enlace, real));
  t.pdf = QString::fromStdString(real);
  EXPECT_EQ(t.info("Pages"), QStringLiteral("1"));
  // The temporary file went beside the file and is gone.
  EXPECT_EQ(QDir(QString::fromStdString(enlace + ".d")).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("real")});
  if (geteuid() != 0) GTEST_SKIP() << "the device cases need root";
}

}  // namespace
