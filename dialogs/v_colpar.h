// The colour-scheme chooser of colour by parameter: three sample bars, the
// hue sweep, the grey scale and one hue chosen with the scroll bar. OK
// (modal result 1) leaves the chosen scheme in `esquema`; Cancel gives 2.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/mapa_bits.h"

class TVcolpar : public QDialog {
  Q_OBJECT

 public:
  explicit TVcolpar(QWidget* owner = nullptr);

  QPushButton* Bok;
  QPushButton* Bcancel;
  QGroupBox* GroupBox1;
  QRadioButton* RB1;
  QRadioButton* RB2;
  QRadioButton* RB3;
  QLabel* Image1;
  QLabel* Image2;
  QLabel* Image3;
  QLabel* Label0;
  QLabel* Label1;
  QLabel* Label02;
  QLabel* Label12;
  QScrollBar* SB1;

  // The scheme chosen: 1, 2 or the scroll bar's position 3..100; set by OK.
  int esquema = 1;

  // What the three bars show, drawn by FormPaint (Image1, Image2, Image3).
  plataforma::TBitmap barras[3];

  void FormPaint();
  void SB1Change();
  void BokClick();

  static constexpr int ancho_barra = 154;
  static constexpr int alto_barra = 18;

 protected:
  void showEvent(QShowEvent* e) override;
};
