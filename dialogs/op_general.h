// The general options: detection and plane on "Entorno", labels, loci,
// macros and the replay on "Construcción", the current document's units and
// scale on "Números". The three colours act at once; everything else waits
// for OK, which checks every field before anything changes.
#pragma once

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstdint>

#include "platform/ui/flechas.h"

struct Documento_orva;

// A colour sample that opens its colour dialog when clicked.
class muestra_color : public QLabel {
  Q_OBJECT

 public:
  explicit muestra_color(QWidget* padre);
  void pon_color(int32_t c);

 signals:
  void pulsada();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

class TOp_general : public QDialog {
  Q_OBJECT

 public:
  explicit TOp_general(QWidget* owner = nullptr);

  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;

  QLabel* Label1;
  QLineEdit* Edit1;
  plataforma::TUpDown* UpDown1;
  QLabel* Label2;
  QLineEdit* Edit2;
  plataforma::TUpDown* UpDown2;
  QCheckBox* Adap_col_det;
  QCheckBox* chk_botgran;
  QLabel* Label3;
  muestra_color* Lab_colfon;
  QLabel* Label5;
  muestra_color* Lab_col_oc;
  QLabel* Label6;
  muestra_color* Lab_col_sel;

  QLabel* Label4;
  QLineEdit* Ed_elong_nom;
  plataforma::TUpDown* UpDown3;
  QLabel* Lab_npLG;
  QLineEdit* Ed_npLG;
  plataforma::TUpDown* UD_npLG;
  QCheckBox* O_efin_mac;
  QCheckBox* chb_inipp;

  QLabel* Label7;
  QLineEdit* Ed_pixl;
  plataforma::TUpDown* UpDown4;
  QLabel* Label9;
  QLineEdit* Ed_numdec;
  plataforma::TUpDown* UpDown5;
  QLabel* Lab_unilong;
  QComboBox* CB_unilong;
  QLabel* Label8;
  QComboBox* unidad_angulo;
  QLabel* Label10;
  QComboBox* sistcoord;

  QPushButton* Aceptar;
  QPushButton* Cancelar;

  // Made with the window, fully opened; the swatches share it.
  QColorDialog* ColorDialog1;

  void AceptarClick();
  void CancelarClick();
  void Lab_colfonClick();
  void Lab_col_ocClick();
  void Lab_col_selClick();

  // The bounds of the plane's side: lo = max(1000, screen width + 1), hi = lo + 9000.
  int plano_min = 1000;
  int plano_max = 10000;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  // Every way out (OK, Cancel, Esc, the close box) marks the document
  // modified when a setting it keeps differs from the one it had.
  void done(int r) override;

 private:
  // What Cancel and the modified check compare against.
  Documento_orva* doc_ = nullptr;
  int32_t pixeles_guardado = 0, unidad_long_guardada = 0, unidad_ang_guardada = 0, sistema_guardado = 0;
  int32_t fondo_guardado = 0, ocultos_guardado = 0, seleccion_guardado = 0, botones_guardado = 0;

  Documento_orva* documento() const;
  bool elige_color(int32_t& c);
  void redibuja();
  // The first field that fails its check, or -1 when every one passes.
  bool comprueba(int i, int32_t& valor) const;
  void rechaza(int i);
};

// The window while it is open; null otherwise.
extern TOp_general* Op_general;
