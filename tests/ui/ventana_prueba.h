// A main window built and shown for one test, freed at its end.
#pragma once

#include <QTest>
#include <memory>

#include "documents/ajustes.h"
#include "documents/textos.h"
#include "mainwindow/form1.h"

// A settings file naming the Spanish language, so that start-up asks nothing.
inline void prepara_ajustes_prueba() {
  directorio_programa();
  ruta_opciones();
  if (existe_opciones()) return;
  TForm1_datos d;
  TForm1_datos* antes = datos_form1;
  datos_form1 = &d;
  textos_por_defecto(&d);
  opciones_por_defecto(1);
  d.idioma = "Espa\xF1ol";
  d.ventana_guardada[4] = 0;
  guarda_opciones(1);
  datos_form1 = antes;
}

struct ventana_prueba {
  std::unique_ptr<TForm1> f;
  ventana_prueba() {
    prepara_ajustes_prueba();
    f = std::make_unique<TForm1>();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1040, 720);
    f->setEnabled(true);  // what the start window does after its second
    f->show();
    f->Panel_bv->show();
    f->Panel_bh->show();
    (void)QTest::qWaitForWindowExposed(f.get());
    f->coloca_paneles();
  }
  boton_rapido* boton(const char* n) const { return f->findChild<boton_rapido*>(QString::fromLatin1(n)); }
  QAction* item(const char* n) const { return f->findChild<QAction*>(QString::fromLatin1(n)); }
};
