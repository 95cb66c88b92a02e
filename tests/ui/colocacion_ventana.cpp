// Where the main window stands as the program starts it and after full
// screen: the placement of the settings or of a viewer document, brought
// within the screen; the restore the desktop makes after full screen, for
// every way the window can start; and the view every document is laid out
// from, whether or not the window had been laid out yet.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <string>

#include "dialogs/v_selidioma.h"
#include "documents/ajustes.h"
#include "documents/bytes_le.h"
#include "documents/documentos.h"
#include "documento_vacio.h"
#include "entorno_prueba.h"
#include "eventos_usuario.h"
#include "kernel/listas.h"
#include "mainwindow/arranque.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "menus_usuario.h"
#include "modales.h"

namespace {

struct colocacion {
  int32_t palabras[5];  // Left, Top, Height, Width, WindowState
};

// The case's settings file with this placement of the window.
void escribe_opciones(const colocacion& c) {
  ASSERT_TRUE(escribe_opciones_prueba("Espa\xF1ol", [&c](TForm1_datos& datos) {
    std::copy(c.palabras, c.palabras + 5, datos.ventana_guardada);
  }));
}

// An empty document; saved in viewer mode with this placement when given.
void escribe_documento(const std::string& ruta, const colocacion* visor) {
  escribe_documento_vacio(ruta, visor ? visor->palabras : nullptr);
}

// The first start has no settings file: the language is chosen with the
// mouse, as the user does.
void elige_idioma(QWidget* w) {
  auto* d = qobject_cast<TV_selidioma*>(w);
  if (!d) return;
  const auto filas = d->ListBox1->findItems(QStringLiteral("Espa\u00F1ol"), Qt::MatchExactly);
  if (filas.size() != 1) return;
  usuario::clic(d->ListBox1->viewport(), d->ListBox1->visualItemRect(filas[0]).center());
  usuario::clic(d->Button1, d->Button1->rect().center());
}

// The main window as main() starts it, once the start window has let it
// take input.
bool arranca_y_espera(const std::string& linea) {
  arranca_programa(linea);
  return Form1 && QTest::qWaitForWindowExposed(Form1) && QTest::qWaitFor([] { return Form1->isEnabled(); }, 3000);
}

// View › Full screen, chosen with the mouse.
bool pantalla_completa_por_menu(TForm1* f) {
  f->activateWindow();
  (void)QTest::qWaitForWindowActive(f);
  return usuario::abre_menu(f, f->Ver1) && usuario::elige(f->Ver1, f->PantallaCom);
}

// The restore of the title bar: the window system takes the window out of
// the maximised state.
bool restaura_desde_el_sistema(TForm1* f) {
  f->windowHandle()->setWindowStates(Qt::WindowNoState);
  return QTest::qWaitFor([f] { return !f->isMaximized(); });
}

QRect area_de(const TForm1* f) { return f->screen()->availableGeometry(); }

// --- a placement at the extremes ----------------------------------------

// The settings file accepts a window of 1 x 1 up to 100000 x 100000; a
// viewer document any positive size. The window comes up within the screen
// (frame and all) and no smaller than a window to work in, keeping what the
// file says where it fits; maximised, the desktop's restore gives that same
// size.
TEST(ColocacionVentana, UnaColocacionExtremaSeTraeDentroDeLaPantalla) {
  struct caso {
    const char* nombre;
    colocacion opciones;
    const colocacion* visor;
  };
  const colocacion visor_alto{{0, 0, 5000, 450, 0}}, visor_ancho{{0, 0, 350, 5000, 0}},
      visor_diminuto{{0, 0, 1, 1, 0}},
      visor_enorme_max{{0, 0, 100000, 100000, 2}};
  const caso casos[] = {
      {"settings: largest", {{10, 10, 100000, 100000, 0}}, nullptr},
      {"settings: largest, maximised", {{10, 10, 100000, 100000, 2}}, nullptr},
      {"settings: wide", {{10, 40, 300, 100000, 0}}, nullptr},
      {"settings: smallest", {{10, 10, 1, 1, 0}}, nullptr},
      {"settings: off the screen", {{90000, -90000, 300, 400, 0}}, nullptr},
      {"viewer: tall", {{30, 40, 350, 450, 0}}, &visor_alto},
      {"viewer: wide", {{30, 40, 350, 450, 0}}, &visor_ancho},
      {"viewer: tiny", {{30, 40, 350, 450, 0}}, &visor_diminuto},
      {"viewer: largest, maximised", {{30, 40, 350, 450, 0}}, &visor_enorme_max},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    carpetas_prueba carpetas;
    escribe_opciones(c.opciones);
    const std::string ruta = carpetas.ruta("visor.ORV");
    if (c.visor) escribe_documento(ruta, c.visor);
    arranca_programa(c.visor ? ruta : "");
    TForm1* f = Form1;
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    const int32_t* pedida = c.visor ? c.visor->palabras : c.opciones.palabras;
    if (pedida[4] == 2) {
      ASSERT_TRUE(f->isMaximized());
      ASSERT_TRUE(restaura_desde_el_sistema(f));
    }
    ASSERT_TRUE(QTest::qWaitFor([f] { return area_de(f).contains(f->frameGeometry()); }))
        << f->frameGeometry().x() << "," << f->frameGeometry().y() << " " << f->frameGeometry().width() << " x "
        << f->frameGeometry().height() << " inside " << f->width() << " x " << f->height();
    EXPECT_GE(f->width(), 400);
    EXPECT_GE(f->height(), 300);
    // What fits stays as the file has it.
    const int alto = pedida[2], ancho = pedida[3];
    if (ancho >= 400 && ancho <= 700) {
      EXPECT_EQ(f->width(), ancho);
    }
    if (alto >= 300 && alto <= 700) {
      EXPECT_EQ(f->height(), alto);
    }
    if (!c.visor && ancho <= 700 && pedida[0] >= 0 && pedida[0] < 100) {
      EXPECT_EQ(f->frameGeometry().x(), pedida[0]);
    }
    if (!c.visor && alto <= 700 && pedida[1] >= 0 && pedida[1] < 100) {
      EXPECT_EQ(f->frameGeometry().y(), pedida[1]);
    }
    if (c.visor) {
      EXPECT_EQ(f->modo_visor, 1);
      // Centred on the screen.
      EXPECT_LE(std::abs(f->frameGeometry().center().x() - f->screen()->geometry().center().x()), 3);
    }
    termina_programa();
  }
}

// --- full screen and the desktop's restore, for every start --------------

// Besides a settings file written by the test, the two a user's own starts
// write: the first start's, once the language is chosen, and the one
// Archivo › Opciones › Guardar opciones writes while the window is
// maximised.
enum class opciones_de { nuevas, guardadas, guardadas_maximizada, del_primer_arranque, guardadas_al_maximizar };
enum class documento_de { ninguno, corriente, visor, visor_maximizado };

struct arranque {
  opciones_de opciones;
  documento_de documento;
  bool pantalla_completa = true;  // full screen and back before the restore
};

std::string nombre_arranque(const ::testing::TestParamInfo<arranque>& i) {
  static const char* opciones[] = {"OpcionesNuevas", "OpcionesGuardadas", "OpcionesGuardadasMaximizada",
                                   "OpcionesDelPrimerArranque", "OpcionesGuardadasAlMaximizar"};
  static const char* documentos[] = {"SinDocumento", "ConDocumento", "ConDocumentoVisor",
                                     "ConDocumentoVisorMaximizado"};
  return std::string(opciones[static_cast<int>(i.param.opciones)]) + documentos[static_cast<int>(i.param.documento)] +
         (i.param.pantalla_completa ? "" : "SinPantallaCompleta");
}

class RestaurarTrasPantallaCompleta : public ::testing::TestWithParam<arranque> {};

// Full screen from the View menu and back the same way (or not at all),
// then (when the start was maximised, and full screen gave the maximised
// state back) the title bar's restore: the window stands where its start
// placed it, its frame on the screen. That is the settings' placement (a fresh start's
// default 10, 10, 610 x 440), or, for a viewer document, the document's
// size centred on the screen.
TEST_P(RestaurarTrasPantallaCompleta, DaLaColocacionDelArranque) {
  const arranque a = GetParam();
  carpetas_prueba carpetas;
  respuestas_modales r;
  r.otra = elige_idioma;
  QRect esperado(10, 10, 610, 440);
  bool maximizada = true;
  switch (a.opciones) {
    case opciones_de::nuevas:
      ASSERT_TRUE(QFile::remove(QString::fromStdString(fichero_opciones)));
      break;
    case opciones_de::guardadas:
    case opciones_de::guardadas_maximizada:
      maximizada = a.opciones == opciones_de::guardadas_maximizada;
      escribe_opciones({{30, 40, 520, 730, maximizada ? 2 : 0}});
      esperado = QRect(30, 40, 730, 520);
      break;
    case opciones_de::del_primer_arranque:
      ASSERT_TRUE(QFile::remove(QString::fromStdString(fichero_opciones)));
      ASSERT_TRUE(arranca_y_espera(""));
      termina_programa();
      ASSERT_TRUE(QFile::exists(QString::fromStdString(fichero_opciones)));
      break;
    case opciones_de::guardadas_al_maximizar: {
      escribe_opciones({{30, 40, 520, 730, 2}});
      ASSERT_TRUE(arranca_y_espera(""));
      ASSERT_TRUE(Form1->isMaximized());
      r.siguientes = {QMessageBox::Yes};
      ASSERT_TRUE(usuario::elige_item(Form1, Form1->M_op_save));
      ASSERT_TRUE(r.mensajes.size() == 1) << "the question whether to save the options";
      termina_programa();
      esperado = QRect(30, 40, 730, 520);
      break;
    }
  }
  const std::string ruta = carpetas.ruta("documento.ORV");
  std::string linea;
  switch (a.documento) {
    case documento_de::ninguno:
      break;
    case documento_de::corriente:
      escribe_documento(ruta, nullptr);
      linea = ruta;
      break;
    case documento_de::visor:
    case documento_de::visor_maximizado: {
      maximizada = a.documento == documento_de::visor_maximizado;
      const colocacion c{{2000, 1500, 420, 560, maximizada ? 2 : 0}};
      escribe_documento(ruta, &c);
      linea = ruta;
      esperado = QRect((ancho_pantalla() - 560) / 2, (alto_pantalla() - 420) / 2, 560, 420);
      break;
    }
  }
  ASSERT_TRUE(arranca_y_espera(linea));
  TForm1* f = Form1;
  ASSERT_EQ(f->isMaximized(), maximizada);
  if (!linea.empty()) {
    ASSERT_EQ(doc_actual->ruta, ruta);
  }

  if (a.pantalla_completa) {
    ASSERT_TRUE(pantalla_completa_por_menu(f));
    ASSERT_TRUE(QTest::qWaitFor([f] { return f->pantalla_completa == 1 && f->width() == ancho_pantalla(); }));
    ASSERT_TRUE(pantalla_completa_por_menu(f));
    ASSERT_EQ(f->pantalla_completa, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->isMaximized() == maximizada && f->y() >= 0; }));
  }
  if (maximizada) {
    ASSERT_TRUE(restaura_desde_el_sistema(f));
  }

  EXPECT_TRUE(QTest::qWaitFor([&] { return f->size() == esperado.size(); }))
      << f->width() << " x " << f->height();
  // The placement's Left and Top are the frame's.
  EXPECT_EQ(f->frameGeometry().topLeft(), esperado.topLeft())
      << "frame at " << f->frameGeometry().x() << "," << f->frameGeometry().y();
  EXPECT_TRUE(f->screen()->geometry().contains(f->frameGeometry())) << "the frame on the screen";
  termina_programa();
}

