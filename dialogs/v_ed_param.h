// The parameter bar: edits one parameter's value and the two ends of its
// range, typed as expressions, with a 1000-step track bar that sweeps the
// value across the range and redraws the figure at every move. Esc puts
// back what the bar found; the close box keeps what was done.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <cstdint>

#include "kernel/elementos.h"

class TV_ed_param : public QDialog {
  Q_OBJECT

 public:
  explicit TV_ed_param(QWidget* owner = nullptr);
  ~TV_ed_param() override;

  static constexpr int pasos = 1000;

  QLineEdit* Ed_p;
  QLineEdit* Ed_a;
  QLineEdit* Ed_b;
  QSlider* TB;
  QPushButton* Bot_ok;

  elem* parametro_editado = nullptr;
  double valor_guardado = 0.0;
  double a_guardado = 0.0;
  double b_guardado = 0.0;
  int32_t cambiado_p = 0;
  int32_t cambiado_a = 0;
  int32_t cambiado_b = 0;

  void FormShow();
  void TBChange();
  void TBEnter();
  // 1 when every changed field was stored, 0 at the first invalid one.
  int aplica_param(bool con_mensajes);
  void Bot_okClick();
  void FormKeyPress(int tecla);
  void FormClose();

  // The track bar's position for value x in the range [a, b]; -1 when x lies
  // outside it (the bar then keeps its position).
  static int posicion_de(double x, double a, double b);
  static double valor_de(int posicion, double a, double b);

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 public:
  void done(int r) override;

 private:
  parametro* editado() const;
  void muestra_valores();
  void pon_barra();
  void redibuja();
  bool cerrado_ = false;
  // A field was typed in since the track bar last took the typed fields.
  bool tecleado_ = false;
};
