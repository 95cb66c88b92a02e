// A main window built and shown for one test, freed at its end.
#pragma once

#include <QTest>
#include <memory>

#include "control/controlador.h"
#include "documents/documentos.h"
#include "entorno_prueba.h"
#include "kernel/documento.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"

struct ventana_prueba {
  carpetas_prueba carpetas;
  std::unique_ptr<TForm1> f;
  // A start in the language given (the Spanish file unless told), with the
  // saved options `ajusta` leaves.
  explicit ventana_prueba(const char* idioma = "Espa\xF1ol",
                          const std::function<void(TForm1_datos&)>& ajusta = {})
      : carpetas(idioma, ajusta) {
    f = std::make_unique<TForm1>();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1040, 720);
    f->setEnabled(true);  // what the start window does after its second
    f->show();
    f->Panel_bv->show();
    f->Panel_bh->show();
    (void)QTest::qWaitForWindowExposed(f.get());
    f->coloca_paneles();
    // The plane's origin sits at the centre of the drawing area; with an even
    // area it falls on a pixel, and the clicks of the tests land on whole
    // world coordinates whatever the heights of the bars around it.
    const int dw = f->cliente->width() % 2, dh = f->cliente->height() % 2;
    if (dw || dh) {
      f->resize(f->width() + dw, f->height() + dh);
      f->coloca_paneles();
      inicia_documento(doc_actual);
    }
  }
  boton_rapido* boton(const char* n) const { return f->findChild<boton_rapido*>(QString::fromLatin1(n)); }
  QAction* item(const char* n) const { return f->findChild<QAction*>(QString::fromLatin1(n)); }
};
