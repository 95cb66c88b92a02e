// A document named by a relative path, as a terminal gives it: it is the
// file of the folder the program was started in, whatever moves the current
// folder afterwards (the last folder of the settings at the start, the
// document dialogs). Save writes that file and no other, and the recent
// files name it for the next start, made from anywhere.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

#include "dialogo_fichero_real.h"
#include "dialogs/maccon.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "documents/ficheros_formato.h"
#include "entorno_prueba.h"
#include "eventos_usuario.h"
#include "kernel/macros.h"
#include "mainwindow/arranque.h"
#include "mainwindow/boton_rapido.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "mainwindow/registro.h"
#include "menu_raton.h"
#include "modales.h"
#include "platform/rutas.h"
#include "rutas_prueba.h"

using namespace rutas_prueba;

namespace {

std::string semilla(const char* nombre) {
  return lee_bytes(std::string(ORVA_FUENTES) + "/fuzz/semillas/lector/" + nombre);
}

QSettings almacen() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORVA"), QStringLiteral("ORVA4"));
}
const QString reciente0 = QStringLiteral("Software/ORVA/ORVA4/Recent Files/File0");
const QString ultima_carpeta = QStringLiteral("Software/ORVA/ORVA4/Last Dir/Default");

// The case's folders: a, where the user starts the program, holding the
// figure fig.ORV; b, another folder with another figure of the same name
// and a document otro.ORV; c, where the next start is made. The settings
// hold what an earlier session left: otro.ORV among the recent files and,
// when `ultima_en_b`, b as the last folder.
struct carpetas_sesion {
  carpetas_prueba carpetas;
  std::string raiz = QFileInfo(carpetas.dir.path()).canonicalFilePath().toStdString();
  std::string a = raiz + "/a", b = raiz + "/b", c = raiz + "/c";
  std::string figura = semilla("vacio.ORV"), otra_figura = semilla("completo.ORV");
  respuestas_modales modales;

  explicit carpetas_sesion(bool ultima_en_b) {
    for (const std::string* d : {&a, &b, &c}) ::mkdir(d->c_str(), 0700);
    EXPECT_TRUE(escribe_bytes(a + "/fig.ORV", figura));
    EXPECT_TRUE(escribe_bytes(b + "/fig.ORV", otra_figura));
    EXPECT_TRUE(escribe_bytes(b + "/otro.ORV", figura));
    EXPECT_NE(figura, otra_figura);
    QSettings s = almacen();
    s.setValue(reciente0, QString::fromStdString(b + "/otro.ORV"));
    if (ultima_en_b) s.setValue(ultima_carpeta, QString::fromStdString(b));
    s.sync();
  }
};

// A start's end, whatever way the case leaves it: no main window may be
// left for the next case.
struct fin_del_programa {
  ~fin_del_programa() {
    if (Form1) termina_programa();
  }
};

// The program's own start, from `carpeta`, with this command line, up to
// the main window taking input.
bool arranca_en(const std::string& carpeta, const std::string& linea) {
  if (!plataforma::cambia_carpeta(carpeta)) return false;
  arranca_programa(linea);
  return Form1 && QTest::qWaitForWindowExposed(Form1) && QTest::qWaitFor([] { return Form1->isEnabled(); }, 3000);
}

// The user adds a point with the point tool: the document is modified.
void anade_un_punto() {
  auto* b = Form1->findChild<boton_rapido*>(QStringLiteral("B_Punto"));
  ASSERT_NE(b, nullptr);
  usuario::clic(b, b->rect().center());
  usuario::clic(Form1->cliente, Form1->cliente->rect().center() + QPoint(37, -23));
  ASSERT_EQ(doc_actual->modificado, 1);
  usuario::tecla(Form1, Qt::Key_Escape);
}

std::string bytes_del_actual() {
  fichero_escritura f;
  EXPECT_EQ(bytes_documento(f), 0);
  return f.datos;
}

// The recent files as the items hold them.
std::vector<std::string> recientes() {
  std::vector<std::string> r;
  for (int i = 0; !ruta_reciente(i).empty(); ++i) r.push_back(ruta_reciente(i));
  return r;
}

// Back to the first document, through the Documento menu.
void al_anterior() { ASSERT_TRUE(elige_menu_raton(Form1, "M_documento", {"M_doc_ant"})); }

// The ways the current folder may move between the opening of the
// document and its save, each as the user takes it.
struct camino {
  const char* que;
  void (*hace)(carpetas_sesion&);
};

