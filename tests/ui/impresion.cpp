// The print command and its dialog, printing to a PDF file: the printed
// length at the chosen scale (the file is rendered back to pixels), the page
// in plane units, the copies, dragging the page over the preview, and the
// main view put back however the dialog is left. On a system with no print
// queue: Ctrl+P and the PDF file printer, and the printer set-up.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <cmath>
#include <optional>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "construccion_prueba.h"
#include "destinos_especiales.h"
#include "dialogs/dialogos_fichero.h"
#include "dialogs/preparar_impresora.h"
#include "dialogs/v_imp.h"
#include "drawing/vista.h"
#include "eventos_usuario.h"
#include "idioma_prueba.h"
#include "modales.h"
#include "pagina_pdf.h"
#include "sin_privilegios.h"
#include "platform/impresoras.h"
#include "rutas_prueba.h"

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
    // Printing to the PDF file printer asks for the file's name.
    respuesta_dialogo_fichero = [this](QFileDialog&) { return pdf.toStdString(); };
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
    respuesta_dialogo_fichero = nullptr;
  }
  void imprime(std::function<void(TV_imp*)> p) {
    en_dialogo = std::move(p);
    item("Imprimir1")->trigger();
    en_dialogo = nullptr;
  }
  QString info(const char* campo) const { return info_pdf(pdf, campo); }
  QImage pagina() const { return pagina_pdf(pdf, carpetas.dir.path() + QStringLiteral("/pagina")); }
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

// A PDF file that cannot be made says why, in the interface's language: a
// folder that is not there is a write error, one the user may not write in
// is a matter of permission. The view comes back either way.
TEST(Impresion, UnPdfQueNoSePuedeCrearDiceLaCausa) {
  impresion_prueba t;
  const QString cerrada = t.carpetas.dir.path() + QStringLiteral("/cerrada");
  ASSERT_TRUE(QDir().mkpath(cerrada));
  ASSERT_EQ(::chmod(QFile::encodeName(cerrada).constData(), 0555), 0);
  // The unprivileged identity a root test takes must reach the folder.
  if (geteuid() == 0) {
    ASSERT_EQ(::chmod(QFile::encodeName(t.carpetas.dir.path()).constData(), 0777), 0);
  }
  struct caso {
    const char* que;
    QString pdf;
    bool sin_raiz;
    const char* mensaje;
  };
  for (const caso& c : {caso{"carpeta que no existe", t.carpetas.dir.path() + QStringLiteral("/no/existe/hoja.pdf"),
                             false, "error de escritura"},
                        caso{"carpeta sin permiso", cerrada + QStringLiteral("/hoja.pdf"), true,
                             "No hay permiso para escribir el archivo"}}) {
    SCOPED_TRACE(c.que);
    const std::string falta = c.pdf.toStdString();
    respuesta_dialogo_fichero = [&falta](QFileDialog&) { return falta; };
    t.modales.mensajes.clear();
    t.dialogos = 0;
    const vista antes = vista::ahora();
    {
      std::optional<sin_privilegios> identidad;
      if (c.sin_raiz) {
        identidad.emplace();
        ASSERT_TRUE(identidad->ok());
      }
      t.imprime([](TV_imp* d) { d->bot_print->click(); });
    }
    EXPECT_EQ(t.dialogos, 1);
    EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{c.mensaje});
    EXPECT_FALSE(QFileInfo::exists(c.pdf));
    espera_igual(vista::ahora(), antes);
  }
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

