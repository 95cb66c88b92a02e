// The language chooser, and the windows speaking the language chosen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QTabWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTreeView>
#include <QMimeDatabase>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <map>
#include <memory>
#include <set>

#include "carpeta_idiomas.h"
#include "construccion_prueba.h"
#include "dialogs/dialogos_fichero.h"
#include "dialogs/v_animac.h"
#include "dialogs/v_calc.h"
#include "dialogs/v_colpar.h"
#include "dialogs/v_imp.h"
#include "dialogs/v_selidioma.h"
#include "documents/ajustes.h"
#include "documents/documentos.h"
#include "documents/idiomas.h"
#include "documents/rotulos.h"
#include "documents/textos.h"
#include "documents/textos_integrados.h"
#include "eventos_usuario.h"
#include "idioma_prueba.h"
#include "modales.h"
#include "platform/texto.h"
#include "platform/ui/dialogo_fuente.h"

TEST(ElegirIdioma, SinFicherosAvisaY1014) {
  carpeta_con_idiomas c({});
  auto f = tabla_integrada();
  guarda_datos_form1 instalado(f.get());
  respuestas_modales r;
  int sin = 0;
  EXPECT_EQ(elige_idioma(nullptr, &sin), "");
  EXPECT_EQ(sin, 1);
  ASSERT_EQ(r.mensajes.size(), 1u);
  EXPECT_EQ(r.mensajes[0], "No se encuentran ficheros de lenguaje");
  EXPECT_EQ(r.iconos[0], QMessageBox::Information);
  // The menu command says the same and the program goes on.
  f->idioma = "antes";
  orden_idioma(nullptr);
  EXPECT_EQ(r.mensajes.size(), 2u);
  EXPECT_EQ(f->idioma, "antes");
}

TEST(ElegirIdioma, ListaOrdenadaYEleccion) {
  carpeta_con_idiomas c({{QStringLiteral("zulu.lng"), "1=z\n"},
                         {QStringLiteral("Alfa.lng"), "1=a\n"},
                         {QStringLiteral("beta.lng"), "1=b\n"}});
  auto f = tabla_integrada();
  guarda_datos_form1 instalado(f.get());
  QStringList vistos;
  respuestas_modales r;
  r.otra = [&](QWidget* w) {
    auto* d = qobject_cast<TV_selidioma*>(w);
    ASSERT_TRUE(d);
    for (int i = 0; i < d->ListBox1->count(); ++i) vistos << d->ListBox1->item(i)->text();
    d->ListBox1->setCurrentRow(1);
    d->Button1->click();
  };
  EXPECT_EQ(elige_idioma(nullptr), "beta");
  EXPECT_EQ(vistos, (QStringList{"Alfa", "beta", "zulu"}));
}

TEST(ElegirIdioma, UnIdiomaQueNoCargaDejaLosTextosYGuardaSuNombre) {
  carpeta_con_idiomas c({{QStringLiteral("bueno.lng"), "1001=bueno\n"},
                         {QStringLiteral("roto.lng"), "1001=roto\n"}});
  auto f = tabla_integrada();
  guarda_datos_form1 instalado(f.get());
  f->idioma = "bueno";
  ASSERT_EQ(carga_idioma(f.get(), "bueno"), 1);
  respuestas_modales r;
  r.otra = [&](QWidget* w) {
    auto* d = qobject_cast<TV_selidioma*>(w);
    ASSERT_TRUE(d);
    // The file goes away while the chooser is open.
    QFile::remove(c.dir.path() + QStringLiteral("/languages/roto.lng"));
    d->ListBox1->setCurrentRow(1);
    d->Button1->click();
  };
  orden_idioma(nullptr);
  EXPECT_EQ(f->idioma, "roto") << "the name chosen is kept";
  EXPECT_STREQ(f->mensajes[1], "bueno") << "the texts stay";
}

// The language switched with a tool on and half a construction made, in
// both directions: the tool goes back to the move tool with its button
// down, and the status bar reads the move tool's hint in the language now
// in force.
TEST(IdiomaInterfaz, CambiarDeIdiomaVuelveAMoverConLosTextosNuevos) {
  guarda_locale locale;
  construccion_prueba v;
  v.f->activateWindow();
  (void)QTest::qWaitForWindowActive(v.f.get());
  for (const QString& idioma : {QStringLiteral("English"), QString::fromUtf8("Espa\u00F1ol")}) {
    SCOPED_TRACE(idioma.toStdString());
    usuario::clic(v.boton("B_Circunf"), v.boton("B_Circunf")->rect().center());
    ASSERT_EQ(v.f->modo, modo_circunferencia);
    usuario::clic(v.f->cliente, v.pixel({50, 50}));
    const QString antes = v.f->StatusBar1->panel(2);
    cambia_idioma_raton(v, idioma);
    EXPECT_EQ(v.f->modo, modo_mover);
    EXPECT_TRUE(v.f->Sel->abajo());
    EXPECT_FALSE(v.f->B_Circunf->abajo());
    const std::string mover = lee_fichero(carpeta_fuentes + idioma + QStringLiteral(".lng")).at(500);
    EXPECT_EQ(plataforma::de_qstring(v.f->StatusBar1->panel(2)), mover) << antes.toStdString();
    EXPECT_STREQ(v.f->textos_modo[modo_mover], mover.c_str());
  }
}

