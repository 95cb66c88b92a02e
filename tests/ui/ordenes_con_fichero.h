// A shown main window for the tests of the commands that ask for a file:
// the commands chosen through the menus and buttons as a user chooses them,
// a script run in the program's own dialog they open, which is then left
// as the user leaves it (the macro dialog with No, the print window with
// Cancel), and the printer printing to a PDF file.
#pragma once

#include <QPrinter>
#include <QTimer>
#include <functional>
#include <string>

#include "construccion_prueba.h"
#include "dialogs/maccon.h"
#include "dialogs/v_imp.h"
#include "macro_punto_medio.h"
#include "menus_usuario.h"
#include "modales.h"

struct ordenes_con_fichero : construccion_prueba {
  respuestas_modales modales;
  // Takes a modal window before the program's dialogs are looked at; true
  // when it was this one's.
  std::function<bool(QWidget*)> propia;
  std::function<void(QWidget*)> en_ventana;  // what the user does in a dialog of the program

  ordenes_con_fichero() {
    // Closing with unsaved documents: not saved.
    modales.boton = QMessageBox::No;
    modales.otra = [this](QWidget* w) {
      QTimer::singleShot(0, w, [this, w] {
        if (propia && propia(w)) return;
        if (en_ventana) en_ventana(w);
        if (auto* m = qobject_cast<TMacCon*>(w); m && m->isVisible()) m->B_no->click();
        if (auto* i = qobject_cast<TV_imp*>(w); i && i->isVisible()) i->bot_cancel->click();
      });
    };
    QPrinter& p = impresora();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString());
  }
  ~ordenes_con_fichero() { impresora().setOutputFileName(QString()); }
  void menu(const char* nombre) { ASSERT_TRUE(usuario::elige_item(f.get(), item(nombre))) << nombre; }
  static void pulsa(QWidget* b) { usuario::clic(b, b->rect().center()); }
  void una_macro() { una_macro_punto_medio(*this); }
};