// The printed PDF has the permissions a new file gets there (the umask
// applies), and one it replaces keeps its own: the temporary file it is
// written to does not show through.
TEST(Impresion, ElPdfTieneLosPermisosDeUnFicheroNuevoOLosDelQueSustituye) {
  impresion_prueba t;
  t.punto_libre(0, 0);
  const mode_t mascara = ::umask(022);
  struct caso {
    const char* que;
    bool existe;
    mode_t antes, despues;
  };
  for (const caso& c : {caso{"nuevo", false, 0, 0644}, caso{"sustituido", true, 0604, 0604}}) {
    SCOPED_TRACE(c.que);
    const QByteArray ruta = QFile::encodeName(t.pdf);
    ::unlink(ruta.constData());
    if (c.existe) {
      ASSERT_TRUE(rutas_prueba::escribe_bytes(ruta.toStdString(), "el PDF anterior"));
      ASSERT_EQ(::chmod(ruta.constData(), c.antes), 0);
    }
    t.modales.mensajes.clear();
    t.imprime([](TV_imp* d) { d->bot_print->click(); });
    EXPECT_TRUE(t.modales.mensajes.empty());
    EXPECT_EQ(t.info("Pages"), QStringLiteral("1"));
    struct stat st {};
    ASSERT_EQ(::stat(ruta.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.despues);
  }
  ::umask(mascara);
}

// A PDF the user made read-only is one the printer cannot open: it says so,
// and the old file stays byte for byte, read-only.
TEST(Impresion, UnPdfDeSoloLecturaQuedaComoEstabaYLoDice) {
  impresion_prueba t;
  t.punto_libre(0, 0);
  if (geteuid() == 0) {
    ASSERT_EQ(::chmod(QFile::encodeName(t.carpetas.dir.path()).constData(), 0777), 0);
  }
  const QByteArray ruta = QFile::encodeName(t.pdf);
  ASSERT_TRUE(rutas_prueba::escribe_bytes(ruta.toStdString(), "el PDF anterior"));
  ASSERT_EQ(::chmod(ruta.constData(), 0444), 0);
  {
    sin_privilegios identidad;
    ASSERT_TRUE(identidad.ok());
    t.modales.mensajes.clear();
    t.imprime([](TV_imp* d) { d->bot_print->click(); });
  }
  EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"No se puede iniciar la impresora"});
  EXPECT_EQ(rutas_prueba::lee_bytes(ruta.toStdString()), "el PDF anterior");
  struct stat st {};
  ASSERT_EQ(::stat(ruta.constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(QDir(t.carpetas.dir.path()).entryList(QDir::Files).size(), 1);
}

// A PDF whose folder and name are not UTF-8, picked in the dialog as Qt
// lists it: the file those bytes name is replaced, and no other appears;
// the next print proposes it again and goes there too.
TEST(Impresion, ElPdfVaAlFicheroQueNombranSusBytes) {
  impresion_prueba t;
  rutas_prueba::carpeta_bytes carpeta(t.carpetas.ruta("") + "salida\xe9");
  const std::string pdf = carpeta.en("hoja\xf1.pdf");
  ASSERT_TRUE(rutas_prueba::escribe_bytes(pdf, "el PDF anterior"));
  QStringList propuestos;
  respuesta_dialogo_fichero = [&](QFileDialog& d) {
    propuestos << d.selectedFiles().value(0);
    return QFile::decodeName(QByteArray::fromStdString(pdf)).toStdString();
  };
  t.punto_libre(0, 0);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    t.imprime([](TV_imp* d) { d->bot_print->click(); });
    EXPECT_TRUE(t.modales.mensajes.empty());
    EXPECT_EQ(rutas_prueba::lee_bytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(rutas_prueba::entradas(carpeta.ruta), std::vector<std::string>{"hoja\xf1.pdf"});
  }
  ASSERT_EQ(propuestos.size(), 2);
  EXPECT_TRUE(propuestos[1].endsWith(QString::fromUtf8("hoja\xc3\xb1.pdf"))) << propuestos[1].toStdString();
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
    // The print window asks for the file and is given the special one.
    t.pdf = QString::fromStdString(d.ruta);
    t.modales.mensajes.clear();
    t.imprime([](TV_imp* v) { v->bot_print->click(); });
    EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"error de escritura"});
    EXPECT_TRUE(intacto(d));
    EXPECT_EQ(impresora().outputFileName(), QString::fromStdString(d.ruta));
  }
  const std::string enlace = t.carpetas.ruta("enlace.pdf");
  const std::string real = haz_enlace_a_fichero(enlace, "el PDF anterior");
  t.pdf = QString::fromStdString(enlace);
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

// A system with no print queue, as many Linux desktops are: the program's
// printer as it starts there.
struct sin_colas_prueba : construccion_prueba {
  sin_colas_prueba() {
    plataforma::colas_del_sistema = [] { return QStringList(); };
    plataforma::cola_por_defecto = [] { return QString(); };
    reinicia_impresora();
  }
  // The file menu's item of that name, chosen with the mouse.
  void elige_de_archivo(const char* nombre) {
    ASSERT_TRUE(usuario::abre_menu(f.get(), f->Archivo1));
    ASSERT_TRUE(usuario::elige(f->Archivo1, item(nombre)));
  }
};

