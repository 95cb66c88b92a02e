// The printer set-up: which printer the program prints on (one of the
// system's queues or the PDF file printer), the paper and the orientation.
// "Configurar impresión" and the print window's set-up button both open it.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "platform/impresoras.h"

class QPrinter;

class TPrinterSetupDialog : public QDialog {
  Q_OBJECT

 public:
  TPrinterSetupDialog(QPrinter& impresora, QWidget* owner);

  // Shows the dialog modally. OK sets the printer, the paper and the
  // orientation; Cancel and the close box leave the printer as it was.
  bool Execute();

  QLabel* L_impresora;
  QComboBox* CB_impresora;
  QLabel* L_papel;
  QComboBox* CB_papel;
  QGroupBox* GB_orientacion;
  QRadioButton* RB_vertical;
  QRadioButton* RB_horizontal;
  QPushButton* B_aceptar;
  QPushButton* B_cancelar;

 private:
  QPrinter& impresora_;
  std::vector<plataforma::impresora_disponible> impresoras_;
  QList<QPageSize> papeles_;

  // The papers of the printer chosen in CB_impresora, `elegido` selected
  // when it is among them.
  void llena_papeles(const QPageSize& elegido);
  void aplica();
};
