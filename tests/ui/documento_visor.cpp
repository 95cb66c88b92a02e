// Documents saved in viewer mode: the window's place goes into the file, and
// the program started with such a file on its command line comes back in
// viewer mode at the saved size, centred on the screen; opened from the
// File menu the same file is an ordinary document.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/dialogos_fichero.h"
#include "documents/ajustes.h"
#include "documents/bytes_le.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "documento_vacio.h"
#include "entorno_prueba.h"
#include "eventos_usuario.h"
#include "mainwindow/arranque.h"
#include "mainwindow/form1.h"
#include "menu_raton.h"
#include "ventana_prueba.h"

namespace {

struct colocacion {
  int32_t palabras[5];  // Left, Top, Height, Width, WindowState
};

// The settings file of the case, with this placement of the window, the
// status bar and full screen (on by default: a viewer document turns it off).
void escribe_opciones(const colocacion& c, int ver_estado = 1, int pantalla_completa = 1) {
  ASSERT_TRUE(escribe_opciones_prueba("Espa\xF1ol", [&](TForm1_datos& datos) {
    std::copy(c.palabras, c.palabras + 5, datos.ventana_guardada);
    datos.pantalla_completa = pantalla_completa;
    datos.ver_estado = ver_estado;
  }));
}

// An empty document saved in viewer mode with these five placement words.
void escribe_documento_visor(const std::string& ruta, const colocacion& c) {
  escribe_documento_vacio(ruta, c.palabras);
}

std::string lee(const std::string& ruta) {
  QFile f(QString::fromStdString(ruta));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

int32_t palabra(const std::string& b, size_t i) {
  if (b.size() < 4 * (i + 1)) return -12345;
  return static_cast<int32_t>(le::carga32(reinterpret_cast<const unsigned char*>(b.data()) + 4 * i));
}

// The next file dialogs are answered with this path.
struct responde_fichero {
  explicit responde_fichero(std::string ruta) {
    respuesta_dialogo_fichero = [ruta](QFileDialog&) { return ruta; };
  }
  ~responde_fichero() { respuesta_dialogo_fichero = nullptr; }
};

// The main window as main() shows it.
bool arranca_y_muestra(const std::string& linea) {
  arranca_programa(linea);
  return Form1 && QTest::qWaitForWindowExposed(Form1);
}

// The same, once the start window has let it take input.
bool arranca_y_espera(const std::string& linea) {
  return arranca_y_muestra(linea) && QTest::qWaitFor([] { return Form1->isEnabled(); }, 3000);
}

QPoint centrada(int ancho, int alto) { return {(ancho_pantalla() - ancho) / 2, (alto_pantalla() - alto) / 2}; }

void comprueba_modo_visor(TForm1* f) {
  EXPECT_EQ(f->modo_visor, 1);
  EXPECT_TRUE(f->Panel3->isVisible());
  EXPECT_FALSE(f->Panel1->isVisible());
  EXPECT_FALSE(f->Panel2->isVisible());
  EXPECT_FALSE(f->StatusBar1->isVisible());
  EXPECT_TRUE(f->M_modovisor->isChecked());
  EXPECT_EQ(f->pantalla_completa, 0);
  EXPECT_FALSE(f->B_pancom->abajo());
  EXPECT_FALSE(f->windowFlags().testFlag(Qt::FramelessWindowHint)) << "full screen is off";
}

}  // namespace

// The size and the state come from the file, the position is the screen's
// centre (the file's Left and Top, off this screen here, are not used), and
// viewer mode is on over settings that had full screen on. "Modo visor"
// brings back the bars the settings show.
TEST(DocumentoVisor, DesdeLaLineaDeComandosVuelveEnModoVisorCentrado) {
  for (int estado : {0, 2}) {
    SCOPED_TRACE(estado);
    carpetas_prueba carpetas;
    escribe_opciones({{30, 40, 350, 450, 0}}, /*ver_estado=*/0);
    const std::string ruta = carpetas.ruta("visor.ORV");
    const colocacion en_fichero{{2000, 1500, 420, 560, estado}};
    escribe_documento_visor(ruta, en_fichero);

    ASSERT_TRUE(arranca_y_espera(ruta));
    TForm1* f = Form1;
    ASSERT_EQ(numero_documentos(), 1);
    EXPECT_EQ(doc_actual->ruta, ruta);
    comprueba_modo_visor(f);
    EXPECT_EQ(f->isMaximized(), estado == 2);
    if (estado == 2) {
      // The title bar's restore gives the placement the file asked for.
      f->windowHandle()->setWindowStates(Qt::WindowNoState);
      ASSERT_TRUE(QTest::qWaitFor([f] { return !f->isMaximized() && f->width() == 560; }));
    }
    EXPECT_EQ(f->size(), QSize(560, 420));
    EXPECT_EQ(f->frameGeometry().topLeft(), centrada(560, 420));
    const QPoint sitio = centrada(560, 420);
    const int32_t guardada[5] = {sitio.x(), sitio.y(), 420, 560, estado};
    EXPECT_TRUE(std::equal(guardada, guardada + 5, f->ventana_guardada));
    EXPECT_TRUE(std::equal(en_fichero.palabras, en_fichero.palabras + 5, colocacion_fichero));

    ASSERT_TRUE(elige_menu_raton(f, "Ver1", {"M_modovisor"}));
    EXPECT_EQ(f->modo_visor, 0);
    EXPECT_FALSE(f->Panel3->isVisible());
    EXPECT_TRUE(f->Panel1->isVisible());
    EXPECT_TRUE(f->Panel2->isVisible());
    EXPECT_FALSE(f->StatusBar1->isVisible()) << "hidden in the settings";
    termina_programa();
  }
}

// Words that cannot place a window at all leave the settings' placement;
// the document still opens in viewer mode. (A size the screen cannot hold
// is brought within it: tests/ui/colocacion_ventana.cpp.)
TEST(DocumentoVisor, UnaColocacionSinSentidoDejaLaDeLasOpciones) {
  const colocacion casos[] = {
      {{0, 0, 0, 0, 0}},          {{10, 10, -5, 300, 0}},    {{10, 10, 300, 0, 0}},
      {{10, 10, 300, -400, 0}},   {{10, 10, 300, 400, 7}},    {{10, 10, 300, 400, -1}},
  };
  for (const colocacion& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<int32_t>(c.palabras, c.palabras + 5)));
    carpetas_prueba carpetas;
    escribe_opciones({{30, 40, 350, 450, 0}});
    const std::string ruta = carpetas.ruta("raro.ORV");
    escribe_documento_visor(ruta, c);
    ASSERT_TRUE(arranca_y_muestra(ruta));
    TForm1* f = Form1;
    EXPECT_EQ(doc_actual->ruta, ruta);
    comprueba_modo_visor(f);
    EXPECT_FALSE(f->isMaximized());
    EXPECT_EQ(f->pos(), QPoint(30, 40));
    EXPECT_EQ(f->size(), QSize(450, 350));
    termina_programa();
  }
}