// The row of a combo box that reads `texto`, chosen as the user chooses it:
// a click on the box, then one on the row of its list.
void elige_en_combo(QComboBox* c, const QString& texto) {
  const int fila = c->findText(texto);
  ASSERT_GE(fila, 0) << texto.toStdString();
  usuario::clic(c, c->rect().center());
  QAbstractItemView* v = c->view();
  ASSERT_TRUE(QTest::qWaitFor([v] { return v->isVisible(); }, 2000));
  const QModelIndex i = v->model()->index(fila, c->modelColumn());
  v->scrollTo(i);
  usuario::clic(v->viewport(), v->visualRect(i).center());
  ASSERT_TRUE(QTest::qWaitFor([v] { return !v->isVisible(); }, 2000));
  EXPECT_EQ(c->currentText(), texto);
}

void pulsa(QAbstractButton* b) { usuario::clic(b, b->rect().center()); }

TEST(ImpresionSinCola, CtrlPAbreLaVentanaConLaImpresoraPdfYEscribeElFicheroElegido) {
  sin_colas_prueba t;
  respuestas_modales modales;
  elem* a = t.punto_libre(-200, 0);
  elem* b = t.punto_libre(200, 0);
  t.crea(k_segmento, a, b);
  a->visible = b->visible = 0;
  const QString pdf = t.carpetas.dir.path() + QStringLiteral("/figura.pdf");
  int preguntas = 0;
  respuesta_dialogo_fichero = [&](QFileDialog& d) {
    ++preguntas;
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d.defaultSuffix(), QStringLiteral("pdf"));
    EXPECT_TRUE(d.nameFilters().join(QLatin1Char(' ')).contains(QStringLiteral("*.pdf")));
    // The first time the user cancels, the second time names the file.
    return preguntas == 1 ? std::string() : pdf.toStdString();
  };
  int ventanas = 0;
  modales.otra = [&](QWidget* w) {
    auto* d = qobject_cast<TV_imp*>(w);
    if (!d) return;
    ++ventanas;
    QTimer::singleShot(0, d, [&, d] {
      EXPECT_TRUE(plataforma::imprime_a_pdf(impresora()));
      EXPECT_TRUE(impresora().pageLayout().pageSize().isEquivalentTo(plataforma::papel_del_idioma()));
      EXPECT_GT(d->alto_pagina, d->ancho_pagina);
      pulsa(d->bot_print);
      EXPECT_EQ(preguntas, 1);
      EXPECT_TRUE(d->isVisible()) << "a cancelled file name goes back to the print window";
      EXPECT_FALSE(QFile::exists(pdf));
      pulsa(d->bot_print);
    });
  };
  usuario::tecla(t.f.get(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(ventanas, 1);
  EXPECT_EQ(modales.mensajes, std::vector<std::string>{});
  EXPECT_EQ(preguntas, 2);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(info_pdf(pdf, "Pages"), QStringLiteral("1"));
  const QSizeF pt = plataforma::papel_del_idioma().size(QPageSize::Point);
  EXPECT_TRUE(info_pdf(pdf, "Page size").startsWith(QStringLiteral("%1 x %2 pts").arg(qRound(pt.width())).arg(qRound(pt.height()))))
      << info_pdf(pdf, "Page size").toStdString();
  const QImage img = pagina_pdf(pdf, t.carpetas.dir.path() + QStringLiteral("/pagina"));
  ASSERT_FALSE(img.isNull());
  // 400 plane units at 0.25 mm each: a 100 mm segment.
  EXPECT_NEAR(tramo_oscuro_mas_largo(img) / 10.0, 100.0, 0.5);
  // Only the temporary file beside it was ever written, and it is gone.
  EXPECT_EQ(QDir(t.carpetas.dir.path()).entryList({QStringLiteral("figura*")}, QDir::Files),
            QStringList{QStringLiteral("figura.pdf")});
}

TEST(ImpresionSinCola, ConfigurarImpresionEligeLaImpresoraPdfSuPapelYSuOrientacion) {
  sin_colas_prueba t;
  respuestas_modales modales;
  std::vector<std::string> abiertas;
  std::function<void(TPrinterSetupDialog*)> en_dialogo;
  modales.otra = [&](QWidget* w) {
    abiertas.push_back(w->metaObject()->className());
    auto* d = qobject_cast<TPrinterSetupDialog*>(w);
    if (!d) {
      if (auto* q = qobject_cast<QDialog*>(w)) q->reject();
      return;
    }
    QTimer::singleShot(0, d, [d, &en_dialogo] { en_dialogo(d); });
  };
  en_dialogo = [](TPrinterSetupDialog* d) {
    ASSERT_EQ(d->CB_impresora->count(), 1);
    EXPECT_EQ(d->CB_impresora->currentText(), QStringLiteral("Archivo PDF"));
    EXPECT_EQ(d->CB_papel->currentText(), plataforma::papel_del_idioma().name());
    EXPECT_TRUE(d->RB_vertical->isChecked());
    elige_en_combo(d->CB_papel, QPageSize(QPageSize::A5).name());
    pulsa(d->RB_horizontal);
    pulsa(d->B_aceptar);
  };
  t.elige_de_archivo("M_op_impresion");
  EXPECT_EQ(abiertas, std::vector<std::string>{"TPrinterSetupDialog"});
  EXPECT_TRUE(plataforma::imprime_a_pdf(impresora()));
  EXPECT_TRUE(impresora().pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A5)));
  EXPECT_EQ(impresora().pageLayout().orientation(), QPageLayout::Landscape);

  // Cancel leaves the printer as it was, and the dialog shows what it is.
  en_dialogo = [](TPrinterSetupDialog* d) {
    EXPECT_EQ(d->CB_papel->currentText(), QPageSize(QPageSize::A5).name());
    EXPECT_TRUE(d->RB_horizontal->isChecked());
    pulsa(d->RB_vertical);
    pulsa(d->B_cancelar);
  };
  t.elige_de_archivo("M_op_impresion");
  EXPECT_EQ(impresora().pageLayout().orientation(), QPageLayout::Landscape);

  // The print window lays out that page: an A5 on its side, wider than high.
  respuesta_dialogo_fichero = [](QFileDialog&) { return std::string(); };
  int ancho = 0, alto = 0;
  modales.otra = [&](QWidget* w) {
    if (auto* d = qobject_cast<TV_imp*>(w)) {
      ancho = d->ancho_pagina;
      alto = d->alto_pagina;
      QTimer::singleShot(0, d, [d] { pulsa(d->bot_cancel); });
    }
  };
  usuario::tecla(t.f.get(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_GT(ancho, alto);
  EXPECT_GT(alto, 0);
}

TEST(ImpresionSinCola, LaConfiguracionHablaElIdiomaDeLaInterfaz) {
  struct caso {
    const char* idioma;
    std::vector<const char*> textos;  // caption, printer, paper, orientation, the two orientations, PDF, OK, Cancel
  };
  const caso casos[] = {
      {"English", {"Print setup", "Printer:", "Paper:", "Orientation", "Portrait", "Landscape", "PDF file", "OK", "Cancel"}},
      {"Espa\u00F1ol",
       {"Configurar impresi\u00F3n", "Impresora:", "Papel:", "Orientaci\u00F3n", "Vertical", "Horizontal", "Archivo PDF",
        "Aceptar", "Cancelar"}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    guarda_locale locale;
    sin_colas_prueba t;
    cambia_idioma(t, QString::fromUtf8(c.idioma));
    std::vector<QString> vistos;
    respuestas_modales modales;
    modales.otra = [&](QWidget* w) {
      auto* d = qobject_cast<TPrinterSetupDialog*>(w);
      if (!d) {
        if (auto* q = qobject_cast<QDialog*>(w)) q->reject();
        return;
      }
      vistos = {d->windowTitle(),         d->L_impresora->text(),  d->L_papel->text(),
                d->GB_orientacion->title(), d->RB_vertical->text(), d->RB_horizontal->text(),
                d->CB_impresora->itemText(0), d->B_aceptar->text(),  d->B_cancelar->text()};
      d->reject();
    };
    t.elige_de_archivo("M_op_impresion");
    std::vector<QString> esperados;
    for (const char* e : c.textos) esperados.push_back(QString::fromUtf8(e));
    EXPECT_EQ(vistos, esperados);
  }
}

}  // namespace
