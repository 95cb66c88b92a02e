/*
 * Lets other windows use the main window through free functions, without knowing its class. Each
 * call goes to the global Form1, tested for null first, and either reads a widget, converts
 * coordinates or passes an order to the window or to control(). Buttons and menu items are found
 * by member name in tables built from the window's own control lists. The two document-stepping
 * commands work on the document list instead and don't touch Form1.
 */
#include "mainwindow/ventana_principal.h"
#include "control/controlador.h"

#include <QMenuBar>
#include <QStatusBar>

#include "documents/documentos.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"

namespace {

// A control of the window by its member name; null for a name it lacks.
template <typename T, size_t N>
T* busca(const std::pair<std::string_view, T* TForm1::*> (&tabla)[N], std::string_view nombre) {
  // Must come before the loop, which applies member pointers to Form1. A null result can also mean
  // that the name is known but the member is still null.
  if (!Form1) return nullptr;
  for (const auto& [n, m] : tabla)
    if (n == nombre) return Form1->*m;
  return nullptr;
}

// ORVA_BOTONES expands the row macro once per button, and #n makes the name from the member
// itself, so the two can't drift apart.
boton_rapido* boton_de(std::string_view nombre) {
#define ORVA_FILA(n) {#n, &TForm1::n},
  // Can be static because it holds member pointers, not widget addresses: it stays valid if Form1
  // is created anew.
  static const std::pair<std::string_view, boton_rapido* TForm1::*> tabla[] = {ORVA_BOTONES(ORVA_FILA)};
#undef ORVA_FILA
  return busca(tabla, nombre);
}

QAction* item_de(std::string_view nombre) {
#define ORVA_FILA(n) {#n, &TForm1::n},
  static const std::pair<std::string_view, QAction* TForm1::*> tabla[] = {ORVA_ITEMS(ORVA_FILA)};
#undef ORVA_FILA
  return busca(tabla, nombre);
}

}  // namespace

QWidget* ventana_form1() { return Form1; }

QRect marco_ventana_principal() { return Form1 ? Form1->frameGeometry() : QRect(); }

// isVisible is also false while the main window itself is hidden, so solo_visible then gives 0
// even for a bar that is switched on.
int alto_barra_estado(bool solo_visible) {
  if (!Form1 || !Form1->StatusBar1) return 0;
  if (solo_visible && !Form1->StatusBar1->isVisible()) return 0;
  return Form1->StatusBar1->height();
}

// With no window the three edges stay 0.
bordes_vista bordes_zona_dibujo() {
  bordes_vista b;
  if (!Form1) return b;
  const QRect m = Form1->frameGeometry();
  // The top is measured from the inside of the window, below the title bar, while the other two
  // edges start from the outer frame. With the inside at 130, a menu bar of 20 and a tool bar of
  // 30, arriba is 180.
  b.arriba = Form1->geometry().top() + (Form1->menuBar() ? Form1->menuBar()->height() : 0);
  if (Form1->Panel1 && !Form1->Panel1->isHidden()) b.arriba += Form1->Panel1->height();
  // A frame from 100 with height 700, a bottom bar of 16 and a visible status bar of 20 give 764.
  b.abajo = m.top() + m.height() - (Form1->Panel_bh ? Form1->Panel_bh->height() : 0) - alto_barra_estado(true);
  b.derecha = m.left() + m.width() - (Form1->Panel_bv ? Form1->Panel_bv->width() : 0);
  return b;
}

QWidget* area_dibujo() { return Form1 ? Form1->cliente : nullptr; }

// Adds the view's origin before mapping, and pantalla_a_vista subtracts it after, so the two undo
// each other. Without a drawing area both return the point unchanged.
QPoint vista_a_pantalla(int x, int y) {
  if (!Form1 || !Form1->cliente) return QPoint(x, y);
  return Form1->cliente->mapToGlobal(QPoint(x + Form1->origen_x(), y + Form1->origen_y()));
}

QPoint pantalla_a_vista(const QPoint& p) {
  if (!Form1 || !Form1->cliente) return p;
  const QPoint c = Form1->cliente->mapFromGlobal(p);
  return QPoint(c.x() - Form1->origen_x(), c.y() - Form1->origen_y());
}

QPixmap glifo_boton(std::string_view nombre) {
  boton_rapido* b = boton_de(nombre);
  return b ? b->glifo() : QPixmap();
}

QString consejo_boton(std::string_view nombre) {
  boton_rapido* b = boton_de(nombre);
  return b ? b->toolTip() : QString();
}

// Gives the action's whole text, including any shortcut after a tab.
QString texto_item(std::string_view nombre) {
  QAction* a = item_de(nombre);
  return a ? a->text() : QString();
}

void pon_color_ventana(const QColor& c) {
  if (Form1) Form1->color_ventana = c;
}

void recoloca_barras() {
  if (!Form1) return;
  Form1->coloca_botones();
  Form1->alinea_controles();
  Form1->coloca_paneles();
}

// An empty key sequence removes the shortcut but leaves the menu item usable.
void teclas_edicion(bool activas) {
  if (!Form1) return;
  Form1->M_ElimSel->setShortcut(activas ? QKeySequence(Qt::Key_Delete) : QKeySequence());
  Form1->M_undo->setShortcut(activas ? QKeySequence(Qt::CTRL | Qt::Key_Z) : QKeySequence());
}

void habilita_ventana_principal() {
  if (Form1) Form1->setEnabled(true);
}

QWidget* ventana_lista_guardada() { return Form1 ? Form1->V_lista : nullptr; }

void guarda_ventana_lista(QWidget* v) {
  if (Form1) Form1->V_lista = v;
}

TV_animac* barra_animacion() { return Form1 ? Form1->V_animac : nullptr; }

void empieza_arrastre_ventana() {
  if (Form1) control().empieza_arrastre();
}

void pasa_a_color_parametrico() {
  TForm1* f = Form1;
  if (!f) return;
  if (f->V_lista && f->V_lista->isVisible()) f->V_lista->close();
  // The colour by parameter is on the edit bar: the main bar's button comes up.
  if (tabla_herramientas[f->modo].barra != barra_edicion) {
    f->Sel->pon_abajo(true);
    f->Sel->pon_abajo(false);
  }
  // Has to follow the bar test above, which reads the mode still in force.
  control().cambia_modo(modo_color_parametrico);
  f->B_colorpar->pon_abajo(true);
  f->B_color->pon_glifo(f->B_colorpar->glifo());
}

void primer_paso_color_parametrico(elem* e) {
  if (!Form1) return;
  control().paso1colorpar(e);
  control().mensaje_modo();
}

void orden_editar_elemento(elem* e) {
  if (Form1) Form1->edita_elemento(e);
}

// Wraps round: with three documents, index 2 leads to 0. Nothing happens when the current document
// isn't in the list.
void orden_documento_siguiente() {
  const int n = numero_documentos(), i = indice_documento(doc_actual);
  if (n > 0 && i >= 0) activa_documento(documentos[i + 1 < n ? i + 1 : 0], 0);
}

// Wraps the other way: with three documents, index 0 leads to 2.
void orden_documento_anterior() {
  const int n = numero_documentos(), i = indice_documento(doc_actual);
  if (n > 0 && i >= 0) activa_documento(documentos[i > 0 ? i - 1 : n - 1], 0);
}
