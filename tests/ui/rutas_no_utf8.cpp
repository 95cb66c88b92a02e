// Documents whose paths are not UTF-8, as files from systems with older
// code pages are named, reached by every way a path comes in: the command
// line, a file dialog's answer, the recent files and the last folder across
// a restart. Each save goes to the file those bytes name, and the title and
// the menus show the name readably.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTest>

#include "dialogs/dialogos_fichero.h"
#include "documents/bytes_le.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "entorno_prueba.h"
#include "eventos_usuario.h"
#include "mainwindow/arranque.h"
#include "mainwindow/boton_rapido.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "mainwindow/registro.h"
#include "menu_raton.h"
#include "modales.h"
#include "platform/rutas.h"
#include "rutas_prueba.h"
#include "ventana_prueba.h"

using namespace rutas_prueba;

namespace {

// An empty document as a file.
std::string documento_vacio() {
  escritura_le f;
  f.i32(400);
  f.i32(10);
  for (int32_t v : {0, 1, 0, 40, 0}) f.i32(v);  // background, units, pixels per unit, coordinates
  f.f64(-300.0);
  f.f64(200.0);
  f.i32(0);  // traced
  f.i32(0);  // animated
  return f.datos;
}

// What a file dialog answers for the file or folder at these bytes: Qt
// lists every name as it decodes it, U+FFFD for each byte it cannot.
std::string respuesta_de(const std::string& bytes) {
  return QFile::decodeName(QByteArray::fromStdString(bytes)).toStdString();
}

// The next file dialogs are answered with these texts, in order.
struct responde_dialogos {
  std::vector<std::string> respuestas;
  explicit responde_dialogos(std::vector<std::string> r) : respuestas(std::move(r)) {
    respuesta_dialogo_fichero = [this](QFileDialog&) {
      std::string p;
      if (!respuestas.empty()) {
        p = respuestas.front();
        respuestas.erase(respuestas.begin());
      }
      return p;
    };
  }
  ~responde_dialogos() { respuesta_dialogo_fichero = nullptr; }
};

bool arranca_y_espera(const std::string& linea) {
  arranca_programa(linea);
  return Form1 && QTest::qWaitForWindowExposed(Form1) && QTest::qWaitFor([] { return Form1->isEnabled(); }, 3000);
}

// The user adds a point with the point tool: the document is modified.
void anade_un_punto(TForm1* f) {
  auto* b = f->findChild<boton_rapido*>(QStringLiteral("B_Punto"));
  ASSERT_NE(b, nullptr);
  usuario::clic(b, b->rect().center());
  usuario::clic(f->cliente, f->cliente->rect().center() + QPoint(37, -23));
  ASSERT_NE(doc_actual->primero(), nullptr);
  ASSERT_EQ(doc_actual->modificado, 1);
}

std::string bytes_del_actual() {
  fichero_escritura f;
  EXPECT_EQ(bytes_documento(f), 0);
  return f.datos;
}

// Ctrl+S, then what must hold: the file at `ruta` holds the document, no
// other file appeared in its folder, the mark is cleared and the title
// shows the name readably.
void guarda_y_comprueba(TForm1* f, const carpeta_bytes& carpeta, const std::string& ruta, const char* titulo) {
  const std::vector<std::string> antes = entradas(carpeta.ruta);
  {
    respuestas_modales r;
    usuario::tecla(f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(r.mensajes.empty());
  }
  EXPECT_EQ(doc_actual->ruta, ruta);
  EXPECT_EQ(lee_bytes(ruta) == bytes_del_actual(), true) << "the file opened was written";
  EXPECT_EQ(entradas(carpeta.ruta), antes) << "and no other";
  EXPECT_EQ(doc_actual->modificado, 0);
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8(titulo));
}

}  // namespace

