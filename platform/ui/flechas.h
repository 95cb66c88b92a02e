// A pair of arrows beside a one-line field, stepping the integer the field
// states. The field stays the value: what the user types there is checked
// by the window's own OK, so the arrows never clamp or rewrite typed text
// except when pressed.
#pragma once

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace plataforma {

class TUpDown : public QWidget {
  Q_OBJECT

 public:
  TUpDown(QLineEdit* asociado, QWidget* padre);

  QLineEdit* Associate;
  int Min = 0;
  int Max = 100;
  int Increment = 1;

  QToolButton* B_arriba;
  QToolButton* B_abajo;

  // One step up (+1) or down (-1) from the field's value, kept in Min..Max;
  // a field that states no integer starts from Min.
  void paso(int sentido);
};

}  // namespace plataforma
