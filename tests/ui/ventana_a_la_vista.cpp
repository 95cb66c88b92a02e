// What a user sees of the main window as the program starts it: the colours
// of the bars over a black plane, the status panels' texts, every menu
// shortcut, the help, the boxes of start-up, the saved placement and Qt's own
// dialogs in the interface's language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <map>

#include "dialogs/v_inicio.h"
#include "dialogs/dialogos_fichero.h"
#include "documents/ajustes.h"
#include "mainwindow/ayuda.h"
#include "documents/documentos.h"
#include "documents/idiomas.h"
#include "eventos_usuario.h"
#include "mainwindow/arranque.h"
#include "mainwindow/ventana_principal.h"
#include "modales.h"
#include "platform/cp1252.h"
#include "platform/ui/ventana_ayuda.h"
#include "ventana_prueba.h"

namespace {

// The pixel of a widget, as it stands on the screen.
QColor pixel(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

TEST(VentanaALaVista, LasBarrasConservanLosColoresDelEscritorioSobreFondoNegro) {
  ventana_prueba v;
  ASSERT_NE(doc_actual, nullptr);
  ASSERT_EQ(doc_actual->color_fondo, 0) << "a new document's plane is black by default";
  const QColor escritorio = QApplication::palette().color(QPalette::Window);
  ASSERT_NE(escritorio, QColor(Qt::black));
  for (QWidget* w : std::initializer_list<QWidget*>{v.f->Panel1, v.f->Panel2, v.f->StatusBar1}) {
    SCOPED_TRACE(w->objectName().toStdString());
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->palette().color(QPalette::Window), escritorio);
    EXPECT_EQ(w->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
  }
  // Far from the frames and the texts: the bar's face and the plane.
  EXPECT_EQ(pixel(v.f->StatusBar1, QPoint(v.f->StatusBar1->width() - 4, v.f->StatusBar1->height() / 2)),
            escritorio);
  EXPECT_EQ(pixel(v.f->Panel2, QPoint(v.f->Panel2->width() / 2, v.f->Panel2->height() - 3)), escritorio);
  const QPoint centro = v.f->cliente->rect().center();
  EXPECT_EQ(pixel(v.f->cliente, centro), QColor(Qt::black));
}

// The drawing area shows the view bitmap where the bitmap reaches, and the
// window's own colour beyond it: here the window is wider and taller than
// the screen the bitmap is sized to.
TEST(VentanaALaVista, LaVistaCubreSuBitmapYElRestoLlevaElColorDeLaVentana) {
  ventana_prueba v;
  const QColor ventana(0x20, 0xA0, 0x60);
  pon_color_ventana(ventana);
  const QSize bitmap = bitmap_dibujo->imagen().size();
  v.f->resize(bitmap.width() + 300, bitmap.height() + 300);
  QApplication::processEvents();
  const QPoint origen(v.f->origen_x(), v.f->origen_y());
  ASSERT_GT(v.f->cliente->width(), origen.x() + bitmap.width()) << "the test needs a window wider than the bitmap";
  ASSERT_GT(v.f->cliente->height(), origen.y() + bitmap.height()) << "and taller";
  const QImage img = v.f->cliente->grab().toImage();
  const QPoint dentro = origen + QPoint(bitmap.width() / 2, bitmap.height() / 2);
  EXPECT_EQ(img.pixelColor(dentro), QColor(Qt::black)) << "the plane";
  EXPECT_EQ(img.pixelColor(origen + QPoint(bitmap.width() - 1, bitmap.height() - 1)), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(origen + QPoint(bitmap.width(), bitmap.height() / 2)), ventana) << "right of the bitmap";
  EXPECT_EQ(img.pixelColor(origen + QPoint(bitmap.width() / 2, bitmap.height())), ventana) << "below it";
  EXPECT_EQ(img.pixelColor(origen + QPoint(bitmap.width() + 20, bitmap.height() + 20)), ventana) << "beyond both";
}

// The dark pixels of a text: how many there are and the rightmost column.
struct tinta {
  int pixeles = 0;
  int derecha = -1;
};
tinta tinta_de(const QImage& img, QRect zona) {
  tinta t;
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x)
      if (qGray(img.pixel(x, y)) < 100) {
        ++t.pixeles;
        t.derecha = std::max(t.derecha, x);
      }
  return t;
}

TEST(VentanaALaVista, LosPanelesDeEstadoMuestranSusTextosEnteros) {
  ventana_prueba v;
  barra_estado* b = v.f->StatusBar1;
  ASSERT_EQ(b->panel(0), QStringLiteral("REC"));
  ASSERT_EQ(b->panel(1), QStringLiteral("RAD"));
  const QImage img = b->grab().toImage();
  int x = 0;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(b->panel(i).toStdString());
    const int w = b->ancho_panel(i);
    // The same text drawn alone, unclipped, in the bar's font and colours.
    QImage solo(200, b->height(), QImage::Format_RGB32);
    solo.fill(b->palette().color(QPalette::Window));
    {
      QPainter p(&solo);
      p.setFont(b->font());
      p.setPen(b->palette().color(QPalette::WindowText));
      p.drawText(QRect(3, 1, 190, b->height() - 2), Qt::AlignVCenter | Qt::AlignLeft, b->panel(i));
    }
    const tinta entera = tinta_de(solo, solo.rect());
    // Inside the panel's frame (its own lines are lighter than the text).
    const tinta vista = tinta_de(img, QRect(x + 1, 2, w - 4, b->height() - 4));
    EXPECT_GT(entera.pixeles, 20);
    EXPECT_EQ(vista.pixeles, entera.pixeles) << "a letter is cut";
    EXPECT_LT(vista.derecha, x + w - 2);
    x += w;
  }
}

