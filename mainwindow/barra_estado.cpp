#include "mainwindow/barra_estado.h"

#include <QPainter>
#include <QSizeGrip>

barra_estado::barra_estado(QWidget* parent) : QWidget(parent), agarre_(new QSizeGrip(this)) {
  setObjectName(QStringLiteral("StatusBar1"));
  setAutoFillBackground(true);
  agarre_->setObjectName(QStringLiteral("SizeGrip"));
  agarre_->resize(agarre_->sizeHint());
}

void barra_estado::pon_agarre(bool visible) {
  // Hidden or shown explicitly, so that Qt's own rule for the grip (shown
  // in every state but full screen) does not undo the window's.
  agarre_->setVisible(visible);
  agarre_->raise();
}

void barra_estado::resizeEvent(QResizeEvent*) {
  agarre_->move(width() - agarre_->width(), height() - agarre_->height());
}

void barra_estado::pon_panel(int i, const QString& t) {
  if (i < 0 || i >= num_paneles || textos_[i] == t) return;
  textos_[i] = t;
  update();
}

namespace {
// The frame and the text's margins inside a panel: 2 pixels between panels,
// 3 before the text and 2 after it.
constexpr int margen_panel = 2 + 3 + 2;
}  // namespace

int barra_estado::ancho_panel(int i) const {
  if (i < 0 || i >= num_paneles) return 0;
  // The layout's widths were measured in the old system font; the bar's own
  // bold face is wider, and a cut letter ("RE", "RA") reads as another word.
  const int texto = textos_[i].isEmpty() ? 0 : fontMetrics().horizontalAdvance(textos_[i]) + margen_panel;
  return std::max(anchos_[i], texto);
}

void barra_estado::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  int x = 0;
  for (int i = 0; i < num_paneles; ++i) {
    int w = (i == num_paneles - 1) ? std::max(ancho_panel(i), width() - x) : ancho_panel(i);
    QRect r(x, 1, w - 2, height() - 2);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, textos_[i]);
    x += w;
  }
}
