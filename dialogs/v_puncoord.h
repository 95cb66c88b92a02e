// Point by coordinates: each press of B_rep (or Enter) makes a point of the
// kind k_punto_representado on a system of axes from the coordinates typed,
// rectangular (x, y) or polar (r, angle in degrees). Opened on an existing
// such point, the first press moves it instead. One undo takes back
// everything the dialog made since it opened.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kernel/elementos.h"

class TV_puncoord : public QDialog {
  Q_OBJECT

 public:
  // punto: the point to move with the first press, or null. The axes of new
  // points are the construction template's first parent, found or made at
  // the first press when it has none.
  TV_puncoord(QWidget* owner, elem* punto);

  QLabel* Lab_pizq;
  QLabel* Lab_coma;
  QLabel* Lab_pder;
  QPushButton* B_ok;
  QPushButton* B_rep;
  QFrame* Bevel1;
  QRadioButton* RB_rec;
  QRadioButton* RB_pol;
  QLabel* Lab_gr;
  QLineEdit* Ed_cx;
  QLineEdit* Ed_cy;

  int32_t puntos_hechos = 0;
  elem* punto_editado = nullptr;

  void RB_polEnter();
  void RB_recEnter();
  void B_repClick();

  void reject() override;  // Esc, B_ok and the close box: the cancel result

 protected:
  // The dialog sees every key first, whichever control has the focus.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ajusta_rotulos();
  // The axes new points go on; kept between presses.
  elem* ejes_ = nullptr;
};

extern TV_puncoord* V_puncoord;
