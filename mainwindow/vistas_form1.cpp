// Commands of the View and Edit menus that act on the whole window or
// document: bars, hidden elements, full screen, viewer mode, menu openings,
// "Nuevo", "Eliminar todo" and the printer set-up.
#include <QApplication>
#include "control/controlador.h"
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>

#include "dialogs/v_imp.h"
#include "drawing/filtros.h"
#include "drawing/redibujo.h"
#include "documents/ajustes.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "mainwindow/documentos_menus.h"
#include "mainwindow/registro.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/mensajes.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"
#include "mainwindow/vista_form1.h"
#include "platform/colores.h"
#include "platform/cp1252.h"

void TForm1::BarradeBotones1Click(QObject*) {
  ver_botones = !ver_botones;
  Panel1->setVisible(ver_botones != 0);
  BarradeBotones1->setChecked(ver_botones != 0);
  alinea_controles();
  coloca_paneles();
}

void TForm1::BotEdit1Click(QObject*) {
  ver_edicion = !ver_edicion;
  Panel2->setVisible(ver_edicion != 0);
  BotEdit1->setChecked(ver_edicion != 0);
  alinea_controles();
  coloca_paneles();
}

void TForm1::BarrEst1Click(QObject*) {
  ver_estado = !ver_estado;
  StatusBar1->setVisible(ver_estado != 0);
  BarrEst->setChecked(ver_estado != 0);
  alinea_controles();
  coloca_paneles();
}

void TForm1::TodosElem1Click(QObject*) {
  ver_ocultos = !ver_ocultos;
  muestra_ver_ocultos();
  hay_bajo_cursor = 0;
  varios_bajo_cursor = 0;
  recalcula_dibuja_y_repinta(0);
}

void TForm1::PantallaComClick(QObject*) {
  control().cambia_modo(modo_mover);
  pantalla_completa = !pantalla_completa;
  B_pancom->pon_abajo(pantalla_completa != 0);
  PantallaCom->setChecked(pantalla_completa != 0);
  if (pantalla_completa) {
    colocacion_normal[0] = height();
    colocacion_normal[1] = width();
    colocacion_normal[2] = y();
    colocacion_normal[3] = x();
    colocacion_normal[4] = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    setWindowFlag(Qt::FramelessWindowHint, true);
    setWindowState(Qt::WindowNoState);
    show();
    FormResize();  // takes the full-screen place
  } else {
    // The window made borderless goes, and is made afresh with its border,
    // as at start: it then takes the place below as its frame's (the saved
    // Left and Top are the frame's, the Width and Height the inside's),
    // wherever the window system draws that frame, and the frame always
    // comes back on the screen.
    setWindowFlag(Qt::FramelessWindowHint, false);
    destroy(true, false);
    const int* c = colocacion_normal;
    const QRect guardado(c[3], c[2], c[1], c[0]);
    QRect r;
    if (c[4] == 2) {
      // Maximised again over its normal place, which the desktop gives back
      // when the window is restored: full screen took the normal state for
      // its own place.
      r = lugar_en_pantalla(lugar_normal.isValid() ? lugar_normal : guardado);
    } else if (c[3] <= ancho_pantalla() && c[2] <= alto_pantalla()) {
      r = lugar_en_pantalla(guardado);
    } else {
      r = QRect((ancho_pantalla() - c[1]) / 2, (alto_pantalla() - c[0]) / 2, c[1], c[0]);
    }
    resize(r.size());
    move(r.topLeft());
    if (c[4] == 2) showMaximized();
    else showNormal();
  }
  rellena_cb_doc();
}

void TForm1::M_modovisorClick(QObject*) {
  modo_visor = !modo_visor;
  aplica_modo_visor();
}

void TForm1::Ver1Click(QObject*) {
  const bool barras = !modo_visor;
  for (QAction* a : {BarradeBotones1, BotEdit1, BarrEst, N5}) a->setVisible(barras);
}

bool TForm1::item_disponible(const QAction* a) const {
  const Documento_orva* d = doc_actual;
  if (a == M_undo) return d && d->hay_deshacer;
  if (a == M_cortar || a == M_copiar || a == M_ElimSel) {
    for (elem* e = d ? d->lista_elementos.primero : nullptr; e; e = e->sig)
      if (e->seleccionado) return true;
    return false;
  }
  if (a == M_pegar) return portapapeles_elem.primero != nullptr;
  if (a == M_traza_desactivar) return d && d->lista_trazas[0];
  if (a == M_pegar_port) {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    return m && m->hasImage();
  }
  for (const QAction* x : {M_ElimTodo, M_selec_todo, M_elimelem, M_vernover, M_editelem, M_redefpun, M_N_tabla,
                           M_vernoverbot, M_movbot, M_traza})
    if (a == x) return d && d->lista_elementos.primero;
  return true;
}

// The menu shows which items apply as it opens. A disabled item's key would
// do nothing, even after the document changed, so the items come back
// enabled when the menu closes and each one asks again when it is
// triggered (crea_menus).
void TForm1::Edicin1Click(QObject*) {
  for (QAction* a : Edicin1->actions()) a->setEnabled(item_disponible(a));
}

void TForm1::B_NuevoClick(QObject*) {
  if (num_documento == -1 && doc_actual) {
    // The placeholder becomes document 1.
    num_documento = 1;
    doc_actual->color_fondo = color_fondo_nuevo;
    color_ventana = plataforma::a_qcolor(color_fondo_nuevo);
    habilita_ui(1);
    control().cambia_modo(modo_mover);
    return;
  }
  if (!nuevo_documento(1))
    QMessageBox::critical(this, QStringLiteral("ORVA"), plataforma::a_qstring(mensaje(msj_demasiados_documentos)));
}

void TForm1::M_ElimTodoClick(QObject*) {
  if (!doc_actual || !doc_actual->lista_elementos.primero) return;
  // The change of tool below would drop an unfinished construction after
  // the snapshot: it is dropped first, so that the snapshot is the one
  // Undo gives back.
  abandona_construccion();
  guarda_deshacer();
  doc_actual->lista_trazas[0] = nullptr;
  borra_fondo(bitmap_traza->Canvas());
  doc_actual->animaciones[0] = animacion{};
  control().cambia_modo(modo_mover);
  borra_elementos(doc_actual->lista_elementos.primero, doc_actual->lista_elementos.ultimo);
  olvida_bajo_cursor();
  recalcula_dibuja_y_repinta(0);
}

void TForm1::M_op_impresionClick(QObject*) {
  // The program's printer, so that what is chosen here is what prints.
  prepara_impresora(this);
}