INSTANTIATE_TEST_SUITE_P(
    CadaArranque, RestaurarTrasPantallaCompleta,
    ::testing::Values(arranque{opciones_de::nuevas, documento_de::ninguno},
                      arranque{opciones_de::nuevas, documento_de::corriente},
                      arranque{opciones_de::nuevas, documento_de::visor},
                      arranque{opciones_de::nuevas, documento_de::visor_maximizado},
                      arranque{opciones_de::guardadas, documento_de::ninguno},
                      arranque{opciones_de::guardadas, documento_de::corriente},
                      arranque{opciones_de::guardadas, documento_de::visor},
                      arranque{opciones_de::guardadas, documento_de::visor_maximizado},
                      arranque{opciones_de::guardadas_maximizada, documento_de::ninguno},
                      arranque{opciones_de::guardadas_maximizada, documento_de::corriente},
                      arranque{opciones_de::guardadas_maximizada, documento_de::visor},
                      arranque{opciones_de::guardadas_maximizada, documento_de::visor_maximizado},
                      arranque{opciones_de::del_primer_arranque, documento_de::ninguno},
                      arranque{opciones_de::del_primer_arranque, documento_de::corriente},
                      arranque{opciones_de::del_primer_arranque, documento_de::visor},
                      arranque{opciones_de::guardadas_al_maximizar, documento_de::ninguno},
                      arranque{opciones_de::guardadas_al_maximizar, documento_de::corriente},
                      arranque{opciones_de::guardadas_al_maximizar, documento_de::visor},
                      // The title bar's restore straight after a start that
                      // came up maximised.
                      arranque{opciones_de::nuevas, documento_de::ninguno, false},
                      arranque{opciones_de::nuevas, documento_de::corriente, false},
                      arranque{opciones_de::nuevas, documento_de::visor_maximizado, false},
                      arranque{opciones_de::guardadas, documento_de::visor_maximizado, false},
                      arranque{opciones_de::guardadas_maximizada, documento_de::ninguno, false},
                      arranque{opciones_de::guardadas_maximizada, documento_de::corriente, false},
                      arranque{opciones_de::del_primer_arranque, documento_de::ninguno, false},
                      arranque{opciones_de::del_primer_arranque, documento_de::corriente, false},
                      arranque{opciones_de::guardadas_al_maximizar, documento_de::ninguno, false},
                      arranque{opciones_de::guardadas_al_maximizar, documento_de::corriente, false}),
    nombre_arranque);

