// The interface's language switched as the user switches it: the menu item
// "Idioma...", the row of the language in the chooser and its OK button.
#pragma once

#include <QListWidget>
#include <QLocale>
#include <gtest/gtest.h>

#include "dialogs/v_selidioma.h"
#include "documents/ajustes.h"
#include "menus_usuario.h"
#include "modales.h"
#include "ventana_prueba.h"

// Switches to `nombre`: `abre` opens the chooser, `elige` picks the row
// and accepts; the chooser must open once and the name stick.
template <class Abre, class Elige>
void cambia_idioma_con(ventana_prueba& v, const QString& nombre, Abre abre, Elige elige) {
  carpeta_programa = ORVA_FUENTES "/resources/";
  respuestas_modales r;
  int vistos = 0;
  r.otra = [&](QWidget* w) {
    auto* d = qobject_cast<TV_selidioma*>(w);
    if (!d) return;
    ++vistos;
    const auto filas = d->ListBox1->findItems(nombre, Qt::MatchExactly);
    ASSERT_EQ(filas.size(), 1) << nombre.toStdString();
    elige(d, filas[0]);
  };
  abre();
  EXPECT_EQ(vistos, 1);
  EXPECT_EQ(plataforma::a_qstring(v.f->idioma), nombre);
}

inline void cambia_idioma(ventana_prueba& v, const QString& nombre) {
  cambia_idioma_con(
      v, nombre, [&] { v.item("M_idioma")->trigger(); },
      [](TV_selidioma* d, QListWidgetItem* fila) {
        d->ListBox1->setCurrentItem(fila);
        d->Button1->click();
      });
}

// The same switch made with the mouse, every event through the window
// system: Archivo › Opciones › Idioma..., a click on the language's row, a
// click on OK.
inline void cambia_idioma_raton(ventana_prueba& v, const QString& nombre) {
  cambia_idioma_con(
      v, nombre, [&] { ASSERT_TRUE(usuario::elige_item(v.f.get(), v.f->M_idioma)); },
      [](TV_selidioma* d, QListWidgetItem* fila) {
        usuario::clic(d->ListBox1->viewport(), d->ListBox1->visualItemRect(fila).center());
        usuario::clic(d->Button1, d->Button1->rect().center());
      });
}

// The locale the process had, put back at the end of a test that changes
// the interface's language (which sets Qt's default locale).
struct guarda_locale {
  QLocale antes;
  ~guarda_locale() { QLocale::setDefault(antes); }
};
