// The calculator: the tool window of the calculation, parameter and function
// tools. The user builds an expression by typing, with the buttons and by
// clicking numbers and functions of the figure; Enter compiles and evaluates
// it, and a press on the result places the new element under the cursor and
// drags it into the drawing. Opened on an existing calculation or function,
// each Enter replaces that element by one with the new expression.
//
// Lives from start-up to exit; shown only in the three calculator tools.
#pragma once

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <string>

#include "kernel/elementos.h"
#include "kernel/estado.h"

class TV_calc;

// The expression field: Enter compiles, Esc closes the window, and the
// typing limit holds for keys alone (text put in by the buttons and the
// picks may pass it, to be refused with its message on Enter).
class campo_expresion : public QLineEdit {
  Q_OBJECT
 public:
  campo_expresion(TV_calc* calc, QWidget* parent);
  static constexpr int max_tecleado = 100;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TV_calc* calc_;
};

// The result field: a press on it places the result in the drawing.
class campo_resultado : public QLineEdit {
  Q_OBJECT
 public:
  campo_resultado(TV_calc* calc, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  TV_calc* calc_;
};

class TV_calc : public QWidget {
  Q_OBJECT

 public:
  explicit TV_calc(QWidget* owner = nullptr);
  ~TV_calc() override;

  static constexpr int num_botones = 17;

  campo_expresion* Ed_expr;
  campo_resultado* Ed_result;
  QPushButton* B_sen;
  QPushButton* B_cos;
  QPushButton* B_tan;
  QPushButton* B_log;
  QPushButton* B_ln;
  QPushButton* B_pot;
  QPushButton* B_sqr;
  QPushButton* B_div;
  QPushButton* B_mul;
  QPushButton* B_mas;
  QPushButton* B_menos;
  QPushButton* B_pi;
  QPushButton* B_p_der;
  QPushButton* B_p_izq;
  QPushButton* B_abs;
  QPushButton* B_arc;  // checkable: stays down until a trigonometric button uses it
  QPushButton* B_apaga;
  QPushButton* B_C;
  QPushButton* B_exe;
  QPushButton* B_int;
  QPushButton* B_vi;
  QPushButton* B_tipfun;
  // The buttons by Tag, 0..16.
  QPushButton* botones[num_botones] = {};

  QMenu* menu_tipo_funcion;
  QAction* items_tipo_funcion[5] = {};  // by menu index; 2 is the separator

  char textos_botones[num_botones][5] = {};

  // Handlers.
  void FormShow();
  void FormClose();
  void B_apagaClick();
  void BotClick(QPushButton* boton);
  void inserta_en_expresion(const std::string& t);
  void B_CClick();
  void B_exeClick();
  void muestra_error_calc(int mensaje);
  void Ed_exprChange();
  void Ed_resultMouseDown(QPoint local);
  void B_tipfunClick();
  void elige_tipo_funcion(int indice);
  void muestra_tipo_funcion();
  void FormActivate();
  void FormDeactivate();

  // The result field's cursor: 10 "SELARR" while a press places the result,
  // else the forbidden sign.
  void pon_cursor_resultado(bool listo);
  // The expression as the user sees it (Windows-1252).
  std::string expresion() const;
  // The text of the result field (Windows-1252).
  std::string resultado() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  // Ends the drawing area's hold on the mouse at the release of a placing drag.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void reemplaza_editado(elem* O);
  void carga_editado(elem* O);
  bool activa_ = false;
};

// 1 while a press on the result field places the result.
extern int resultado_listo;

// Places a bar at the bottom of the main window, just above its status bar,
// centred but at least 8 pixels from the main window's left edge, then keeps
// it on the screen.
void coloca_barra_inferior(QWidget* w);

