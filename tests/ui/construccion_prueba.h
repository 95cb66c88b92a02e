// A shown main window with helpers that click on world points of its
// drawing area as a user does: the hover runs the hit test at the point
// first (what the mouse move leaves behind), then the press and release.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "control/controlador.h"
#include "drawing/deteccion.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/fabrica.h"
#include "kernel/modos.h"
#include "elementos_prueba.h"
#include "fabrica_prueba.h"
#include "mainwindow/cliente.h"
#include "ventana_prueba.h"

struct construccion_prueba : ventana_prueba, elementos_prueba {
  // An element as the factory makes it for its tool, its making checked.
  elem* de(int tipo, elem* a = nullptr, elem* b = nullptr, elem* c = nullptr,
           std::initializer_list<elem*> eleccion = {}) {
    elem* e = crea_de_fabrica(tipo, a, b, c, eleccion);
    EXPECT_NE(e, nullptr) << tipo;
    return e;
  }
  elem* libre(double x, double y) { return libre_de_fabrica(x, y); }
  // Client pixel of a world point.
  QPoint pixel(punto w) const {
    const punto_pantalla p = a_pantalla(w);
    return QPoint(p.x + f->origen_x(), p.y + f->origen_y());
  }
  // The hover at w, as the mouse move would leave it.
  void apunta(punto w) {
    const QPoint q = pixel(w);
    num_bajo_cursor = control().bajo_cursor_en(a_mundo(q.x() - f->origen_x(), q.y() - f->origen_y()));
  }
  // A left click at w with the hover of w.
  void clic(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
    apunta({x, y});
    QTest::mouseClick(f->cliente, b, Qt::NoModifier, pixel({x, y}));
  }
  // A left click at w with e alone under the cursor (for elements shown as
  // text, whose boxes depend on the fonts).
  void clic_sobre(elem* e, double x = 300, double y = -250) {
    elem_bajo_cursor[0] = e;
    elem_bajo_cursor[1] = nullptr;
    num_bajo_cursor = 1;
    hay_bajo_cursor = 1;
    varios_bajo_cursor = 0;
    QTest::mouseClick(f->cliente, Qt::LeftButton, Qt::NoModifier, pixel({x, y}));
  }
  void herramienta(int m) { control().cambia_modo(m); }
  // The menu command of that name, as its item or shortcut runs it.
  void orden(const char* nombre) { item(nombre)->trigger(); }
  // A rubber band with Ctrl held, as the user drags it in the move tool:
  // recorded for the picture copy, selecting nothing.
  void banda(punto a, punto b) {
    herramienta(modo_mover);
    QWidget* w = f->cliente;
    auto mueve = [w](QPoint p, Qt::MouseButtons botones) {
      QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, botones,
                    Qt::ControlModifier);
      QApplication::sendEvent(w, &e);
    };
    mueve(pixel(a), Qt::NoButton);
    QTest::mousePress(w, Qt::LeftButton, Qt::ControlModifier, pixel(a));
    mueve(pixel(b), Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::ControlModifier, pixel(b));
  }
};