TEST(DialogoIdioma, AceptarSoloConFilaYEscOElCierreDanCancelar) {
  TV_selidioma d;
  d.ListBox1->addItems({"uno", "dos"});
  EXPECT_EQ(d.windowTitle(), QStringLiteral("ORVA - Language"));
  EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  int resultado = -1;
  QObject::connect(&d, &QDialog::finished, [&](int r) { resultado = r; });
  d.show();
  d.Button1->click();
  QTest::keyClick(&d, Qt::Key_Return);
  EXPECT_EQ(resultado, -1);
  EXPECT_TRUE(d.isVisible());
  d.ListBox1->setCurrentRow(0);
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_EQ(resultado, 2);  // Esc cancels whatever is chosen

  d.show();
  resultado = -1;
  d.ListBox1->setCurrentRow(1);
  QTest::keyClick(&d, Qt::Key_Return);
  EXPECT_EQ(resultado, 1);

  // No close box is asked for; where the desktop draws one anyway, its
  // close request through the window system is Cancel, as Esc.
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  resultado = -1;
  d.ListBox1->setCurrentRow(0);
  d.windowHandle()->close();
  EXPECT_EQ(resultado, 2);
  EXPECT_FALSE(d.isVisible());
}

// The open dialog of the Spanish interface gives its file dates and types in
// Spanish, and the English one in English: Qt's own windows take the locale
// of the interface's language.
TEST(IdiomaInterfaz, LosDialogosDeFicheroHablanSuIdioma) {
  guarda_locale locale;
  struct caso {
    QString idioma;
    QLocale::Language lengua;
    QString carpeta;  // a folder's type
  };
  for (const caso& c : {caso{QString::fromUtf8("Espa\u00F1ol"), QLocale::Spanish, QStringLiteral("Carpeta")},
                        caso{QStringLiteral("English"), QLocale::English, QStringLiteral("Folder")}}) {
    SCOPED_TRACE(c.idioma.toStdString());
    ventana_prueba v;
    cambia_idioma(v, c.idioma);
    const QString ruta = QString::fromStdString(v.carpetas.ruta("figura.ORV"));
    {
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("ORVA");
    }
    QDir(QFileInfo(ruta).absolutePath()).mkdir(QStringLiteral("sub"));
    QString fecha, tipo, tipo_carpeta;
    int dialogos = 0;
    respuesta_dialogo_fichero = [&](QFileDialog& d) {
      ++dialogos;
      d.setDirectory(QFileInfo(ruta).absolutePath());
      // What the detail view shows in the file's row.
      auto* vista = d.findChild<QTreeView*>(QStringLiteral("treeView"));
      if (!vista) return std::string();
      QAbstractItemModel* m = vista->model();
      const auto celda = [&](const QString& nombre, int columna) {
        const QModelIndex raiz = vista->rootIndex();
        for (int fila = 0; fila < m->rowCount(raiz); ++fila)
          if (m->index(fila, 0, raiz).data().toString() == nombre) return m->index(fila, columna, raiz).data().toString();
        return QString();
      };
      const QString fichero = QFileInfo(ruta).fileName();
      EXPECT_TRUE(QTest::qWaitFor([&] { return !celda(fichero, 3).isEmpty(); }, 5000));
      fecha = celda(fichero, 3);
      tipo = celda(fichero, 2);
      tipo_carpeta = celda(QStringLiteral("sub"), 2);
      return std::string();
    };
    v.item("Abrir1")->trigger();
    respuesta_dialogo_fichero = nullptr;
    ASSERT_EQ(dialogos, 1);
    const QDateTime hora = QFileInfo(ruta).lastModified();
    EXPECT_EQ(fecha, QLocale(c.lengua).toString(hora, QLocale::ShortFormat));
    EXPECT_EQ(tipo_carpeta, c.carpeta);
    // The type of a file the system does not know, in the language's words.
    QLocale::setDefault(QLocale(c.lengua));
    const QString esperado = QMimeDatabase().mimeTypeForFile(ruta).comment();
    EXPECT_EQ(tipo, esperado);
    QLocale::setDefault(QLocale::c());
    EXPECT_NE(QMimeDatabase().mimeTypeForFile(ruta).comment(), c.lengua == QLocale::Spanish ? esperado : QString())
        << "the type must read differently in Spanish";
  }
}

namespace {

// Every caption a window shows: its buttons, labels, group boxes and tabs,
// as "object: text" (Windows-1252, as the language files hold them).
void lee_rotulos(QWidget* w, std::map<std::string, std::string>& vistos) {
  const std::string ventana = w->metaObject()->className();
  auto anota = [&](const QObject* o, const QString& t) {
    if (!t.isEmpty()) vistos[ventana + "/" + o->objectName().toStdString() + "/" + plataforma::de_qstring(t)] =
                          plataforma::de_qstring(t);
  };
  anota(w, w->windowTitle());
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) anota(b, b->text());
  for (QLabel* l : w->findChildren<QLabel*>()) anota(l, l->text());
  for (QGroupBox* g : w->findChildren<QGroupBox*>()) anota(g, g->title());
  for (QTabWidget* t : w->findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i) anota(t, t->tabText(i));
}

