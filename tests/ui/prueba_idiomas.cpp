// Language files: the line parser, loading, the folder listing, the shipped
// files and the language chooser.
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
#include <map>
#include <memory>
#include <set>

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
#include "idioma_prueba.h"
#include "modales.h"
#include "platform/texto.h"
#include "platform/ui/dialogo_fuente.h"

namespace {

std::string cp(const char* utf8) { return plataforma::utf8_a_cp1252(utf8); }

// A program folder of the test's own, with the language files given.
struct carpeta_con_idiomas {
  QTemporaryDir dir;
  explicit carpeta_con_idiomas(const std::map<QString, QByteArray>& ficheros) {
    QDir(dir.path()).mkpath(QStringLiteral("languages"));
    for (const auto& [nombre, datos] : ficheros) {
      QFile f(dir.path() + QStringLiteral("/languages/") + nombre);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(datos);
    }
    carpeta_programa = dir.path().toStdString() + "/";
  }
};

std::unique_ptr<TForm1_datos> tabla_integrada() {
  auto f = std::make_unique<TForm1_datos>();
  textos_por_defecto(f.get());
  return f;
}

// The numbers and texts of a language file, read as the loader reads them.
std::map<int, std::string> lee_fichero(const QString& ruta) {
  std::map<int, std::string> textos;
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
  for (const QByteArray& l : f.readAll().split('\n')) {
    EXPECT_LE(l.size(), max_pieza_linea) << l.toStdString();
    int32_t n = 0;
    const std::string linea = l.toStdString();
    const int p = lee_linea_idioma(linea.c_str(), &n);
    if (p >= 0) textos[n] = linea.substr(p);
  }
  return textos;
}

const QString carpeta_fuentes = QStringLiteral(ORVA_FUENTES "/resources/languages/");

}  // namespace

TEST(LineaIdioma, Tabla) {
  struct caso {
    const char* linea;
    int inicio;  // -1: no text
    int numero;
  };
  const caso casos[] = {
      {"  1001   =   Hola mundo  ", 13, 1001},
      {"-1001=x", 6, 1001},
      {"abc=x", 4, 0},
      {"1001abc=x", 8, 1001},
      {"1001=a=b", 5, 1001},
      {"1001=", 5, 1001},
      {"1001=   ", 8, 1001},
      {"; 1001=x", -1, 0},
      {"   ;1001=x", -1, 0},
      {"1001 ;x=y", 8, 1001},
      {"1001=\tx", 5, 1001},  // a tab is not skipped
      {"\t;1001=x", 7, 0},    // nor is it before the comment mark
      {"sin igual", -1, 0},
      {"", -1, 0},
      {"99999999999999=x", 15, 1000000000},
  };
  for (const caso& c : casos) {
    int32_t n = -7;
    const int p = lee_linea_idioma(c.linea, &n);
    EXPECT_EQ(p, c.inicio) << c.linea;
    if (p >= 0) {
      EXPECT_EQ(n, c.numero) << c.linea;
    }
  }
  int32_t n = 0;
  const char* l = "  1001   =   Hola mundo  ";
  EXPECT_STREQ(l + lee_linea_idioma(l, &n), "Hola mundo  ");
}

TEST(CargaIdioma, LineasLargasUltimaDefinicionYSinSaltoFinal) {
  const QByteArray largo = "1001=" + QByteArray(250, 'a') + "2002=" + QByteArray(40, 'b');
  carpeta_con_idiomas c({{QStringLiteral("prueba.lng"),
                          "; comentario\r\n" + largo + "\r\n1005=primera\n1005=segunda\r\n"
                          "500 = Mover\n1099=sin salto final"}});
  auto f = tabla_integrada();
  ASSERT_EQ(carga_idioma(f.get(), "prueba"), 1);
  // The first chunk holds 250 text characters; the slot keeps 127 of them.
  EXPECT_EQ(std::string(f->mensajes[1]), std::string(tam_mensaje - 1, 'a'));
  // The rest of the long line is a line of its own, and it holds an "=".
  EXPECT_EQ(std::string(f->mensajes_paso[2]), std::string(40, 'b'));
  EXPECT_STREQ(f->mensajes[5], "segunda");
  EXPECT_STREQ(f->textos_modo[0], "Mover");
  EXPECT_STREQ(f->mensajes[99], "sin salto final");
  EXPECT_FALSE(texto_version.empty());
}

