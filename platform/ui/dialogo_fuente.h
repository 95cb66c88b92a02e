// The program's one font dialog. It edits the whole font a label, a number
// or a text run carries — face, size, the four styles and the colour — so
// that no caller has to pair a font chooser with a separate colour chooser.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "platform/fuente.h"

namespace plataforma {

// The dialog's captions, which the program gives in the interface's
// language; until it does (or for an empty text) the layout's own Spanish
// ones stand.
enum rotulo_fuente {
  rf_titulo, rf_negrita, rf_cursiva, rf_subrayado, rf_tachado, rf_otro_color, rf_fuente, rf_tamano, rf_color,
  rf_muestra, rf_aceptar, rf_cancelar, rf_colores,  // then the sixteen colour names, in their list order
  num_rotulos_fuente = rf_colores + 16
};
void pon_rotulo_fuente(int cual, const QString& texto);

class TFontDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFontDialog(QWidget* padre = nullptr);

  // The font shown when the dialog opens and, after OK, the one chosen.
  TFont Font;
  // The largest size the size field takes (0: no limit but the font's own).
  int MaxFontSize = 0;

  // Shows the dialog modally over its parent. True on OK, with Font set;
  // on Cancel Font keeps what it had.
  bool Execute();

  // The controls, public so that tests drive them as a user would.
  QComboBox* CB_nombre;
  QSpinBox* SE_tamano;
  QCheckBox* CB_negrita;
  QCheckBox* CB_cursiva;
  QCheckBox* CB_subrayado;
  QCheckBox* CB_tachado;
  QComboBox* CB_color;
  QPushButton* B_otro_color;
  QLabel* L_muestra;
  QPushButton* B_aceptar;
  QPushButton* B_cancelar;

  // The font the controls describe now.
  TFont fuente_controles() const;
  // Chooses the colour (0x00BBGGRR): one of the listed ones, or a new entry.
  void pon_color(int32_t c);

 private:
  void carga_controles();
  void muestra();
};

}  // namespace plataforma
