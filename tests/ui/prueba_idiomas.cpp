// The language chooser, and the windows speaking the language chosen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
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

#include "cada_ventana.h"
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

// Every text a window shows, as "window/control: text": its caption, the
// texts, tooltips and items of its controls, the items of its menus and,
// for the main window, its status bar.
std::vector<std::pair<std::string, QString>> textos_de(QWidget* w) {
  std::vector<std::pair<std::string, QString>> r;
  const std::string ventana = w->metaObject()->className();
  const auto anota = [&](const QObject* o, const QString& t) {
    if (!t.trimmed().isEmpty()) r.emplace_back(ventana + "/" + o->objectName().toStdString(), t);
  };
  anota(w, w->windowTitle());
  for (QWidget* c : w->findChildren<QWidget*>()) {
    // The windows it owns are read when they are shown.
    if (c->window() != w) continue;
    anota(c, c->toolTip());
    if (auto* b = qobject_cast<QAbstractButton*>(c)) anota(b, b->text());
    if (auto* l = qobject_cast<QLabel*>(c)) anota(l, l->text());
    if (auto* g = qobject_cast<QGroupBox*>(c)) anota(g, g->title());
    if (auto* e = qobject_cast<QLineEdit*>(c)) anota(e, e->placeholderText());
    if (auto* t = qobject_cast<QTabWidget*>(c))
      for (int i = 0; i < t->count(); ++i) anota(t, t->tabText(i));
    if (auto* cb = qobject_cast<QComboBox*>(c); cb && !cb->isEditable())
      for (int i = 0; i < cb->count(); ++i) anota(cb, cb->itemText(i));
    // The chooser's rows are the language files' own names.
    if (auto* lw = qobject_cast<QListWidget*>(c); lw && !qobject_cast<TV_selidioma*>(w))
      for (int i = 0; i < lw->count(); ++i) anota(lw, lw->item(i)->text());
  }
  for (QMenu* m : w->findChildren<QMenu*>()) {
    if (m->parentWidget() && m->parentWidget()->window() != w) continue;
    anota(m, m->title());
    for (QAction* a : m->actions()) {
      anota(a, a->text());
      if (a->toolTip() != a->text().remove(QLatin1Char('&'))) anota(a, a->toolTip());
    }
  }
  if (auto* f = qobject_cast<TForm1*>(w))
    for (int i = 0; i < 3; ++i) anota(f->StatusBar1, f->StatusBar1->panel(i));
  return r;
}

// The words of a text, lower-cased.
QStringList palabras(const QString& t) {
  return t.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts);
}

// What tells a text of the other language: a text that language's file
// (or, for Spanish, the built-in table) holds and this one's does not, one
// of its own letters, or one of its commonest words.
struct idioma_ajeno {
  std::set<std::string> textos;
  QString letras;
  std::set<QString> palabras_propias;
  // Texts both interfaces show alike: the calculator's function keys, OK.
  std::set<QString> comunes = {QStringLiteral("OK"), QStringLiteral("sin"), QStringLiteral("cos"),
                               QStringLiteral("tan"), QStringLiteral("arc"), QStringLiteral("U")};
  bool es(const QString& t) const {
    if (comunes.count(t.trimmed())) return false;
    if (textos.count(plataforma::de_qstring(t))) return true;
    for (QChar c : t)
      if (letras.contains(c)) return true;
    for (const QString& p : palabras(t))
      if (palabras_propias.count(p)) return true;
    return false;
  }
};

// The texts one side holds that the other never shows.
std::set<std::string> solo_en(const std::set<std::string>& unos, const std::set<std::string>& otros) {
  std::set<std::string> r;
  for (const std::string& t : unos)
    if (!t.empty() && !otros.count(t)) r.insert(t);
  return r;
}

std::set<std::string> textos_fichero(const QString& fichero) {
  std::set<std::string> r;
  for (const auto& [n, t] : lee_fichero(carpeta_fuentes + fichero)) r.insert(t);
  return r;
}

std::set<std::string> textos_integrados() {
  auto f = tabla_integrada();
  std::set<std::string> r;
  const auto anade = [&](const char* t) { r.insert(t); };
  for (const auto& t : f->mensajes) anade(t);
  for (const auto& t : f->mensajes_paso) anade(t);
  for (const auto& t : f->textos_modo) anade(t);
  for (const auto& t : f->nombres_clase) anade(t);
  for (const auto& t : f->descripciones_tipo) anade(t);
  return r;
}

}  // namespace

// Every window, opened as a user opens it after the language was switched
// with the mouse, from Spanish to English and back: none of its captions,
// labels, tooltips, items or status texts is in the other language.
TEST(IdiomaInterfaz, CadaVentanaHablaElIdiomaElegido) {
  guarda_locale locale;
  std::set<std::string> espanol = textos_fichero(QString::fromUtf8("Espa\u00F1ol.lng"));
  for (const std::string& t : textos_integrados()) espanol.insert(t);
  const std::set<std::string> ingles = textos_fichero(QStringLiteral("English.lng"));
  idioma_ajeno ajeno_al_ingles;
  ajeno_al_ingles.textos = solo_en(espanol, ingles);
  ajeno_al_ingles.letras = QString::fromUtf8("\u00E1\u00E9\u00ED\u00F3\u00FA\u00F1\u00C1\u00C9\u00CD\u00D3\u00DA\u00D1\u00BF\u00A1");
  for (const char* p : {"de", "del", "la", "las", "los", "el", "con", "para", "por", "que", "un", "una", "al", "en",
                        "es", "se", "su", "sus", "sin"})
    ajeno_al_ingles.palabras_propias.insert(QString::fromLatin1(p));
  idioma_ajeno ajeno_al_espanol;
  ajeno_al_espanol.textos = solo_en(ingles, espanol);
  for (const char* p : {"the", "of", "and", "with", "to", "from", "for", "is", "are", "by", "this", "cancel",
                        "available", "none", "off"})
    ajeno_al_espanol.palabras_propias.insert(QString::fromLatin1(p));

  construccion_prueba v;
  for (const QString& idioma : {QStringLiteral("English"), QString::fromUtf8("Espa\u00F1ol")}) {
    SCOPED_TRACE(idioma.toStdString());
    const idioma_ajeno& ajeno = idioma == QStringLiteral("English") ? ajeno_al_ingles : ajeno_al_espanol;
    cambia_idioma_raton(v, idioma);
    std::set<std::string> ajenos;
    const std::set<std::string> vistas = abre_cada_ventana(v, [&](QWidget* w) {
      for (const auto& [donde, texto] : textos_de(w))
        if (ajeno.es(texto)) ajenos.insert(donde + ": " + texto.toStdString());
    });
    EXPECT_EQ(vistas, todas_las_ventanas);
    std::string lista;
    for (const std::string& a : ajenos) lista += "\n  " + a;
    EXPECT_TRUE(ajenos.empty()) << ajenos.size() << " texts in the other language:" << lista;
  }
}