TEST(CargaIdioma, UnTextoQueFaltaConservaElAnterior) {
  carpeta_con_idiomas c({{QStringLiteral("a.lng"), "1125=Cerrar A\n1126=Guardar A\n"},
                         {QStringLiteral("b.lng"), "1126=Guardar B\n"}});
  auto f = tabla_integrada();
  ASSERT_EQ(carga_idioma(f.get(), "a"), 1);
  ASSERT_EQ(carga_idioma(f.get(), "b"), 1);
  EXPECT_STREQ(f->mensajes[125], "Cerrar A");
  EXPECT_STREQ(f->mensajes[126], "Guardar B");
}

TEST(CargaIdioma, SoloNombresDeLaCarpeta) {
  carpeta_con_idiomas c({{QStringLiteral("pt.br.lng"), "1001=br\n"},
                         {QStringLiteral("pt.lng"), "1001=pt\n"},
                         {QStringLiteral("otro.LNG"), "1001=mayusculas\n"},
                         {QStringLiteral("largo_de_mas_de_cuarenta_caracteres_xxxxxx.lng"), "1=x\n"}});
  QFile fuera(c.dir.path() + QStringLiteral("/fuera.lng"));
  ASSERT_TRUE(fuera.open(QIODevice::WriteOnly));
  fuera.write("1001=fuera\n");
  fuera.close();

  std::set<std::string> nombres;
  for (const fichero_idioma& i : idiomas_disponibles()) nombres.insert(i.nombre);
  EXPECT_EQ(nombres, (std::set<std::string>{"pt", "pt.br"}));

  auto f = tabla_integrada();
  ASSERT_EQ(carga_idioma(f.get(), "pt.br"), 1);
  EXPECT_STREQ(f->mensajes[1], "br");
  ASSERT_EQ(carga_idioma(f.get(), "pt"), 1);
  EXPECT_STREQ(f->mensajes[1], "pt");
  // Names that are not in the listing are never opened, wherever they point.
  for (const char* n : {"../fuera", "", "otro", "pt.lng", "nada"}) {
    EXPECT_EQ(carga_idioma(f.get(), n), 0) << n;
    EXPECT_STREQ(f->mensajes[1], "pt") << n;
  }
}

TEST(FicherosEntregados, DefinenCadaTextoQueUsaElPrograma) {
  std::set<int> usados;
  for (int i = 0; i < num_mensajes_integrados; ++i) usados.insert(mensajes_integrados[i].numero);
  for (const auto& t : textos_modo_integrados)
    if (t.numero > 0) usados.insert(t.numero);
  for (const auto& t : nombres_clase_integrados)
    if (t.numero > 0) usados.insert(t.numero);
  usados.insert(nombre_unidad_integrado.numero);
  for (const info_tipo& t : tabla_tipos) usados.insert(t.texto_largo);
  for (int i = 0; i < num_textos_control; ++i) usados.insert(tabla_textos_control[i].numero);
  // Shown by the program, worded only in the language files.
  for (int n : {1049, 1050, 1052, 1076, 1085, 1086, 1087, 1088, 1089, 1102, 1103, 1104, 1106,
                1107, 1108, 1109, 1110, 1113, 1114, 1115, 1116, 1117, 1118, 1119, 1120, 1121,
                1122, 1123, 1124, 1125, 1126, 1127, 1128, 1130, 1131, 1132, 1133, 1134})
    usados.insert(n);
  // The captions of the windows' controls and of the font dialog.
  for (int n = rotulo_aceptar; n <= rotulo_carpeta; ++n) usados.insert(n);
  for (int n = 2000; n <= 2042; ++n) usados.insert(n);

  const auto es = lee_fichero(carpeta_fuentes + QString::fromUtf8("Español.lng"));
  const auto en = lee_fichero(carpeta_fuentes + QStringLiteral("English.lng"));
  for (int n : usados) {
    EXPECT_TRUE(es.count(n)) << "Español " << n;
    EXPECT_TRUE(en.count(n)) << "English " << n;
  }
  for (const auto* fichero : {&es, &en})
    for (const auto& [n, t] : *fichero) {
      EXPECT_TRUE(usados.count(n)) << n << " is defined but never used";
      const size_t tam = (n >= 1000) ? tam_mensaje : tam_texto_corto;
      EXPECT_LT(t.size(), tam) << n;
      if (n < 616 || n > 622) {
        EXPECT_FALSE(t.empty()) << n;
      }
    }
}

