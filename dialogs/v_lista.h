// The construction list: one row per element of the current document in
// construction order, with its running number, its kind and name and the
// names it is built from. Selecting a row highlights its element in the
// drawing, a double click opens the element editor, the pop-up menu copies
// the whole list as text. Made once by the main window and shown modally by
// its construction-list command; OK (modal result 1) keeps the highlight.
#pragma once

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <string>
#include <vector>

#include "kernel/elementos.h"

class QPainter;

class TV_lista : public QDialog {
  Q_OBJECT

 public:
  explicit TV_lista(QWidget* owner = nullptr);
  ~TV_lista() override;

  QListWidget* ListBox1;
  QFrame* Panel1;
  QPushButton* B_OK;
  QToolButton* B_pri;
  QToolButton* B_ant;
  QToolButton* B_sig;
  QToolButton* B_ult;
  QToolButton* B_vertodo;
  QToolButton* B_font;
  QToolButton* B_colfon;
  QMenu* PopupMenu1;
  QAction* M_copiar;

  // 1 once the user has moved or sized the window: from then on it keeps
  // its place instead of docking at the main window's edge.
  int colocada_por_usuario = 0;
  // The element whose row is selected and which is shown selected.
  elem* elemento_marcado = nullptr;
  // For each row, at the same index, the names it is built from.
  std::vector<std::string> segundos_textos;

  void FormShow();
  void llena_lista();
  // The element of a row (null when the row does not exist or its element
  // has left the document) and its running number.
  elem* elemento_de_fila(int fila, int& numero) const;
  std::string texto_elemento(const elem* e) const;
  std::string texto_padres(const elem* e) const;
  static std::string nombre_o_guion(const elem* e);
  void marca_elemento();
  void ListBox1DrawItem(QPainter& p, int fila, const QRect& R, bool seleccionada) const;
  int ListBox1MeasureItem() const;
  void B_priClick();
  void B_antClick();
  void B_sigClick();
  void B_ultClick();
  void B_vertodoClick();
  void B_fontClick();
  void B_colfonClick();
  void ListBox1DblClick();
  void M_copiarClick();
  void FormClose(int resultado);
  void lista_movida();
  void lista_redimensionada();
  // Places the window against the main window's right edge.
  void coloca();

  void done(int r) override;
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The element and number of each row, kept when the list is filled: a row
  // must name its own element whatever is hidden or shown afterwards.
  std::vector<elem*> elementos_filas_;
  std::vector<int> numeros_filas_;
  // The geometry the window itself last asked for; a move or size to
  // anything else comes from the user.
  QRect colocacion_pedida_;
  bool colocando_ = false;
  void aplica_fuente();
  void aplica_fondo();
  void selecciona_fila(int fila);
};

// The construction list, made on first use and kept by the main window.
TV_lista* ventana_lista();
