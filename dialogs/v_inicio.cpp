#include "dialogs/v_inicio.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "mainwindow/dibujo_vectorial.h"
#include "mainwindow/ventana_principal.h"

namespace {

// The start picture: the program's name over a small construction.
QImage imagen_inicio() {
  QImage img(500, 350, QImage::Format_RGB32);
  img.fill(QColor(250, 250, 245));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPixmap figura = dibuja_vectorial(
      "kg w0.5 d l 10 70 90 10 s ka w0.9 o 50 40 22 Y 28 40 61 21 61 59 kr w0.6 l 50 40 61 21 "
      "p 28 40 p 61 21 p 61 59 q 50 40",
      300, 100.0, 100.0);
  p.drawPixmap(180, 40, figura);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(64);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0, 0, 140));
  p.drawText(QRect(30, 120, 200, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ORVA"));
  f.setPixelSize(16);
  f.setBold(false);
  p.setFont(f);
  p.setPen(QColor(60, 60, 60));
  p.drawText(QRect(32, 200, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("4"));
  p.setPen(QColor(0, 0, 140));
  p.drawRect(img.rect().adjusted(0, 0, -1, -1));
  return img;
}

}  // namespace

TV_inicio::TV_inicio() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen) {
  setObjectName(QStringLiteral("V_inicio"));
  setFixedSize(500, 350);
  setAttribute(Qt::WA_OpaquePaintEvent);
  Image1 = imagen_inicio();
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TV_inicio::Timer1Timer);
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QRect r = s->geometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  if (qApp) qApp->installEventFilter(this);
  show();
}

TV_inicio::~TV_inicio() {
  if (qApp) qApp->removeEventFilter(this);
}

bool TV_inicio::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != this && objeto->isWidgetType()) {
    auto* w = static_cast<QWidget*>(objeto);
    // The start window gives way to any modal window (the language question
    // of the first start, a message) and comes back once it has closed; the
    // timer, started once the main window is built, hides it and enables
    // the main window as usual.
    if (evento->type() == QEvent::Show && w->isWindow() && w->isModal() && isVisible()) {
      cedida_a = w;
      hide();
    } else if (evento->type() == QEvent::Hide && w == cedida_a) {
      cedida_a = nullptr;
      show();
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void TV_inicio::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(QPoint(0, 0), Image1, QRect(0, 0, width(), height()));
}

void TV_inicio::Timer1Timer() {
  Timer1->stop();
  cedida_a = nullptr;
  if (qApp) qApp->removeEventFilter(this);
  hide();
  setEnabled(false);
  habilita_ventana_principal();
}
