#include "mainwindow/cliente.h"

#include <QChildEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "mainwindow/form1.h"

cliente_form1::cliente_form1(TForm1* form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("cliente"));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void cliente_form1::paintEvent(QPaintEvent*) {
  if (!form_) return;
  QPainter p(this);
  form_->pinta_vista(p);
}

// The bars this widget holds pass on to it the presses, moves and releases
// they do not take themselves, at points that the bars cover: those are
// not on the drawing surface. Only a button pressed on the surface owns
// the pointer until it comes up, wherever the drag goes.
bool cliente_form1::en_superficie(QMouseEvent* e) {
  return pulsados_ != Qt::NoButton || !childAt(e->position().toPoint());
}

void cliente_form1::mousePressEvent(QMouseEvent* e) {
  if (!form_ || !en_superficie(e)) return;
  pulsados_ |= e->button();
  QPoint q = e->position().toPoint();
  form_->FormMouseDown(e->button(), e->modifiers(), q.x(), q.y());
}

void cliente_form1::mouseMoveEvent(QMouseEvent* e) {
  if (!form_) return;
  if (!en_superficie(e)) {
    if (form_->raton_conocido) fuera_de_superficie();
    return;
  }
  QPoint q = e->position().toPoint();
  form_->FormMouseMove(e->modifiers(), q.x(), q.y());
}

void cliente_form1::mouseReleaseEvent(QMouseEvent* e) {
  if (!form_) return;
  const bool mio = pulsados_ & e->button();
  pulsados_ &= ~e->button();
  if (!mio && !en_superficie(e)) return;
  QPoint q = e->position().toPoint();
  form_->FormMouseUp(e->button(), e->modifiers(), q.x(), q.y());
}

// The double click comes in place of the second press of the pair: the
// frame expects the double click first and then that press. Only the left
// button has a double click; two quick presses of another button are two
// presses (two short pans with the right one).
void cliente_form1::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!form_ || !en_superficie(e)) return;
  pulsados_ |= e->button();
  if (e->button() == Qt::LeftButton) form_->FormDblClick();
  QPoint q = e->position().toPoint();
  form_->FormMouseDown(e->button(), e->modifiers(), q.x(), q.y());
}

// The pointer comes onto the drawing area, or leaves it: for another widget,
// another window, or a window that opens over it and takes the mouse. It
// may come in over one of the bars this widget holds; it reaches the
// drawing with its first move off the bar.
void cliente_form1::enterEvent(QEnterEvent* e) {
  if (!form_) return;
  QPoint q = e->position().toPoint();
  if (childAt(q)) return;
  form_->raton_entra(e->modifiers(), q.x(), q.y());
}

void cliente_form1::leaveEvent(QEvent*) { fuera_de_superficie(); }

// Going from the drawing onto one of the bars this widget holds sends no
// leave here, only an enter to the bar: every bar is watched for it.
bool cliente_form1::event(QEvent* e) {
  if (e->type() == QEvent::ChildAdded) {
    QObject* hijo = static_cast<QChildEvent*>(e)->child();
    if (hijo->isWidgetType()) hijo->installEventFilter(this);
  }
  return QWidget::event(e);
}

bool cliente_form1::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Enter && o->parent() == this) fuera_de_superficie();
  return QWidget::eventFilter(o, e);
}

// What lay under the pointer is forgotten; the first move back over the
// drawing finds it afresh.
void cliente_form1::fuera_de_superficie() {
  // A press whose release never came here (a window opened by it took the
  // release) owns the pointer no longer.
  pulsados_ = Qt::NoButton;
  if (form_) form_->raton_sale();
}

void cliente_form1::keyPressEvent(QKeyEvent* e) {
  if (form_) form_->keyPressEvent(e);
}

void cliente_form1::keyReleaseEvent(QKeyEvent* e) {
  if (form_) form_->keyReleaseEvent(e);
}

void cliente_form1::resizeEvent(QResizeEvent*) {
  if (!form_) return;
  form_->alinea_controles();
  form_->FormResize();
}
