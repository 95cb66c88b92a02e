#include "mainwindow/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "control/controlador.h"
#include "dialogs/v_calc.h"
#include "dialogs/v_animac.h"
#include "dialogs/v_inicio.h"
#include "dialogs/v_listadoc.h"
#include "documents/ajustes.h"
#include "mainwindow/ayuda.h"
#include "documents/ficheros.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "mainwindow/registro.h"
#include "documents/textos.h"
#include "drawing/redibujo.h"
#include "kernel/elementos.h"
#include "kernel/memoria.h"
#include "mainwindow/ajustes_ventana.h"
#include "mainwindow/cliente.h"
#include "mainwindow/cursores.h"
#include "mainwindow/documentos_menus.h"
#include "platform/colores.h"

TForm1* Form1 = nullptr;
TV_inicio* V_inicio = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  Form1 = this;
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ORVA"));
  crea_controles();
  crea_menus();
  conecta_botones();
  // The layout builds the window disabled; the start window's timer enables it.
  setEnabled(false);
  texto_estado.clear();
  idioma.clear();

  instala_ganchos_documentos();
  ganchos.cursor_modo = [this] { cursor_modo(); };
  ganchos.pon_estado = [this](const std::string& t, int f) { pon_estado(t, f); };
  ganchos.repinta = [this] { FormPaint(); };
  ganchos.dibuja_vista = [] { dibuja_todo(lienzo_dibujo(), nullptr); };
  ganchos.prepara_paso = [] { control().prepara_paso(); };
  ganchos.aplica_textos = [this] { aplica_textos_controles(); };
  ganchos.pon_cursor = [this](int n) { pon_cursor(n); };
  ganchos.cursor_actual = [this] { return cursor_en_uso; };
  ganchos.raton_cliente = [this](int& x, int& y) {
    x = raton_x;
    y = raton_y;
    return raton_conocido;
  };
  ganchos.previo_sobre_vista = [] { control().previo_sobre_redibujo(); };
  // A document saved in viewer mode keeps the window's place with it. The
  // full-screen window stands in the normal state but counts as maximised,
  // the state it covers the screen in.
  ganchos.colocacion_ventana = [this](int32_t (&c)[5]) {
    c[0] = x();
    c[1] = y();
    c[2] = height();
    c[3] = width();
    c[4] = (isMaximized() || pantalla_completa) ? 2 : isMinimized() ? 1 : 0;
  };
  conecta_controlador();

  FormCreate();
  inicia_programa();
  conecta_barras();
  carga_cursores();
  prepara_menus();
  textos_por_defecto(this);
  inicia_tablas_tipo();
  // Without a language the program cannot go on: it ends once the event
  // loop runs, the remaining steps still being taken.
  if (!carga_opciones()) QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  // The document on the command line is opened and classified once: the
  // window takes its viewer placement, the opening its type and reads the
  // same file, which cannot have been replaced in between.
  QFile fichero;
  const clase_fichero linea =
      linea_comandos.empty() ? clase_fichero{} : clasifica_fichero(linea_comandos, fichero);
  prepara_ventana(linea);
  if (linea_comandos.empty() || abre_documento(linea_comandos, fichero, linea) == 0) nuevo_documento(1);
  aplica_opciones();
}