const camino caminos[] = {
    {"Abrir",
     [](carpetas_sesion& s) {
       elige_en_dialogo(s.b + "/otro.ORV");
       usuario::tecla(Form1, Qt::Key_O, Qt::ControlModifier);
       ASSERT_EQ(doc_actual->ruta, s.b + "/otro.ORV");
       al_anterior();
     }},
    {"GuardarComo",
     [](carpetas_sesion& s) {
       usuario::tecla(Form1, Qt::Key_N, Qt::ControlModifier);
       anade_un_punto();
       elige_en_dialogo(s.b + "/nuevo.ORV");
       ASSERT_TRUE(elige_menu_raton(Form1, "Archivo1", {"GuardarComo"}));
       ASSERT_EQ(doc_actual->ruta, s.b + "/nuevo.ORV");
       al_anterior();
     }},
    {"AbrirReciente",
     [](carpetas_sesion& s) {
       ASSERT_EQ(ruta_reciente(1), s.b + "/otro.ORV");
       ASSERT_TRUE(elige_menu_raton(Form1, "Archivo1", {"M_abrir_recientes", "recientes1"}));
       ASSERT_EQ(doc_actual->ruta, s.b + "/otro.ORV");
       al_anterior();
     }},
    {"CargarMacro",
     [](carpetas_sesion& s) {
       ASSERT_TRUE(escribe_bytes(s.b + "/medio.MAC", semilla("macro.MAC")));
       elige_en_dialogo(s.b + "/medio.MAC");
       const responde_menu menu("menu_carga");  // the load button's menu: its first item
       s.modales.otra = [](QWidget* w) {
         auto* d = qobject_cast<TMacCon*>(w);
         if (!d) return;
         QTimer::singleShot(0, d, [d] {
           usuario::clic(d->B_carmac, d->B_carmac->rect().center());
           usuario::clic(d->B_no, d->B_no->rect().center());
         });
       };
       auto* b = Form1->findChild<boton_rapido*>(QStringLiteral("B_MacCon"));
       ASSERT_NE(b, nullptr);
       usuario::clic(b, b->rect().center());
       s.modales.otra = nullptr;
       EXPECT_EQ(numero_de_macros(), 1);
     }},
    {"InsertarImagen",
     [](carpetas_sesion& s) {
       QImage img(8, 6, QImage::Format_RGB32);
       img.fill(qRgb(30, 60, 90));
       ASSERT_TRUE(img.save(QString::fromStdString(s.b + "/imagen.BMP"), "BMP"));
       elige_en_dialogo(s.b + "/imagen.BMP");
       ASSERT_TRUE(elige_menu_raton(Form1, "Edicin1", {"M_inbitmap"}));
       usuario::clic(Form1->cliente, Form1->cliente->rect().center() + QPoint(-50, 40));
       int imagenes = 0;
       for (elem* e = doc_actual->primero(); e; e = e->sig) imagenes += e->tipo == k_bitmap;
       EXPECT_EQ(imagenes, 1);
       usuario::tecla(Form1, Qt::Key_Escape);
     }},
    {"ExportarDibujo",
     [](carpetas_sesion& s) {
       elige_en_dialogo(s.b + "/dibujo.BMP");
       ASSERT_TRUE(elige_menu_raton(Form1, "Archivo1", {"M_export_dib"}));
       EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(s.b + "/dibujo.BMP")));
     }},
};

// (the way, whether an earlier session left b as the last folder)
class RutaRelativa : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// `orva fig.ORV` in a; the current folder moved; a change and Ctrl+S: the
// figure of a holds the document, the other fig.ORV is as it was, nothing
// else appeared in a. Then, after the exit, a start from c opens the same
// figure from the recent files.
TEST_P(RutaRelativa, GuardarEscribeElFicheroAbiertoYLosRecientesLoNombran) {
  const camino& c = caminos[std::get<0>(GetParam())];
  carpetas_sesion s(std::get<1>(GetParam()));
  fin_del_programa fin;
  ASSERT_TRUE(arranca_en(s.a, "fig.ORV"));
  EXPECT_TRUE(s.modales.mensajes.empty()) << s.modales.mensajes.front();
  ASSERT_EQ(numero_documentos(), 1);
  EXPECT_EQ(doc_actual->ruta, s.a + "/fig.ORV");
  EXPECT_EQ(ruta_reciente(0), s.a + "/fig.ORV");
  ASSERT_EQ(bytes_del_actual() == s.figura, true) << "the figure of the folder it was started in";
  Documento_orva* primero = doc_actual;

  c.hace(s);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(doc_actual, primero);
  anade_un_punto();
  usuario::tecla(Form1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(s.modales.mensajes.empty()) << s.modales.mensajes.front();
  EXPECT_EQ(doc_actual->modificado, 0);
  const std::string guardado = lee_bytes(s.a + "/fig.ORV");
  EXPECT_EQ(guardado == bytes_del_actual(), true) << "Save wrote the figure opened";
  EXPECT_EQ(lee_bytes(s.b + "/fig.ORV") == s.otra_figura, true) << "and not the other one";
  EXPECT_EQ(entradas(s.a), std::vector<std::string>{"fig.ORV"});
  for (const std::string& p : recientes()) EXPECT_EQ(p.front(), '/') << p;
  termina_programa();

  ASSERT_TRUE(arranca_en(s.c, ""));
  const std::vector<std::string> r = recientes();
  for (const std::string& p : r) EXPECT_EQ(p.front(), '/') << p;
  const auto k = std::find(r.begin(), r.end(), s.a + "/fig.ORV") - r.begin();
  ASSERT_LT(k, static_cast<long>(r.size())) << "the figure is among the recent files";
  const std::string item = "recientes" + std::to_string(k);
  ASSERT_TRUE(elige_menu_raton(Form1, "Archivo1", {"M_abrir_recientes", item.c_str()}));
  EXPECT_TRUE(s.modales.mensajes.empty()) << s.modales.mensajes.front();
  EXPECT_EQ(doc_actual->ruta, s.a + "/fig.ORV");
  EXPECT_EQ(bytes_del_actual() == guardado, true) << "the figure as it was saved";
  termina_programa();
}

INSTANTIATE_TEST_SUITE_P(Caminos, RutaRelativa,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(caminos))),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& i) {
                           return std::string(caminos[std::get<0>(i.param)].que) +
                                  (std::get<1>(i.param) ? "_UltimaCarpetaEnOtra" : "_SinUltimaCarpeta");
                         });