// In viewer mode the document keeps the window's Left, Top, Height, Width
// and state; out of it, no placement at all.
TEST(DocumentoVisor, GuardarEnModoVisorEscribeLaColocacionDeLaVentana) {
  ventana_prueba v;
  TForm1* f = v.f.get();
  f->move(70, 50);
  f->resize(620, 470);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->pos() == QPoint(70, 50) && f->size() == QSize(620, 470); }, 2000));
  ASSERT_TRUE(elige_menu_raton(f, "Ver1", {"M_modovisor"}));
  ASSERT_EQ(f->modo_visor, 1);
  ASSERT_TRUE(f->Panel3->isVisible());

  const std::string ruta = v.carpetas.ruta("guardado.ORV");
  {
    responde_fichero r(ruta);
    usuario::tecla(f, Qt::Key_S, Qt::ControlModifier);
  }
  std::string b = lee(ruta);
  ASSERT_EQ(b.size(), 72u) << "header, placement, settings and two empty lists";
  EXPECT_EQ(palabra(b, 0), 400);
  EXPECT_EQ(palabra(b, 1), 11);
  EXPECT_EQ(palabra(b, 2), f->x());
  EXPECT_EQ(palabra(b, 3), f->y());
  EXPECT_EQ(palabra(b, 4), f->height());
  EXPECT_EQ(palabra(b, 5), f->width());
  EXPECT_EQ(palabra(b, 6), 0);
  EXPECT_EQ(palabra(b, 4), 470);
  EXPECT_EQ(palabra(b, 5), 620);
  int32_t c[5] = {};
  EXPECT_EQ(tipo_fichero(ruta, c), fichero_documento_visor);

  f->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->isMaximized(); }, 2000));
  usuario::tecla(f, Qt::Key_S, Qt::ControlModifier);  // the document has its path now
  b = lee(ruta);
  ASSERT_EQ(b.size(), 72u);
  EXPECT_EQ(palabra(b, 1), 11);
  EXPECT_EQ(palabra(b, 2), f->x());
  EXPECT_EQ(palabra(b, 3), f->y());
  EXPECT_EQ(palabra(b, 4), f->height());
  EXPECT_EQ(palabra(b, 5), f->width());
  EXPECT_EQ(palabra(b, 6), 2);

  ASSERT_TRUE(elige_menu_raton(f, "Ver1", {"M_modovisor"}));
  ASSERT_EQ(f->modo_visor, 0);
  usuario::tecla(f, Qt::Key_S, Qt::ControlModifier);
  b = lee(ruta);
  EXPECT_EQ(b.size(), 52u);
  EXPECT_EQ(palabra(b, 1), 10);
}