// Every key the menus show runs exactly one action, the one it belongs to,
// after any menu was opened with the mouse and closed with Esc, and
// whatever the Edit menu showed when it opened (it opened on an empty
// document, where most of its items do not apply). File › Close and
// Document › Close show Ctrl+F4, answered once with their one handler; Esc
// goes to the keyboard handler of the window that has the keyboard
// (tests/ui/clics_y_teclas.cpp).
TEST(VentanaALaVista, CadaAtajoDelMenuLanzaSuAccionTrasAbrirCualquierMenu) {
  struct atajo {
    const char* tecla;
    const char* item;
  } atajos[] = {
      {"Ctrl+N", "Nuevo1"},         {"Ctrl+O", "Abrir1"},         {"Ctrl+S", "Guardar"},
      {"Ctrl+F4", "M_cerrardoc"},   {"Ctrl+P", "Imprimir1"},      {"F2", "M_PasoaPaso"},
      {"F3", "M_lista"},            {"Shift+M", "MuePan1"},       {"Shift+A", "M_anim"},
      {"Ctrl+Z", "M_undo"},         {"Ctrl+X", "M_cortar"},       {"Ctrl+C", "M_copiar"},
      {"Ctrl+V", "M_pegar"},        {"Del", "M_ElimSel"},         {"Ctrl+A", "M_selec_todo"},
      {"Ctrl+E", "M_editelem"},     {"Ctrl+B", "M_inbitmap"},
      {"Ctrl+T", "M_Texto"},        {"Ctrl+R", "M_dibtodo"},      {"Ctrl+L", "M_Lugar_G"},
      {"Shift+Ctrl+C", "M_N_calcular"}, {"Shift+Ctrl+P", "M_N_parametro"}, {"Shift+Ctrl+F", "M_N_funcion"},
      {"Ctrl+M", "M_macros"},       {"Ctrl+Tab", "M_doc_sig"},    {"Shift+Ctrl+Tab", "M_doc_ant"},
      {"F11", "M_listadoc"},        {"F1", "Pagact_hlp"},         {"Alt+F4", "Salir1"},
  };
  ventana_prueba v;
  // Dialogs the commands open are cancelled; the file dialogs too.
  respuestas_modales r;
  r.boton = QMessageBox::No;
  r.otra = [](QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    else w->close();
  };
  respuesta_dialogo_fichero = [](QFileDialog&) { return std::string(); };
  std::map<QAction*, int> disparos;
  for (QAction* a : v.f->findChildren<QAction*>())
    QObject::connect(a, &QAction::triggered, [&disparos, a] { ++disparos[a]; });
  // Every key the menus show is in the table; Esc is the keyboard handler's.
  std::map<QString, int> teclas;
  for (QAction* a : v.f->findChildren<QAction*>()) {
    if (!a->shortcut().isEmpty()) ++teclas[a->shortcut().toString()];
    const QString t = a->text();
    if (t.contains(QLatin1Char('\t')))
      ++teclas[QKeySequence::fromString(t.section(QLatin1Char('\t'), 1), QKeySequence::NativeText).toString()];
  }
  for (const atajo& t : atajos) teclas.erase(QKeySequence(QString::fromLatin1(t.tecla)).toString());
  teclas.erase(QKeySequence(Qt::Key_Escape).toString());
  EXPECT_TRUE(teclas.empty()) << teclas.begin()->first.toStdString();

  for (const atajo& t : atajos) {
    SCOPED_TRACE(t.tecla);
    for (QAction* titulo : v.f->menuBar()->actions()) {
      if (!titulo->isVisible() || !titulo->menu()) continue;
      SCOPED_TRACE(titulo->objectName().toStdString());
      // A message box the previous command showed leaves no window active
      // offscreen, where no window manager gives the focus back.
      v.f->activateWindow();
      (void)QTest::qWaitForWindowActive(v.f.get());
      ASSERT_TRUE(usuario::abre_y_cierra_menu(v.f.get(), titulo->menu()));
    }
    disparos.clear();
    usuario::teclas(v.f.get(), QKeySequence(QString::fromLatin1(t.tecla)));
    QTest::qWait(20);
    ASSERT_EQ(disparos.size(), 1u) << "fired " << disparos.size() << " actions";
    EXPECT_EQ(disparos.begin()->first->objectName().toStdString(), t.item);
    EXPECT_EQ(disparos.begin()->second, 1);
  }
  respuesta_dialogo_fichero = nullptr;
  plataforma::ventana_ayuda::cierra_todas();
}