// The texts one language file gives and the other words differently: none
// of them may show in the other language's windows.
std::set<std::string> solo_de(const QString& fichero, const QString& otro) {
  const auto a = lee_fichero(carpeta_fuentes + fichero), b = lee_fichero(carpeta_fuentes + otro);
  std::set<std::string> r;
  for (const auto& [n, t] : a) {
    const auto i = b.find(n);
    if (!t.empty() && (i == b.end() || i->second != t)) r.insert(t);
  }
  return r;
}

}  // namespace

// Each window opened through its command in one interface language shows
// no caption of the other: the English interface no Spanish button, the
// Spanish one no English button. "OK" is the layout's caption in both.
TEST(IdiomaInterfaz, CadaVentanaHablaElIdiomaElegido) {
  guarda_locale locale;
  struct caso {
    QString idioma;
    std::set<std::string> ajenos;
  };
  caso casos[] = {
      {QStringLiteral("English"), solo_de(QString::fromUtf8("Espa\u00F1ol.lng"), QStringLiteral("English.lng"))},
      {QString::fromUtf8("Espa\u00F1ol"), solo_de(QStringLiteral("English.lng"), QString::fromUtf8("Espa\u00F1ol.lng"))},
  };
  for (const char* t : {"Aceptar", "Cancelar", "Fuente", "Negrita", "Cursiva", "Subrayado", "Tachado", "Acerca de ORVA",
                        "Página web:", "Descargas:", "Geometría dinámica del plano"})
    casos[0].ajenos.insert(cp(t));
  for (const char* t : {"Cancel", "off"}) casos[1].ajenos.insert(t);
  casos[1].ajenos.erase("OK");
  casos[1].ajenos.erase("arc");  // the calculator's inverse-function key, like its "sin" and "cos"
  casos[1].ajenos.erase("U");    // the element editor's unit key in both (the English underline too)
  for (const caso& c : casos) {
    SCOPED_TRACE(c.idioma.toStdString());
    construccion_prueba v;
    cambia_idioma(v, c.idioma);
    QPrinter& p = impresora();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(v.carpetas.dir.path() + QStringLiteral("/hoja.pdf"));
    elem* a = v.punto_libre(-100, 0);
    elem* b = v.punto_libre(100, 50);
    v.crea(k_segmento, a, b);
    valor_resultado = 3;
    elem* n = v.crea(k_parametro);
    n->x2 = 200;
    n->y2 = -150;
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);

    std::map<std::string, std::string> vistos;
    std::set<std::string> ventanas;
    respuestas_modales r;
    r.otra = [&](QWidget* w) {
      ventanas.insert(w->metaObject()->className());
      lee_rotulos(w, vistos);
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      else w->close();
    };
    for (const char* orden : {"M_op_Gen", "M_op_asp", "M_op_Let", "M_idioma", "M_lista", "M_listadoc", "Imprimir1",
                              "M_PasoaPaso", "MuePan1", "AcercadeORVA1"})
      v.orden(orden);
    QTest::mouseClick(v.boton("B_MacCon"), Qt::LeftButton);
    v.herramienta(modo_texto);
    v.clic(0, -200);
    v.herramienta(modo_mover);
    v.apunta({-100, 0});
    ASSERT_EQ(elem_bajo_cursor[0], a);
    QTest::mouseClick(v.f->cliente, Qt::RightButton, Qt::NoModifier, v.pixel({-100, 0}));
    v.f->B_rep_punClick(nullptr);
    // The windows that live on and are shown, not run.
    v.f->CalcularClick(nullptr);
    lee_rotulos(v.f->V_calc, vistos);
    v.f->cambia_modo(modo_mover, v.f->Sel);
    QTest::mouseClick(v.boton("B_anim"), Qt::LeftButton);
    ASSERT_NE(v.f->V_animac, nullptr);
    lee_rotulos(v.f->V_animac, vistos);
    // Made by their openers for one showing; their captions are set when
    // they are made.
    TVcolpar colpar(v.f.get());
    lee_rotulos(&colpar, vistos);
    plataforma::TFontDialog fuente(v.f.get());
    lee_rotulos(&fuente, vistos);

    EXPECT_EQ(ventanas, (std::set<std::string>{"TOp_general", "TOp_aspecto", "TOp_fon", "TV_selidioma", "TV_lista",
                                               "TV_listadoc", "TV_imp", "TPaP", "TMuePan", "TAcerca", "TMacCon",
                                               "TVTexto", "TEdit_elem", "TV_puncoord"}));
    std::vector<std::string> ajenos;
    for (const auto& [donde, texto] : vistos)
      if (c.ajenos.count(texto)) ajenos.push_back(donde);
    EXPECT_EQ(ajenos, std::vector<std::string>{});
    impresora().setOutputFileName(QString());
  }
}
