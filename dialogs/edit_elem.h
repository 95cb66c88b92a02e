// The element editor: a small modal tool window over one element of the
// current document. Its buttons act on the element at once and redraw; OK
// applies what is typed (name, number of points, interval, label
// visibility); Cancel puts back the looks saved when it opened.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <string>

#include "kernel/elementos.h"
#include "mainwindow/boton_rapido.h"

// What the editor saved when it opened; Cancel and the close check read it.
struct copia_edicion_elem {
  int32_t color = 0;
  elem* colorpar = nullptr;
  int32_t modo_colorpar = 0;
  int32_t estilo = 0;
  int32_t visible = 0;
  int32_t decimales = 0;
  int32_t subtipo = 0;
  int32_t subtipo3 = 0;
  std::string nombre;
  int32_t visible_nombre = 0;
  double extremo_a = 0.0, extremo_b = 0.0;  // interval of a function graph
  double unidad_x = 0.0, unidad_y = 0.0;    // units of axes
  // Not put back by Cancel, but a change of them is an edit of the document
  // all the same: the font and the angle-range field.
  tFont fuente;
  bool tiene_fuente = false;
  double rango = 0.0;
};
extern copia_edicion_elem copia_edicion;

// A one-line field whose typing limit applies to the user alone: text put
// in from the code is never cut.
class campo_limitado : public QLineEdit {
  Q_OBJECT
 public:
  campo_limitado(QWidget* padre, int limite);
  int limite() const { return limite_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int limite_;
};

class TEdit_elem : public QDialog {
  Q_OBJECT

 public:
  // The editor of element e (null: of nothing, every control idle).
  explicit TEdit_elem(QWidget* owner = nullptr, elem* e = nullptr);
  ~TEdit_elem() override;

  // The 16 colour buttons, top row then second row.
  boton_rapido *Brojo, *Bverde, *Bazul, *Bvioleta, *Bnaranja, *Bamar, *Bgris, *Bblanco;
  boton_rapido *Brojo2, *Bverde2, *Bazul2, *Bazmarino, *Brosado, *Bamar2, *Bgris2, *Bnegro;
  boton_rapido* Brgb;
  boton_rapido* Bcolorpar;
  boton_rapido *BPunor, *BPuncruz, *BPungran, *BPungran2;
  boton_rapido *Blinor, *Bligran, *Bliray, *Bliray2;
  boton_rapido *Bang1, *Bang2, *Bang3;
  boton_rapido* B_tiplet;
  QComboBox* CB_ndec;
  campo_limitado* ed_nom;
  campo_limitado* Ed_npLG;
  QLineEdit* Ed_exta;
  QLabel* Lab_vi;
  QLineEdit* Ed_extb;
  boton_rapido* verelem;
  boton_rapido* vernom;
  boton_rapido* B_f_tabla;
  QPushButton* Buni;
  boton_rapido* Bejeuni1;
  boton_rapido* B02pi;
  boton_rapido* B_pBTM[9];  // B_pBTM1 .. B_pBTM9
  boton_rapido* Bborrar;
  QPushButton* BAceptar;
  QPushButton* BCancelar;

  QMenu* menu_unidades;
  // 1 when the editor closed into the colour-by-parameter tool.
  int resultado = 0;
  int nombre_cambiado = 0;

  // The element being edited (elem_bajo_cursor[0] when the editor opened).
  elem* elemento() const { return elemento_; }

  void FormShow();
  void FormClose();
  void BotEdit(boton_rapido* Sender);
  void verelemClick();
  void vernomClick();
  void B_f_tablaClick();
  void B_tipletClick();
  void CB_ndecChange();
  void BuniClick();
  void elige_unidad(int indice);
  void B_pBTM1Click(boton_rapido* Sender);
  void B02piClick();
  void Bejeuni1Click();
  void ed_nomChange();
  void BborrarClick();
  void BAceptarClick();
  void BCancelarClick();
  void cierra(int r);

  boton_rapido* boton_de_posicion(int codigo) const;
  int posicion_de_boton(const boton_rapido* b) const;
  // The colour buttons with their colours, in layout order.
  struct boton_color {
    boton_rapido* boton;
    int32_t color;
  };
  boton_color colores[16];

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  boton_rapido* crea_boton(const char* nombre, int x, int y, int grupo, bool todos_arriba);
  void coloca();
  void muestra_controles();
  void resalta_angulo();
  void pulsa_estilo();
  // The element, checked against the current document before each use:
  // null when it is no longer there.
  elem* actual() const;
  elem* etiqueta_actual() const;
  void redibuja();

  elem* elemento_ = nullptr;
  bool mostrado_ = false;
  bool cerrado_ = false;
};

// The editor while it is open; null otherwise.
extern TEdit_elem* Edit_elem;
