// The view commands of the main window that act on the whole drawing: the
// redraw, traces off, the two scroll bars, and the status texts of the
// document's coordinate system and angle unit.
#include <QSignalBlocker>

#include "control/controlador.h"
#include "documents/deshacer.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "mainwindow/edicion.h"
#include "mainwindow/form1.h"
#include "mainwindow/vista_form1.h"

int hay_lugar_de_cuadricula(const elem* lista) {
  for (const elem* e = lista; e; e = e->sig)
    if (clase_de(e) == clase_lugar_geometrico && e->padre2 && e->padre2->tipo == k_punto_en_cuadricula) return 1;
  return 0;
}

void recalcula_dibuja_y_repinta(int refresca) {
  recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  if (refresca) control().refresca_bajo_cursor();
  if (Form1) Form1->FormPaint();
}

void redibuja_vista_movida() {
  if (hay_lugar_de_cuadricula(doc_actual ? doc_actual->primero() : nullptr)) recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  else dibuja_todo(lienzo_dibujo(), nullptr);
  if (Form1) Form1->FormPaint();
}

void muestra_sistcoord(const Documento_orva* d) {
  if (!Form1 || !d) return;
  if (d->sistema_coord == 0) Form1->StatusBar1->pon_panel(0, QStringLiteral("REC"));
  else if (d->sistema_coord == 1) Form1->StatusBar1->pon_panel(0, QStringLiteral("POL"));
}

void muestra_unidad_angulo(const Documento_orva* d) {
  if (!Form1 || !d) return;
  static const char* const unidades[] = {"RAD", "DEG", "GRA"};
  if (d->unidad_ang >= 0 && d->unidad_ang <= 2)
    Form1->StatusBar1->pon_panel(1, QString::fromLatin1(unidades[d->unidad_ang]));
}

void TForm1::conecta_barras() {
  // Only the user's scrolling moves the view; the positions the view sets on
  // the bars (pon_barras) run no handler.
  connect(SB_h, &QAbstractSlider::actionTriggered, this, [this](int) { SB_hScroll(SB_h->sliderPosition()); });
  connect(SB_v, &QAbstractSlider::actionTriggered, this, [this](int) { SB_vScroll(SB_v->sliderPosition()); });
  ganchos.pon_barras = [this] {
    const QSignalBlocker h(SB_h), v(SB_v);
    SB_h->setValue(pos_sb_h);
    SB_v->setValue(pos_sb_v);
  };
  ganchos.accion_boton = [this](elem* b, int s) { accion_boton(b, s); };
}

void TForm1::desconecta_barras() {
  ganchos.pon_barras = nullptr;
  ganchos.accion_boton = nullptr;
}

void TForm1::SB_hScroll(int p) { desplaza_con_barra(SB_h, p); }
void TForm1::SB_vScroll(int p) { desplaza_con_barra(SB_v, p); }

void TForm1::desplaza_con_barra(QScrollBar* barra, int p) {
  Documento_orva* d = doc_actual;
  if (!d || !bitmap_dibujo) return;
  d->modificado = 1;
  const double h = tam_plano / 2;
  const double M = barra->maximum() > 0 ? barra->maximum() : 1;
  if (barra == SB_h) {
    d->ventana[0] = -h + (tam_plano - ancho_cliente) * p / M;
    d->ventana[2] = d->ventana[0] + ancho_pantalla() * pixeles_por_unidad;
  } else {
    d->ventana[1] = h - (tam_plano - alto_cliente) * p / M;
    d->ventana[3] = d->ventana[1] - alto_pantalla() * pixeles_por_unidad;
  }
  pon_ventana(d, 0);
  rectangulo_activo = rectangulo_valido = 0;
  if ((d->lista_trazas[0] || d->hay_trazas) && bitmap_traza) borra_fondo(bitmap_traza->Canvas());
  redibuja_vista_movida();
}

void TForm1::M_dibtodoClick(QObject*) {
  if (!bitmap_dibujo) return;
  // Raised as a pan would be: this redraw neither adds to the trace bitmap
  // nor lays the traces over the drawing.
  const int antes = desplazando_vista;
  desplazando_vista = 1;
  dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  desplazando_vista = antes;
  varios_bajo_cursor = 0;
  control().refresca_bajo_cursor();
  FormPaint();
}

void TForm1::M_traza_desactivarClick(QObject*) {
  Documento_orva* d = doc_actual;
  if (!d) return;
  guarda_deshacer();
  d->modificado = 1;
  for (elem*& t : d->lista_trazas) t = nullptr;
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  varios_bajo_cursor = 0;
  control().refresca_bajo_cursor();
  FormPaint();
  temporizador_parpadeo->stop();
}
