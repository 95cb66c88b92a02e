// The macro dialog: the current document's macro-constructions listed by
// name, with their descriptions; defining a new one from initial and final
// elements picked in the drawing (the dialog closes for each pick and takes
// the picks when it opens again), applying, saving to and loading from macro
// files, copying from another open document, renaming and deleting.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "kernel/elementos.h"

class QMenu;
class QAction;
struct macro;

class TMacCon : public QDialog {
  Q_OBJECT

 public:
  explicit TMacCon(QWidget* owner);

  QListWidget* ListBox1;
  QPlainTextEdit* Memo1;
  QPushButton* B_carmac;
  QPushButton* B_eliminar;
  QPushButton* B_nombre;
  QPushButton* B_guarmac;
  QLabel* Label1;
  QFrame* Bevel1;
  QPushButton* B_eini;
  QPushButton* B_efin;
  QPushButton* B_comp;
  QPushButton* B_activar;
  QPushButton* B_no;
  QPushButton* B_ayuda;

  void FormShow();
  void B_einiClick();
  void B_efinClick();
  void B_compClick();
  void B_activarClick();
  void ListBox1Click();
  void B_guarmacClick();
  void B_carmacClick();
  void B_nombreClick();
  void B_eliminarClick();
  void B_noClick();
  void Memo1Exit();
  void B_ayudaClick();

  // The items of the load menu, as B_carmacClick shows it.
  QMenu* menu_carga();
  void carga_macro_fichero();
  void copia_macro_doc(int tag);

  // Esc, B_no and the close box: the result Cancel (2). Whatever the way
  // out, a description being typed is kept.
  void reject() override;
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void llena_lista_macros();
  void muestra_macro();
  void pon_lineas(const macro& m);
  void guarda_descripcion(macro& m);
  void toma_iniciales();
  void toma_finales();
  void activa_macro();
  void renombra_macro();
  void refresca_macros();
  void borra_macro(int k);
  int fila() const;
  // The pick buttons: tool mode modo, the earlier picks picked again.
  void elige(int modo, elem** guardada);
};

extern TMacCon* MacCon;

// The macro at index tag of the running count over the other open documents'
// macros (documentos order, slot order); null when there is none.
macro* busca_macro_doc(int tag);
// A deep copy of a macro record into an empty slot.
void copia_macro(const macro& origen, macro& destino);
// The file name a macro's name proposes: path separators and control
// characters become '_', so that the name stays inside the chosen folder.
std::string nombre_fichero_macro(const std::string& nombre);
