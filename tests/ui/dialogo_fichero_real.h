// The next open or save dialog answered as a user answers it, the dialog
// itself run (its exec, modal over the main window, which the drawing area
// is left for): the file's path typed into its name field, then the pointer
// over the dialog to its Open (or Save) button and a click there. The
// dialog closes under the pointer, wherever that leaves it over the
// drawing.
#pragma once

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "dialogs/dialogos_fichero.h"
#include "eventos_usuario.h"
#include "modales.h"

inline void elige_en_dialogo(const std::string& ruta) {
  respuesta_dialogo_fichero = nullptr;
  luego<QFileDialog>([ruta](QFileDialog& d) {
    auto* nombre = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* botones = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(nombre, nullptr);
    ASSERT_NE(botones, nullptr);
    nombre->setText(QString::fromStdString(ruta));
    QPushButton* abrir = botones->button(QDialogButtonBox::Open);
    if (!abrir) abrir = botones->button(QDialogButtonBox::Save);
    ASSERT_NE(abrir, nullptr);
    usuario::lleva_puntero(abrir, abrir->rect().center());
    usuario::clic(abrir, abrir->rect().center());
  });
}
