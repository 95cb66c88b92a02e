#include "mainwindow/ajustes_ventana.h"

#include <QWidget>

#include "dialogs/avisos.h"
#include "dialogs/v_selidioma.h"
#include "documents/ajustes.h"
#include "documents/idiomas.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "mainwindow/documentos_menus.h"
#include "mainwindow/ventanas.h"

int carga_opciones() {
  TForm1_datos* f = datos_form1;
  const bool leido = existe_opciones() && lee_opciones();
  bool preguntado = false;
  auto pregunta = [&]() -> bool {
    preguntado = true;
    int sin_ficheros = 0;
    const std::string nombre = elige_idioma(nullptr, &sin_ficheros);
    if (nombre.empty()) {
      // With no language file the chooser has already said so.
      if (!sin_ficheros) aviso_orva(nullptr, f->mensaje(1014), QMessageBox::Information);
      return false;
    }
    f->idioma = nombre;
    // A settings file that cannot be made (a read-only folder, a link to
    // /dev/null kept to drop the settings) is no reason to stop the start,
    // nor one to say anything: the language is not even loaded yet.
    guarda_opciones(1);
    return true;
  };
  if (!leido) {
    opciones_por_defecto(1);
    if (!pregunta()) return 0;
  }
  if (carga_idioma(f, f->idioma)) return 1;
  // The saved language is gone or unreadable: ask again rather than end every
  // later start with the same message.
  if (!preguntado) {
    if (!pregunta()) return 0;
    if (carga_idioma(f, f->idioma)) return 1;
  }
  aviso_orva(nullptr, f->mensaje(1014), QMessageBox::Information);
  return 0;
}

void aplica_opciones() {
  TForm1_datos* f = datos_form1;
  if (QWidget* w = ventana_principal()) {
    const bool visible = w->isVisible();
    const bool sin_borde = f->pantalla_completa != 0;
    if (w->windowFlags().testFlag(Qt::FramelessWindowHint) != sin_borde) {
      w->setWindowFlag(Qt::FramelessWindowHint, sin_borde);
      if (visible) w->show();
    }
    // A window not shown yet already stands at its saved place
    // (prepara_ventana), which is its normal place when it is maximised. A
    // shown window that is not in the normal state keeps its size: the
    // desktop holds its frame maximised, and a resize would only shrink the
    // contents into a corner of it.
    const Qt::WindowStates estado = w->windowState();
    const bool normal = !(estado & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    if (!sin_borde && visible && normal) {
      const int* v = f->ventana_guardada;
      const QRect r = colocacion_en_pantalla(QRect(v[0], v[1], v[3], v[2]), w);
      w->move(r.topLeft());
      w->resize(r.size());
      w->setWindowState(estado);
    }
  }
  rellena_cb_doc();
}

int orden_guardar_opciones() {
  TForm1_datos* f = datos_form1;
  if (aviso_orva(nullptr, f->mensaje(1011), QMessageBox::Information,
                 QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return 0;
  // The full-screen window stands in the normal state but counts as
  // maximised, the state it covers the screen in.
  if (QWidget* w = ventana_principal())
    f->ventana_guardada[4] = (w->isMaximized() || f->pantalla_completa) ? 2 : w->isMinimized() ? 1 : 0;
  const int escrito = guarda_opciones(0);
  if (!escrito) aviso_orva(nullptr, f->mensaje(1007), QMessageBox::Warning);
  if (doc_actual) {
    f->color_fondo_nuevo = doc_actual->color_fondo;
    f->opciones_doc_nuevo[0] = doc_actual->unidad_long;
    f->opciones_doc_nuevo[1] = doc_actual->unidad_ang;
    f->opciones_doc_nuevo[2] = doc_actual->pixeles_unidad;
    f->opciones_doc_nuevo[3] = doc_actual->sistema_coord;
  }
  return escrito;
}