TEST(FicherosEntregados, ElEspanolRepiteLosTextosIntegrados) {
  carpeta_programa = ORVA_FUENTES "/resources/";
  auto integrada = tabla_integrada();
  auto f = tabla_integrada();
  ASSERT_EQ(carga_idioma(f.get(), cp("Español")), 1);
  EXPECT_EQ(std::memcmp(f->textos_modo, integrada->textos_modo, sizeof f->textos_modo), 0);
  EXPECT_EQ(std::memcmp(f->nombres_clase, integrada->nombres_clase, sizeof f->nombres_clase), 0);
  EXPECT_EQ(std::memcmp(f->descripciones_tipo, integrada->descripciones_tipo,
                        sizeof f->descripciones_tipo), 0);
  for (int i = 0; i < num_mensajes_integrados; ++i) {
    const int n = mensajes_integrados[i].numero;
    EXPECT_STREQ(f->mensajes[n - 1000], integrada->mensajes[n - 1000]) << n;
  }
  for (const auto& [n, t] : integrada->textos_controles) EXPECT_EQ(f->textos_controles[n], t) << n;
  EXPECT_EQ(es_espanol(f.get()), 1);
  EXPECT_FALSE(std::string(f->mensajes_paso[2]).empty());

  ASSERT_EQ(carga_idioma(f.get(), "English"), 1);
  EXPECT_EQ(es_espanol(f.get()), 0);
  EXPECT_STREQ(f->textos_modo[modo_segmento], "Segment through two points");
}

TEST(EsEspanol, TextosUnoYDos) {
  auto f = tabla_integrada();
  EXPECT_EQ(es_espanol(f.get()), 1);
  pon_texto(f.get(), 1, " Punto ");
  EXPECT_EQ(es_espanol(f.get()), 1);
  pon_texto(f.get(), 2, "\tRECTA\r");
  EXPECT_EQ(es_espanol(f.get()), 1);
  pon_texto(f.get(), 2, "line");
  EXPECT_EQ(es_espanol(f.get()), 0);
}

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

TEST(ElegirIdioma, UnIdiomaQueNoCargaDejaElAnterior) {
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
  EXPECT_EQ(f->idioma, "bueno");
  EXPECT_STREQ(f->mensajes[1], "bueno");
}

TEST(DialogoIdioma, AceptarSoloConFilaEsc2YSinCierre) {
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
  EXPECT_FALSE(d.close());  // the caption bar cannot close it
  EXPECT_TRUE(d.isVisible());
  d.ListBox1->setCurrentRow(0);
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_EQ(resultado, 2);  // Esc cancels whatever is chosen

  d.show();
  resultado = -1;
  d.ListBox1->setCurrentRow(1);
  QTest::keyClick(&d, Qt::Key_Return);
  EXPECT_EQ(resultado, 1);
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