// The user's whole round: viewer mode, save, quit, start again with the
// file: viewer mode at the size it was saved with, centred.
TEST(DocumentoVisor, GuardadoEnModoVisorYReabiertoDesdeLaLineaDeComandos) {
  carpetas_prueba carpetas;
  escribe_opciones({{30, 40, 350, 450, 0}}, 1, /*pantalla_completa=*/0);
  const std::string ruta = carpetas.ruta("vuelta.ORV");
  ASSERT_TRUE(arranca_y_espera(""));
  Form1->resize(500, 380);
  ASSERT_TRUE(QTest::qWaitFor([] { return Form1->size() == QSize(500, 380); }, 2000));
  ASSERT_TRUE(elige_menu_raton(Form1, "Ver1", {"M_modovisor"}));
  {
    responde_fichero r(ruta);
    ASSERT_TRUE(elige_menu_raton(Form1, "Archivo1", {"Guardar"}));
  }
  ASSERT_EQ(palabra(lee(ruta), 1), 11);
  termina_programa();

  ASSERT_TRUE(arranca_y_espera(ruta));
  comprueba_modo_visor(Form1);
  EXPECT_EQ(Form1->size(), QSize(500, 380));
  EXPECT_EQ(Form1->pos(), centrada(500, 380));
  termina_programa();
}

// File › Open takes a viewer document as an ordinary one: the window keeps
// its place and its bars, though the file's placement is read.
TEST(DocumentoVisor, AbiertoDesdeElMenuEsUnDocumentoCorriente) {
  ventana_prueba v;
  TForm1* f = v.f.get();
  f->move(60, 45);
  f->resize(700, 500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->pos() == QPoint(60, 45) && f->size() == QSize(700, 500); }, 2000));
  const std::string ruta = v.carpetas.ruta("menu.ORV");
  const colocacion en_fichero{{5, 6, 300, 400, 0}};
  escribe_documento_visor(ruta, en_fichero);
  {
    responde_fichero r(ruta);
    ASSERT_TRUE(elige_menu_raton(f, "Archivo1", {"Abrir1"}));
  }
  ASSERT_EQ(numero_documentos(), 2);
  EXPECT_EQ(doc_actual->ruta, ruta);
  EXPECT_DOUBLE_EQ(doc_actual->ventana[0], -300.0);
  EXPECT_EQ(f->modo_visor, 0);
  EXPECT_FALSE(f->Panel3->isVisible());
  EXPECT_TRUE(f->Panel1->isVisible());
  EXPECT_TRUE(f->Panel2->isVisible());
  EXPECT_TRUE(f->StatusBar1->isVisible());
  EXPECT_EQ(f->pos(), QPoint(60, 45));
  EXPECT_EQ(f->size(), QSize(700, 500));
  EXPECT_TRUE(std::equal(en_fichero.palabras, en_fichero.palabras + 5, colocacion_fichero));
}