// --- the view every document is laid out from ---------------------------

// The first document is made while the window is still being built, the
// next ones in the shown window: all of them are laid out from the same
// area, maximised or not. A point copied from the first and pasted into a
// new document (the same view corner) lands where it was.
TEST(ColocacionVentana, CadaDocumentoNuevoPartedeLaMismaVista) {
  for (int estado : {2, 0}) {
    SCOPED_TRACE(estado);
    carpetas_prueba carpetas;
    escribe_opciones({{30, 40, 520, 730, estado}});
    ASSERT_TRUE(arranca_y_espera(""));
    TForm1* f = Form1;
    ASSERT_EQ(f->isMaximized(), estado == 2);
    Documento_orva* primero = doc_actual;
    const double x0 = primero->ventana[0], y0 = primero->ventana[1];
    // The origin of the plane at the centre of the drawing area; of the
    // screen's when maximised.
    EXPECT_EQ(x0, -0.5 * (estado == 2 ? f->screen()->availableGeometry().width() : f->cliente->width()));

    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    usuario::clic(f->B_Punto, f->B_Punto->rect().center());
    ASSERT_EQ(f->modo, modo_punto);
    usuario::clic(f->cliente, QPoint(f->cliente->width() / 2 + 40, f->cliente->height() / 2 - 30));
    ASSERT_NE(primero->lista_elementos.primero, nullptr);
    const elem* punto = primero->lista_elementos.primero;
    usuario::tecla(f, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([f] { return f->modo == modo_mover; }));
    usuario::tecla(f, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([punto] { return punto->seleccionado != 0; }));
    usuario::tecla(f, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([f] { return f->portapapeles_elem.primero != nullptr; }));
    usuario::tecla(f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([primero] { return doc_actual != primero; }));
    EXPECT_EQ(doc_actual->ventana[0], x0);
    EXPECT_EQ(doc_actual->ventana[1], y0) << "the first document's view from " << y0;
    usuario::tecla(f, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return doc_actual->lista_elementos.primero != nullptr; }));
    const elem* pegado = doc_actual->lista_elementos.primero;
    EXPECT_DOUBLE_EQ(pegado->x, punto->x);
    EXPECT_DOUBLE_EQ(pegado->y, punto->y);
    respuestas_modales r;
    r.boton = QMessageBox::No;  // nothing saved
    termina_programa();
  }
}

}  // namespace
