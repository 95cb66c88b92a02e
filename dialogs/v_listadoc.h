// The document list: the open documents by name. Moving along the rows
// switches the main window to each document in turn; the buttons save or
// close the current one. OK keeps the document reached, Cancel goes back to
// the one that was current when the list opened, if it is still open.
//
// Lives from start-up to exit; shown modally by the Documento menu.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

struct Documento_orva;

class TV_listadoc : public QDialog {
  Q_OBJECT

 public:
  explicit TV_listadoc(QWidget* owner);

  QListWidget* ListBox1;
  QPushButton* B_cerrar;
  QPushButton* B_guardar;
  QPushButton* B_ant;
  QPushButton* B_sig;
  QPushButton* B_ok;
  QPushButton* B_cancel;

  // The document current when the list was shown; null once it is closed.
  Documento_orva* doc_inicial = nullptr;

  void FormShow();
  void llena_documentos();
  void B_antClick();
  void B_sigClick();
  void B_guardarClick();
  void B_cerrarClick();
  void FormClose();

  void reject() override;     // Esc, B_cancel and the close box: result 2
  void done(int r) override;  // every way of closing passes here

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // A row became current (keyboard, mouse or the code): its document
  // becomes current in the main window.
  void fila_elegida(int fila);
  // Selects the row of the current document without switching again.
  void marca_actual();
};
