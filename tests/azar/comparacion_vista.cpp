#include "comparacion_vista.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "control/controlador.h"
#include "control/herramientas.h"
#include "dialogs/v_animac.h"
#include "drawing/redibujo.h"
#include "drawing/redibujo_movimiento.h"
#include "drawing/vista.h"
#include "kernel/estado.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "platform/mapa_bits.h"

namespace {

// The client widget's pixels as the window last put them on the screen:
// the window's backing store, which holds what was painted and flushed, and
// not a paint run anew for the occasion (that would show a bitmap changed
// behind the screen's back as if it had been shown).
QImage lo_que_se_ve(TForm1& f) {
  QWidget* c = f.cliente;
  const QPoint o = c->mapTo(&f, QPoint());
  QImage img;
  if (QWindow* w = f.windowHandle(); w && w->screen())
    img = w->screen()->grabWindow(f.winId(), o.x(), o.y(), c->width(), c->height()).toImage();
  if (img.size() != c->size()) img = c->grab().toImage();
  return img.convertToFormat(QImage::Format_RGB32);
}

// Swaps the drawing and trace bitmaps for others while it lives: the
// program's drivers then draw into them, the pointers being the only way
// they find the view canvases.
struct mapas_prestados {
  plataforma::TBitmap* dibujo;
  plataforma::TBitmap* traza;
  mapas_prestados(plataforma::TBitmap* d, plataforma::TBitmap* t) : dibujo(bitmap_dibujo), traza(bitmap_traza) {
    bitmap_dibujo = d;
    bitmap_traza = t;
  }
  ~mapas_prestados() {
    bitmap_dibujo = dibujo;
    bitmap_traza = traza;
  }
  mapas_prestados(const mapas_prestados&) = delete;
  mapas_prestados& operator=(const mapas_prestados&) = delete;
};

}  // namespace

bool animacion_en_marcha(TForm1& f) {
  const TV_animac* a = f.V_animac;
  return a && a->isVisible() && a->hilo_animacion && !a->hilo_animacion->Suspended() && doc_actual &&
         doc_actual->animaciones[0].elemento;
}

QRegion superficie_dibujo(QWidget* c) {
  QRegion r(c->rect());
  for (QObject* o : c->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisible()) r -= QRegion(w->geometry());
  return r;
}

comparacion_vista compara_vista(TForm1& f) {
  comparacion_vista r;
  QWidget* c = f.cliente;
  if (!doc_actual || !bitmap_dibujo || bitmap_dibujo->Empty() || !c || !c->isVisible()) {
    r.motivo = doc_actual ? "no view" : "no document";
    return r;
  }

  r.ventana = lo_que_se_ve(f);

  // The redraw, into a fresh drawing bitmap of the same size and a copy of
  // the trace bitmap, so that neither of the program's own changes. Redrawn,
  // not recomputed: the state as it stands, as the window should show it.
  const QImage& actual = bitmap_dibujo->imagen();
  plataforma::TBitmap fresco;
  fresco.SetSize(actual.width(), actual.height(), actual.devicePixelRatio());
  plataforma::TBitmap traza_copia;
  QImage traza_antes;
  if (bitmap_traza && !bitmap_traza->Empty()) {
    traza_copia = *bitmap_traza;
    traza_antes = bitmap_traza->imagen().copy();
  }
  const int hay = hay_bajo_cursor, varios = varios_bajo_cursor, borrados = borrados_dibujo;
  const int en_curso = animacion_en_curso;
  {
    const mapas_prestados prestados(&fresco, bitmap_traza ? &traza_copia : nullptr);
    // While an animation plays, the figure is drawn as its ticks draw it.
    if (animacion_en_marcha(f)) animacion_en_curso = 1;
    // The figure alone first, whatever the program's redraw adds to it.
    const auto sobre_vista = std::exchange(ganchos.previo_sobre_vista, nullptr);
    dibuja_todo(lienzo_dibujo(), nullptr);
    animacion_en_curso = en_curso;
    // A tool that previews what the next click would make shows it over the
    // redraw, the pointer standing in for the missing point, while the
    // pointer is on the drawing surface: the tool's own preview step draws
    // it here, as a move has it drawn.
    const auto previo = herramienta(f.modo).previo;
    int cx = 0, cy = 0;
    if (previo && elem_nuevo && ganchos.raton_cliente && ganchos.raton_cliente(cx, cy)) {
      int ox = 0, oy = 0;
      origen_vista(ox, oy);
      const contexto_previo c{lienzo_dibujo(), a_mundo(cx - ox, cy - oy), elem_nuevo, lista_excluidos,
                              num_elegidos,    patron_actual,            *datos_form1};
      (void)previo(c);
    }
    ganchos.previo_sobre_vista = sobre_vista;
  }
  hay_bajo_cursor = hay;
  varios_bajo_cursor = varios;
  borrados_dibujo = borrados;
  const QImage& nuevo = fresco.imagen();
  const QImage traza_despues = traza_antes.isNull() ? QImage() : traza_copia.imagen();

  // The window's paint puts the view's top-left part at the drawing area's
  // origin (and the window's colour past the bitmap's end, which both sides
  // share). Only the surface's pixels are compared; where the redraw has
  // grown the traces (something moves: a drag, the calculator, the
  // animation or parameter bar) the trace bitmap holds a history the window
  // could not have shown yet, and those pixels are left out.
  r.redibujo = r.ventana.copy();
  const int ox = f.origen_x(), oy = f.origen_y();
  const QRect dentro = QRect(QPoint(ox, oy), nuevo.size()).intersected(r.ventana.rect());
  const QRegion zona = superficie_dibujo(c) & QRegion(dentro);
  QRect caja;
  for (const QRect& z : zona) {
    for (int y = z.top(); y <= z.bottom(); ++y) {
      const int by = y - oy;
      auto* v = reinterpret_cast<const QRgb*>(r.ventana.constScanLine(y));
      auto* d = reinterpret_cast<QRgb*>(r.redibujo.scanLine(y));
      auto* n = reinterpret_cast<const QRgb*>(nuevo.constScanLine(by));
      const bool con_traza = !traza_antes.isNull() && by < traza_antes.height() && by < traza_despues.height();
      auto* ta = con_traza ? reinterpret_cast<const QRgb*>(traza_antes.constScanLine(by)) : nullptr;
      auto* td = con_traza ? reinterpret_cast<const QRgb*>(traza_despues.constScanLine(by)) : nullptr;
      for (int x = z.left(); x <= z.right(); ++x) {
        const int bx = x - ox;
        if (ta && bx < traza_antes.width() && bx < traza_despues.width() && ta[bx] != td[bx]) {
          ++r.admitidos;
          continue;
        }
        d[x] = n[bx] | 0xFF000000u;
        if ((v[x] & 0xFFFFFFu) != (n[bx] & 0xFFFFFFu)) {
          ++r.distintos;
          caja |= QRect(x, y, 1, 1);
        }
      }
    }
  }
  r.rect = caja;
  r.hecha = true;
  return r;
}
