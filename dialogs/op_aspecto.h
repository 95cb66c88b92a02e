// The default looks of new elements, class by class: one of sixteen colours
// and a point, line or angle-mark style, tried on a small sample figure.
// Nothing reaches the main window's defaults before OK.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <cstdint>

#include "kernel/tipos.h"
#include "platform/mapa_bits.h"

class TOp_aspecto : public QDialog {
  Q_OBJECT

 public:
  explicit TOp_aspecto(QWidget* owner = nullptr);

  static constexpr int num_filas = 9;
  static constexpr int num_colores = 16;

  int32_t estilos_edicion[num_clases] = {};
  int32_t colores_edicion[num_clases] = {};
  plataforma::TBitmap bitmap_muestra;

  QComboBox* ComboBox1;
  QGroupBox* GroupBox2;
  QLabel* Label1;
  QLabel* Image1;

  QToolButton *B_rojo, *B_verde, *B_azul, *B_violeta, *B_naranja, *B_amar, *B_gris, *B_blanco, *B_rojo2,
      *B_verde2, *B_azul2, *B_azmarino, *B_rosado, *B_amar2, *B_gris2, *B_negro;
  QToolButton *B_punor, *B_pungran, *B_pungran2, *B_puncruz;
  QToolButton *B_linor, *B_ligran, *B_liray, *B_liray2;
  QToolButton *B_ang1, *B_ang2, *B_ang3;
  // The three style groups share one place; only the row's group shows.
  QWidget* Panel_puntos;
  QWidget* Panel_lineas;
  QWidget* Panel_angulos;

  QPushButton* Aceptar;
  QPushButton* Cancelar;

  void ComboBox1Change();
  void cambia_color(QToolButton* b);
  void cambia_forma(QToolButton* b);
  void AceptarClick();
  void CancelarClick();
  void dibuja_muestra_aspecto();
  void muestra_aspecto_puntos();
  void muestra_aspecto_lineas();
  void muestra_aspecto_angulos();

  // The class the chosen row sets.
  int clase_fila() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QButtonGroup* grupo_colores;
  QButtonGroup* grupo_puntos;
  QButtonGroup* grupo_lineas;
  QButtonGroup* grupo_angulos;
};

// The window while it is open; null otherwise.
extern TOp_aspecto* Op_aspecto;
