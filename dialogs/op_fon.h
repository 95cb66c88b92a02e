// The four option fonts: cursor messages, names, numbers and texts. Each
// takes effect as soon as it is chosen; Cancel and Esc put all four back.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/fuente.h"
#include "platform/ui/dialogo_fuente.h"

// A label that reports a click.
class muestra_fuente : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void pulsada();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

class TOp_fon : public QDialog {
  Q_OBJECT

 public:
  explicit TOp_fon(QWidget* owner = nullptr);

  static constexpr int num_fuentes = 4;

  QListWidget* ListBox1;
  QGroupBox* GroupBox1;
  QFrame* Bevel1;
  muestra_fuente* Label1;
  QPushButton* Aceptar;
  QPushButton* Cancelar;
  // Made with the window; no size above 72.
  plataforma::TFontDialog* FontDialog1;

  // Copies of the four fonts as they were when the window opened.
  plataforma::TFont fuentes_guardadas[num_fuentes];

  // The option font of a row: mensajes, nombres, números, texto.
  static plataforma::TFont& fuente_fila(int fila);

  void muestra_muestra_fuente();
  void elige_fuente();
  void AceptarClick();
  void CancelarClick();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
};

// The window while it is open; null otherwise.
extern TOp_fon* Op_fon;