// The command line as a user writes it, from a folder of the user's, while
// the settings make another folder current: the document opened is the one
// the path names from where the user stood, and Save writes it; a macro file
// joins the new document.
TEST(RutaRelativaLinea, ComoLaEscribeElUsuario) {
  struct caso {
    const char* desde;  // under the case's root
    std::string linea;
    const char* fichero;  // what it names, under the root; none for the macro
  };
  const caso casos[] = {
      {"a", "./fig.ORV", "a/fig.ORV"},
      {"c/sub", "../../a/fig.ORV", "a/fig.ORV"},
      {"a", "sub/../fig.ORV", "a/fig.ORV"},
      {"a", "mi fig\xe9.ORV", "a/mi fig\xe9.ORV"},
      {"a", "medio.MAC", nullptr},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.linea);
    carpetas_sesion s(true);
    ::mkdir((s.a + "/sub").c_str(), 0700);
    ::mkdir((s.c + "/sub").c_str(), 0700);
    const std::string no_utf8 = s.a + "/mi fig\xe9.ORV";
    ASSERT_TRUE(escribe_bytes(no_utf8, s.figura));
    ASSERT_TRUE(escribe_bytes(s.a + "/medio.MAC", semilla("macro.MAC")));
    [&] {
      fin_del_programa fin;
      ASSERT_TRUE(arranca_en(s.raiz + "/" + k.desde, k.linea));
      EXPECT_TRUE(s.modales.mensajes.empty()) << s.modales.mensajes.front();
      ASSERT_EQ(numero_documentos(), 1);
      if (!k.fichero) {
        EXPECT_EQ(numero_de_macros(), 1);
        EXPECT_EQ(doc_actual->ruta, "");
        return;
      }
      const std::string ruta = s.raiz + "/" + k.fichero;
      // (A document the start did not open has no path, and Save would ask
      // for one.)
      ASSERT_EQ(doc_actual->ruta, ruta);
      EXPECT_EQ(ruta_reciente(0), ruta);
      anade_un_punto();
      usuario::tecla(Form1, Qt::Key_S, Qt::ControlModifier);
      EXPECT_EQ(lee_bytes(ruta) == bytes_del_actual(), true) << "Save wrote the file named";
      EXPECT_EQ(lee_bytes(s.b + "/fig.ORV") == s.otra_figura, true);
    }();
    ::remove(no_utf8.c_str());  // a name Qt could not remove
  }
}

// A recent file an earlier version kept relative is read as a file of the
// folder this start is made in, before the last folder is made current, and
// is kept absolute from then on.
TEST(RutaRelativaLinea, UnRecienteRelativoSeResuelveAlLeerlo) {
  carpetas_sesion s(true);
  fin_del_programa fin;
  {
    QSettings st = almacen();
    st.setValue(reciente0, QStringLiteral("fig.ORV"));
    st.sync();
  }
  ASSERT_TRUE(arranca_en(s.a, ""));
  ASSERT_EQ(ruta_reciente(0), s.a + "/fig.ORV");
  EXPECT_EQ(Form1->recientes[0]->text(), QString::fromStdString("&0 " + s.a + "/fig.ORV"));
  ASSERT_TRUE(elige_menu_raton(Form1, "Archivo1", {"M_abrir_recientes", "recientes0"}));
  EXPECT_TRUE(s.modales.mensajes.empty()) << s.modales.mensajes.front();
  EXPECT_EQ(doc_actual->ruta, s.a + "/fig.ORV");
  EXPECT_EQ(bytes_del_actual() == s.figura, true) << "the figure of a, not that of the last folder";
  termina_programa();
  EXPECT_EQ(almacen().value(reciente0).toString().toStdString(), s.a + "/fig.ORV");
}

}  // namespace
