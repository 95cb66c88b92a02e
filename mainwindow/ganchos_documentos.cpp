// What the windows do when the documents call them: every hook of
// ganchos_doc, each doing what the document code did in the windows itself.
#include <QGuiApplication>
#include <QLayout>
#include "control/controlador.h"
#include <QMenuBar>
#include <QScreen>

#include "dialogs/avisos.h"
#include "dialogs/dialogos_fichero.h"
#include "documents/ganchos_documentos.h"
#include "documents/rotulos.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "mainwindow/cliente.h"
#include "mainwindow/documentos_menus.h"
#include "mainwindow/form1.h"
#include "mainwindow/vista_form1.h"
#include "mainwindow/registro.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/ui/dialogo_fuente.h"

namespace {

void aplica_rotulos_fuente(const TForm1_datos* f) {
  for (int i = 0; i < plataforma::num_rotulos_fuente; ++i) {
    // Its OK and Cancel are every window's; its other captions follow in
    // order.
    const int n = i == plataforma::rf_aceptar    ? rotulo_aceptar
                  : i == plataforma::rf_cancelar ? rotulo_cancelar
                  : i < plataforma::rf_aceptar   ? rotulo_fuente_primero + i
                                                 : rotulo_fuente_primero + i - 2;
    const char* t = f ? f->mensaje(n) : "";
    plataforma::pon_rotulo_fuente(i, t && *t ? plataforma::a_qstring(t) : QString());
  }
}

QMessageBox::Icon icono_de(tipo_aviso t) {
  switch (t) {
    case tipo_aviso::informacion: return QMessageBox::Information;
    case tipo_aviso::advertencia: return QMessageBox::Warning;
    case tipo_aviso::error: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void instala_ganchos_documentos() {
  ganchos_documentos& g = ganchos_doc;
  g.avisa = [](const std::string& texto, tipo_aviso icono) { aviso_orva(nullptr, texto, icono_de(icono)); };
  g.pregunta = [](const std::string& titulo, const std::string& texto) {
    const QMessageBox::StandardButton r = pregunta_orva(titulo, texto);
    return r == QMessageBox::Cancel ? respuesta_pregunta::cancelar
           : r == QMessageBox::Yes  ? respuesta_pregunta::si
                                    : respuesta_pregunta::no;
  };
  g.pide_ruta_documento = [](const std::string& carpeta, std::string& nombre) {
    return dialogo_guardar(Form1, {{"ORV", "*.ORV"}}, "ORV", carpeta, nombre, carpeta_elegida::pasa_a_actual) != 0;
  };
  g.redibuja_vista = [] { recalcula_dibuja_y_repinta(0); };
  g.repinta_ventana = [] {
    if (Form1) Form1->FormPaint();
  };
  g.vuelve_a_mover = [] {
    if (Form1) control().cambia_modo(modo_mover);
  };
  g.apaga_ver_ocultos = [] {
    if (Form1) Form1->apaga_ver_ocultos();
  };
  g.area_dibujo = [](int& w, int& h) {
    // The first document is made while the window is being built, before its
    // layout ever ran: the drawing area and the menu bar still have Qt's
    // stand-in sizes then (100 x 30). With the layout brought up to date
    // first, every document is laid out from the same measures, whenever it
    // is made.
    if (Form1 && Form1->layout()) Form1->layout()->activate();
    if (Form1 && Form1->isMaximized()) {
      if (const QScreen* s = QGuiApplication::primaryScreen()) {
        w = s->availableGeometry().width();
        h = s->availableGeometry().height() - Form1->menuBar()->height();
      }
    } else if (Form1 && Form1->cliente) {
      w = Form1->cliente->width();
      h = Form1->cliente->height();
    }
  };
  // The window's colour is what the drawing area paints; a palette on the
  // client area would be inherited by the bars and the status bar it holds.
  g.color_ventana = [](int32_t color) {
    if (Form1) Form1->color_ventana = plataforma::a_qcolor(color);
  };
  // The placement the settings keep is the window's normal one, which the
  // next start and the desktop's restore give back. A window not shown yet
  // has none (Qt's 640 x 480 at the corner stands there until it is placed:
  // the first start writes the settings before that), and a maximised or
  // full-screen one covers the screen but rests at its normal place.
  g.geometria_ventana = [](int32_t (&v)[4]) {
    auto* f = dynamic_cast<TForm1*>(ventana_principal());
    if (!f || !f->isVisible() || !f->lugar_normal.isValid()) return false;
    const QRect& r = f->lugar_normal;
    v[0] = r.x();
    v[1] = r.y();
    v[2] = r.height();
    v[3] = r.width();
    return true;
  };
  g.pon_titulo = [] { pon_titulo(); };
  g.paneles_documento = [] { paneles_documento(); };
  g.habilita_ui = [](int hay) { habilita_ui(hay); };
  g.documento_anadido = [](const std::string& nombre) {
    anade_menu_documento(nombre);
    anade_cb_documento(nombre);
  };
  g.documento_renombrado = [](int i, const std::string& nombre) { renombra_documento(i, nombre); };
  g.documento_quitado = [](int i) { quita_documento_menus(i); };
  g.documento_elegido = [](int i) { marca_documento(i); };
  g.anade_reciente = [](const std::string& ruta) { anade_reciente(ruta); };
  g.rotulos_fuente = [](const TForm1_datos* f) { aplica_rotulos_fuente(f); };
}
