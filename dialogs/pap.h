// Step-by-step replay: the current document's construction shown one
// element at a time, moved by hand or by a timer, and optionally cut off at
// the step shown. Every way of closing redraws the whole construction.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <string>

#include "kernel/elementos.h"

// Replay state; valid while the window is open.
extern int num_pasos;
extern elem* paso_inicial;
extern elem* paso_final;
extern elem* paso_actual;

// Timer interval of row r of the interval list: 0.1 s to 1.0 s by tenths,
// then 2, 3, 4, 5 and 10 s.
int intervalo_fila(int r);
// The drawing of step paso (of the replay state's steps): the elements up
// to and including it recomputed and drawn, with the name labels of those
// elements (which may stand later in the list); at the last step, unless it
// is also the first, the whole figure. With en_movimiento (the timer or a
// drag of the track bar runs the steps) the strokes are the quick ones of a
// moving figure.
void dibuja_paso(elem* paso, int en_movimiento);
// The description of a step: its long kind name, then its name, its
// function or the first line of its text.
std::string descripcion_paso(const elem* e);

class TPaP : public QDialog {
  Q_OBJECT

 public:
  explicit TPaP(QWidget* owner);

  QPushButton* B_Primero;
  QPushButton* B_Unoatras;
  QPushButton* B_Unoadel;
  QPushButton* B_Ultimo;
  QLabel* Label1;
  QSlider* TB;
  QPushButton* B_anima;
  QComboBox* CB_vanim;
  QTimer* Timer1;
  QPushButton* Aceptar;
  QPushButton* Cancelar;

  void FormShow();
  void FormClose();
  void muestra_paso();
  void B_PrimeroClick();
  void B_UnoatrasClick();
  void B_UnoadelClick();
  void B_UltimoClick();
  void TBChange();
  void B_animaClick();
  void CB_vanimChange();
  void Timer1Timer();
  void AceptarClick();
  void AceptarKeyPress(char& Key);

  void done(int r) override;  // every way of closing passes here

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The track bar set from the code: no user move.
  void pon_tb(int posicion);
  bool cerrado_ = false;
};

extern TPaP* PaP;
