/*
 * Paints a flat button by hand and keeps a lasting down flag beside Qt's momentary pressed state.
 * A completed click reaches pulsado, which settles the group through pon_abajo and then emits
 * Click. The mouse handlers pass presses, moves and releases on as signals, and painting combines
 * both states with the hover flag and the glyph.
 */
#include "mainwindow/boton_rapido.h"

#include <QEnterEvent>
#include <QPainter>
#include <QImage>
#include <QMouseEvent>

boton_rapido::boton_rapido(QWidget* parent, const char* nombre, int grupo)
    : QAbstractButton(parent), grupo_(grupo) {
  setObjectName(QString::fromLatin1(nombre));
  setFocusPolicy(Qt::NoFocus);
  // Our handler runs first, so the click handlers see the new down state.
  connect(this, &QAbstractButton::clicked, this, &boton_rapido::pulsado);
}

void boton_rapido::pon_abajo(bool v) {
  if (v && grupo_ != 0 && parentWidget()) {
    for (auto* otro : parentWidget()->findChildren<boton_rapido*>(Qt::FindDirectChildrenOnly))
      if (otro != this && otro->grupo_ == grupo_ && otro->abajo_) {
        otro->abajo_ = false;
        otro->update();
      }
  }
  if (abajo_ != v) {
    abajo_ = v;
    update();
  }
}

void boton_rapido::pulsado() {
  if (grupo_ != 0) {
    if (abajo_) {
      if (todos_arriba_) pon_abajo(false);
    } else {
      pon_abajo(true);
    }
  }
  emit Click(this);
}

void boton_rapido::pon_glifo(const QPixmap& g) {
  glifo_ = g;
  // The disabled look: the glyph in pale greys, made once per glyph.
  QImage img = g.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // Halves the contrast and lifts it: black becomes 128 and white 128 + 127 = 255.
      int gris = 128 + qGray(fila[x]) / 2;
      fila[x] = qRgba(gris, gris, gris, qAlpha(fila[x]));
    }
  }
  glifo_gris_ = QPixmap::fromImage(img);
  update();
}

void boton_rapido::mousePressEvent(QMouseEvent* e) {
  QAbstractButton::mousePressEvent(e);
  const QPoint q = e->position().toPoint();
  emit MouseDown(this, e->button(), e->modifiers(), q.x(), q.y());
}

void boton_rapido::mouseMoveEvent(QMouseEvent* e) {
  QAbstractButton::mouseMoveEvent(e);
  const QPoint q = e->position().toPoint();
  emit MouseMove(this, e->modifiers(), q.x(), q.y());
}

void boton_rapido::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  emit MouseUp(this, e->button(), e->modifiers(), q.x(), q.y());
  // The base class raises the click from its release handler, so MouseUp has to be emitted before
  // this call.
  QAbstractButton::mouseReleaseEvent(e);
}

void boton_rapido::enterEvent(QEnterEvent*) {
  encima_ = true;
  update();
}

void boton_rapido::leaveEvent(QEvent*) {
  encima_ = false;
  update();
}

void boton_rapido::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  const QPalette& pal = palette();
  bool hundido = abajo_ || isDown();
  if (abajo_ && !isDown()) {
    // A button that stays down shows a lighter, checked face.
    p.fillRect(r, pal.color(QPalette::Midlight).lighter(104));
  }
  if (hundido || (encima_ && isEnabled())) {
    QColor claro = pal.color(QPalette::Light), oscuro = pal.color(QPalette::Dark);
    // Swapping the two edge colours turns the raised frame into a sunken one.
    if (hundido) std::swap(claro, oscuro);
    p.setPen(claro);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(oscuro);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
  if (glifo_.isNull()) return;
  QPixmap imagen = glifo_;
  int h = glifo_.height();
  bool tira = glifo_.width() == 4 * h;
  if (tira) {
    // The order decides: disabled wins over down. In a 64 by 16 strip h is 16, so a button that
    // stays down copies from x = 48.
    int estado = !isEnabled() ? 1 : isDown() ? 2 : abajo_ ? 3 : 0;
    imagen = glifo_.copy(estado * h, 0, h, h);
  } else if (!isEnabled()) {
    imagen = glifo_gris_;
  }
  int x = (width() - imagen.width()) / 2 + (hundido ? 1 : 0);
  int y = (height() - imagen.height()) / 2 + (hundido ? 1 : 0);
  p.drawPixmap(x, y, imagen);
}