// The issue's own round: `orva "$(printf 'mal\xff\xfe.ORV')"`, change, Ctrl+S.
TEST(RutasNoUtf8, DesdeLaLineaDeComandosCtrlSGuardaEnElMismoFichero) {
  carpetas_prueba carpetas;
  carpeta_bytes carpeta(carpetas.ruta("docs"));
  const std::string ruta = carpeta.en("mal\xff\xfe.ORV");
  ASSERT_TRUE(escribe_bytes(ruta, documento_vacio()));
  ASSERT_TRUE(arranca_y_espera(ruta));
  ASSERT_EQ(numero_documentos(), 1);
  EXPECT_EQ(doc_actual->ruta, ruta);
  EXPECT_EQ(Form1->windowTitle(), QString::fromUtf8("ORVA - mal\xc3\xbf\xc3\xbe"));
  EXPECT_EQ(Form1->CB_doc->itemText(0), QString::fromUtf8("mal\xc3\xbf\xc3\xbe"));
  anade_un_punto(Form1);
  guarda_y_comprueba(Form1, carpeta, ruta, "ORVA - mal\xc3\xbf\xc3\xbe");
  EXPECT_EQ(ruta_reciente(0), ruta);
  EXPECT_EQ(Form1->recientes[0]->text(), QStringLiteral("&0 ") + plataforma::ruta_visible(ruta));
  EXPECT_TRUE(Form1->recientes[0]->text().endsWith(QString::fromUtf8("/docs/mal\xc3\xbf\xc3\xbe.ORV")));
  termina_programa();
}

