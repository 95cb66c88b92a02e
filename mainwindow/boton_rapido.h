// A speed button as the tool bars use it: a flat button with a glyph that can
// stay down. Buttons of one group (same parent, same non-zero group number)
// release each other; a group that allows all up lets its down button come
// up again.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

class boton_rapido : public QAbstractButton {
  Q_OBJECT

 public:
  explicit boton_rapido(QWidget* parent, const char* nombre, int grupo = 0);

  int grupo() const { return grupo_; }
  void pon_grupo(int g) { grupo_ = g; }
  bool permite_todos_arriba() const { return todos_arriba_; }
  void pon_permite_todos_arriba(bool v) { todos_arriba_ = v; }

  bool abajo() const { return abajo_; }
  // Down := v; pressing a grouped button releases the others of its group.
  void pon_abajo(bool v);

  // The glyph; a strip of four images (width four times the height) shows
  // one image per state: up, disabled, pressed, down.
  void pon_glifo(const QPixmap& g);
  const QPixmap& glifo() const { return glifo_; }

  // Tag of the control (used by the palette and checker handlers).
  int Tag = 0;

  QSize sizeHint() const override { return size(); }

 signals:
  // The button's click, after its down state was updated.
  void Click(boton_rapido* Sender);
  // The mouse on the button, in pixels relative to it. While the button is
  // held the moves and the release come here wherever the pointer is; the
  // release comes before the click.
  void MouseDown(boton_rapido* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void MouseMove(boton_rapido* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void MouseUp(boton_rapido* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void pulsado();

  int grupo_ = 0;
  bool todos_arriba_ = false;
  bool abajo_ = false;
  bool encima_ = false;
  QPixmap glifo_;
  QPixmap glifo_gris_;
};