TEST(VentanaALaVista, LaAyudaSeAbreDesdeElArranqueReal) {
  // Nothing in the test loads the help: the window's own creation must.
  ayuda_cargada = 0;
  ventana_prueba v;
  control().cambia_modo(modo_segmento);
  QTest::keySequence(v.f->cliente, QKeySequence(Qt::Key_F1));
  auto* ayuda = plataforma::ventana_ayuda::instancia();
  ASSERT_TRUE(ayuda->isVisible());
  EXPECT_TRUE(ayuda->pagina_actual().endsWith(QStringLiteral("es/2002.html")))
      << ayuda->pagina_actual().toStdString();
  v.item("Contenidos_hlp")->trigger();
  EXPECT_TRUE(ayuda->pagina_actual().endsWith(QStringLiteral("es/contenidos.html")));
  v.item("M_novedades")->trigger();
  EXPECT_TRUE(ayuda->pagina_actual().endsWith(QStringLiteral("es/novedades.html")));
  plataforma::ventana_ayuda::cierra_todas();
}

// A box that start-up shows (a document on the command line that does not
// open) comes up with the start window out of its way.
TEST(VentanaALaVista, LosAvisosDelArranqueNoQuedanTrasLaVentanaDeInicio) {
  carpetas_prueba carpetas;
  QTemporaryDir dir;
  const QString malo = dir.filePath("malo.ORV");
  {
    QFile f(malo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("esto no es un documento");
  }
  std::vector<bool> inicio_visible;
  std::vector<std::string> textos;
  QTimer vigia;
  vigia.setInterval(10);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caja || caja->property("visto").toBool()) return;
    caja->setProperty("visto", true);
    inicio_visible.push_back(V_inicio && V_inicio->isVisible());
    textos.push_back(plataforma::de_qstring(caja->text()));
    caja->done(QMessageBox::Ok);
  });
  vigia.start();
  arranca_programa(malo.toStdString());
  vigia.stop();
  ASSERT_EQ(textos, std::vector<std::string>{"no es un archivo v\xE1lido"});
  EXPECT_FALSE(inicio_visible[0]);
  ASSERT_NE(Form1, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([] { return Form1->isEnabled(); }, 3000));
  termina_programa();
}

// The placement the settings file holds, maximised or not, is where the
// window stands when it is not maximised: at once, or once the desktop
// restores it.
TEST(VentanaALaVista, LaVentanaAbreDondeDicenLasOpciones) {
  for (int estado : {0, 2}) {
    SCOPED_TRACE(estado);
    carpetas_prueba carpetas;
    ASSERT_TRUE(escribe_opciones_prueba("Espa\xF1ol", [estado](TForm1_datos& datos) {
      const int32_t colocacion[5] = {30, 40, 520, 730, estado};
      std::copy(colocacion, colocacion + 5, datos.ventana_guardada);
    }));
    arranca_programa("");
    ASSERT_NE(Form1, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    EXPECT_EQ(Form1->isMaximized(), estado == 2);
    if (estado == 2) {
      Form1->windowHandle()->setWindowStates(Qt::WindowNoState);
      ASSERT_TRUE(QTest::qWaitFor([] { return !Form1->isMaximized() && Form1->width() == 730; }));
    }
    // The saved place is the frame's Left and Top, the inside's size.
    EXPECT_EQ(Form1->frameGeometry().topLeft(), QPoint(30, 40));
    EXPECT_EQ(Form1->size(), QSize(730, 520));
    termina_programa();
  }
}

// The texts of a standard button and of the file dialog, as Qt gives them.
QString boton_si() {
  QMessageBox caja(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
  return caja.button(QMessageBox::Yes)->text();
}
QString boton_abrir() {
  QFileDialog d;
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  auto* botones = d.findChild<QDialogButtonBox*>();
  return botones && botones->button(QDialogButtonBox::Open) ? botones->button(QDialogButtonBox::Open)->text()
                                                             : QString();
}

TEST(VentanaALaVista, LosDialogosDeQtHablanElIdiomaDeLaInterfaz) {
  ventana_prueba v;  // starts in Spanish, as its settings say
  EXPECT_EQ(boton_si(), QString::fromUtf8("&Sí"));
  EXPECT_EQ(boton_abrir(), QStringLiteral("&Abrir"));
  // The language command switches them.
  ASSERT_EQ(carga_idioma(v.f.get(), "English"), 1);
  EXPECT_EQ(boton_si(), QStringLiteral("&Yes"));
  EXPECT_EQ(boton_abrir(), QStringLiteral("&Open"));
  ASSERT_EQ(carga_idioma(v.f.get(), "Espa\xF1ol"), 1);
  EXPECT_EQ(boton_si(), QString::fromUtf8("&Sí"));
}

}  // namespace