// Open and Save as answered as the dialog answers, with the text Qt lists:
// each reaches the file the user picked, in a folder that is not UTF-8
// either; a new name the user types is written in that folder.
TEST(RutasNoUtf8, ElDialogoDeFicherosLlevaAlFicheroElegido) {
  ventana_prueba v;
  carpeta_bytes carpeta(v.carpetas.ruta("carpeta") + "\xe9");
  const std::string ruta = carpeta.en("plano\xf1.ORV");
  ASSERT_TRUE(escribe_bytes(ruta, documento_vacio()));
  {
    respuestas_modales r;
    responde_dialogos d({respuesta_de(ruta)});
    usuario::tecla(v.f.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(r.mensajes.empty());
  }
  ASSERT_EQ(doc_actual->ruta, ruta);
  EXPECT_EQ(v.f->windowTitle(), QString::fromUtf8("ORVA - plano\xc3\xb1"));
  EXPECT_EQ(plataforma::carpeta_actual(), carpeta.ruta + "/") << "the folder chosen is the current one";
  anade_un_punto(v.f.get());
  guarda_y_comprueba(v.f.get(), carpeta, ruta, "ORVA - plano\xc3\xb1");

  // Save as over the same file, picked in the list.
  anade_un_punto(v.f.get());
  {
    respuestas_modales r;
    responde_dialogos d({respuesta_de(ruta)});
    ASSERT_TRUE(elige_menu_raton(v.f.get(), "Archivo1", {"GuardarComo"}));
    EXPECT_TRUE(r.mensajes.empty());
  }
  EXPECT_EQ(entradas(carpeta.ruta), std::vector<std::string>{"plano\xf1.ORV"});
  EXPECT_EQ(lee_bytes(ruta) == bytes_del_actual(), true);
  EXPECT_EQ(doc_actual->modificado, 0);

  // Save as a name typed in the folder.
  {
    respuestas_modales r;
    responde_dialogos d({respuesta_de(carpeta.ruta) + "/nuevo \xc3\xa9.ORV"});
    ASSERT_TRUE(elige_menu_raton(v.f.get(), "Archivo1", {"GuardarComo"}));
    EXPECT_TRUE(r.mensajes.empty());
  }
  const std::string nueva = carpeta.en("nuevo \xc3\xa9.ORV");
  EXPECT_EQ(doc_actual->ruta, nueva);
  EXPECT_EQ(lee_bytes(nueva) == bytes_del_actual(), true);
  EXPECT_EQ(v.f->windowTitle(), QString::fromUtf8("ORVA - nuevo \xc3\xa9"));

  // Reopening the first one is a document of its own, read from its bytes.
  {
    respuestas_modales r;
    responde_dialogos d({respuesta_de(ruta)});
    usuario::tecla(v.f.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(r.mensajes.empty());
  }
  EXPECT_EQ(numero_documentos(), 3) << "the new one, the one renamed and this";
  EXPECT_EQ(doc_actual->ruta, ruta);
  EXPECT_NE(doc_actual->primero(), nullptr) << "with the points saved";
}

// The recent item and the last folder come back after a restart byte for
// byte: the item opens the file, and Save as from the folder writes there.
TEST(RutasNoUtf8, RecientesYUltimaCarpetaTrasReiniciar) {
  carpetas_prueba carpetas;
  carpeta_bytes carpeta(carpetas.ruta("") + "\xc1lgebra");
  const std::string ruta = carpeta.en("tri\xe1ngulo.ORV");
  ASSERT_TRUE(escribe_bytes(ruta, documento_vacio()));
  ASSERT_TRUE(arranca_y_espera(""));
  {
    respuestas_modales r;
    responde_dialogos d({respuesta_de(ruta)});
    usuario::tecla(Form1, Qt::Key_O, Qt::ControlModifier);
  }
  ASSERT_EQ(doc_actual->ruta, ruta);
  termina_programa();
  // Ordinary paths keep their text; this one is kept as its bytes.
  {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORVA"), QStringLiteral("ORVA4"));
    EXPECT_EQ(s.value(QStringLiteral("Software/ORVA/ORVA4/Recent Files/File0")).toByteArray().toStdString(), ruta);
  }
  QDir::setCurrent(carpetas.dir.path());

  ASSERT_TRUE(arranca_y_espera(""));
  EXPECT_EQ(plataforma::carpeta_actual(), carpeta.ruta + "/");
  EXPECT_EQ(ruta_reciente(0), ruta);
  EXPECT_EQ(Form1->recientes[0]->text(), QStringLiteral("&0 ") + plataforma::ruta_visible(ruta));
  ASSERT_TRUE(elige_menu_raton(Form1, "Archivo1", {"M_abrir_recientes", "recientes0"}));
  ASSERT_EQ(doc_actual->ruta, ruta);
  EXPECT_EQ(Form1->windowTitle(), QString::fromUtf8("ORVA - tri\xc3\xa1ngulo"));
  anade_un_punto(Form1);
  guarda_y_comprueba(Form1, carpeta, ruta, "ORVA - tri\xc3\xa1ngulo");

  // A new document saved from the folder the settings gave back: the
  // dialog starts there and answers with the text it shows.
  Form1->B_NuevoClick(nullptr);
  {
    respuestas_modales r;
    responde_dialogos d({respuesta_de(plataforma::carpeta_actual()) + "otro.ORV"});
    ASSERT_TRUE(elige_menu_raton(Form1, "Archivo1", {"GuardarComo"}));
    EXPECT_TRUE(r.mensajes.empty());
  }
  EXPECT_EQ(lee_bytes(carpeta.en("otro.ORV")) == bytes_del_actual(), true);
  termina_programa();
}

// The picture of the drawing exported into a folder that is not UTF-8.
TEST(RutasNoUtf8, ElMapaDeBitsSeExportaALaCarpetaElegida) {
  ventana_prueba v;
  carpeta_bytes carpeta(v.carpetas.ruta("") + "im\xe1genes");
  anade_un_punto(v.f.get());
  {
    respuestas_modales r;
    responde_dialogos d({respuesta_de(carpeta.en("dibujo.BMP"))});
    ASSERT_TRUE(elige_menu_raton(v.f.get(), "Archivo1", {"M_export_dib"}));
    EXPECT_TRUE(r.mensajes.empty());
  }
  EXPECT_EQ(entradas(carpeta.ruta), std::vector<std::string>{"dibujo.BMP"});
  EXPECT_EQ(lee_bytes(carpeta.en("dibujo.BMP")).substr(0, 2), "BM");
}