TForm1::~TForm1() {
  if (cliente) cliente->desconecta();
  FormClose();
  desconecta_barras();
  ganchos.cursor_modo = nullptr;
  ganchos.pon_estado = nullptr;
  ganchos.repinta = nullptr;
  ganchos.dibuja_vista = nullptr;
  ganchos.prepara_paso = nullptr;
  ganchos.aplica_textos = nullptr;
  ganchos.pon_cursor = nullptr;
  ganchos.cursor_actual = nullptr;
  ganchos.raton_cliente = nullptr;
  ganchos.previo_sobre_vista = nullptr;
  ganchos.colocacion_ventana = nullptr;
  reinicia_control();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::dimensiona_bitmap(plataforma::TBitmap* b) {
  b->SetSize(ancho_pantalla() + 1, alto_pantalla() + 1);
  // A trace bitmap made anew is made for no background yet.
  if (b == bitmap_traza) fondo_traza = -1;
  if (doc_actual) {
    if (b == bitmap_traza) borra_fondo(bitmap_traza->Canvas());
    else b->imagen().fill(plataforma::a_qcolor(doc_actual->color_fondo));
  }
}

void TForm1::inicia_programa() {
  bitmap_dibujo = new plataforma::TBitmap;
  dimensiona_bitmap(bitmap_dibujo);
  bitmap_traza = new plataforma::TBitmap;
  dimensiona_bitmap(bitmap_traza);
  bitmap_info = new plataforma::TBitmap;
  bitmap_dibujo->imagen().fill(plataforma::a_qcolor(color_fondo_nuevo));
  bitmap_traza->imagen().fill(Qt::white);
  fondo_traza = -1;

  fuente_variables.Name = "Arial";
  fuente_variables.Size = 11;
  fuente_variables.Bold = fuente_variables.Italic = false;
  fuente_variables.Underline = fuente_variables.StrikeOut = false;

  auto temporizador = [this](int ms, bool un_disparo, void (TForm1::*h)()) {
    auto* t = new QTimer(this);
    t->setInterval(ms);
    t->setSingleShot(un_disparo);
    connect(t, &QTimer::timeout, this, h);
    return t;
  };
  temporizador_parpadeo = temporizador(180, false, &TForm1::parpadeo);
  temporizador_arrastre = temporizador(100, true, &TForm1::fin_retardo_arrastre);
  temporizador_color = temporizador(200, true, &TForm1::abre_panel_color);
  temporizador_comp = temporizador(200, true, &TForm1::abre_panel_comp);
  temporizador_forma = temporizador(200, true, &TForm1::abre_panel_forma);
  temporizador_boton = temporizador(150, true, &TForm1::fin_pulsacion_boton);

  glifo_color = QPixmap(18, 18);
  glifo_color.fill(Qt::black);

  // The calculator, the animation bar and the document list are made here;
  // the construction list by its own module, which sets V_lista.
  V_calc = new TV_calc(this);
  V_animac = new TV_animac(this);
  V_listadoc = new TV_listadoc(this);
  menu_candidatos_popup = new QMenu(this);
  menu_candidatos_popup->setObjectName(QStringLiteral("menu_candidatos_popup"));

  boton_pulsado = nullptr;
  for (auto*& d : documentos) d = nullptr;
  plano_abierto = 0;
  modo_visor = 0;
  Panel3->hide();
  portapapeles_elem.primero = portapapeles_elem.ultimo = nullptr;
  directorio_programa();
  ruta_opciones();
}

void TForm1::pinta_vista(QPainter& p) {
  const int ox = origen_x(), oy = origen_y();
  const int w = cliente->width(), h = cliente->height();
  rect_pintado[0] = ox;
  rect_pintado[1] = oy;
  rect_pintado[2] = w + ox;
  rect_pintado[3] = h + oy;
  rect_pintado[4] = 0;
  rect_pintado[5] = 0;
  rect_pintado[6] = w;
  rect_pintado[7] = h;
  // What the view bitmap does not cover (a window wider than the screen)
  // shows the window's colour. What it covers is not filled first: at every
  // step of a drag that fill was a whole window of pixels written for
  // nothing.
  const QImage* vista = bitmap_dibujo && !bitmap_dibujo->Empty() ? &bitmap_dibujo->imagen() : nullptr;
  QRegion resto(cliente->rect());
  if (vista) resto -= QRegion(QRect(0, 0, w, h).intersected(vista->rect()).translated(ox, oy));
  for (const QRect& r : resto) p.fillRect(r, color_ventana);
  if (vista) p.drawImage(QPoint(ox, oy), *vista, QRect(0, 0, w, h));
}

// Repainting copies the view at once: the paint happens now, not when the
// event loop gets round to it.
void TForm1::FormPaint() {
  if (cliente && cliente->isVisible()) cliente->repaint();
}

void TForm1::abre_menu() {
  hay_bajo_cursor = 0;
  varios_bajo_cursor = 0;
  dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
  desplazando_vista = 0;
  arrastrando = 0;
  cursor_modo();
  menu_macros();
}

void TForm1::cambia_pantalla() {
  dimensiona_bitmap(bitmap_dibujo);
  dimensiona_bitmap(bitmap_traza);
  coloca_botones();
  FormResize();
  if (ancho_pantalla() < width()) resize(ancho_pantalla(), height());
  if (alto_pantalla() < height()) resize(width(), alto_pantalla());
  int i = 0;
  while (documentos[i] && documentos[i] != doc_actual) ++i;
  if (documentos[i] && i < CB_doc->count()) CB_doc->setCurrentIndex(i);
}

void TForm1::closeEvent(QCloseEvent* e) {
  if (FormCloseQuery()) {
    FormClose();
    e->accept();
  } else {
    e->ignore();
  }
}

void TForm1::Salir1Click(QObject*) { close(); }

void TForm1::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  anota_lugar_normal();
}

// A window made maximised before it was first shown has no normal place
// of the desktop's own yet: what the desktop gives back at the first
// restore is the place asked for, taken as the client's where it was meant
// as the frame's (the title bar then stands above the screen). The first
// restore puts the frame at the saved Left and Top, once the desktop has
// done with the restore.
void TForm1::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || !lugar_primera_restauracion.isValid()) return;
  const Qt::WindowStates antes = static_cast<QWindowStateChangeEvent*>(e)->oldState();
  if (!(antes & Qt::WindowMaximized) || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    return;
  const QRect r = lugar_primera_restauracion;
  lugar_primera_restauracion = QRect();
  // Only the desktop's own restore of the shown window: where the program
  // changes the state itself, it places the window itself.
  if (!e->spontaneous() || !isVisible() || pantalla_completa || windowFlags().testFlag(Qt::FramelessWindowHint))
    return;
  // Asked again a moment later when the desktop's own restore came after
  // the first request and won.
  for (int ms : {0, 200}) {
    QTimer::singleShot(ms, this, [this, r] {
      if (pantalla_completa || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
      if (frameGeometry().topLeft() == r.topLeft() && size() == r.size()) return;
      resize(r.size());
      // The frame's place as such: the window's own idea of its frame may
      // still be the maximised one's, which has no border.
      if (QWindow* w = windowHandle()) w->setFramePosition(r.topLeft());
      else move(r.topLeft());
      lugar_normal = r;
    });
  }
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  anota_lugar_normal();
}

// Only a place the desktop shows in the normal state is the normal place:
// not the full-screen one, nor a maximised or minimised window's.
void TForm1::anota_lugar_normal() {
  if (!isVisible() || pantalla_completa || windowFlags().testFlag(Qt::FramelessWindowHint)) return;
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
  lugar_normal = QRect(x(), y(), width(), height());
}

bool TForm1::FormCloseQuery() {
  int n = 0;
  while (documentos[n]) ++n;
  for (int i = 0; i < n; ++i)
    if (doc_actual && !cierra_documento(doc_actual, 0, 0)) return false;
  return true;
}

void TForm1::FormClose() {
  if (cerrado_) return;
  cerrado_ = true;
  // Nothing may tick into the windows and documents about to go.
  for (QTimer* t : {temporizador_parpadeo, temporizador_arrastre, temporizador_color, temporizador_comp,
                    temporizador_forma, temporizador_boton})
    if (t) t->stop();
  if (V_animac) V_animac->hilo_animacion->Suspend();
  libera_todas_macros();
  delete[] lista_iniciales;
  lista_iniciales = nullptr;
  delete[] lista_finales;
  lista_finales = nullptr;
  borra_elementos(portapapeles_elem.primero, portapapeles_elem.ultimo);
  // Documents left open (the window destroyed without a granted close).
  libera_documentos();
  doc_actual = nullptr;
  delete elem_nuevo;
  elem_nuevo = nullptr;
  for (QTimer** t : {&temporizador_parpadeo, &temporizador_arrastre, &temporizador_color, &temporizador_comp,
                     &temporizador_forma, &temporizador_boton}) {
    delete *t;
    *t = nullptr;
  }
  delete V_calc;
  V_calc = nullptr;
  delete V_animac;
  V_animac = nullptr;
  for (QWidget** v : {&V_lista, &V_listadoc}) {
    delete *v;
    *v = nullptr;
  }
  delete V_inicio;
  V_inicio = nullptr;
  delete menu_candidatos_popup;
  menu_candidatos_popup = nullptr;
  guarda_recientes();
  delete titulo_recientes;
  titulo_recientes = nullptr;
  guarda_directorios();
  cierra_ayuda();
  delete bitmap_dibujo;
  bitmap_dibujo = nullptr;
  delete bitmap_traza;
  bitmap_traza = nullptr;
  delete bitmap_info;
  bitmap_info = nullptr;
}
